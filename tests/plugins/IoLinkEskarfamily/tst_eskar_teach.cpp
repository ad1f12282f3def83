// Teaching and the window commands of the Eskar window. Against the simulated sensor on a
// pseudo-terminal, by its frame log: a teach button writes its value after the send delay, and
// when the teach timer has run out the taught values are read back into the tree; each teach
// reads its own parameters; the factory-settings action asks first and leaves live data on;
// closing a connected window takes it offline before it announces that it closes. The exact
// order of frames, reads and pauses of each read-back is checked on a recording window.

#include "EskarBench.h"
#include "ScreenClick.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkEskarfamily/EskarTeach.h"
#include "plugins/IoLinkEskarfamily/EskarWindowHost.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>
#include <QTimer>
#include <memory>

using CorvelSensorPlugin::Core::EskarFrames;
using CorvelSensorPlugin::Core::EskarTeach;
using CorvelSensorPlugin::Core::EskarWindowHost;
using CorvelSensorPlugin::Core::SensorWindow;
using EskarTest::Bench;

namespace {

// A window that writes down what the teach read-back does to it.
class RecordingHost : public EskarWindowHost
{
public:
    QStringList log;
    bool connected = true;
    bool liveData = true;
    QString current;

    bool bConnected() const override { return connected; }
    bool bLiveData() const override { return liveData; }
    QString oCurrentPropertyId() const override { return current; }
    void vSetLiveDisplay(bool on) override { log << QStringLiteral("live %1").arg(on); }
    void vStopQueryTimer() override {}
    void vSetQuerySelector(int) override {}
    void vSetTreeHandling(bool on) override { log << QStringLiteral("tree %1").arg(on); }
    void vShowProgress(int length) override { log << QStringLiteral("progress %1").arg(length); }
    void vStopTeachTimer() override {}
    void vSendFrame(const std::string& frame) override
    {
        log << QStringLiteral("send ") + QByteArray::fromStdString(frame).toHex(' ');
    }
    bool bReadParameter(const QString& id) override
    {
        log << QStringLiteral("read ") + id;
        return true;
    }
    void vPause(int ms) override { log << QStringLiteral("pause %1").arg(ms); }
    void vUpdateOutputs() override { log << QStringLiteral("outputs"); }
    void vUpdateAnalogPoints() override { log << QStringLiteral("analog points"); }
};

// "index;sub;size" as the bytes of a read request: "3D 00 00" for 61;0;9.
QString readBytes(const QString& address)
{
    EskarFrames::Address a;
    CorvelSensorPlugin::Core::ParameterAddress::bParse(address, &a);
    return QStringLiteral("%1 %2 %3")
        .arg(a.nIndex & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(a.nIndex >> 8, 2, 16, QLatin1Char('0'))
        .arg(a.nSubIndex, 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

class TestEskarTeach : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            prompts << request.title + QLatin1Char('|') + request.text;
            Utils::Prompt::Answer reply;
            reply.button = answer;
            return reply;
        });
    }
    void init()
    {
        prompts.clear();
        answer = QMessageBox::Ok;
    }

    // The whole teach of switching output A1: the button's value 1 in one byte at its address
    // after the send delay; the teach timer; then the read-back puts what the sensor now holds
    // into the tree and switches the live display on again.
    void teachButtonWritesAndReadsBack()
    {
        Bench& bench = connectedBench();
        QVERIFY(bench.window->isOnline() && !bench.window->bConnectPhase());
        const EskarFrames::Address threshold = *bench.window->poAddress(QStringLiteral("SwitchingThresholdA1"));
        // What the sensor has taught itself: 123.456 mm.
        QVERIFY(bench.bCommand(QStringLiteral("set %1 0 00 01 E2 40").arg(threshold.nIndex).toLatin1()));
        QVERIFY(bench.doubleValue("SwitchingThresholdA1") != 123.456);
        bench.window->form()->actionEnable_live_data->trigger();  // live display off before
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());

