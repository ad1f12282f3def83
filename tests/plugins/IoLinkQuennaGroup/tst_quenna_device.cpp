// The Quenna window against its simulated device (the IO-Link master simulator on a
// pseudo-terminal, its frame log): the connect's frames in their order, the device identified
// and its sub-entry applied, the parameter record in the tree, the process-data word in the rows
// and the chart, and how the window loses a sensor: another device at the watchdog, silent polls.
#include "PromptScript.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/PluginExports.h"
#include "plugins/framework/SensorInterface.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkMasterSequences.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QAction>
#include <QLoggingCategory>
#include <QToolBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Bench = SensorWindowBench<RecordSensorWindow>;
using Kind = Utils::Prompt::Kind;

Morlix::SensorBasic model()
{
    std::list<Morlix::SensorBasic> entries;
    vSensorMap(&entries);
    for (const Morlix::SensorBasic& entry : entries) {
        if (entry.name() == "QN 110")
            return entry;
    }
    return Morlix::SensorBasic();
}

// The frames of a sequence as the master logs them.
QStringList logged(const IoLinkMasterSequences::Sequence& sequence)
{
    QStringList frames;
    for (const IoLinkMasterSequences::Step& step : sequence) {
        if (!step.oFrame.isEmpty())
            frames << QString::fromLatin1(step.oFrame.toHex(' ').toUpper());
    }
    return frames;
}

QStringList messages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests) {
        if (request.kind == Kind::Message)
            texts << request.text;
    }
    return texts;
}

const QString kLost = QStringLiteral("The sensor did not respond, please make sure it is properly connected.");

} // namespace

class tst_quenna_device : public QObject
{
    Q_OBJECT

