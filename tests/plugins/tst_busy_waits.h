// Waits for a device that the user ends or cuts short, in the program's main window (its default
// tabbed view) against simulated sensors on pseudo-terminals: Escape and the pop-up's own close
// while a request waits under the "Updating..." pop-up; a window closed while its work runs
// (through its tab's close button, Window → Close and, in the cascaded view, its sub-window's
// close button); the program closed during a read (run as a child process of this test).

#pragma once

#include "BusyWaitsProgram.h"
#include "RowShard.h"
#include "utils/platform/Pause.h"

using namespace TestBusyWaitsSupport;

class TestBusyWaits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
        QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
        if (!qEnvironmentVariableIsEmpty(kChildRow))
            return;  // the child makes its own program
        m_poProgram = std::make_unique<Program>();
        QString problem;
        QVERIFY2(m_poProgram->bStart({QStringLiteral("Fenno"), QStringLiteral("Hesta"), QStringLiteral("Ambo"), QStringLiteral("Orvan"),
                                          QStringLiteral("Ruvel"), QStringLiteral("VestoxL"), QStringLiteral("Torna"),
                                          QStringLiteral("Folvar"), QStringLiteral("Amsel"), QStringLiteral("Dov"),
                                          QStringLiteral("Kemo"), QStringLiteral("Tamsa"), QStringLiteral("Fyrn")},
                                         &problem),
                 qPrintable(problem));
    }
    void cleanup()
    {
        if (m_poProgram) {
            QVERIFY(m_poProgram->bCloseAll());
            if (!m_poProgram->window->poTabbedAction()->isChecked())
                m_poProgram->window->poTabbedAction()->trigger();
            m_poProgram->told.clear();
            m_poProgram->stopAsked = 0;
            m_poProgram->onStopAnswered = nullptr;
            for (auto& sim : m_poProgram->sims) {
                for (const char* knob : {"late 0", "silent 0", "delay 0", "chunk 0"})
                    sim.second->vWrite(knob);
                if (QLatin1String(row(sim.first).simulator) == QLatin1String("kalvio-sim-iolink"))
                    sim.second->vWrite("stamps 0");
            }
        }
        // A case at the user's pace leaves the test command's time scale behind it.
        Utils::Platform::Pause::setTimeScale(m_dTimeScale);
    }
    void cleanupTestCase() { m_poProgram.reset(); }

    void escapeEndsAWaitSafely_data();
    void escapeEndsAWaitSafely();
    void escapeEndsEveryProtocolsWait_data();
    void escapeEndsEveryProtocolsWait();
    void escapeEndsASecondBuildConnect_data();
    void escapeEndsASecondBuildConnect();
    void lateAnswerIsNotTheNextRequests_data();
    void lateAnswerIsNotTheNextRequests();
    void escapeCancelsAnIoLinkRead_data();
    void escapeCancelsAnIoLinkRead();
    void closeWhileWorkRuns_data();
    void closeWhileWorkRuns();
    void programClosedDuringARead_data();
    void programClosedDuringARead();
    // Run only as the child process of programClosedDuringARead.
    void childClosesDuringARead();

private:
    std::unique_ptr<Program> m_poProgram;
    const double m_dTimeScale = Utils::Platform::Pause::timeScale();
};