        QTimer* teach = bench.window->teachTimer();
        QCOMPARE(teach->interval(), Utils::Platform::Pause::scaled(EskarTeach::TeachDelayMs));
        const int mark = bench.process.oLines(QStringLiteral("RX ")).size();
        const int writes = bench.writes().size();
        QElapsedTimer clock;
        clock.start();
        bench.window->data()->poButtonManager->emitClicked(bench.property("TEACHBUTTON1"));

        QTRY_COMPARE(bench.writes().size(), writes + 1);
        QCOMPARE(bench.writes().last(), QStringLiteral("06 24 71 00 00 01"));
        QVERIFY(teach->isActive());
        QVERIFY(readsSince(bench, mark).isEmpty());

        const QStringList expected =
            expectedReads(bench, QStringList{"SwitchingThresholdA1", "SSC1JumpHeightMax", "SSC1JumpHeightMin", "SSC1DistanceWindow",
                                  "SSC1IntensitySwitchPoint", "SSC1JumpHeightMaxNoLimit", "SSC1JumpHeightMinNoLimit",
                                  "SwitchingThresholdA1"});
        QVERIFY(expected.size() >= 3);
        QTRY_COMPARE_WITH_TIMEOUT(readsSince(bench, mark).size(), expected.size(), 10000);
        // Not before the send delay and the teach delay have passed.
        QVERIFY(clock.elapsed() >= Utils::Platform::Pause::scaled(400) + teach->interval());
        QCOMPARE(readsSince(bench, mark), expected);
        QTRY_VERIFY(!bench.window->isBusy() && !teach->isActive());
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 123.456);
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('\n')));

        // The query cycle shows values again.
        QVERIFY(bench.bCommand("distance 000003E8"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 2), QStringLiteral("1.000"), 10000);
    }

    // Each teach reads its own parameters, in this order, when the teach timer runs out.
    void eachTeachReadsItsParameters_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("reads");
        QTest::newRow("output A2") << "TEACHBUTTON2"
                                   << QStringList{"SwitchingThresholdA2", "SSC2JumpHeightMax", "SSC2JumpHeightMin",
                                                  "SSC2DistanceWindow", "SSC2IntensitySwitchPoint",
                                                  "SSC2JumpHeightMaxNoLimit", "SSC2JumpHeightMinNoLimit",
                                                  "SwitchingThresholdA2"};
        QTest::newRow("reference") << "TEACHREFERENCEBUTTON"
                                   << QStringList{"SensorOffset", "SensorDistance", "ReferenceThickness",
                                                  "SSC1SwitchPointCoupled", "SSC2SwitchPointCoupled",
                                                  "CoupledToleranceRange", "coupledCharacteristic"};
        QTest::newRow("desired value") << "DesiredBUTTON" << QStringList{"DesiredValue", "Offset"};
        QTest::newRow("sensor mode") << "SensorMode" << QStringList{"SensorModeEffectiveReadOnly"};
        QTest::newRow("analogue point") << "ANALOGTEACHBUTTON3" << QStringList{"analog5V"};
        QTest::newRow("other property") << "HysteresisA1" << QStringList();
    }
    void eachTeachReadsItsParameters()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, reads);
        Bench& bench = connectedBench();
        QVERIFY(bench.window->isOnline() && !bench.window->bConnectPhase());
        QtProperty* property = bench.property(current.toLatin1().constData());
        QVERIFY(property);
        bench.window->vSetCurrentProperty(property);
        const int mark = bench.process.oLines(QStringLiteral("RX ")).size();
        QMetaObject::invokeMethod(bench.window.get(), "slotUpdatingTeachValues");

        const QStringList expected = expectedReads(bench, reads);
        QTRY_COMPARE(readsSince(bench, mark), expected);
        // The fetch and the poll come first.
        const QStringList received = bench.process.oLines(QStringLiteral("RX ")).mid(mark);
        const int fetch = received.indexOf(QStringLiteral("RX 02 73 27 OK"));
        QVERIFY(fetch >= 0);
        QVERIFY(received.mid(fetch).contains(QStringLiteral("RX 02 70 22 OK")));
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    }

    // The read-backs' frames, reads and pauses, in order; nothing offline or without live data.
    void readBackSequence_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("liveData");
        QTest::addColumn<QStringList>("log");
        const QStringList begin{"live 0", "send 02 73 27", "send 02 70 22", "pause 50"};
        const QStringList end{"outputs", "tree 1", "live 1"};
        QTest::newRow("desired value") << "DesiredBUTTON" << true << true
                                       << begin + QStringList{"read DesiredValue", "pause 150", "read Offset"} + end;
        QTest::newRow("output A1")
            << "TEACHBUTTON1" << true << true
            << begin +
                   QStringList{"live 0", "tree 0", "progress 130", "pause 150", "read SwitchingThresholdA1",
                               "read SSC1JumpHeightMax", "pause 150", "read SSC1JumpHeightMin", "pause 150",
                               "read SSC1DistanceWindow", "pause 150", "read SSC1IntensitySwitchPoint", "pause 150",
                               "read SSC1JumpHeightMaxNoLimit", "pause 150", "read SSC1JumpHeightMinNoLimit",
                               "pause 150", "read SwitchingThresholdA1", "tree 1"} +
                   end;
        QTest::newRow("reference")
            << "TEACHREFERENCEBUTTON" << true << true
            << begin +
                   QStringList{"progress 130", "pause 250", "read SensorOffset", "pause 150", "read SensorDistance",
                               "pause 150", "read ReferenceThickness", "pause 150", "read SSC1SwitchPointCoupled",
                               "pause 150", "read SSC2SwitchPointCoupled", "pause 150", "read CoupledToleranceRange",
                               "pause 150", "read coupledCharacteristic", "pause 150"} +
                   end;
        QTest::newRow("analogue 0 V") << "ANALOGTEACHBUTTON1" << true << true
                                      << begin + QStringList{"read analog0V", "analog points"} + end;
        QTest::newRow("other") << "SwitchOnDelay" << true << true << begin + end;
        QTest::newRow("offline") << "TEACHBUTTON1" << false << true << QStringList();
        QTest::newRow("live data off") << "TEACHBUTTON1" << true << false << QStringList();
        QTest::newRow("no property") << "" << true << true << QStringList();
    }
    void readBackSequence()
    {
        QFETCH(QString, current);
        QFETCH(bool, connected);
        QFETCH(bool, liveData);
        QFETCH(QStringList, log);
        RecordingHost host;
        host.current = current;
        host.connected = connected;
        host.liveData = liveData;
        EskarTeach(&host).vUpdateTeachValues();
        QCOMPARE(host.log, log);
    }

    // A pin function set to 4 reads its output back at once; an id naming no output reads nothing.
    void outputReadBackOfPinFunction()
    {
        QCOMPARE(EskarTeach::eAfterWrite(QStringLiteral("PinFunctionA2"), 4), EskarTeach::FollowUp::ReadOutput);
        QCOMPARE(EskarTeach::eAfterWrite(QStringLiteral("PinFunctionA2"), 3), EskarTeach::FollowUp::None);
        QCOMPARE(EskarTeach::eAfterWrite(QStringLiteral("ANALOGTEACHBUTTON2"), 2),
                 EskarTeach::FollowUp::StartTeachTimer);
        QCOMPARE(EskarTeach::eAfterWrite(QStringLiteral("SensorMode"), 1), EskarTeach::FollowUp::StartTeachTimer);
        QCOMPARE(EskarTeach::eAfterWrite(QStringLiteral("RESETBUTTON"), 0), EskarTeach::FollowUp::None);
        RecordingHost host;
        EskarTeach(&host).vReadTeachedOutput(QStringLiteral("PinFunctionA2"));
        QCOMPARE(host.log.mid(4, 2), (QStringList{"read SwitchingThresholdA2", "read SSC2JumpHeightMax"}));
        host.log.clear();
        EskarTeach(&host).vReadTeachedOutput(QStringLiteral("PinFunction"));
        QCOMPARE(host.log, (QStringList{"live 0", "tree 0", "progress 130", "tree 1"}));
    }

    void buttonValues_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("value");
        QTest::newRow("A1") << "TEACHBUTTON1" << qint64(1);
        QTest::newRow("A2") << "TEACHBUTTON2" << qint64(1);
        QTest::newRow("A1 lower") << "TEACHBUTTON13" << qint64(2);
        QTest::newRow("A2 lower") << "TEACHBUTTON22" << qint64(2);
        QTest::newRow("A1 upper") << "TEACHBUTTON14" << qint64(3);
        QTest::newRow("A2 upper") << "TEACHBUTTON23" << qint64(3);
        QTest::newRow("analogue 10 V") << "ANALOGTEACHBUTTON2" << qint64(2);
        QTest::newRow("reference") << "TEACHREFERENCEBUTTON" << qint64(1);
        QTest::newRow("desired") << "DesiredBUTTON" << qint64(1);
        QTest::newRow("other button") << "RESETBUTTON" << qint64(0);
    }
    void buttonValues()
    {
        QFETCH(QString, id);
        QFETCH(qint64, value);
        QCOMPARE(EskarTeach::nButtonValue(id), value);
    }

    // Offline the teach timer's expiry and the factory-settings action do nothing at all.
    void offlineCommandsDoNothing()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QAction* live = bench.window->form()->actionEnable_live_data;
        const bool checked = live->isChecked();
        bench.window->vSetCurrentProperty(bench.property("TEACHBUTTON1"));
        const int received = bench.process.oLines(QStringLiteral("RX ")).size();
        QMetaObject::invokeMethod(bench.window.get(), "slotUpdatingTeachValues");
        bench.window->form()->actionDefaultSettings->trigger();
        QCOMPARE(bench.process.oLines(QStringLiteral("RX ")).size(), received);
        QCOMPARE(live->isChecked(), checked);
        QVERIFY(prompts.isEmpty());
    }

    // The factory reset asks first; Cancel changes nothing; OK restores the defaults and leaves
    // live data on even when it was off.
    void factoryResetAsksAndLeavesLiveDataOn()
    {
        Bench& bench = connectedBench();
        QVERIFY(bench.window->isOnline() && !bench.window->bConnectPhase());
        QAction* live = bench.window->form()->actionEnable_live_data;
        live->trigger();
        QVERIFY(!live->isChecked());

        answer = QMessageBox::Cancel;
        int mark = bench.process.oLines(QStringLiteral("RX ")).size();
        bench.window->form()->actionDefaultSettings->trigger();
        QCOMPARE(prompts, QStringList{"Restore factory defaults|All settings will be restored to factory defaults, "
                                      "continue ?"});
        QVERIFY(!live->isChecked());
        QVERIFY(!bench.process.oLines(QStringLiteral("RX ")).mid(mark).contains(QStringLiteral("RX 06 6B 24 02 00 00 82 OK")));

        answer = QMessageBox::Ok;
        prompts.clear();
        mark = bench.process.oLines(QStringLiteral("RX ")).size();
        bench.window->form()->actionDefaultSettings->trigger();
        QCOMPARE(prompts.size(), 1);
        // The reset command, then every parameter read back.
        const QStringList received = bench.process.oLines(QStringLiteral("RX ")).mid(mark);
        const int reset = received.indexOf(QStringLiteral("RX 06 6B 24 02 00 00 82 OK"));
        QVERIFY(reset >= 0);
        QVERIFY(readsSince(bench, mark + reset).size() >= bench.window->addressMap().size() / 2);
        QVERIFY(live->isChecked());
        QVERIFY(bench.window->bLiveData());
        QVERIFY(bench.bCommand("distance 000003E8"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 2), QStringLiteral("1.000"), 10000);
    }

    // The signal dock the user opened with its tool-bar toggle stays open through "Restore
    // sensor's default settings": the reset reads the object information back unchanged, and the
    // layout stays the user's.
    void factoryResetKeepsTheOpenedSignalDock()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->resize(1400, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QDockWidget* signal = bench.window->chart()->getDockChartItem(0);
        QVERIFY(signal);
        // Object information off: the dock is closed.
        QTRY_VERIFY(!signal->isVisible());
        // The connect's panel has closed: the window takes clicks again.
        QTRY_VERIFY_WITH_TIMEOUT(!bPanelShown(bench), 30000);
        QVERIFY(ScreenClick::bClickAction(signal->toggleViewAction()));
        QTRY_VERIFY(signal->isVisible());
        const int mark = bench.process.oLines(QStringLiteral("RX ")).size();
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionDefaultSettings));
        QTRY_VERIFY_WITH_TIMEOUT(bench.process.oLines(QStringLiteral("RX ")).mid(mark).contains(
                                     QStringLiteral("RX 06 6B 24 02 00 00 82 OK")),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(readsSince(bench, mark).contains(QStringLiteral("4B 00 00")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!bench.window->bConnectPhase() && !bPanelShown(bench), 30000);
        QVERIFY(bench.window->isOnline());
        QVERIFY(signal->isVisible());
    }

    // Closing a connected window stops the queries and takes it offline before it says so.
    void closeDisconnectsBeforeAnnouncing()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QStringList events;
        connect(bench.window.get(), &SensorWindow::vComPortSelected, this,
                [&events](const QString& port) { events << QStringLiteral("port '%1'").arg(port); });
        connect(bench.window.get(), &SensorWindow::vAboutToClose, this, [&events, &bench]() {
            events << QStringLiteral("about to close, online %1").arg(bench.window->isOnline());
        });
        bench.window->close();
        QCOMPARE(events, (QStringList{"port ''", "about to close, online 0"}));
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());

        // No further polls.
        QTRY_VERIFY(!bench.window->isBusy());
        const int received = bench.process.oLines(QStringLiteral("RX ")).size();
        QTest::qWait(20 * Utils::Platform::Pause::scaled(55));
        QCOMPARE(bench.process.oLines(QStringLiteral("RX ")).size(), received);
    }

    void cleanupTestCase() { shared.reset(); }