    // Starts the device with the knobs and connects "Sensor -> PC".
    bool bConnect(Bench& bench, PromptScript& prompts, const QStringList& knobs = {})
    {
        if (!bench.bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("quenna-reflex.json"), knobs, [] {
                return static_cast<RecordSensorWindow*>(poCreateSensorWindow(model()));
            }))
            return false;
        // The program's side: the channel stays with the window's port (one port here).
        connect(bench.window.get(), &SensorWindowBase::vComPortSelected, bench.window.get(),
                [&bench](const QString& port) { bench.window->vSetChannel(port.isEmpty() ? nullptr : bench.channel.get()); });
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        bench.window->data()->poPortCombo->setCurrentIndex(2);
        QMetaObject::invokeMethod(bench.window.get(), "actionConnectSensor", Q_ARG(int, 2));
        return true;
    }
    static QString text(Bench& bench, const char* id)
    {
        QtProperty* property = bench.property(id);
        return static_cast<QtStringPropertyManager*>(property->propertyManager())->value(property);
    }
    static int number(Bench& bench, const char* id)
    {
        return bench.window->data()->poIntManager->value(bench.property(id));
    }
    static QTimer* watchdog(Bench& bench)
    {
        return bench.window->findChild<QTimer*>(QStringLiteral("continuousDataTimer"));
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // The connect: the check, the identification, the record read and the master's
    // initialisation, byte for byte; the device's sub-entry (ID3 20: the "basic" sections) and its
    // record in the tree; the poll word in the rows and, with live data, in the chart.
    void connectReadsTheRecord()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && bench.process.oLines("RX 02 70 22 OK").size() > 3; }, 20000));
        QVERIFY(messages(prompts).isEmpty());

        const QStringList expected = QStringList{"03 51 12 01", "03 40 12 33", "03 62 12 34"}
                                     + logged(IoLinkMasterSequences::oRecordRead()) + QStringList{"02 73 27"}
                                     + logged(IoLinkMasterSequences::oInitialisation());
        QCOMPARE(expected.size(), 3 + 28 + 7);
        QCOMPARE(bench.framesLogged().mid(0, expected.size()), expected);

        QCOMPARE(window->nDeviceId(), qint64(20));
        QCOMPARE(text(bench, "SerialNumber"), QStringLiteral("12345"));
        QCOMPARE(number(bench, "WriteCounter"), 7);
        QCOMPARE(number(bench, "SwitchingPoint"), 100);
        QCOMPARE(number(bench, "CalRegistry"), 42);
        QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Dynamic teach"));
        QCOMPARE(text(bench, "LastTeachState"), QStringLiteral("Successful"));
        // The "basic" sections: the key lock hidden in the tree, the signal row in the view.
        QVERIFY(!window->bIsPropertyVisible(QStringLiteral("KeyLock")));
        QVERIFY(window->poProcessDataItem(4)->isHidden());
        QVERIFY(!window->poProcessDataItem(0)->isHidden());
        QVERIFY(window->form()->sensorOperationsToolbar->isEnabled());
        QVERIFY(window->form()->actionEnable_live_data->isChecked());

        // W = 0x7F40: the value 127 in row 0, "Too high" in row 7, clear bits as such.
        QVERIFY(bench.bCommand("processword 7F40"));
        QVERIFY(Bench::bRunUntil([&] { return bench.row(0, 1) == QLatin1String("  127"); }, 5000));
        QCOMPARE(bench.row(7, 1), QStringLiteral("Too high"));
        QCOMPARE(bench.row(2, 1), QStringLiteral("OK"));
        QCOMPARE(bench.row(1, 1), QStringLiteral("Off"));
        QCOMPARE(bench.row(6, 1), QStringLiteral("No"));
        // Live data adds samples; switched off, the rows go on and the chart stays.
        const int samples = int(window->poChart()->getData(0)->size());
        QVERIFY(Bench::bRunUntil([&] { return int(window->poChart()->getData(0)->size()) > samples + 2; }, 5000));
        window->form()->actionEnable_live_data->setChecked(false);
        QVERIFY(bench.bCommand("processword 2A01"));
        QVERIFY(Bench::bRunUntil([&] { return bench.row(0, 1) == QLatin1String("  42"); }, 5000));
        const int kept = int(window->poChart()->getData(0)->size());
        QCOMPARE(bench.row(1, 1), QStringLiteral("On"));
        QTest::qWait(100);
        QCOMPARE(int(window->poChart()->getData(0)->size()), kept);

        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            window->form()->actionEnable_live_data->setChecked(true);
            window->resize(1100, 650);
            window->show();
            QTest::qWait(800);
            QVERIFY(window->grab().save(shots + QStringLiteral("/quenna-connected.png")));
        }
    }

    // A device of another group: the mismatch warning once, the window offline.
    void wrongGroupIsRefused()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts, {"command 1234 003D0114"}));
        QVERIFY(Bench::bRunUntil([&] { return !messages(prompts).isEmpty(); }, 20000));
        QCOMPARE(messages(prompts),
                 QStringList{"The connected sensor does not match currently selected sensor, please try again with the proper sensor"});
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!bench.window->form()->sensorOperationsToolbar->isEnabled());
        // Five identifications, no record read.
        QCOMPARE(bench.process.oLines("RX 03 62 12 34 OK").size(), 5);
        QVERIFY(bench.process.oLines("RX 05 73 26 01 00 00 OK").isEmpty());
    }

    // A short fetch of the record changes nothing in the tree; a port the selector lacks leaves
    // the window offline without traffic.
    void shortFetchAndUnknownPort()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && number(bench, "SwitchingPoint") == 100; }, 20000));
        watchdog(bench)->stop();  // no fetch of its own in between
        // The device now holds other values, but the record's fetch comes short (the three
        // fetches of the read: the last one is the record).
        QVERIFY(bench.bCommand("set 1 0 00 00 00 10 00 09 00 00 00 00 00 00 00 00 00 01 00"));
        QVERIFY(bench.bCommand("shortfetch 3"));
        window->vAutoConnect(bench.process.oFirstLine());
        QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && bench.process.oLines("RX 05 73 26 01 00 00 OK").size() == 2; }, 20000));
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RX 03 43 12 05 OK").size() >= 4; }, 20000));
        QCOMPARE(number(bench, "SwitchingPoint"), 100);
        QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Dynamic teach"));
        QCOMPARE(text(bench, "SerialNumber"), QStringLiteral("12345"));
        QCOMPARE(number(bench, "WriteCounter"), 7);

        const int frames = bench.nFramesReceived();
        window->vAutoConnect(QStringLiteral("/dev/no-such-port"));
        QVERIFY(!window->isOnline());
        QCOMPARE(window->data()->poPortCombo->currentIndex(), 0);
        QTest::qWait(100);
        QVERIFY(bench.framesReceived(frames).isEmpty());
        QVERIFY(messages(prompts).isEmpty());
    }

    // The watchdog re-checks the identity at index 0: a check that fails once and passes on its
    // retry keeps the connection; another device id takes the window offline with the message.
    void watchdogChecksTheIdentity()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && watchdog(bench)->isActive(); }, 20000));
        const int reads = bench.process.oLines("RX 05 62 26 00 00 00 OK").size();
        QVERIFY(bench.bCommand("readerror 0 0 11 1"));
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RX 05 62 26 00 00 00 OK").size() >= reads + 2; }, 20000));
        QVERIFY(Bench::bRunUntil([&] { return watchdog(bench)->isActive(); }, 20000));
        QVERIFY(window->isOnline());
        QVERIFY(window->form()->sensorOperationsToolbar->isEnabled());
        QVERIFY(messages(prompts).isEmpty());

        QVERIFY(bench.bCommand("set 0 0 00 00 00 00 00 00 00 00 00 00 3C 01 15"));
        QVERIFY(Bench::bRunUntil([&] { return !messages(prompts).isEmpty(); }, 20000));
        QCOMPARE(messages(prompts), QStringList{kLost});
        QVERIFY(!window->isOnline());
        QCOMPARE(window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!watchdog(bench)->isActive());
    }

    // Polls: two misses are allowed and an answered poll refills the allowance; the third miss in
    // a row takes the window offline with one warning, and the cycle starts again on a new connect.
    void silentPollsTakeTheWindowOffline()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && bench.process.oLines("RX 02 70 22 OK").size() > 9; }, 20000));
        watchdog(bench)->stop();
        // Two misses, answers, two misses again: still online.
        for (int round = 0; round < 2; ++round) {
            const int polls = bench.process.oLines("RX 02 70 22 OK").size();
            QVERIFY(bench.bCommand("silent 1"));
            QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RX 02 70 22 OK").size() >= polls + 2; }, 10000));
            QVERIFY(bench.bCommand("silent 0"));
            const int answered = bench.process.oLines("TX").size();
            QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("TX").size() > answered + 2; }, 10000));
            QVERIFY(window->isOnline());
        }
        QVERIFY(messages(prompts).isEmpty());
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(Bench::bRunUntil([&] { return !window->isOnline(); }, 15000));
        QTest::qWait(200);
        QCOMPARE(messages(prompts), QStringList{kLost});
        QVERIFY(!window->form()->sensorOperationsToolbar->isEnabled());

        // Nothing is held: a new connect polls again.
        QVERIFY(bench.bCommand("silent 0"));
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        window->data()->poPortCombo->setCurrentIndex(2);
        QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 2));
        const int polls = bench.process.oLines("RX 02 70 22 OK").size();
        QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && bench.process.oLines("RX 02 70 22 OK").size() > polls + 3; }, 20000));
    }
};

QTEST_MAIN(tst_quenna_device)
#include "tst_quenna_device.moc"
