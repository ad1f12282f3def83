// The Quenna window against its simulated device (the IO-Link master simulator on a
// pseudo-terminal, its frame log): the connect's frames in their order, the device identified
// and its sub-entry applied, the parameter record in the tree, the process-data word in the rows
// and the chart, and how the window loses a sensor: another device at the watchdog, silent polls;
// settings files saved and opened through the tool bar's buttons and their file dialogs.
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindowBench.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkMasterSequences.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "plugins/framework/recordwindow/RecordChart.h"
#include "plugins/framework/recordwindow/RecordImageWriter.h"
#include "plugins/framework/recordwindow/RecordProgressPopup.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QToolBar>
#include <QTimer>
#include <QTranslator>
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
// The device's record with its switching point set by hand (CONFIG bit 3: the source's second
// item): the window checks the identity with its watchdog instead of re-reading a taught point.
const QString kManualSource = QStringLiteral("set 1 0 00 02 08 64 00 07 00 00 2A 00 00 00 00 00 30 39 00");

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
    // Connected, the record read, the watchdog held (no reads of its own in between).
    bool bConnected(Bench& bench, PromptScript& prompts, const QStringList& knobs = {})
    {
        if (!bConnect(bench, prompts, knobs))
            return false;
        // The connect finishes with its popup (the watchdog started again then).
        if (!Bench::bRunUntil([&] { return bench.window->isOnline() && number(bench, "SwitchingPoint") == 100
                                           && !bench.window->bConnecting(); }, 20000))
            return false;
        watchdog(bench)->stop();
        return true;
    }
    // A choice in a listed text's combo box: the text in the tree, the position to the window.
    static void vChoose(Bench& bench, const char* id, int position)
    {
        RecordSensorWindow* window = bench.window.get();
        QtProperty* property = bench.property(id);
        window->vSetPropertyValueQuietly(property, window->propertyItems().value(QLatin1String(id)).value(position));
        window->data()->poCurrentProperty = property;
        window->comboIndexChangedInt(position);
    }
    // Selects the button row of id in the tree and clicks its push button, which shows caption.
    static bool bClickTreeButton(Bench& bench, const char* id, const QString& caption)
    {
        bench.window->show();
        QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
        const QList<QtBrowserItem*> rows = browser->items(bench.property(id));
        if (rows.isEmpty() || !browser->isItemVisible(rows.first()))
            return false;
        // The row's value cell opens its editor, the push button.
        browser->editItem(rows.first());
        QPushButton* button = nullptr;
        Bench::bRunUntil([&] {
            for (QPushButton* candidate : browser->findChildren<QPushButton*>()) {
                if (candidate->isVisible() && candidate->text() == caption)
                    button = candidate;
            }
            return button != nullptr;
        }, 2000);
        if (!button)
            return false;
        // The user clicks once the window's "updating..." pop-up has gone: it keeps the window's input.
        QDialog* updating = bench.window->findChild<QDialog*>(QStringLiteral("DataFrameSenderUi"));
        if (!Bench::bRunUntil([&] { return !updating || !updating->isVisible(); }, 20000))
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    // The record write frame of the device's record (octets 3 to 19) with CONFIG_2 and the mode.
    static QString recordWrite(int config2, int mode, int counter = 7)
    {
        QByteArray image = IoLinkMasterSequences::oHex("13 00 27 00 02 00 64 00 07 00 00 2A 00 00 00 00 00 30 39 00");
        image[RecordImageWriter::Config2] = char(config2);
        image[RecordImageWriter::Counter] = char(counter);
        image[RecordImageWriter::Mode] = char(mode);
        return QString::fromLatin1(RecordImageWriter::oWriteFrame(image).toHex(' ').toUpper());
    }
    // The settings saved through the window's action into path, as the file holds them.
    static QByteArray savedSettings(Bench& bench, PromptScript& prompts, const QString& path)
    {
        prompts.answerFile(path);
        bench.window->form()->actionSave_Settings->trigger();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList recordWrites(Bench& bench)
    {
        QStringList frames;
        for (const QString& frame : bench.framesLogged()) {
            if (frame.startsWith(QLatin1String("15 ")))
                frames << frame;
        }
        return frames;
    }
    // The tree's value of id as text (a number as its digits).
    static QString shown(Bench& bench, const QString& id)
    {
        return PropertyAccess(bench.window.get()).oValue(bench.property(qPrintable(id))).toString();
    }
    // The button of a tool-bar action clicked at its place on the shown window (once no
    // "updating..." pop-up keeps the input), its file dialog answered with path, and the further
    // answers queued after it; the file dialog the window asked for (a message when it asked none).
    static Utils::Prompt::Request fileDialog(Bench& bench, PromptScript& prompts, QAction* action, const QString& path,
                                             const QList<QMessageBox::StandardButton>& then = {})
    {
        RecordSensorWindow* window = bench.window.get();
        window->show();
        const int asked = prompts.requests.size();
        prompts.answerFile(path);
        for (QMessageBox::StandardButton button : then)
            prompts.answerButton(button);
        if (!QTest::qWaitForWindowExposed(window) || !bWaitWhileUpdating() || !ScreenClick::bClickAction(action))
            return Utils::Prompt::Request();
        return prompts.requests.size() > asked ? prompts.requests.at(asked) : Utils::Prompt::Request();
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }
    void cleanup()
    {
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

    // A device of another group, or a master that never answers the connect's check: the mismatch
    // warning once, under the connect's title, the window offline. Five identifications of another
    // group; five checks of a silent master and nothing else sent. No record read.
    void wrongGroupIsRefused_data()
    {
        QTest::addColumn<QStringList>("knobs");
        QTest::addColumn<int>("identifications");
        QTest::addColumn<int>("received");  // frames the master received, -1: not counted
        QTest::newRow("another group") << QStringList{"command 1234 003D0114"} << 5 << -1;
        QTest::newRow("a silent master") << QStringList{"silent 1"} << 0 << 5;
    }
    void wrongGroupIsRefused()
    {
        QFETCH(QStringList, knobs);
        QFETCH(int, identifications);
        QFETCH(int, received);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts, knobs));
        QVERIFY(Bench::bRunUntil([&] { return !messages(prompts).isEmpty(); }, 20000));
        QCOMPARE(messages(prompts),
                 QStringList{"The connected sensor does not match currently selected sensor, please try again with the proper sensor"});
        QCOMPARE(prompts.requests.last().title, QStringLiteral("Connecting to sensor..."));
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!bench.window->form()->sensorOperationsToolbar->isEnabled());
        QVERIFY(!bench.window->progress()->bShown());
        QCOMPARE(bench.process.oLines("RX 03 62 12 34 OK").size(), identifications);
        if (received >= 0)
            QCOMPARE(bench.nFramesReceived(), received);
        QVERIFY(bench.process.oLines("RX 05 73 26 01 00 00 OK").isEmpty());
    }

    // A short fetch of the record changes nothing in the tree; a port the selector lacks leaves
    // the window offline without traffic.
    void shortFetchAndUnknownPort()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts, {kManualSource}));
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
        QVERIFY(bConnect(bench, prompts, {kManualSource}));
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

    // A switching point the device takes from a teach-in (the source's first item) is read again
    // periodically: one taught on the device shows in the tree and as the chart's mark without the
    // user asking, and the identity watchdog rests meanwhile. With the point set by hand the
    // watchdog checks the identity and the point is not read again.
    void taughtSwitchingPointIsReadAgain_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("taught") << "00 02 00 64 00 07 00 00 2A 00 00 00 00 00 30 39 00" << true;
        QTest::newRow("set by hand") << "00 02 08 64 00 07 00 00 2A 00 00 00 00 00 30 39 00" << false;
    }
    void taughtSwitchingPointIsReadAgain()
    {
        QFETCH(QString, record);
        QFETCH(bool, refreshed);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts, {QStringLiteral("set 1 0 ") + record}));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && !window->bConnecting() && number(bench, "SwitchingPoint") == 100; }, 20000));
        QTimer* threshold = window->findChild<QTimer*>(QStringLiteral("thresholdTimer"));
        QCOMPARE(threshold->isActive(), refreshed);
        // The device's switching point becomes 60 (taught on the device).
        QVERIFY(bench.bCommand(QString(QStringLiteral("set 1 0 ") + record).replace(QLatin1String(" 64 "), QLatin1String(" 3C ")).toLatin1()));
        auto mark = [window]() { return window->poRecordChart()->poThresholdWidget()->getUpperMark(); };
        if (refreshed) {
            QVERIFY(Bench::bRunUntil([&] { return number(bench, "SwitchingPoint") == 60 && mark() == 60.0; }, 10000));
            QVERIFY(threshold->isActive());
            QVERIFY(!watchdog(bench)->isActive());
        } else {
            const int checks = bench.process.oLines("RX 05 62 26 00 00 00 OK").size();
            QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RX 05 62 26 00 00 00 OK").size() > checks; }, 10000));
            QVERIFY(Bench::bRunUntil([&] { return watchdog(bench)->isActive(); }, 10000));
            QCOMPARE(number(bench, "SwitchingPoint"), 100);
            QCOMPARE(mark(), 100.0);
            QVERIFY(!threshold->isActive());
        }
        QVERIFY(window->isOnline());
        QVERIFY(messages(prompts).isEmpty());
    }

    // The watchdog never runs inside the window's own exchange: with its check due at every
    // turn of the event loop, a read of all parameters still fetches the record it asked for (no
    // identity read between the record's read and its fetch) and the tree shows what the device
    // holds.
    void watchdogWaitsForTheReadOfAll()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        window->vSetPropertyValueQuietly(bench.property("SwitchingPoint"), 50);
        QCOMPARE(number(bench, "SwitchingPoint"), 50);
        watchdog(bench)->setInterval(0);
        watchdog(bench)->start();
        const int from = bench.nFramesReceived();
        window->form()->actionRead->trigger();
        QVERIFY(window->form()->actionRead->isChecked());
        QCOMPARE(number(bench, "SwitchingPoint"), 100);
        const QStringList frames = bench.framesReceived(from);
        const int record = frames.lastIndexOf(QStringLiteral("05 26 01 00 00"));
        QVERIFY2(record >= 0, qPrintable(frames.join(" | ")));
        const int fetch = frames.indexOf(QStringLiteral("02 27"), record);
        QVERIFY2(fetch > record && !frames.mid(record, fetch - record).contains(QStringLiteral("05 26 00 00 00")),
                 qPrintable(frames.join(" | ")));
        QVERIFY(window->isOnline());
        QVERIFY(messages(prompts).isEmpty());
    }

    // A master that falls silent during the read of all parameters: the read stops at the first
    // frame and the connection check after it both unanswered, and the window goes offline with
    // one message saying that the record was not transferred.
    void silentMasterStopsTheReadOfAll()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(bench.bCommand("silent 1"));
        const int from = bench.nFramesReceived();
        window->form()->actionRead->trigger();
        QVERIFY(!window->isOnline());
        QCOMPARE(messages(prompts),
                 QStringList{QStringLiteral("The sensor stopped answering before its parameter record was transferred; "
                                            "nothing more was read or written. Please make sure it is properly "
                                            "connected.")});
        QCOMPARE(window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!window->form()->sensorOperationsToolbar->isEnabled());
        const QStringList frames = bench.framesReceived(from);
        QVERIFY2(!frames.contains(QStringLiteral("02 27")), qPrintable(frames.join(" | ")));
    }

    // A close while the read of all parameters waits for the record's fetch asks whether to stop
    // the read: "No" keeps the window and the read goes on to its end (the tree shows the
    // device's record); "Yes" ends the read there and the window closes once it has unwound.
    // The same close during a write of all parameters (at the fetch of the record it patches)
    // asks whether to stop the write: "No" lets the record's write go out, once; "Yes" ends the
    // fetch's wait, so the record is not written, and closes the window.
    void closeDuringTheRecordFetch_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("write");
        QTest::newRow("kept") << false << false;
        QTest::newRow("stopped") << true << false;
        QTest::newRow("write-all kept") << false << true;
        QTest::newRow("write-all stopped") << true << true;
    }
    void closeDuringTheRecordFetch()
    {
        QFETCH(bool, stop);
        QFETCH(bool, write);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        // Only the read runs: the timed re-reads of a taught switching point rest.
        for (const char* name : {"thresholdTimer", "propsUpdateTimer"}) {
            if (QTimer* quiet = window->findChild<QTimer*>(QLatin1String(name)))
                quiet->stop();
        }
        window->vSetPropertyValueQuietly(bench.property("SwitchingPoint"), 50);
        QVERIFY(bench.bCommand("delay 150"));
        const int from = bench.nFramesReceived();
        const int asked = prompts.requests.size();
        prompts.answerButton(stop ? QMessageBox::Yes : QMessageBox::No);
        // The closing question of a connected window: nothing is stored permanently.
        prompts.answerButton(QMessageBox::No);
        // The record's fetch: the first one after the read of index 1 (the master's sequence
        // before it fetches on its own).
        auto fetch = [&bench, from]() {
            const QStringList frames = bench.framesReceived(from);
            const int record = frames.indexOf(QStringLiteral("05 26 01 00 00"));
            return record < 0 ? -1 : int(frames.indexOf(QStringLiteral("02 27"), record));
        };
        QTimer closer;
        bool closed = false;
        connect(&closer, &QTimer::timeout, window, [&]() {
            if (closed || fetch() < 0)
                return;
            closed = true;
            window->close();
        });
        closer.start(2);
        if (write) {
            window->form()->actionWriting->setChecked(false);
            window->form()->actionWriting->trigger();
        } else {
            window->form()->actionRead->trigger();
        }
        QVERIFY(closed);
        QVERIFY(prompts.requests.size() > asked);
        QCOMPARE(prompts.requests.at(asked).text,
                 SessionWork::oStopQuestion(write ? SessionWork::oWriting() : SessionWork::oReading()));
        if (write) {
            if (stop) {
                // "Yes" ends the fetch's wait: the write stops there, and the record is not sent.
                QTRY_VERIFY_WITH_TIMEOUT(!window->isOnline(), 10000);
                QVERIFY(bench.process.oLines("RECORD").isEmpty());
                QVERIFY(messages(prompts).filter(QStringLiteral("parameter record")).isEmpty());
                return;
            }
            // The tree's switching point went out with the record, once, and nothing was told.
            QVERIFY(Bench::bRunUntil([&] { return !bench.process.oLines("RECORD").isEmpty(); }, 10000));
            QCOMPARE(bench.process.oLines("RECORD"),
                     QStringList{"RECORD 00 00 02 00 32 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
            QVERIFY(window->isOnline());
            QVERIFY(messages(prompts).filter(QStringLiteral("parameter record")).isEmpty());
            return;
        }
        if (!stop) {
            QVERIFY(window->isOnline());
            QCOMPARE(number(bench, "SwitchingPoint"), 100);
            QCOMPARE(prompts.requests.size(), asked + 1);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window->isOnline(), 10000);
        // The read ended with the record's fetch: the master's initialisation did not follow (a
        // poll may have slipped in before the close).
        QStringList after = bench.framesReceived(from).mid(fetch() + 1);
        after.removeAll(QStringLiteral("02 70 22"));
        QCOMPARE(after, QStringList());
    }

    // Polls: two misses are allowed and an answered poll refills the allowance; the third miss in
    // a row takes the window offline with one warning, and the cycle starts again on a new connect.
    void silentPollsTakeTheWindowOffline()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts, {kManualSource}));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && !window->bConnecting()
                                              && bench.process.oLines("RX 02 70 22 OK").size() > 9; }, 20000));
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

    // Temporary writing: two choices in quick succession give one record write, 400 ms (scaled)
    // after the last, with the last value (ThresholdPercentage 5: CONFIG_2 bits 6-4 = 101, the
    // teach bit clear) and every other octet as the device holds it; the write goes fetch, write,
    // write result, fetch, and the device stores it.
    void listEditWritesTheRecord()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QCOMPARE(window->data()->poSendDelayTimer->interval(), Utils::Platform::Pause::scaled(400));
        const int from = bench.nFramesReceived();
        vChoose(bench, "ThresholdPercentage", 3);
        vChoose(bench, "ThresholdPercentage", 5);
        QVERIFY(window->data()->poSendDelayTimer->isActive());
        QVERIFY(recordWrites(bench).isEmpty());
        QVERIFY(Bench::bRunUntil([&] { return !bench.process.oLines("RECORD").isEmpty(); }, 20000));
        QVERIFY(Bench::bRunUntil([&] { return bench.framesReceived(from).contains(QStringLiteral("02 27")); }, 5000));
        QTest::qWait(100);
        QCOMPARE(recordWrites(bench), QStringList{recordWrite(0x52, 0x00)});
        QCOMPARE(recordWrites(bench).first().split(QLatin1Char(' ')).size(), 22);
        const QStringList frames = bench.framesReceived(from);
        const int write = frames.indexOf(QRegularExpression(QStringLiteral("^15 24 01 00 .*")));
        QVERIFY(write > 0);
        QCOMPARE(frames.at(write - 1), QStringLiteral("02 27"));
        QCOMPARE(frames.mid(write + 1, 2), (QStringList{"02 25", "02 27"}));
        QCOMPARE(bench.process.oLines("RECORD"),
                 QStringList{"RECORD 00 00 52 00 64 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
        QVERIFY(messages(prompts).isEmpty());
        QCOMPARE(text(bench, "ThresholdPercentage"), QStringLiteral("25 %"));
    }

    // A record write holds the polls: from the record's read to the fetch after the write's
    // result the master hears nothing else; after it the polls go on, timed at the window's
    // interval again.
    void recordWriteHoldsThePolls()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(Bench::bRunUntil([&] { return window->bPolling(); }, 5000));
        const int from = bench.framesLogged().size();
        vChoose(bench, "ThresholdPercentage", 5);
        QVERIFY(Bench::bRunUntil([&] { return !bench.process.oLines("RECORD").isEmpty(); }, 20000));
        const QRegularExpression writeFrame(QStringLiteral("^15 .. 24 01 00 .*"));
        QVERIFY(Bench::bRunUntil([&] {
            const QStringList frames = bench.framesLogged().mid(from);
            const int write = frames.indexOf(writeFrame);
            return write > 0 && frames.size() > write + 2;
        }, 5000));
        const int answers = window->nPollAnswers();
        const QStringList frames = bench.framesLogged().mid(from);
        const int write = frames.indexOf(writeFrame);
        // The record's read and its fetch, the fetch before the write; the write's result and the
        // fetch after it.
        const QStringList read = logged(IoLinkMasterSequences::oRecordRead(0)) + QStringList{"02 73 27", "02 73 27"};
        const int start = write - read.size();
        QVERIFY2(start >= 0, qPrintable(frames.join(" | ")));
        QCOMPARE(frames.mid(start, read.size()), read);
        QCOMPARE(frames.mid(write + 1, 2), (QStringList{"02 52 25", "02 73 27"}));
        QTimer* poll = window->findChild<QTimer*>(QStringLiteral("statusPollTimer"));
        QVERIFY(poll);
        QCOMPARE(poll->interval(), Utils::Platform::Pause::scaled(85));
        QVERIFY(Bench::bRunUntil([&] { return window->nPollAnswers() > answers + 2; }, 5000));
        QVERIFY(window->bPolling());
        QVERIFY(messages(prompts).isEmpty());
    }

    // The switching point typed into the tree's own editor (a hand-set source makes it editable):
    // nothing goes out before the send delay, then one record write carries it and the device
    // stores it; nothing is said.
    void typedSwitchingPointReachesTheSensor()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts, {kManualSource}));
        RecordSensorWindow* window = bench.window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        TreeHands hands = TreeHands::of(window);
        QVERIFY2(hands.type(QStringLiteral("SwitchingPoint"), QStringLiteral("121")), qPrintable(hands.problem()));
        QVERIFY(window->data()->poSendDelayTimer->isActive());
        QVERIFY(recordWrites(bench).isEmpty());
        QVERIFY(Bench::bRunUntil([&] { return !bench.process.oLines("RECORD").isEmpty(); }, 20000));
        QCOMPARE(bench.process.oLines("RECORD"),
                 QStringList{"RECORD 00 00 02 08 79 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
        QCOMPARE(recordWrites(bench).size(), 1);
        QCOMPARE(number(bench, "SwitchingPoint"), 121);
        QVERIFY(window->isOnline());
        QVERIFY(messages(prompts).isEmpty());
    }

    // A master that falls silent at the record's write (the record read before it answered): the
    // connection check after it goes unanswered too, and the window goes offline once, with one
    // message that the record was not transferred (no word of an unconfirmed write before it, no
    // read-back).
    void silentMasterAtTheRecordWrite()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        // No poll between the command and the write: the frames the master still answers are the
        // record's read and the two fetches of its answer.
        IoLinkQueryCycle* cycle = window->findChild<IoLinkQueryCycle*>();
        QVERIFY(cycle);
        cycle->vStop();
        QVERIFY(Bench::bRunUntil([&] { return !cycle->bInFlight(); }, 5000));
        const int answered = logged(IoLinkMasterSequences::oRecordRead(0)).size() + 2;
        QVERIFY(bench.bCommand(QByteArray("silentafter ") + QByteArray::number(answered)));
        const int from = bench.nFramesReceived();
        window->form()->actionWriting->setChecked(false);
        window->form()->actionWriting->trigger();
        QVERIFY(Bench::bRunUntil([&] { return !window->isOnline(); }, 20000));
        QTest::qWait(100);
        QCOMPARE(messages(prompts),
                 QStringList{QStringLiteral("The sensor stopped answering before its parameter record was transferred; "
                                            "nothing more was read or written. Please make sure it is properly "
                                            "connected.")});
        QCOMPARE(recordWrites(bench).size(), 1);
        QVERIFY(bench.process.oLines("RECORD").isEmpty());
        // After the unanswered write only the connection check went out: no read-back.
        const QStringList frames = bench.framesReceived(from);
        const int write = frames.indexOf(QRegularExpression(QStringLiteral("^15 24 01 00 .*")));
        QVERIFY2(write > 0, qPrintable(frames.join(" | ")));
        QVERIFY2(!frames.mid(write + 1).contains(QStringLiteral("05 26 01 00 00")), qPrintable(frames.join(" | ")));
        QVERIFY(!window->form()->sensorOperationsToolbar->isEnabled());
    }

    // Read mode writes nothing; the permanent write sends every group with the mode 0x94, and the
    // tree shows the write counter the device counted up; the window returns to the mode it had.
    void readModeAndPermanentWrite()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        window->form()->actionRead->trigger();
        QVERIFY(window->form()->actionRead->isChecked());
        QVERIFY(!window->form()->actionWriting->isChecked());
        vChoose(bench, "NONCA", 1);
        QVERIFY(Bench::bRunUntil([&] { return !window->data()->poSendDelayTimer->isActive(); }, 5000));
        QTest::qWait(200);
        QVERIFY(recordWrites(bench).isEmpty());

        window->form()->actionWritePermanent->trigger();
        QVERIFY(Bench::bRunUntil([&] { return number(bench, "WriteCounter") == 8; }, 20000));
        // The collected choice (NONCA 1) with the dynamic teach: CONFIG_2 0x0A, in the permanent mode.
        const QStringList writes = recordWrites(bench);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().split(QLatin1Char(' ')).value(5 + RecordImageWriter::Config2 - 3), QStringLiteral("0A"));
        QVERIFY2(writes.first().endsWith(QLatin1String(" 94")), qPrintable(writes.first()));
        QCOMPARE(bench.process.oLines("RECORD 94").size(), 1);
        QVERIFY(!window->form()->actionWritePermanent->isChecked());
        QVERIFY(window->form()->actionRead->isChecked());
        QVERIFY(!window->form()->actionWriting->isChecked());
        QVERIFY(messages(prompts).isEmpty());
    }

    // Nothing goes out without a whole record: a short image is read again (five times more) and
    // then the user is told; a write the device refuses is reported and the record read back.
    void shortImageAndRefusal()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        QVERIFY(bench.bCommand("shortfetch 18"));
        vChoose(bench, "NONCA", 1);
        QVERIFY(Bench::bRunUntil([&] { return !messages(prompts).isEmpty(); }, 30000));
        QCOMPARE(messages(prompts),
                 QStringList{"The parameter record could not be read from the sensor completely; nothing was written."});
        QCOMPARE(bench.process.oLines("RX 05 73 26 01 00 00 OK").size(), 1 + 6);
        QVERIFY(recordWrites(bench).isEmpty());

        QVERIFY(bench.bCommand("shortfetch 0"));
        QVERIFY(bench.bCommand("writeerror 1 0 23"));
        prompts.requests.clear();
        vChoose(bench, "ThresholdPercentage", 2);
        QVERIFY(Bench::bRunUntil([&] { return !messages(prompts).isEmpty(); }, 20000));
        QVERIFY2(messages(prompts).first().startsWith(QLatin1String("The sensor refused the parameter record (error 80 23)")),
                 qPrintable(messages(prompts).first()));
        QCOMPARE(recordWrites(bench).size(), 1);
        QVERIFY(bench.process.oLines("RECORD").isEmpty());
        // Read back: the tree shows what the device holds.
        QVERIFY(Bench::bRunUntil([&] { return text(bench, "ThresholdPercentage") == QLatin1String("0 %"); }, 20000));
    }

    // A settings file: saved (UTF-8 name; listed texts as their positions) and opened while
    // connected into the tree and the sensor (one record write). A file of another plug-in, a
    // corrupt one or one with part of the settings is refused with its message and sends nothing.
    void settingsFiles()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("Einstellungen-Größe.wts"));
        const QByteArray xml = savedSettings(bench, prompts, saved);
        QVERIFY(xml.contains("pluginid=\"IoLinkQuennafamily\" sensorid=\"QN 110\""));
        QVERIFY(xml.contains("TeachMode=1;"));
        QVERIFY(xml.contains("SwitchingPoint=100;"));
        QVERIFY(xml.contains("UserTag=-1;"));
        QVERIFY(xml.contains("<chartdata"));

        // Refused files: nothing changes, nothing is sent.
        const QString other = folder.filePath(QStringLiteral("other.wts"));
        QFile::copy(saved, other);
        QFile edit(other);
        QVERIFY(edit.open(QIODevice::ReadWrite));
        QByteArray otherXml = edit.readAll();
        otherXml.replace("IoLinkQuennafamily", "IoLinkLirvafamily");
        edit.resize(0);
        edit.write(otherXml);
        edit.close();
        const QString corrupt = folder.filePath(QStringLiteral("corrupt.wts"));
        QFile cut(corrupt);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(xml.left(xml.size() / 2));
        cut.close();
        // A file that holds only part of the settings (no chart samples) changes nothing either.
        const QString partial = folder.filePath(QStringLiteral("partial.wts"));
        QFile part(partial);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write(QString::fromUtf8(xml).remove(QRegularExpression(QStringLiteral("<chartdata[^>]*>"))).toUtf8());
        part.close();
        const int frames = bench.nFramesReceived();
        for (const QString& path : {other, corrupt, partial}) {
            prompts.requests.clear();
            prompts.answerButton(QMessageBox::Ok);
            QVERIFY(!window->bOpenSettings(path));
            QCOMPARE(messages(prompts).size(), 2);
            QCOMPARE(messages(prompts).first(), QStringLiteral("Loaded settings will override the current project"));
        }
        QCOMPARE(messages(prompts).last(), QStringLiteral("The selected settings are corupted"));
        QTest::qWait(100);
        QVERIFY(recordWrites(bench).isEmpty());
        Q_UNUSED(frames)

        // The saved file after other values: the tree takes it and the sensor gets it.
        vChoose(bench, "TeachMode", 0);
        QVERIFY(Bench::bRunUntil([&] { return recordWrites(bench).size() == 1; }, 20000));
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 1; }, 20000));
        QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Static teach"));
        prompts.requests.clear();
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(window->bOpenSettings(saved));
        QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Dynamic teach"));
        QCOMPARE(recordWrites(bench).size(), 2);
        QCOMPARE(bench.process.oLines("RECORD").size(), 2);
        QVERIFY2(bench.process.oLines("RECORD").last().startsWith(QLatin1String("RECORD 00 00 02 00 64")),
                 qPrintable(bench.process.oLines("RECORD").last()));
        QCOMPARE(messages(prompts), QStringList{"Loaded settings will override the current project"});
    }

    // The settings file the user's way: the tool bar's save button asks for the file in the save
    // dialog and writes it; a value then changes (on the sensor or in the tree); the open button's
    // dialog takes the file back and, after the override question, the record goes out once under
    // the "updating..." pop-up: the sensor stores the saved record, the tree shows the saved value
    // and the pop-up has closed.
    void settingsFileThroughTheToolBar_data()
    {
        QTest::addColumn<QString>("command");   // the sensor's change (empty: none)
        QTest::addColumn<QString>("choice");    // the listed text chosen in the tree (empty: none) ...
        QTest::addColumn<int>("position");      // ... at this position
        QTest::addColumn<QString>("id");        // the value looked at in the tree
        QTest::addColumn<QString>("changed");   // its text after the change
        QTest::addColumn<QString>("saved");     // its text after the file
        QTest::newRow("teach mode chosen in the tree")
            << QString() << "TeachMode" << 0 << "TeachMode" << "Static teach" << "Dynamic teach";
        QTest::newRow("threshold chosen in the tree")
            << QString() << "ThresholdPercentage" << 5 << "ThresholdPercentage" << "25 %" << "0 %";
        QTest::newRow("point taught on the sensor")
            << "set 1 0 00 02 00 3C 00 07 00 00 2A 00 00 00 00 00 30 39 00" << QString() << -1 << "SwitchingPoint"
            << "60" << "100";
    }
    void settingsFileThroughTheToolBar()
    {
        QFETCH(QString, command);
        QFETCH(QString, choice);
        QFETCH(int, position);
        QFETCH(QString, id);
        QFETCH(QString, changed);
        QFETCH(QString, saved);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Quenna.wts"));
        const Utils::Prompt::Request save = fileDialog(bench, prompts, window->form()->actionSave_Settings, path);
        QCOMPARE(save.kind, Kind::SaveFile);
        QCOMPARE(save.filter, QStringLiteral("*.wts"));
        QVERIFY(QFileInfo(path).size() > 0);
        QVERIFY(messages(prompts).isEmpty());

        if (!command.isEmpty())
            QVERIFY(bench.bCommand(command.toLatin1()));
        if (!choice.isEmpty())
            vChoose(bench, qPrintable(choice), position);
        QVERIFY2(Bench::bRunUntil([&] { return shown(bench, id) == changed; }, 20000), qPrintable(shown(bench, id)));
        QVERIFY(bWaitWhileUpdating());
        QVERIFY(Bench::bRunUntil([&] { return !window->data()->poSendDelayTimer->isActive(); }, 5000));
        // The re-read that follows a threshold's write has run.
        auto* reread = window->findChild<QTimer*>(QStringLiteral("propsUpdateTimer"));
        QVERIFY(Bench::bRunUntil([&] { return !reread->isActive(); }, 5000));
        QVERIFY(bWaitWhileUpdating());
        const int writes = recordWrites(bench).size();
        const int stores = bench.process.oLines("RECORD").size();

        QSignalSpy updating(window->progress(), &RecordProgressPopup::shown);
        const Utils::Prompt::Request open =
            fileDialog(bench, prompts, window->form()->actionOpen_Settings, path, {QMessageBox::Ok});
        QCOMPARE(open.kind, Kind::OpenFiles);
        QCOMPARE(open.filter, QStringLiteral("Sensor Settings (*.wts)"));
        QCOMPARE(messages(prompts), QStringList{"Loaded settings will override the current project"});
        QCOMPARE(shown(bench, id), saved);
        QVERIFY(updating.count() >= 1);
        QVERIFY(!window->progress()->bShown());
        QVERIFY(!bUpdatingShown());
        QVERIFY(bench.bCommand("delay 0"));  // every frame sent so far is in the log
        QCOMPARE(recordWrites(bench).size(), writes + 1);
        QCOMPARE(bench.process.oLines("RECORD").mid(stores),
                 QStringList{"RECORD 00 00 02 00 64 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
        QVERIFY(window->isOnline());
    }

    // A file that does not fit, opened through the open button's dialog, holding another teach
    // mode than the sensor's: after the override question the window says why, and nothing
    // changes: no record write, no "updating..." pop-up, the tree as it was.
    void unfitSettingsFileIsRefused_data()
    {
        QTest::addColumn<QString>("pluginId");
        QTest::addColumn<QString>("sensorId");
        QTest::addColumn<bool>("whole");  // false: the file cut off halfway
        QTest::addColumn<QString>("message");
        const QString wrong = QStringLiteral("The selected settings are not for the current sensor");
        QTest::newRow("another family's") << "IoLinkLirvafamily" << "QN 110" << true << wrong;
        QTest::newRow("another sensor's") << "IoLinkQuennafamily" << "QN 999" << true << wrong;
        QTest::newRow("damaged") << "IoLinkQuennafamily" << "QN 110" << false << "The selected settings are corupted";
    }
    void unfitSettingsFileIsRefused()
    {
        QFETCH(QString, pluginId);
        QFETCH(QString, sensorId);
        QFETCH(bool, whole);
        QFETCH(QString, message);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("unfit.wts"));
        QString xml = QString::fromUtf8(savedSettings(bench, prompts, path));
        QVERIFY(xml.contains(QStringLiteral("TeachMode=1;")));
        xml.replace(QStringLiteral("TeachMode=1;"), QStringLiteral("TeachMode=0;"))
            .replace(QStringLiteral("pluginid=\"IoLinkQuennafamily\""), QStringLiteral("pluginid=\"%1\"").arg(pluginId))
            .replace(QStringLiteral("sensorid=\"QN 110\""), QStringLiteral("sensorid=\"%1\"").arg(sensorId));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray text = xml.toUtf8();
        QVERIFY(file.write(whole ? text : text.left(text.size() / 2)) > 0);
        file.close();
        const int writes = recordWrites(bench).size();

        prompts.requests.clear();
        QSignalSpy updating(window->progress(), &RecordProgressPopup::shown);
        const Utils::Prompt::Request open =
            fileDialog(bench, prompts, window->form()->actionOpen_Settings, path, {QMessageBox::Ok});
        QCOMPARE(open.kind, Kind::OpenFiles);
        QCOMPARE(messages(prompts), (QStringList{"Loaded settings will override the current project", message}));
        QCOMPARE(shown(bench, "TeachMode"), QStringLiteral("Dynamic teach"));
        QCOMPARE(updating.count(), 0);
        QVERIFY(bench.bCommand("delay 0"));  // every frame sent so far is in the log
        QCOMPARE(recordWrites(bench).size(), writes);
        QVERIFY(bench.process.oLines("RECORD").isEmpty());
        QVERIFY(window->isOnline());
    }

    // A file the sensor cannot take whole: a value outside its limits makes it partial, so nothing
    // of it reaches the tree or the sensor, and the user is told which value. What the sensor
    // counts itself (its write counter) is never taken from a file.
    void settingsFileValuesOfTheSensor()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QTemporaryDir folder;
        const QString xml = QString::fromUtf8(savedSettings(bench, prompts, folder.filePath(QStringLiteral("saved.wts"))));
        const int counter = number(bench, "WriteCounter");
        const QRegularExpression counterEntry(QStringLiteral("WriteCounter=\\d+;"));
        QVERIFY2(xml.contains(QStringLiteral("OutputLogic=0;")) && xml.contains(counterEntry), qPrintable(xml));
        const auto edited = [&](const QString& name, QString text) {
            const QString path = folder.filePath(name);
            QFile out(path);
            return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) > 0 ? path : QString();
        };

        prompts.requests.clear();
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(!window->bOpenSettings(edited(QStringLiteral("outside.wts"),
                                              QString(xml).replace(QStringLiteral("OutputLogic=0;"), QStringLiteral("OutputLogic=7;")))));
        QCOMPARE(messages(prompts), (QStringList{QStringLiteral("Loaded settings will override the current project"),
                                                 QStringLiteral("These values lie outside the limits of the current sensor: "
                                                                "Output logic. Nothing was loaded.")}));
        QVERIFY(bench.bCommand("delay 0"));  // every frame sent so far is in the log
        QVERIFY(recordWrites(bench).isEmpty());
        QCOMPARE(window->data()->poEnumManager->value(bench.property("OutputLogic")), 0);

        prompts.requests.clear();
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(window->bOpenSettings(edited(QStringLiteral("counter.wts"),
                                             QString(xml).replace(counterEntry, QStringLiteral("WriteCounter=99;")))));
        QCOMPARE(recordWrites(bench).size(), 1);
        QCOMPARE(number(bench, "WriteCounter"), counter);
        QCOMPARE(messages(prompts), QStringList{QStringLiteral("Loaded settings will override the current project")});
    }

    // The factory reset writes the sub-entry's reset values (CONFIG 32, SWDIST 128, TIMING 0,
    // CONFIG_2 0) after the confirmation, and the tree shows them read back.
    void factoryReset()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        prompts.answerButton(QMessageBox::Cancel);
        bench.window->form()->actionDefaultSettings->trigger();
        QTest::qWait(100);
        QVERIFY(recordWrites(bench).isEmpty());
        prompts.answerButton(QMessageBox::Ok);
        bench.window->form()->actionDefaultSettings->trigger();
        QVERIFY(Bench::bRunUntil([&] { return number(bench, "SwitchingPoint") == 128; }, 20000));
        QCOMPARE(bench.process.oLines("RECORD"), QStringList{"RECORD 00 00 00 20 80 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
        QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Static teach"));
        QCOMPARE(messages(prompts).size(), 2);
    }

    // The factory reset's question as the user meets it, in the window's language: a warning with
    // OK and Cancel; Cancel writes nothing.
    void factoryResetQuestion_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::newRow("English") << "en" << "Restore factory defaults"
                                 << "All settings will be restored to factory defaults, continue ?";
        QTest::newRow("German") << "de" << QString::fromUtf8("Werkseinstellungen wiederherstellen")
                                << QString::fromUtf8("Alle Einstellungen werden auf die Werkseinstellungen zurückgesetzt, "
                                                     "fortfahren ?");
    }
    void factoryResetQuestion()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, question);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        QTranslator german;
        if (language == QLatin1String("de")) {
            QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
            QCoreApplication::installTranslator(&german);
        }
        const int asked = prompts.requests.size();
        prompts.answerButton(QMessageBox::Cancel);
        bench.window->form()->actionDefaultSettings->trigger();
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(prompts.requests.size(), asked + 1);
        const Utils::Prompt::Request& request = prompts.requests.at(asked);
        QCOMPARE(request.icon, QMessageBox::Warning);
        QCOMPARE(request.title, title);
        QCOMPARE(request.text, question);
        QCOMPARE(request.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QTest::qWait(100);
        QVERIFY(recordWrites(bench).isEmpty());
        QVERIFY(bench.window->isOnline());
    }

    // A language change while connected: the tree and rows in the new language, and the master's
    // initialisation is the only traffic (apart from the poll).
    void languageChangeSendsOnlyTheInitialisation()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        // The teach result's text is set anew from the last teach read.
        window->vSetPropertyValueQuietly(bench.property("LastTeachState"), QStringLiteral("-"));
        const int from = bench.nFramesReceived();
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
        // Nothing is sent while the change is delivered: the other widgets get it first.
        QCOMPARE(bench.nFramesReceived(), from);
        QTest::qWait(300);
        // The initialisation's frames in their order; nothing else but polls of the process data.
        const QStringList frames = bench.framesLogged().mid(from);
        const QStringList initialisation = logged(IoLinkMasterSequences::oInitialisation());
        QVERIFY(Bench::bInOrder(frames, initialisation));
        QCOMPARE(frames.size() - frames.count(QStringLiteral("02 70 22")),
                 initialisation.size() - initialisation.count(QStringLiteral("02 70 22")));
        QCOMPARE(text(bench, "LastTeachState"), QStringLiteral("Successful"));
        QCOMPARE(window->poProcessDataItem(1)->text(0), QStringLiteral("Schaltausgang 1     "));
        QVERIFY(recordWrites(bench).isEmpty());
        Morlix::Globals::setLanguage("en");
        QCoreApplication::sendEvent(window, &change);
    }

    // "PC -> Sensor": the window's values go to the sensor after the identification, and the tree
    // shows them read back. Cancel in the direction dialog while connected keeps the connection.
    void pcToSensorAndCancel()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("quenna-reflex.json"), {}, [] {
            return static_cast<RecordSensorWindow*>(poCreateSensorWindow(model()));
        }));
        RecordSensorWindow* window = bench.window.get();
        connect(window, &SensorWindowBase::vComPortSelected, window,
                [&bench](const QString& port) { bench.window->vSetChannel(port.isEmpty() ? nullptr : bench.channel.get()); });
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("pcToSensor"));
        prompts.answerButton(QMessageBox::Ok);
        window->data()->poPortCombo->setCurrentIndex(2);
        QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 2));
        QVERIFY2(Bench::bRunUntil([&] { return window->isOnline() && !bench.process.oLines("RECORD").isEmpty(); }, 20000),
                 qPrintable(messages(prompts).join(QLatin1String(" | "))));
        // The tree's values: the first teach mode, the switching point 128, CONFIG 0x20 with the
        // pin-2 field (bits 5-4) at its first item.
        QCOMPARE(bench.process.oLines("RECORD"), QStringList{"RECORD 00 00 00 00 80 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
        const QStringList frames = bench.framesLogged();
        QCOMPARE(frames.mid(0, 3), (QStringList{"03 51 12 01", "03 40 12 33", "03 62 12 34"}));
        QVERIFY(Bench::bRunUntil([&] { return number(bench, "SwitchingPoint") == 128 && watchdog(bench)->isActive(); }, 20000));
        QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Static teach"));

        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("cancel"));
        const int before = bench.process.oLines("RX 03 51 12 01 OK").size();
        QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 2));
        QVERIFY(window->isOnline());
        QCOMPARE(window->data()->poPortCombo->currentIndex(), 2);
        QVERIFY(window->form()->sensorOperationsToolbar->isEnabled());
        QTest::qWait(200);
        QCOMPARE(bench.process.oLines("RX 03 51 12 01 OK").size(), before);
        QCOMPARE(messages(prompts), QStringList{"Sensor settings will be overwritten with the ones from PC"});
    }

    // Teach rows follow the teach mode (the first teach point's row for the first mode, the
    // second's for the other), offline at once and connected after the write. Each row's button,
    // clicked in the tree, writes its own teach bit: "Teach 1" sets bit 0 of CONFIG_2 (the device
    // teaches), "Teach 2" clears it. The device's teach result shows in the tree once the re-read
    // after the teach has fetched it.
    void teachButtonsAndTeach()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts, {"teachfail 1"}));
        RecordSensorWindow* window = bench.window.get();
        auto shown = [window]() {
            return QList<bool>{window->bIsPropertyVisible(QStringLiteral("Teach-in1")),
                               window->bIsPropertyVisible(QStringLiteral("Teach-in2"))};
        };
        // The device's dynamic teach.
        QCOMPARE(shown(), (QList<bool>{false, true}));
        vChoose(bench, "TeachMode", 0);
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 1; }, 20000));
        QVERIFY(Bench::bRunUntil([&] { return shown() == QList<bool>{true, false}; }, 5000));

        QVERIFY(bClickTreeButton(bench, "TEACHBUTTON1", QStringLiteral("Teach 1")));
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 2; }, 20000));
        QCOMPARE(recordWrites(bench).last(), recordWrite(0x01, 0x00));
        QCOMPARE(bench.process.oLines("TEACH"), QStringList{"TEACH FAILED"});
        // The re-read after the teach shows its result: no read-all needed.
        QVERIFY2(Bench::bRunUntil([&] { return text(bench, "LastTeachState") == QLatin1String("Failed"); }, 5000),
                 qPrintable(text(bench, "LastTeachState")));
        QVERIFY(window->bLastTeachFailed());

        vChoose(bench, "TeachMode", 1);
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 3; }, 20000));
        QVERIFY(Bench::bRunUntil([&] { return shown() == QList<bool>{false, true}; }, 5000));
        QVERIFY(bClickTreeButton(bench, "TEACHBUTTON2", QStringLiteral("Teach 2")));
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 4; }, 20000));
        // The second mode (bit 1) and the device's failed teach (bit 2) as read; bit 0 clear.
        QCOMPARE(recordWrites(bench).last(), recordWrite(0x06, 0x00));
        QCOMPARE(bench.process.oLines("TEACH").size(), 1);

        QCOMPARE(text(bench, "LastTeachState"), QStringLiteral("Failed"));
        QVERIFY(window->bLastTeachFailed());
        QVERIFY(messages(prompts).isEmpty());
        // The failed teach in German after a language change.
        {
            QTranslator german;
            QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
            QCoreApplication::installTranslator(&german);
            Morlix::Globals::setLanguage("de");
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(window, &change);
            QCOMPARE(text(bench, "LastTeachState"), QStringLiteral("Fehlgeschlagen"));
            QCoreApplication::removeTranslator(&german);
            Morlix::Globals::setLanguage("en");
            QCoreApplication::sendEvent(window, &change);
            QCOMPARE(text(bench, "LastTeachState"), QStringLiteral("Failed"));
        }

        // Offline the rows follow the choice at once; nothing is sent.
        window->data()->poPortCombo->setCurrentIndex(0);
        QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 0));
        QVERIFY(!window->isOnline());
        vChoose(bench, "TeachMode", 0);
        QVERIFY(Bench::bRunUntil([&] { return shown() == QList<bool>{true, false}; }, 5000));
        QCOMPARE(bench.process.oLines("RECORD").size(), 4);
    }

    // The chart's switching-point mark sets the switching point (rounded, halves up) and writes it
    // at once; another mark writes nothing.
    void chartMark()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        window->chartThresholdChanged(0, 150.0);
        QTest::qWait(300);
        QVERIFY(recordWrites(bench).isEmpty());
        QCOMPARE(number(bench, "SwitchingPoint"), 100);
        window->chartThresholdChanged(1, 120.5);
        QCOMPARE(number(bench, "SwitchingPoint"), 121);
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 1; }, 20000));
        QCOMPARE(bench.process.oLines("RECORD"), QStringList{"RECORD 00 00 02 00 79 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
        QVERIFY(messages(prompts).isEmpty());
    }

    // Closing a connected window offers the permanent write. One the sensor refuses is reported,
    // and the user may keep the window (still connected) or close it anyway.
    void closingWithARefusedWrite()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(bench.bCommand("writeerror 1 0 23 2"));
        QSignalSpy closed(window, &SensorWindowBase::vAboutToClose);
        window->show();
        for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No})
            prompts.answerButton(button);
        QVERIFY(!window->close());
        QCOMPARE(closed.count(), 0);
        QVERIFY(window->isOnline());
        QStringList said = messages(prompts);
        QCOMPARE(said.size(), 3);
        QVERIFY(said.at(0).startsWith(QLatin1String("The settings have not been stored")));
        QVERIFY2(said.at(1).startsWith(QLatin1String("The sensor refused the parameter record (error 80 23)")), qPrintable(said.at(1)));
        QCOMPARE(said.at(2), QStringLiteral("The settings could not be stored in the sensor. Close anyway?"));
        QVERIFY(window->form()->actionWriting->isChecked());
        QVERIFY(!window->form()->actionWritePermanent->isChecked());

        for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Yes})
            prompts.answerButton(button);
        QVERIFY(window->close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!window->isOnline());
        QCOMPARE(messages(prompts).size(), 6);
        QVERIFY(bench.process.oLines("RECORD").isEmpty());
    }

    // While the close asks whether to write permanently, the identity watchdog rests: no check of
    // its own comes due behind the question. Nothing is polled either, however long the user
    // takes (a poll already sent still ends).
    void closingQuestionRestsTheWatchdog()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnected(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        watchdog(bench)->start();
        QVERIFY(Bench::bRunUntil([&] { return window->nPollAnswers() > 2; }, 10000));
        QStringList asked;
        bool watching = true;
        int atQuestion = -1;
        int afterWaiting = -1;
        Utils::Prompt::setHandler([&](const Utils::Prompt::Request& request) {
            asked << request.text;
            watching = watchdog(bench)->isActive();
            atQuestion = window->nPollAnswers();
            // Many poll intervals.
            QTest::qWait(Utils::Platform::Pause::scaled(85) * 20);
            afterWaiting = window->nPollAnswers();
            Utils::Prompt::Answer answer;
            answer.button = QMessageBox::No;
            answer.accepted = true;
            return answer;
        });
        window->show();
        QVERIFY(window->close());
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().startsWith(QLatin1String("The settings have not been stored")));
        QVERIFY(!watching);
        QVERIFY(atQuestion > 2);
        QVERIFY2(afterWaiting - atQuestion <= 1, qPrintable(QStringLiteral("%1 polls").arg(afterWaiting - atQuestion)));
        QVERIFY(!window->isOnline());
    }
};

QTEST_MAIN(tst_quenna_device)
#include "tst_quenna_device.moc"