private:
    // One connected window for the tests that only need a sensor to talk to.
    Bench& connectedBench()
    {
        if (!shared || !shared->window->isOnline()) {
            shared.reset(new Bench);
            // Connecting waits for the end of the connect phase, after which writes go out.
            if (shared->bStart())
                shared->vConnect();
        }
        return *shared;
    }

    // Whether a progress panel of the window is up.
    static bool bPanelShown(Bench& bench)
    {
        for (const QWidget* panel : bench.window->findChildren<CorvelSensorPlugin::Core::IoLinkProgressDialog*>())
            if (panel->isVisible())
                return true;
        return false;
    }

    // The read requests (index and sub-index bytes) the sensor received from position `from` of
    // its log on, leaving out the query cycle's own reads (exposure time, profile, linearity).
    static QStringList readsSince(Bench& bench, int from)
    {
        QStringList reads;
        for (const QString& line : bench.process.oLines(QStringLiteral("RX ")).mid(from)) {
            const QStringList bytes = line.split(QLatin1Char(' '));
            if (bytes.size() != 8 || bytes.at(1) != QLatin1String("05") || bytes.at(3) != QLatin1String("26"))
                continue;
            const int index = bytes.at(4).toInt(nullptr, 16) | bytes.at(5).toInt(nullptr, 16) << 8;
            if (index == EskarFrames::ExposureTimeIndex || index == EskarFrames::ProfileIndex ||
                index == EskarFrames::LinearityIndex)
                continue;
            reads << bytes.mid(4, 3).join(QLatin1Char(' '));
        }
        return reads;
    }

    // The read requests for the ids that the catalogue has (others are not read).
    static QStringList expectedReads(Bench& bench, const QStringList& ids)
    {
        QStringList reads;
        for (const QString& id : ids) {
            const auto address = bench.window->addressMap().constFind(id);
            if (address != bench.window->addressMap().constEnd() && bench.property(id.toLatin1().constData()))
                reads << readBytes(address.value());
        }
        return reads;
    }

    std::unique_ptr<Bench> shared;
    QStringList prompts;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

QTEST_MAIN(TestEskarTeach)
#include "tst_eskar_teach.moc"
