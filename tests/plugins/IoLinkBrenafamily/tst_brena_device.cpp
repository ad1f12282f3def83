// The light-curtain window connected through the program's channel to the simulated curtain on
// a pseudo-terminal: identity check, delayed writes with their write result, teach-in,
// parametrization restart, passwords and going offline, checked in the simulator's frame log.
#include "AssistantDock.h"
#include "AssistantManager.h"
#include "BrenaBench.h"

#include "BrenaDeviceView.h"
#include "BrenaPopups.h"
#include "BrenaProgress.h"
#include "PromptScript.h"
#include "SanitizedDeadline.h"
#include "TestFiles.h"
#include "TreeHands.h"
#include "utils/ConnectionStatus.h"
#include "utils/assistant/ButtonsComponent.h"
#include "utils/assistant/SwitchComponent.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include <QToolBar>

#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

using namespace BrenaTest;

namespace {
// Frames of one kind (by master command) among the received ones.
QStringList withCommand(const QStringList& frames, const char* command)
{
    QStringList found;
    for (const QString& frame : frames) {
        if (frame.section(QLatin1Char(' '), 2, 2) == QLatin1String(command))
            found << frame;
    }
    return found;
}

// The same frames without their check octet (count byte, command, data).
QStringList withoutCheck(const QStringList& frames, const char* command)
{
    QStringList bodies;
    for (const QString& frame : withCommand(frames, command))
        bodies << frame.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + frame.section(QLatin1Char(' '), 2);
    return bodies;
}
} // namespace

class TestBrenaDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vPrepare(); }
    void cleanup() { QVERIFY2(!QApplication::overrideCursor(), "the wait cursor stuck"); }

    void connectsToItsOwnFamily_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("sensorNumber");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("beams");
        QTest::newRow("full curtain") << "Brena" << "" << 612 << "Brena_ADVANCED" << 15;
        QTest::newRow("simple curtain") << "Brena" << "simple" << 599 << "" << 15;
        QTest::newRow("Tolvo curtain") << "Tolvo" << "tolvo" << 605 << "Tolvo_BASIC" << 4;
    }
    void connectsToItsOwnFamily()
    {
        QFETCH(QString, name);
        QFETCH(QString, model);
        PromptRecorder prompts;
        Bench bench;
        const QByteArray sensorName = name.toLatin1();
        QVERIFY(bench.bStart(sensorName.constData(), model));
        QVERIFY(bench.bConnect());
        QCOMPARE(prompts.requests.size(), 0);
        QTEST(bench.window->nSensorNumber(), "sensorNumber");
        QTEST(bench.window->oVariantName(), "variant");
        QTEST(bench.window->nBeamCount(), "beams");
        QCOMPARE(bench.window->nDeviceState(), 2);
        QVERIFY(bench.window->connectionStatus()->isConnected());
        QVERIFY(bench.window->form()->parametrizationToolBar->isEnabled());
        QVERIFY(bench.window->form()->teachInToolBar->isEnabled());
        QVERIFY(bench.value("SensorNumberReadOnly").toString().startsWith(name));
        // The connection probe, the resynchronisation with its product-name read, the beam count.
        const QStringList frames = bench.received();
        QCOMPARE(frames.first(), QStringLiteral("03 51 12 01"));
        QVERIFY(frames.contains(QStringLiteral("05 57 26 12 00 00")));
        QVERIFY(frames.contains(QStringLiteral("05 4A 26 42 01 00")));
        // Only reads went out: nothing is written while connecting.
        QCOMPARE(withCommand(frames, "24"), QStringList());
        // A picture of the connected window for a look by eye, when a folder is given.
        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            bench.window->resize(1200, 800);
            bench.window->show();
            QTest::qWait(1000);
            const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
            QVERIFY(bench.window->grab().save(shots + QStringLiteral("/brena-") + tag + QStringLiteral(".png")));
        }
    }

    // The user picks the port and "Sensor -> PC": the curtain's values are read under the
    // "updating..." pop-up, and the status query follows once it has run out.
    void portChosenByTheUserReadsUnderThePopup()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        CorvelSensorPlugin::Core::BrenaProgress* progress = bench.window->poProgress();
        QSignalSpy finished(progress, &CorvelSensorPlugin::Core::BrenaProgress::finished);
        int readsUnderThePopup = 0;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] {
            if (progress->bShown())
                readsUnderThePopup = withCommand(bench.received(), "26").size();
        });
        probe.start(5);
        QVERIFY(bench.bPickPort());
        probe.stop();
        QVERIFY2(readsUnderThePopup > 10, qPrintable(QString::number(readsUnderThePopup)));
        QCOMPARE(progress->nMaximum(), 580);
        QCOMPARE(bench.window->windowTitle(), QStringLiteral("Brena (%1)").arg(bench.process.oFirstLine()));
        QCOMPARE(bench.value("FirmwareRevisionReadOnly").toString(), QStringLiteral("V2.04"));
        QVERIFY(Bench::bRunUntil([&] { return finished.size() == 1; }, 10000));
        QVERIFY(Bench::bRunUntil([&] { return bench.window->poDeviceView()->oStateText() == "IO-L"; }, 5000));
        QCOMPARE(prompts.requests.size(), 0);
    }

    // A connection that fails or is lost leaves the port selection on "Offline", as the title
    // says.
    void failedOrLostConnectionShowsOffline_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("afterConnecting");
        QTest::addColumn<QString>("beforeConnecting");
        QTest::newRow("another family's curtain") << "tolvo" << "" << "";
        QTest::newRow("lost while its values are read") << "" << "" << "silentafter 40";
        QTest::newRow("lost by the status query") << "" << "silent 1" << "";
    }
    void failedOrLostConnectionShowsOffline()
    {
        QFETCH(QString, model);
        QFETCH(QString, afterConnecting);
        QFETCH(QString, beforeConnecting);
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart("Brena", model));
        if (!beforeConnecting.isEmpty())
            QVERIFY(bench.bCommand(beforeConnecting.toLatin1()));
        const bool connected = bench.bPickPort();
        if (!afterConnecting.isEmpty()) {
            QVERIFY(connected);
            QVERIFY(bench.bCommand(afterConnecting.toLatin1()));
        }
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->isOnline(); }, 15000));
        QVERIFY(Bench::bRunUntil([&] { return prompts.requests.size() == 1; }, 5000));
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QCOMPARE(bench.window->windowTitle(), QStringLiteral("Brena (Offline)"));
        QVERIFY(!bench.window->connectionStatus()->isConnected());
    }

    void readsTheDeviceIntoTheTree()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->vAutoConnect(bench.process.oFirstLine());
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.window->connectionStatus()->isConnected());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 2);
        // Lists the device counts from 1, a scaled number, texts and the device letter.
        QCOMPARE(bench.value("Mode").toInt(), 0);
        QCOMPARE(bench.value("DisplayMode").toInt(), 0);
        QCOMPARE(bench.value("MutingTimeLimit").toDouble(), 60.0);
        QCOMPARE(bench.value("EdmEnable").toBool(), true);
        QCOMPARE(bench.value("FirmwareRevisionReadOnly").toString(), QStringLiteral("V2.04"));
        QCOMPARE(bench.window->oDeviceLetter(), QStringLiteral("B"));
        // Passwords are never read.
        QCOMPARE(withCommand(bench.received(), "26").filter(QStringLiteral(" 30 01 00")), QStringList());
        QCOMPARE(prompts.requests.size(), 0);
    }

    void sensorLostDuringTheReadsAfterConnecting()
    {
        // The curtain answers the connection and then falls silent: the reads stop, the window
        // says what was not read and goes offline.
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bCommand("silentafter 40"));
        QVERIFY(!bench.bConnect());
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("SILENT"), 1000));
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(prompts.requests.first().text.startsWith(QLatin1String("The sensor stopped answering while its "
                                                                         "parameters were read")));
        QVERIFY(!bench.window->isOnline());
        QVERIFY(!bench.window->connectionStatus()->isConnected());
        QVERIFY(!bench.window->form()->teachInToolBar->isEnabled());
    }

    void unusableReadsKeepTheValue()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        QVERIFY(bench.bCommand("set 69 0 02"));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("Strahlcodierung"), false));
        QCOMPARE(bench.value("Strahlcodierung").toInt(), 2);
        // A device error, then no answer at all: the value read before stays.
        QVERIFY(bench.bCommand("readerror 69 0 20"));
        QVERIFY(!bench.window->bReadParameter(QStringLiteral("Strahlcodierung"), false));
        QCOMPARE(bench.value("Strahlcodierung").toInt(), 2);
        QVERIFY(bench.bCommand("set 69 0 01"));
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(!bench.window->bReadParameter(QStringLiteral("Strahlcodierung"), false));
        QCOMPARE(bench.value("Strahlcodierung").toInt(), 2);
    }

    void beamCountAndProductName()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        QCOMPARE(bench.window->nBeamCount(), 15);
        QVERIFY(bench.bCommand("set 322 0 00 0C"));
        QVERIFY(bench.window->bReadBeamCount());
        QCOMPARE(bench.window->nBeamCount(), 12);
        // The device refuses: the count stays.
        QVERIFY(bench.bCommand("readerror 322 0 20"));
        QVERIFY(!bench.window->bReadBeamCount());
        QCOMPARE(bench.window->nBeamCount(), 12);
        // The resynchronisation's product-name check.
        QVERIFY(bench.window->bResyncMaster(false));
        QVERIFY(bench.bCommand("set 18 0 54 6F 6C 76 6F"));  // "Tolvo"
        QVERIFY(!bench.window->bResyncMaster(false));
        QVERIFY(bench.window->bResyncMaster(true));
    }

    void refusesAnotherFamilysDevice()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart("Brena", QStringLiteral("tolvo")));
        QVERIFY(!bench.bConnect());
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor..."));
        QCOMPARE(prompts.requests.first().text,
                 QStringLiteral("The connected sensor does not match currently selected sensor, please try again with "
                                "the proper sensor"));
        QVERIFY(!bench.window->isOnline());
        QVERIFY(!bench.window->connectionStatus()->isConnected());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!bench.window->form()->parametrizationToolBar->isEnabled());
        QVERIFY(!bench.window->form()->teachInToolBar->isEnabled());
    }

    void cancelledDirectionSendsNothing()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->nDirection = 0;
        QVERIFY(!bench.bConnect());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QCOMPARE(bench.received(), QStringList());
        QCOMPARE(prompts.requests.size(), 0);
    }

    void portListRefreshKeepsTheConnection()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        const int before = bench.received().size();
        bench.window->updateComPortList({QStringLiteral("/dev/ttyS7"), bench.process.oFirstLine()});
        QCOMPARE(bench.window->data()->poPortCombo->currentText(), bench.process.oFirstLine());
        QVERIFY(bench.window->isOnline());
        bench.window->updateComPortList({QStringLiteral("/dev/ttyS7")});
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), -1);
        QCOMPARE(bench.received().size(), before);
    }

    void silentMasterIsProbedFiveTimes()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(!bench.bConnect());
        QStringList probes;
        for (int i = 0; i < 5; ++i)
            probes << QStringLiteral("03 51 12 01");
        QCOMPARE(bench.received(), probes);
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(!bench.window->isOnline());
    }

    // One edit, or several within the send delay: exactly one write with the last value, sent
    // once the delay after the last edit has passed, confirmed by the master's write result.
    void enumerationEditWritesOnce_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QList<int>>("edits");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QStringList>("readBack");
        QTest::newRow("restart inhibit") << "Wiederanlaufsperre" << QList<int>{1} << "06 24 40 00 00 01"
                                         << QStringList{"05 26 50 00 00"};
        QTest::newRow("last of three edits") << "Strahlcodierung" << QList<int>{1, 2, 1} << "06 24 45 00 00 01"
                                             << QStringList();
        QTest::newRow("counted from one") << "DisplayMode" << QList<int>{2} << "06 24 70 00 00 03"
                                          << QStringList{"05 26 60 00 00"};
    }
    void enumerationEditWritesOnce()
    {
        QFETCH(QString, id);
        QFETCH(QList<int>, edits);
        QFETCH(QString, write);
        QFETCH(QStringList, readBack);
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        const int before = bench.received().size();
        const QByteArray key = id.toLatin1();
        for (int value : edits)
            bench.vEdit(key.constData(), value);
        QVERIFY(QApplication::overrideCursor());
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->data()->poSendDelayTimer->isActive(); }, 5000));
        const QStringList after = bench.received().mid(before);
        const QStringList writes = withoutCheck(after, "24");
        QCOMPARE(writes, QStringList{write});
        // The write is followed by its result (0x25) and the fetch of its answer.
        const int at = after.indexOf(withCommand(after, "24").first());
        QCOMPARE(after.mid(at + 1, 2), QStringList({"02 52 25", "02 73 27"}));
        const QStringList reads = withoutCheck(after, "26");
        for (const QString& read : readBack)
            QVERIFY2(reads.contains(read), qPrintable(reads.join(QLatin1Char('|'))));
        QCOMPARE(prompts.requests.size(), 0);
        QCOMPARE(bench.value(key.constData()).toInt(), edits.last());
        QVERIFY(!QApplication::overrideCursor());
    }

    // The number written for a value: scaled, counted from 1, the simple Tolvo's gap in the
    // signal output; a value the scale does not take exactly is refused unsent.
    void writeConversions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("scaled number") << "Brena" << "" << "MutingTimeLimit" << QVariant(12.5)
                                       << "07 24 5A 00 00 04 E2" << "";
        QTest::newRow("fraction below the scale") << "Brena" << "" << "MutingTimeLimit" << QVariant(3.14159) << ""
                                                  << "";
        QTest::newRow("blanking mode, device letter B") << "Brena" << "" << "Mode" << QVariant(1)
                                                        << "06 24 60 00 00 02" << "05 26 61 00 00";
        QTest::newRow("signal output of a simple Tolvo") << "Tolvo" << "tolvo" << "Signalausgang" << QVariant(3)
                                                         << "06 24 43 00 00 04" << "";
        QTest::newRow("boolean") << "Brena" << "" << "Bandstopp" << QVariant(true) << "06 24 53 00 00 01" << "";
    }
    void writeConversions()
    {
        QFETCH(QString, name);
        QFETCH(QString, model);
        QFETCH(QString, id);
        QFETCH(QVariant, value);
        QFETCH(QString, write);
        QFETCH(QString, readBack);
        PromptRecorder prompts;
        Bench bench;
        const QByteArray sensorName = name.toLatin1();
        QVERIFY(bench.bStart(sensorName.constData(), model));
        QVERIFY(bench.bConnect());
        const int before = bench.received().size();
        const QByteArray key = id.toLatin1();
        bench.vEdit(key.constData(), value);
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->data()->poSendDelayTimer->isActive(); }, 5000));
        QVERIFY(Bench::bRunUntil([&] { return !QApplication::overrideCursor(); }, 5000));
        const QStringList after = bench.received().mid(before);
        const QStringList writes = withoutCheck(after, "24");
        QCOMPARE(writes, write.isEmpty() ? QStringList() : QStringList{write});
        QCOMPARE(prompts.requests.size(), write.isEmpty() ? 1 : 0);
        if (!readBack.isEmpty()) {
            const QStringList reads = withoutCheck(after, "26");
            QVERIFY2(reads.contains(readBack), qPrintable(reads.join(QLatin1Char('|'))));
        }
    }

    void refusedWriteIsReportedAndReadBack()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        QVERIFY(bench.bCommand("writeerror 69 0 23"));
        bench.vEdit("Strahlcodierung", 2);
        QVERIFY(Bench::bRunUntil([&] { return prompts.requests.size() == 1; }, 8000));
        QVERIFY(prompts.requests.first().text.contains(QLatin1String("80 23")));
        // The tree shows what the device holds.
        QVERIFY(Bench::bRunUntil([&] { return bench.value("Strahlcodierung").toInt() == 0; }, 3000));
        QVERIFY(Bench::bRunUntil([&] { return !QApplication::overrideCursor(); }, 3000));
    }

    void valueTooWideIsRefusedUnsent()
    {
        // The response delay's field holds two bytes; the catalogue's limit is widened for the test.
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        const int writesBefore = withCommand(bench.received(), "24").size();
        QtProperty* delay = bench.access().poProperty(QStringLiteral("ResponseDelay"));
        bench.window->enableTreeDataHandling(false);
        bench.window->data()->poIntManager->setRange(delay, 0, 100000);
        bench.window->enableTreeDataHandling(true);
        bench.vEdit("ResponseDelay", 70000);
        QVERIFY(Bench::bRunUntil([&] { return prompts.requests.size() == 1; }, 8000));
        QCOMPARE(withCommand(bench.received(), "24").size(), writesBefore);
        QVERIFY(Bench::bRunUntil([&] { return bench.value("ResponseDelay").toInt() == 0; }, 3000));
    }

    void teachStartStopAndCancel()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        QPushButton* teach = bench.window->poTeachButton();
        auto teachWrites = [&] {
            QStringList values;
            for (const QString& frame : withCommand(bench.received(), "24")) {
                if (frame.section(QLatin1Char(' '), 3, 4) == QLatin1String("1A 01"))
                    values << frame.section(QLatin1Char(' '), -1);
            }
            return values;
        };
        teach->click();
        QCOMPARE(teach->accessibleName(), QStringLiteral("Stop"));
        QVERIFY(bench.window->bTeachRunning());
        QVERIFY(Bench::bRunUntil([&] { return teachWrites().size() == 1; }, 5000));
        // While the teach runs the device's teach value is shown.
        QVERIFY(Bench::bRunUntil([&] { return bench.window->poTeachValueEdit()->text() == QLatin1String("7"); }, 3000));
        teach->click();
        QCOMPARE(teach->accessibleName(), QStringLiteral("Start"));
        QVERIFY(Bench::bRunUntil([&] { return teachWrites().size() == 2; }, 5000));
        bench.window->vSlotCancelTeach();
        QVERIFY(Bench::bRunUntil([&] { return teachWrites().size() == 3; }, 5000));
        QCOMPARE(teachWrites(), QStringList({"01", "02", "00"}));
        QVERIFY(bench.window->poTeachValueEdit()->text().isEmpty() || bench.window->poTeachValueEdit()->text() == "-");
        QCOMPARE(prompts.requests.size(), 0);
    }

    void parametrizationRestart_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("frame");
        QTest::newRow("save & restart") << true << "06 5B 24 41 00 00 01";
        QTest::newRow("cancel & restart") << false << "06 6B 24 41 00 00 02";
    }
    void parametrizationRestart()
    {
        QFETCH(bool, save);
        QFETCH(QString, frame);
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        const int before = bench.received().size();
        if (save)
            bench.window->form()->actionCance_SaveRestart->trigger();
        else
            bench.window->form()->action_CancelRestart->trigger();
        const QStringList after = bench.received().mid(before);
        const int at = after.indexOf(frame);
        QVERIFY2(at >= 1, qPrintable(after.join(QLatin1Char('|'))));
        QCOMPARE(after.at(at - 1), QStringLiteral("02 73 27"));
        QCOMPARE(after.mid(at + 1, 2), QStringList({"02 52 25", "02 73 27"}));
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESTART"), 2000));
        // The device restarts: the status request after the restart goes unanswered.
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESTARTING"), 5000));
        QCOMPARE(prompts.requests.size(), 0);
        QVERIFY(!bench.window->form()->parametrizationToolBar->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    void refusedRestartIsReported()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        QVERIFY(bench.bCommand("writeerror 65 0 35"));
        bench.window->vParamSaveRestart();
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(prompts.requests.first().text.contains(QLatin1String("80 35")));
        // The device stays as it was: the tool bars come back, no restart follows.
        QVERIFY(bench.window->form()->parametrizationToolBar->isEnabled());
        QVERIFY(bench.window->form()->teachInToolBar->isEnabled());
        QVERIFY(bench.process.oLines(QStringLiteral("RESTART")).isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    void restartNeedsParametrizationState()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart("Brena", QStringLiteral("locked")));
        QVERIFY(bench.bConnect());
        QCOMPARE(bench.window->nDeviceState(), 1);
        QVERIFY(!bench.window->form()->parametrizationToolBar->isEnabled());
        const int before = bench.received().size();
        bench.window->vParamSaveRestart();
        bench.window->vSlotTeach();
        QCOMPARE(bench.window->poTeachButton()->accessibleName(), QStringLiteral("Start"));
        QVERIFY(!bench.window->data()->poSendDelayTimer->isActive());
        QCOMPARE(bench.received().size(), before);
    }

    void passwordEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("write");
        QTest::addColumn<int>("prompts");
        QTest::newRow("number") << "1234" << "07 24 30 01 00 04 D2" << 0;
        QTest::newRow("letters") << "abc" << "" << 1;
        QTest::newRow("negative") << "-5" << "" << 1;
        QTest::newRow("too high") << "10000" << "" << 1;
    }
    void passwordEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, write);
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        const int writesBefore = withCommand(bench.received(), "24").size();
        QtProperty* password = bench.access().poProperty(QStringLiteral("PasswordEntry"));
        QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
        browser->setCurrentItem(browser->items(password).first());
        bench.window->textEdited(typed);
        bench.window->vTextEditFinished();
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->data()->poSendDelayTimer->isActive(); }, 5000));
        const QStringList writes = withoutCheck(bench.received(), "24").mid(writesBefore);
        QCOMPARE(writes, write.isEmpty() ? QStringList() : QStringList{write});
        QTEST(prompts.requests.size(), "prompts");
        // The typed password never stays in the tree.
        QCOMPARE(bench.value("PasswordEntry").toString(), QString());
    }

    // The password typed into the tree's masked editor as the user types it: a number the device
    // takes is written; one above 9999 is typed in full and refused with a message.
    void passwordTypedIntoTheTree_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("write");
        QTest::newRow("number") << "1234" << "07 24 30 01 00 04 D2";
        QTest::newRow("too high") << "99999" << "";
    }
    void passwordTypedIntoTheTree()
    {
        QFETCH(QString, typed);
        QFETCH(QString, write);
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        const int writesBefore = withCommand(bench.received(), "24").size();
        TreeHands hands = TreeHands::of(bench.window.get());
        auto* editor = qobject_cast<QLineEdit*>(hands.open(QStringLiteral("PasswordEntry")));
        QVERIFY2(editor, qPrintable(hands.problem()));
        QCOMPARE(editor->echoMode(), QLineEdit::Password);
        QVERIFY2(hands.type(QStringLiteral("PasswordEntry"), typed), qPrintable(hands.problem()));
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->data()->poSendDelayTimer->isActive(); }, 5000));
        const QStringList writes = withoutCheck(bench.received(), "24").mid(writesBefore);
        QCOMPARE(writes, write.isEmpty() ? QStringList() : QStringList{write});
        QCOMPARE(prompts.requests.size(), write.isEmpty() ? 1 : 0);
        if (write.isEmpty())
            QVERIFY2(prompts.requests.first().text.contains(QLatin1String("0 to 9999")), qPrintable(prompts.requests.first().text));
        QCOMPARE(bench.value("PasswordEntry").toString(), QString());
    }

    void statusQueryShowsTheDevice()
    {
        // The full curtain: B0 = 03, beams 4 to 9 clear (B6 = 1), state 2; signal level 3.
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QSignalSpy strength(bench.window.get(), &SensorWindow::signalStrengthChanged);
        QVERIFY(bench.bConnect());
        CorvelSensorPlugin::Core::BrenaDeviceView* view = bench.window->poDeviceView();
        QCOMPARE(view->poBeamTree()->topLevelItemCount(), 15 + 5);
        QVERIFY(view->processRows().size() >= 21);
        QVERIFY(Bench::bRunUntil([&] { return view->oStateText() == QLatin1String("IO-L"); }, 5000));
        QVERIFY(Bench::bRunUntil([&] { return view->processRows().at(14)->text(2) == QLatin1String("9"); }, 5000));
        QCOMPARE(view->processRows().at(0)->text(2), QStringLiteral("1"));
        QCOMPARE(view->processRows().at(1)->text(2), QStringLiteral("1"));
        QCOMPARE(view->processRows().at(2)->text(2), QStringLiteral("0"));
        for (int beam = 1; beam <= 15; ++beam)
            QCOMPARE(view->bBeamClear(beam), beam >= 4 && beam <= 9);
        // The signal level comes with the schedule's signal read once a round.
        QVERIFY(Bench::bRunUntil([&] { return bench.window->nSignalLevel() == 3; }, 20000));
        QCOMPARE(view->nSignalLevel(), 3);
        // The assistant hears of it.
        QCOMPARE(strength.size(), 1);
        QCOMPARE(strength.first().first().toInt(), 3);
        const QStringList frames = bench.received();
        QVERIFY(frames.contains(QStringLiteral("05 73 26 33 01 00")));
        QVERIFY(frames.contains(QStringLiteral("05 7A 26 41 01 00")));
        // An error state: the code shows and the tool bars go.
        QVERIFY(bench.bCommand("devicestate 0A"));
        QVERIFY(Bench::bRunUntil([&] { return view->oStateText() == QLatin1String("E010"); }, 5000));
        QCOMPARE(bench.window->nDeviceState(), 10);
        // Its help icon explains the code.
        bench.window->vShowExplanations(view->poRow(CorvelSensorPlugin::Core::BrenaDeviceView::StateRow), 2);
        QVERIFY(bench.window->poPopups()->poStatePopup()->isVisible());
        QCOMPARE(bench.window->poPopups()->oStateCode(), QStringLiteral("E010"));
        bench.window->slotClosing();
        QVERIFY(!bench.window->poPopups()->poStatePopup()->isVisible());
        QVERIFY(!bench.window->form()->parametrizationToolBar->isEnabled());
        QVERIFY(!bench.window->form()->teachInToolBar->isEnabled());
        QVERIFY(!bench.window->form()->actionSave_Settings->isEnabled());
        // Back to parametrization.
        QVERIFY(bench.bCommand("devicestate 02"));
        QVERIFY(Bench::bRunUntil([&] { return view->oStateText() == QLatin1String("IO-L"); }, 5000));
        QVERIFY(bench.window->form()->parametrizationToolBar->isEnabled());
        QCOMPARE(prompts.requests.size(), 0);
    }

    void simpleCurtainIsOnlyPolled()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart("Brena", QStringLiteral("simple")));
        QVERIFY(bench.bConnect());
        const int before = bench.received().size();
        QVERIFY(Bench::bRunUntil([&] { return bench.received().size() >= before + 30; }, 15000));
        const QStringList frames = bench.received().mid(before);
        QCOMPARE(frames.filter(QStringLiteral("02 70 22")).size(), frames.size());
        QCOMPARE(bench.window->nDeviceState(), 2);
        QCOMPARE(bench.window->poDeviceView()->oStateText(), QStringLiteral("IO-L"));
        QCOMPARE(prompts.requests.size(), 0);
    }

    void silentCurtainTakesTheWindowOffline()
    {
        // One missed answer is allowed; the next takes the window offline with one message.
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        QVERIFY(Bench::bRunUntil([&] { return bench.window->poDeviceView()->oStateText() == "IO-L"; }, 5000));
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->isOnline(); }, 15000));
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(prompts.requests.first().text.startsWith(QLatin1String("The sensor did not respond")));
        QVERIFY(!bench.window->connectionStatus()->isConnected());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!bench.window->form()->parametrizationToolBar->isEnabled());
        // It stays offline: nothing more is asked.
        QTest::qWait(500);
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(!bench.window->queryCycle()->bTimerActive());
    }

    // The window's own status query (after a read-all, an edit's write, a restart) is one of the
    // session's polls: its missed answers use up the same allowance as the cycle's.
    void ownStatusQueryUsesTheAllowanceOfMisses()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        bench.window->queryCycle()->vStop();
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->queryCycle()->bInFlight(); }, 5000));
        QVERIFY(bench.bCommand("silent 1"));
        bench.window->queryStatusDataSimple();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(prompts.requests.size(), 0);
        bench.window->queryStatusDataSimple();
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(prompts.requests.first().text.startsWith(QLatin1String("The sensor did not respond")));
    }

    void restartedCurtainIsFoundAgain()
    {
        // After a save & restart the device is silent for a while: the window goes offline and
        // connects again to the port it was on, without a message.
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        const QString port = bench.window->data()->poPortCombo->currentText();
        QVERIFY(bench.bCommand("restartsilent 10000"));
        QSignalSpy progressEnded(bench.window->poProgress(), &CorvelSensorPlugin::Core::BrenaProgress::finished);
        bench.window->vParamSaveRestart();
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESTARTING"), 5000));
        const int before = bench.received().size();
        // Connected anew: the connection probe went out again after the silence.
        QVERIFY(Bench::bRunUntil(
            [&] { return bench.window->isOnline() && bench.received().mid(before).contains("03 51 12 01"); }, 30000));
        QCOMPARE(bench.window->data()->poPortCombo->currentText(), port);
        QVERIFY(!bench.window->bReconnectAfterRestart());
        // The values were read again under the "updating..." pop-up.
        QVERIFY(Bench::bRunUntil([&] { return progressEnded.size() == 1; }, 10000));
        QCOMPARE(bench.window->poProgress()->nMaximum(), 580);
        QCOMPARE(prompts.requests.size(), 0);
    }

    void passwordOnALockedCurtain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("correct") << "1234" << "" << "" << true;
        QTest::newRow("incorrect") << "1111" << "" << "The entered password is incorrect. Please try again." << false;
        QTest::newRow("access denied") << "1234" << "writeerror 304 0 23" << "Access denied! Error code 8023" << false;
        QTest::newRow("802a counts as accepted") << "1234" << "writeerror 304 0 2A" << "" << true;
        QTest::newRow("other code is shown") << "1234" << "writeerror 304 0 11"
                                             << "The sensor refused the new value" << false;
        QTest::newRow("silent master") << "1234" << "silent 1"
                                       << "The sensor did not answer the password" << false;
    }
    void passwordOnALockedCurtain()
    {
        QFETCH(QString, typed);
        QFETCH(QString, knob);
        QFETCH(QString, message);
        QFETCH(bool, unlocked);
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart("Brena", QStringLiteral("locked")));
        QVERIFY(bench.bConnect());
        QCOMPARE(bench.window->nDeviceState(), 1);
        bench.window->queryCycle()->vStop();
        if (!knob.isEmpty())
            QVERIFY(bench.bCommand(knob.toLatin1()));
        QtProperty* password = bench.access().poProperty(QStringLiteral("PasswordEntry"));
        QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
        browser->setCurrentItem(browser->items(password).first());
        QString shown;
        connect(bench.window->statusBar(), &QStatusBar::messageChanged, [&shown](const QString& text) {
            if (!text.isEmpty())
                shown = text;
        });
        bench.window->textEdited(typed);
        bench.window->vTextEditFinished();
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->data()->poSendDelayTimer->isActive(); }, 5000));
        QVERIFY(Bench::bRunUntil([&] { return !prompts.requests.isEmpty() || !shown.isEmpty(); }, 15000));
        if (message.isEmpty()) {
            QCOMPARE(prompts.requests.size(), 0);
            QCOMPARE(shown, QStringLiteral("Password entry successful"));
        } else {
            QCOMPARE(prompts.requests.size(), 1);
            QVERIFY2(prompts.requests.first().text.startsWith(message), qPrintable(prompts.requests.first().text));
            QVERIFY(shown.isEmpty());
        }
        QCOMPARE(bench.process.oLines(QStringLiteral("UNLOCKED")).size(), unlocked && knob.isEmpty() ? 1 : 0);
        if (unlocked && knob.isEmpty()) {
            // The unlocked device is read again under the "updating..." pop-up.
            QSignalSpy finished(bench.window->poProgress(), &CorvelSensorPlugin::Core::BrenaProgress::finished);
            QVERIFY(Bench::bRunUntil([&] { return finished.size() == 1; }, 15000));
            QCOMPARE(bench.window->poProgress()->nMaximum(), 580);
            // The status query finds the device unlocked.
            bench.window->queryCycle()->vStart();
            QVERIFY(Bench::bRunUntil([&] { return bench.window->nDeviceState() == 2; }, 10000));
            QVERIFY(bench.window->form()->parametrizationToolBar->isEnabled());
        }
        QCOMPARE(bench.value("PasswordEntry").toString(), QString());
    }

    // The reset runs under the "updating..." pop-up (steps), which is up until the values have been
    // read back.
    void factoryReset_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("steps");
        QTest::newRow("confirmed") << "" << int(QMessageBox::Ok) << 1 << true << 580;
        QTest::newRow("confirmed, simple curtain") << "simple" << int(QMessageBox::Ok) << 1 << true << 180;
        QTest::newRow("cancelled") << "" << int(QMessageBox::Cancel) << 1 << false << 0;
        QTest::newRow("locked device: not even asked") << "locked" << int(QMessageBox::Ok) << 0 << false << 0;
    }
    void factoryReset()
    {
        QFETCH(QString, model);
        QFETCH(int, answer);
        QFETCH(bool, sent);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart("Brena", model));
        QVERIFY(bench.bConnect());
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->poProgress()->bShown(); }, 10000));
        QVERIFY(bench.bCommand("set 112 0 03"));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("DisplayMode"), false));
        QCOMPARE(bench.value("DisplayMode").toInt(), 2);
        prompts.answerButton(QMessageBox::StandardButton(answer));
        CorvelSensorPlugin::Core::BrenaProgress* progress = bench.window->poProgress();
        int shownSteps = 0;
        bool shownAtTheLastRead = false;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] {
            if (!progress->bShown())
                return;
            shownSteps = progress->nMaximum();
            shownAtTheLastRead = withCommand(bench.received(), "26").filter(QStringLiteral(" 70 00 00")).size() > 1;
        });
        probe.start(5);
        bench.window->form()->actionDefaultSettings->trigger();
        probe.stop();
        QTEST(prompts.requests.size(), "questions");
        QTEST(shownSteps, "steps");
        const QStringList resets = withoutCheck(bench.received(), "24").filter(QStringLiteral("24 02 00 00 82"));
        QCOMPARE(resets.size(), sent ? 1 : 0);
        if (!sent)
            return;
        QVERIFY(shownAtTheLastRead);
        QCOMPARE(withCommand(bench.received(), "24").filter(QStringLiteral(" 24 02 00 00 82")),
                 QStringList{QStringLiteral("06 6B 24 02 00 00 82")});
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESET"), 2000));
        // The device's values are read back: the display mode is the default again.
        QCOMPARE(bench.value("DisplayMode").toInt(), 0);
        QVERIFY(!QApplication::overrideCursor());
    }

    // A reset the device refuses is told once, as every window tells it, and the device's values
    // are read back all the same; the device stays connected.
    void factoryResetRefused()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->poProgress()->bShown(); }, 10000));
        QVERIFY(bench.bCommand("set 112 0 03"));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("DisplayMode"), false));
        QCOMPARE(bench.value("DisplayMode").toInt(), 2);
        // The device holds another display mode than the tree shows, and refuses the reset.
        QVERIFY(bench.bCommand("set 112 0 01"));
        QVERIFY(bench.bCommand("writeerror 2 0 23"));
        prompts.answerButton(QMessageBox::Ok);
        bench.window->form()->actionDefaultSettings->trigger();
        QCOMPARE(prompts.requests.size(), 2);
        QCOMPARE(prompts.requests.last().text, QStringLiteral("The sensor refused the factory reset (error 80 23)."));
        QVERIFY(bench.process.oLines(QStringLiteral("RESET")).isEmpty());
        QCOMPARE(bench.value("DisplayMode").toInt(), 0);
        QVERIFY(bench.window->isOnline());
        QVERIFY(Bench::bRunUntil([&] { return !QApplication::overrideCursor(); }, 3000));
    }

    void clearHistoryOnlyAsks()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        const int before = bench.received().size();
        prompts.answerButton(QMessageBox::Yes);
        bench.window->form()->actionClear_History->trigger();
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.first().title, QStringLiteral("Clear chart history"));
        QCOMPARE(withCommand(bench.received().mid(before), "24"), QStringList());
    }

    void settingsFileRoundTrip()
    {
        // A full curtain's file keeps every value (the doubles too) and never a password; opened
        // in the connected window it goes into the tree and to the device.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("curtain.wts"));
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        bench.window->queryCycle()->vStop();
        PropertyAccess access = bench.access();
        auto set = [&](const char* id, const QVariant& value) {
            bench.window->enableTreeDataHandling(false);
            access.vSetValue(access.poProperty(QString::fromLatin1(id)), value);
            bench.window->enableTreeDataHandling(true);
        };
        set("Muting", 2);
        set("EdmEnable", false);
        set("MutingTimeLimit", 12.5);
        set("PasswordChange", QStringLiteral("4321"));
        prompts.answerFile(path);
        bench.window->form()->actionSave_Settings->trigger();
        QCOMPARE(prompts.requests.size(), 1);
        const QString xml = oRead(path);
        QVERIFY(xml.contains(QLatin1String("pluginid=\"IoLinkBrenafamily\" sensorid=\"Brena\"")));
        QVERIFY(xml.contains(QLatin1String("<chartdata data=\"612\"/>")));
        QVERIFY(xml.contains(QLatin1String("Muting=2;")));
        QVERIFY(xml.contains(QLatin1String("MutingTimeLimit=12.500000;")));
        QVERIFY(xml.contains(QLatin1String("EdmEnable=0;")));
        QVERIFY(!xml.contains(QLatin1String("Password")));
        QVERIFY(!xml.contains(QLatin1String("4321")));

        set("Muting", 0);
        set("EdmEnable", true);
        set("MutingTimeLimit", 30.0);
        const int writesBefore = withCommand(bench.received(), "24").size();
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(bench.window->bOpenSettings(path));
        QCOMPARE(prompts.requests.size(), 2);
        QCOMPARE(prompts.requests.last().title, QStringLiteral("Open Settings"));
        QCOMPARE(bench.value("Muting").toInt(), 2);
        QCOMPARE(bench.value("EdmEnable").toBool(), false);
        QCOMPARE(bench.value("MutingTimeLimit").toDouble(), 12.5);
        // Written to the device: the muting entry (index 80) among them, passwords never.
        const QStringList writes = withoutCheck(bench.received(), "24").mid(writesBefore);
        QVERIFY2(writes.contains(QStringLiteral("06 24 50 00 00 02")), qPrintable(writes.join(QLatin1Char('|'))));
        // Commands are no values: no teach-in, no restart.
        QCOMPARE(writes.filter(QStringLiteral("24 1A 01")), QStringList());
        QCOMPARE(writes.filter(QStringLiteral("24 41 00")), QStringList());
        QCOMPARE(writes.filter(QStringLiteral("24 30 01")).size() + writes.filter(QStringLiteral("24 31 01")).size(), 0);
        QCOMPARE(prompts.requests.size(), 2);
    }

    void settingsFileOfAnotherModelIsRefused()
    {
        // The full curtain's file does not open in the window of a simple one: nothing changes.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("full.wts"));
        vWrite(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"Brena\"><pluginsettings>"
                                "<propertytreedata data=\"Wiederanlaufsperre=1;\"/><chartdata data=\"612\"/>"
                                "</pluginsettings></root>\n");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart("Brena", QStringLiteral("simple")));
        QVERIFY(bench.bConnect());
        const int before = withCommand(bench.received(), "24").size();
        const QVariant inhibit = bench.value("Wiederanlaufsperre");
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(!bench.window->bOpenSettings(path));
        QCOMPARE(prompts.requests.size(), 2);
        QCOMPARE(prompts.requests.last().text, QStringLiteral("The selected settings are corupted"));
        QCOMPARE(bench.value("Wiederanlaufsperre"), inhibit);
        QCOMPARE(withCommand(bench.received(), "24").size(), before);
    }

    void settingsFileWithRefusedValue_data()
    {
        QTest::addColumn<QString>("delay");    // the file's response delay (its limit is 500)
        QTest::addColumn<QString>("message");  // what the user is told
        QTest::newRow("outside the limits")
            << "5000" << "These values lie outside the limits of the current sensor: Response delay [ms]. Nothing was loaded.";
        QTest::newRow("no number") << "abc"
                                   << "These values are not valid numbers: Response delay [ms]. Nothing was loaded.";
    }
    void settingsFileWithRefusedValue()
    {
        // A file with a value the curtain cannot take loads only in part: nothing of it goes into
        // the tree or to the device, and the user is told which value.
        QFETCH(QString, delay);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("refused.wts"));
        vWrite(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"Brena\"><pluginsettings>"
                     "<propertytreedata data=\"Muting=2;ResponseDelay=" + delay.toLatin1() + ";\"/><chartdata data=\"612\"/>"
                     "</pluginsettings></root>\n");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        bench.window->queryCycle()->vStop();
        const int before = withCommand(bench.received(), "24").size();
        const QVariant muting = bench.value("Muting");
        const QVariant responseDelay = bench.value("ResponseDelay");
        QVERIFY(muting.toInt() != 2);
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(!bench.window->bOpenSettings(path));
        QCOMPARE(prompts.requests.size(), 2);
        QCOMPARE(prompts.requests.last().text, message);
        QCOMPARE(bench.value("Muting"), muting);
        QCOMPARE(bench.value("ResponseDelay"), responseDelay);
        QCOMPARE(withCommand(bench.received(), "24").size(), before);
    }

    void modelNumberChoosesTheGroups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("teachBar");
        QTest::addColumn<int>("signalItems");
        QTest::newRow("full curtain") << "Brena" << "" << QStringList{"Muting", "Kaskadierung", "Blanking", "Mode"}
                                      << QStringList{"MutingCustom", "ParametrizationReadOnly"} << true << 6;
        QTest::newRow("simple curtain") << "Brena" << "simple" << QStringList{"Wiederanlaufsperre"}
                                        << QStringList{"Muting", "Kaskadierung", "Blanking", "MutingSettings",
                                                       "ExpertSettings"}
                                        << false << 6;
        // A basic Tolvo has no fourth signal output item.
        QTest::newRow("basic Tolvo") << "Tolvo" << "tolvo" << QStringList{"Wiederanlaufsperre"}
                                     << QStringList{"Muting", "Kaskadierung", "Blanking", "ProcessDataType"} << true
                                     << 5;
    }
    void modelNumberChoosesTheGroups()
    {
        QFETCH(QString, name);
        QFETCH(QString, model);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(bool, teachBar);
        PromptRecorder prompts;
        Bench bench;
        const QByteArray sensorName = name.toLatin1();
        QVERIFY(bench.bStart(sensorName.constData(), model));
        // Before any device: what the catalogue built.
        QVERIFY(bench.window->bIsPropertyVisible(QStringLiteral("Kaskadierung")));
        QVERIFY(bench.bConnect());
        for (const QString& id : shown)
            QVERIFY2(bench.window->bIsPropertyVisible(id), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!bench.window->bIsPropertyVisible(id), qPrintable(id));
        QCOMPARE(!bench.window->form()->teachInToolBar->isHidden(), teachBar);
        QtProperty* output = bench.access().poProperty(QStringLiteral("Signalausgang"));
        const QStringList items = bench.window->data()->poEnumManager->enumNames(output);
        QTEST(items.size(), "signalItems");
        QFETCH(int, signalItems);
        QCOMPARE(items.contains(QStringLiteral("Contamination warning")), signalItems == 6);
        // A language change builds the list again, as short.
        QCoreApplication::sendPostedEvents();
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bench.window.get(), &change);
        QCOMPARE(bench.window->data()->poEnumManager->enumNames(output).size(), signalItems);
        QCOMPARE(prompts.requests.size(), 0);
    }

    void readAllUnderTheProgressPopup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("steps");
        QTest::newRow("full curtain") << "Brena" << "" << 580;
        QTest::newRow("simple curtain") << "Brena" << "simple" << 150;
        QTest::newRow("basic Tolvo") << "Tolvo" << "tolvo" << 350;
    }
    void readAllUnderTheProgressPopup()
    {
        QFETCH(QString, name);
        QFETCH(QString, model);
        PromptRecorder prompts;
        Bench bench;
        const QByteArray sensorName = name.toLatin1();
        QVERIFY(bench.bStart(sensorName.constData(), model));
        QVERIFY(bench.bConnect());
        CorvelSensorPlugin::Core::BrenaProgress* progress = bench.window->poProgress();
        QSignalSpy finished(progress, &CorvelSensorPlugin::Core::BrenaProgress::finished);
        bool shownWhileReading = false;
        // The pop-up is up while the parameters are read.
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] { shownWhileReading = shownWhileReading || progress->bShown(); });
        probe.start(5);
        const int reads = withCommand(bench.received(), "26").size();
        bench.window->form()->actionRead->trigger();
        QVERIFY(withCommand(bench.received(), "26").size() > reads + 5);
        QVERIFY(shownWhileReading);
        QTEST(progress->nMaximum(), "steps");
        QVERIFY(Bench::bRunUntil([&] { return finished.size() == 1; }, nDeadlineMs(10000)));
        QVERIFY(!progress->bShown());
        QCOMPARE(progress->nValue(), progress->nMaximum());
        // The assistant stands on its page 2 with the values read.
        QCOMPARE(int(bench.window->poAssistantManager()->currentPageIndex()), 2);
        // The status query goes on.
        const int polls = bench.received().size();
        QVERIFY(Bench::bRunUntil([&] { return bench.received().size() > polls + 2; }, 5000));
        QCOMPARE(prompts.requests.size(), 0);
    }

    void cascadingSwitchesTheMutingEntry()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        QVERIFY(bench.window->bIsPropertyVisible(QStringLiteral("Muting")));
        QVERIFY(!bench.window->bIsPropertyVisible(QStringLiteral("MutingCustom")));
        bench.vEdit("Kaskadierung", 1);
        QVERIFY(Bench::bRunUntil([&] { return bench.window->bIsPropertyVisible(QStringLiteral("MutingCustom")); }, 5000));
        QVERIFY(!bench.window->bIsPropertyVisible(QStringLiteral("Muting")));
        QVERIFY(!bench.window->bIsPropertyVisible(QStringLiteral("MutingSettings")));
    }

    void writeAllWritesTheEnumerations()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        const int before = withCommand(bench.received(), "24").size();
        bench.window->form()->actionWritePermanent->trigger();
        const QStringList writes = withoutCheck(bench.received(), "24").mid(before);
        QStringList indexes;
        for (const QString& frame : writes)
            indexes << frame.section(QLatin1Char(' '), 2, 3);
        // Enumerations in address-map order, then the reduced resolution (letter B) and the lamp;
        // no integer, double, text, password, teach or restart entry.
        QVERIFY2(indexes.contains(QStringLiteral("50 00")), qPrintable(indexes.join(QLatin1Char('|'))));
        QVERIFY(indexes.contains(QStringLiteral("60 00")));
        QCOMPARE(indexes.mid(indexes.size() - 2), QStringList({"61 00", "58 00"}));
        for (const char* never : {"5A 00", "79 00", "30 01", "31 01", "1A 01", "41 00", "51 00"})
            QVERIFY2(!indexes.contains(QLatin1String(never)), never);
        QCOMPARE(prompts.requests.size(), 0);
        QVERIFY(!QApplication::overrideCursor());
    }

    void newMutingModeResetsItsSettings()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        PropertyAccess access = bench.access();
        bench.window->enableTreeDataHandling(false);
        access.vSetValue(access.poProperty(QStringLiteral("Richtungsvorgabe")), 1);
        access.vSetValue(access.poProperty(QStringLiteral("Lamp")), 1);
        bench.window->enableTreeDataHandling(true);
        bench.vEdit("Muting", 3);
        // The device's restart inhibit is set by the rules; the sub-parameters start anew.
        QVERIFY(Bench::bRunUntil([&] { return bench.value("Wiederanlaufsperre").toInt() == 1; }, 5000));
        QCOMPARE(bench.value("Richtungsvorgabe").toInt(), 0);
        QCOMPARE(bench.value("Lamp").toInt(), 0);
        QVERIFY(!bench.window->bIsPropertyVisible(QStringLiteral("Bandstopp")));
    }

    void offlineSendsTheOfflineFrames()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        const int before = bench.received().size();
        bench.window->data()->poPortCombo->setCurrentIndex(0);
        bench.window->actionConnectSensor(0);
        // A status query already on its way when the port was switched may come first, and the
        // simulator's log may trail; the offline frames close the exchange.
        const QStringList offline({"03 40 21 00", "04 43 11 09 00"});
        const auto sent = [&] { return bench.received().mid(before); };
        QVERIFY2(Bench::bRunUntil([&] { return sent().mid(qMax(0, sent().size() - 2)) == offline; }, 5000),
                 qPrintable(sent().join(QLatin1String(" | "))));
        QVERIFY(!bench.window->isOnline());
        QVERIFY(!bench.window->connectionStatus()->isConnected());
        QVERIFY(!bench.window->form()->teachInToolBar->isEnabled());
    }

    // The assistant writes a choice at once; Reset View writes back only what differs from the
    // values the assistant was opened with; the closing page saves and restarts the device.
    void assistantSignalOutputOfASimpleTolvo_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("tree");
        QTest::addColumn<QString>("frame");
        QTest::newRow("above the missing item") << 4 << 3 << "06 24 43 00 00 04";
        QTest::newRow("below it") << 2 << 2 << "06 24 43 00 00 02";
    }
    void assistantSignalOutputOfASimpleTolvo()
    {
        QFETCH(int, chosen);
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart("Tolvo", QStringLiteral("tolvo")));
        QVERIFY(bench.bConnect());
        QVERIFY(Bench::bRunUntil([&] { return bench.window->nDeviceState() == 2; }, 10000));
        QCOMPARE(bench.window->oVariantName(), QStringLiteral("Tolvo_BASIC"));
        const int before = bench.received().size();
        bench.window->vSendValuesFromAssistant(QStringLiteral("Signalausgang"), chosen, 90);
        QVERIFY(bench.window->poProgress()->bShown());
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->data()->poSendDelayTimer->isActive(); }, 5000));
        QTEST(bench.value("Signalausgang").toInt(), "tree");
        const QStringList writes = withoutCheck(bench.received().mid(before), "24");
        QFETCH(QString, frame);
        QVERIFY2(writes.contains(frame), qPrintable(writes.join(QLatin1Char('|'))));
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->poProgress()->bShown(); }, 5000));
        QCOMPARE(prompts.requests.size(), 0);
    }

    void assistantWritesChoices()
    {
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        QVERIFY(Bench::bRunUntil([&] { return bench.window->nDeviceState() == 2; }, 10000));
        bench.window->poAssistantDock()->toggleViewAction()->trigger();
        CorvelSensorPlugin::AssistantManager* manager = bench.window->poAssistantManager();
        const auto settle = [&] {
            return Bench::bRunUntil([&] { return !bench.window->data()->poSendDelayTimer->isActive(); }, 5000);
        };
        const auto goTo = [&](const char* key) {
            const int index = manager->oPageKeys().indexOf(QString::fromLatin1(key));
            QMetaObject::invokeMethod(manager, "setCurrentPageIndex", Q_ARG(uchar, uchar(index)));
        };

        int before = bench.received().size();
        manager->findChild<Assistant::ButtonsComponent*>("Muting1")->setSelected(0);
        QVERIFY(settle());
        QStringList writes = withoutCheck(bench.received().mid(before), "24");
        QVERIFY2(!writes.filter(QRegularExpression("^06 24 50 ")).isEmpty(), qPrintable(writes.join('|')));
        QCOMPARE(bench.value("Muting").toInt(), 1);

        goTo("SETUP:DISPLAY:PAGE");
        manager->findChild<Assistant::ButtonsComponent*>("DisplayMode1")->setSelected(0);
        QVERIFY(settle());
        before = bench.received().size();
        manager->resetView();
        QVERIFY(settle());
        writes = withoutCheck(bench.received().mid(before), "24");
        QCOMPARE(writes, QStringList{"06 24 70 00 00 01"});
        QCOMPARE(int(manager->findChild<Assistant::ButtonsComponent*>("DisplayMode0")->selected()), 0);
        before = bench.received().size();
        manager->resetView();
        QVERIFY(settle());
        QCOMPARE(withoutCheck(bench.received().mid(before), "24"), QStringList());

        goTo("SAVE");
        before = bench.received().size();
        manager->resetView();
        QVERIFY2(bench.received().mid(before).contains("06 5B 24 41 00 00 01"),
                 qPrintable(bench.received().mid(before).join('|')));
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESTART"), 2000));
        QVERIFY(bench.window->poAssistantDock()->isHidden());
        QCOMPARE(int(manager->currentPageIndex()), 0);
        QCOMPARE(prompts.requests.size(), 0);
    }

    // The assistant shows what the curtain holds for the contactor monitoring (the catalogue's
    // "EdmEnable"), the muting duration and the indicator lamp, and a choice there is written to
    // that parameter.
    void assistantReachesItsParameters_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("frame");
        QTest::newRow("contactor monitoring off") << "Schutzkontrolle" << "EdmEnable" << "06 24 78 00 00 00";
        QTest::newRow("muting duration 300 s") << "Mutingdauer" << "Mutingdauer" << "06 24 5B 00 00 00";
        QTest::newRow("lamp for muting only") << "Leuchtmelder0" << "Leuchtmelder" << "06 24 7A 00 00 00";
    }
    void assistantReachesItsParameters()
    {
        QFETCH(QString, element);
        QFETCH(QString, id);
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        // 2-sensor muting: the assistant lists the muting settings.
        QVERIFY(bench.bCommand("set 80 0 01"));
        QVERIFY(bench.bConnect());
        QVERIFY(Bench::bRunUntil([&] { return bench.window->nDeviceState() == 2; }, 10000));
        bench.window->poAssistantDock()->toggleViewAction()->trigger();
        CorvelSensorPlugin::AssistantManager* manager = bench.window->poAssistantManager();
        // The curtain holds EDM on, a muting duration of 8 h and the lamp for every state.
        const QVariantMap values = manager->oValues();
        QCOMPARE(values.value("Schutzkontrolle").toBool(), true);
        QCOMPARE(values.value("Mutingdauer").toInt(), 1);
        QCOMPARE(values.value("Leuchtmelder").toInt(), 1);
        QVERIFY(manager->findChild<Assistant::SwitchComponent*>("Schutzkontrolle")->status());
        QVERIFY(manager->findChild<Assistant::SwitchComponent*>("Mutingdauer")->status());

        const int before = bench.received().size();
        if (element.startsWith("Leuchtmelder")) {
            const int page = manager->oPageKeys().indexOf("SETUP:EXPERT_MENU:PAGE");
            QMetaObject::invokeMethod(manager, "setCurrentPageIndex", Q_ARG(uchar, uchar(page)));
            manager->findChild<Assistant::SwitchComponent*>("iExpertMenuLamp")->setStatus(true);
            QCOMPARE(int(manager->findChild<Assistant::ButtonsComponent*>("Leuchtmelder1")->selected()), 0);
            manager->findChild<Assistant::ButtonsComponent*>(element)->setSelected(0);
        } else {
            manager->findChild<Assistant::SwitchComponent*>(element)->setStatus(false);
        }
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->data()->poSendDelayTimer->isActive(); }, 5000));
        const QStringList writes = withoutCheck(bench.received().mid(before), "24");
        QFETCH(QString, frame);
        QVERIFY2(writes.contains(frame), qPrintable(writes.join(QLatin1Char('|'))));
        QCOMPARE(bench.value(id.toLatin1().constData()).toInt(), 0);
        QCOMPARE(prompts.requests.size(), 0);
    }
};

QTEST_MAIN(TestBrenaDevice)
#include "tst_brena_device.moc"
