// One device search of the program over pseudo-terminals: the temperature sensor named by its
// product ID (a text record of group 10001) and the flow sensor without a product ID text by
// its device bytes (group 49, type 0 with its zero byte, firmware 2) are both listed under the
// Vesto plug-in; a port without a master lists nothing.
#include "ProgramFolderTest.h"
#include "SimProcess.h"

#include "app/MainWindow.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/SensorBasic.h"
#include "utils/TSingleton.h"

#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using AppCore::DeviceManagerSystem::DeviceDetectedGui;
using AppCore::DeviceManagerSystem::DeviceManager;

class tst_vestoflow_search : public ProgramFolderTest
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
        const QString device = SimProcess::oDeviceFile(QStringLiteral("vesto-flow.json"));
        QVERIFY(m_oText.bStart(QStringLiteral("kalvio-sim-iolink"),
                               {QStringLiteral("--device"), device, QStringLiteral("--model"), QStringLiteral("temperature")}));
        // No text at 18 or 19: the device bytes name it.
        QVERIFY(m_oBytes.bStart(QStringLiteral("kalvio-sim-iolink"),
                                {QStringLiteral("--device"), device, QStringLiteral("--set"), QStringLiteral("18:0=01"),
                                 QStringLiteral("--set"), QStringLiteral("19:0=01")}));
        m_oBytes.vWrite("command 1234 310002");
        QVERIFY(m_oBytes.bWaitForLine(QStringLiteral("CMD command 1234 310002 OK")));
        QVERIFY(m_oEmpty.bStart(QStringLiteral("kalvio-sim-iolink"),
                                {QStringLiteral("--device"), device, QStringLiteral("--silent")}));
        QStringList ports;
        for (const SimProcess* sim : {&m_oText, &m_oBytes, &m_oEmpty})
            ports << sim->oFirstLine() + QStringLiteral("=FTDI");
        qputenv("KALVIO_EXTRA_PORTS", ports.join(QLatin1Char(',')).toLocal8Bit());
        QVERIFY(bSetUpProgramFolder());
        m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, qEnvironmentVariable("KALVIO_PROGRAM_DIR"));
        m_poWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
    }
    void cleanupTestCase()
    {
        m_poWindow.reset();
        vTearDownProgramFolder();
        for (SimProcess* sim : {&m_oText, &m_oBytes, &m_oEmpty})
            sim->vWrite("quit");
    }

    void oneSearchListsBothForms()
    {
        m_poWindow->connectDeviceClickedSlot();
        DeviceDetectedGui* dock = m_poWindow->poDetectedDock();
        QSignalSpy stopped(dock, &DeviceDetectedGui::vStopSearch);
        QTest::mouseClick(dock->poUi()->pushButtonStartSearching, Qt::LeftButton);
        QVERIFY(stopped.wait(90000));
        const DeviceManager::SensorMap found = TSingleton<DeviceManager>::instance()->oDiscoveredSensors();
        QStringList names;
        for (auto it = found.constBegin(); it != found.constEnd(); ++it)
            names << it.key() + QLatin1Char(':') + QString::fromStdString(it.value().name()) + QLatin1Char('@')
                         + QString::fromStdString(it.value().comPort());
        names.sort();
        QCOMPARE(names, QStringList({QStringLiteral("IoLinkVestofamily:Vesto F 400@") + m_oBytes.oFirstLine(),
                                     QStringLiteral("IoLinkVestofamily:Vesto T 150@") + m_oText.oFirstLine()}));
        // The port without a master got no master frame but connection checks (the serial
        // families' probes reach it too, as bytes that make no master frame).
        const QStringList empty = m_oEmpty.oLines(QStringLiteral("RX "));
        QVERIFY2(!empty.filter(QStringLiteral("03 51 12 01")).isEmpty(), qPrintable(empty.join(" | ")));
        // The register sensors' probe sends its two start frames behind the check; the serial
        // families' bytes make no master frame (the master answers none of them).
        const QStringList checks{QStringLiteral("RX 03 51 12 01 OK"), QStringLiteral("RX 04 73 11 09 03 OK"),
                                 QStringLiteral("RX 04 70 11 01 01 OK")};
        for (const QString& line : empty) {
            const int ok = line.indexOf(QLatin1String(" OK"));
            if (ok >= 0)
                QVERIFY2(checks.contains(line.left(ok + 3)), qPrintable(line));
        }
    }

private:
    SimProcess m_oText;
    SimProcess m_oBytes;
    SimProcess m_oEmpty;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

QTEST_MAIN(tst_vestoflow_search)
#include "tst_vestoflow_search.moc"
