// The level sensor's window offscreen from its catalogue, and connected to the simulated sensor
// on a pseudo-terminal: the records read whole into the tree, an edit written as its whole record
// (confirmed by the master), values that do not fit refused, a short or missing read that keeps
// the tree, the tags, the visibility rules, and the identity check before the whole tree is
// written ("PC -> Sensor", a settings file, the write action).
#include "PromptRecorder.h"
#include "SensorWindowBench.h"
#include "VestoxLWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "PropertyShown.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

using CorvelSensorPlugin::Core::ChartSettingsFile;
using CorvelSensorPlugin::Core::SensorWindowData;
using CorvelSensorPlugin::Core::VestoxLWindow;

namespace {

Morlix::SensorBasic vestoSensor(const char* name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return sensor;
}

// The window with the direction dialog answered as the test says.
class DeviceWindow : public VestoxLWindow
{
public:
    explicit DeviceWindow(const Morlix::SensorBasic& sensor, int direction)
        : VestoxLWindow(sensor)
        , m_nDirection(direction)
    {
    }
    int nAskConnectionDirection() override { return m_nDirection; }
    using VestoxLWindow::bOpenSettings;
    using VestoxLWindow::vDeviceRecord;
    using VestoxLWindow::vWriteChartThreshold;
    using VestoxLWindow::vSettingsLoaded;

private:
    int m_nDirection;
};

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const QString& device = QStringLiteral("vestoxl-level.json"), int direction = 1,
                const char* model = "VXL 50")
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), device, {},
                                         [=] { return new DeviceWindow(vestoSensor(model), direction); });
    }
    // Connected ("Sensor -> PC" unless the window says otherwise) and in write mode.
    bool bConnectForWrites()
    {
        vConnect();
        if (!window->isOnline())
            return false;
        window->form()->actionRead->setChecked(false);
        window->form()->actionWritePermanent->setChecked(true);
        return true;
    }
    QString text(const char* id) const
    {
        QtProperty* p = property(id);
        if (!p)
            return QStringLiteral("<none>");
        SensorWindowData* d = window->data();
        if (d->poEnumManager->properties().contains(p))
            return QString::number(d->poEnumManager->value(p));
        if (d->poIntManager->properties().contains(p))
            return QString::number(d->poIntManager->value(p));
        if (d->poDoubleManager->properties().contains(p))
            return QString::number(d->poDoubleManager->value(p));
        if (d->poStringManager->properties().contains(p))
            return d->poStringManager->value(p);
        if (d->poEditStringManager->properties().contains(p))
            return d->poEditStringManager->value(p);
        return QStringLiteral("<kind?>");
    }
    // An edit as the user makes it, by the property's kind.
    void vEditAny(const char* id, const QVariant& value)
    {
        QtProperty* p = property(id);
        SensorWindowData* d = window->data();
        if (d->poEnumManager->properties().contains(p))
            d->poEnumManager->setValue(p, value.toInt());
        else if (d->poIntManager->properties().contains(p))
            d->poIntManager->setValue(p, value.toInt());
        else
            d->poDoubleManager->setValue(p, value.toDouble());
    }
    // The tag editor's text finished for the tag of id.
    void vEditTag(const char* id, const QString& value)
    {
        QtTreePropertyBrowser* browser = window->data()->poPropertyBrowser;
        browser->setCurrentItem(browser->items(property(id)).first());
        QMetaObject::invokeMethod(window.get(), "textEdited", Q_ARG(QString, value));
        QMetaObject::invokeMethod(window.get(), "vTextEditFinished");
    }
};

// The most samples a curve of the plot holds.
int curveSamples(QwtPlot* plot)
{
    int most = 0;
    if (!plot)
        return most;
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        most = qMax(most, int(static_cast<QwtPlotCurve*>(item)->dataSize()));
    return most;
}

} // namespace

class TestVestoxLWindow : public QObject
{
    Q_OBJECT

private:
    // Every message answered with OK; their texts in order.
    std::unique_ptr<PromptRecorder> m_poPrompts;
    QStringList prompts() const
    {
        QStringList texts;
        for (const Utils::Prompt::Request& request : m_poPrompts->requests)
            texts << request.text;
        return texts;
    }
    bool bPrompted(const QString& part) const { return !prompts().filter(part).isEmpty(); }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        m_poPrompts = std::make_unique<PromptRecorder>();
        m_poPrompts->button = QMessageBox::Ok;
    }
    void init() { m_poPrompts->requests.clear(); }
    void cleanupTestCase() { m_poPrompts.reset(); }

    void treeFromCatalogue();
    void processDataDock_data();
    void processDataDock();
    void visibilityRules_data();
    void visibilityRules();
    void sensorToPcReadsRecords();
    void editWritesItsRecord_data();
    void editWritesItsRecord();
    void noRecordSendsNothing();
    void readKeepsTreeWithoutRecord_data();
    void readKeepsTreeWithoutRecord();
    void triggerTypeReadBack_data();
    void triggerTypeReadBack();
    void frequencyMarks();
    void tagsWrittenAsTheirRecords_data();
    void tagsWrittenAsTheirRecords();
    void pcToSensorChecksIdentity_data();
    void pcToSensorChecksIdentity();
    void writeActionAndFileCheckIdentity();
    void liveProcessData_data();
    void liveProcessData();
    void sweepAndLedColour();
    void silentPolls_data();
    void silentPolls();
    void teachButtons_data();
    void teachButtons();
    void writeAllOrder();
    void settingsFileRoundTrip();
    void brokenSettingsFileSendsNothing_data();
    void brokenSettingsFileSendsNothing();
    void sweepOnDemand_data();
    void sweepOnDemand();
    void progressLengths_data();
    void progressLengths();
};

void TestVestoxLWindow::treeFromCatalogue()
{
    DeviceWindow window(vestoSensor("VXL 50"), 1);
    // Addresses "index;subIndex;size"; categories carry none.
    QCOMPARE(window.addressMap().value(QStringLiteral("FrequencyMin1")), QStringLiteral("67;0;9"));
    QCOMPARE(window.addressMap().value(QStringLiteral("A1SetPointLow")), QStringLiteral("66;0;23"));
    QCOMPARE(window.addressMap().value(QStringLiteral("LocationTag")), QStringLiteral("72;0;69"));
    QVERIFY(!window.addressMap().contains(QStringLiteral("Output1")));
    // The application tag is a free text: no choice list, unlike the other editable tags.
    QVERIFY(!window.propertyItems().contains(QStringLiteral("AppSpecificTag")));
    QVERIFY(window.propertyItems().contains(QStringLiteral("FunctionTag")));
    QVERIFY(window.poFindSubProperty(window.data()->poRootProperty, "TEACHBUTTONAir"));
    QCOMPARE(window.objectName(), QStringLiteral("SensorWindow"));
    // An edit goes out 920 ms after the last one (scaled like every fixed wait of the tests).
    QCOMPARE(window.data()->poSendDelayTimer->interval(), Utils::Platform::Pause::scaled(VestoxLWindow::SendDelayMs));
}

// One process-data dock with its three groups, each holding its rows: the level under
// "Measurement Data", the four state bits under "Device to Master", the LED colour under
// "Measured Value Settings" (in German too). No observation dock, neither shown nor offered on the
// tool bar, also after presentation mode.
void TestVestoxLWindow::processDataDock_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("normallyOpen");
    QTest::newRow("English") << "en" << QStringList{"Measurement Data", "Device to Master", "Measured Value Settings"}
                             << QStringList{"Level %", "Output 1", "Output 2", "Signal", "Error", "LED colour"}
                             << "Normally open";
    QTest::newRow("German") << "de" << QStringList{"Messdaten", "Gerät an Master", "Messwerteinstellungen"}
                            << QStringList{"Füllstand %", "Ausgang 1", "Ausgang 2", "Signal", "Fehler", "LED-Farbe"}
                            << "Schließer";
}

void TestVestoxLWindow::processDataDock()
{
    QFETCH(QString, language);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, rows);
    QFETCH(QString, normallyOpen);
    DeviceWindow window(vestoSensor("VXL 50"), 1);
    // The language switched as the program switches it: translator, language, change event (the
    // translator stays until the end: removing it is a change back).
    QTranslator german;
    QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
    struct English
    {
        QTranslator* translator;
        ~English()
        {
            QCoreApplication::removeTranslator(translator);
            Morlix::Globals::setLanguage("en");
        }
    } english{&german};
    if (language == QLatin1String("de")) {
        QCoreApplication::installTranslator(&german);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
    }
    window.resize(1100, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* dock = window.findChild<QDockWidget*>(QStringLiteral("processdata"));
    QVERIFY(dock && dock->isVisible());
    auto* tree = dock->findChild<QTreeWidget*>();
    QVERIFY(tree);
    QStringList captions;
    QStringList children;
    for (int group = 0; group < tree->topLevelItemCount(); ++group) {
        QTreeWidgetItem* item = tree->topLevelItem(group);
        captions << item->text(0);
        QVERIFY2(item->childCount() > 0, qPrintable(item->text(0)));
        for (int row = 0; row < item->childCount(); ++row)
            children << item->child(row)->text(0).trimmed();
    }
    QCOMPARE(captions, groups);
    QCOMPARE(children, rows);
    // The tree's item texts in the window's language, umlauts and all.
    QCOMPARE(window.data()->poEnumManager->enumNames(window.poFindSubProperty(window.data()->poRootProperty, "NONCA1")).first(),
             normallyOpen);
    // The LED colour row waits for the device's colour without a tick box.
    QTreeWidgetItem* led = window.poProcessDataItem(VestoxLWindow::LedRow);
    QVERIFY(led && led->parent() == tree->topLevelItem(2));
    QVERIFY(!led->data(VestoxLWindow::ValueColumn, Qt::CheckStateRole).isValid());

    for (bool presentation : {true, false}) {
        window.vSensorUpdate(presentation);
        for (QDockWidget* other : window.findChildren<QDockWidget*>()) {
            if (other->objectName() != QLatin1String("observation"))
                continue;
            QVERIFY(!other->isVisible());
            QVERIFY(!other->toggleViewAction()->isVisible());
        }
    }
    QVERIFY(dock->isVisible());

    // With a folder given, a picture of the window for a look by eye.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(window.grab().save(shots + QStringLiteral("/vestoxl-%1.png").arg(language)));
}

void TestVestoxLWindow::visibilityRules_data()
{
    QTest::addColumn<int>("trigger1");
    QTest::addColumn<int>("trigger2");
    QTest::addColumn<int>("outputType2");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    const QStringList window1{"A1TimeDelayAdaptiveWindow", "FrequencyMin1", "FrequencyMax1"};
    const QStringList points1{"A1TimeDelayAdaptive", "A1SetPointLow", "A1SetPointHigh", "A1AdvancedAdaptiveTrigger",
                              "A1TriggerDistance", "A1StarLevel"};
    const QStringList window2{"A2TimeDelayAdaptiveWindow", "FrequencyMin2", "FrequencyMax2"};
    const QStringList points2{"A2TimeDelayAdaptive", "A2SetPointLow", "A2SetPointHigh", "A2StarLevel"};
    const QStringList channelButtons{"TEACHBUTTONCh1", "TEACHBUTTONCh2"};
    const QStringList triggerButtons{"TEACHBUTTONTriggerZero", "TEACHBUTTONTriggeTank"};
    QTest::newRow("both frequency windows") << 0 << 0 << 0 << window1 + window2 + channelButtons
                                            << points1 + points2 + triggerButtons + QStringList{"SensorAnalog"};
    QTest::newRow("both set points") << 1 << 1 << 0 << points1 + points2 + triggerButtons
                                     << window1 + window2 + channelButtons;
    // Output 2 comes last: the buttons it hides stay hidden, those it shows stay shown.
    QTest::newRow("output 1 window, output 2 set points")
        << 0 << 1 << 0 << window1 + points2 + triggerButtons << points1 + window2 + channelButtons;
    QTest::newRow("output 1 set points, output 2 window")
        << 1 << 0 << 0 << points1 + window2 + channelButtons << window1 + points2 + triggerButtons;
    QTest::newRow("analogue output 2") << 0 << 0 << 4 << QStringList{"SensorAnalog", "A2AnalogOutReverse"}
                                       << points2;
    QTest::newRow("push-pull output 2") << 0 << 0 << 2 << QStringList() << QStringList{"SensorAnalog"};
}

void TestVestoxLWindow::visibilityRules()
{
    QFETCH(int, trigger1);
    QFETCH(int, trigger2);
    QFETCH(int, outputType2);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // Offline edits apply the rules at once.
    DeviceWindow window(vestoSensor("VXL 50"), 1);
    QtEnumPropertyManager* enums = window.data()->poEnumManager;
    auto set = [&](const char* id, int value) {
        enums->setValue(window.poFindSubProperty(window.data()->poRootProperty, id), value);
    };
    // Through the other value first, so each edit is a change.
    set("A1TriggerType", 1 - trigger1);
    set("A1TriggerType", trigger1);
    set("A2TriggerType", 1 - trigger2);
    set("A2TriggerType", trigger2);
    set("PNPNPN2", outputType2 == 0 ? 1 : 0);
    set("PNPNPN2", outputType2);
    for (const QString& id : shown)
        QVERIFY2(bPropertyShown(&window, qPrintable(id)), qPrintable(id + " hidden"));
    for (const QString& id : hidden)
        QVERIFY2(!bPropertyShown(&window, qPrintable(id)), qPrintable(id + " shown"));
}

void TestVestoxLWindow::sensorToPcReadsRecords()
{
    // As the simulated sensor holds them (tools/sim/devices/vestoxl-level.json).
    const QList<QPair<const char*, QString>> expected{
        {"A1TimeDelayAdaptiveWindow", "100"},   {"A2TimeDelayAdaptive", "400"},
        {"A1SetPointHigh", "80"},               {"A2AdvancedAdaptiveTrigger", "2"},  // the device's 3
        {"A2StarLevel", "50"},                  {"FrequencyMax1", "90"},
        {"FrequencyMin2", "20"},                {"NONCA2", "1"},
        {"A1TriggerType", "0"},                 // the device's 02
        {"A2TriggerType", "1"},                 // the device's 50
        {"PNPNPN2", "4"},                       {"Hysteresis2", "3"},
        {"A2AnalogOutReverse", "1"},            // the device's 2
        {"A2SwitchAnalogOutputZoomTo", "100"},  {"AppSpecificTag", "Tank 3"},
        {"FunctionTag", "Fill"},                {"LocationTag", "Hall 2"},
        {"SerialNumberReadOnly", "SN 004711"},  {"FirmwareRevisionReadOnly", "FW 1.4"}};
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    for (const auto& entry : expected)
        QVERIFY2(bench.text(entry.first) == entry.second,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(entry.first), bench.text(entry.first))));
    // Each record read once, at its index (read request 26, index low, high, sub-index).
    const QStringList frames = bench.framesReceived();
    for (const char* read : {"05 26 43 00 00", "05 26 42 00 00", "05 26 48 00 00", "05 26 4A 00 00"})
        QCOMPARE(frames.count(QString::fromLatin1(read)), 1);
    // The rules follow the values read: output 2 on set points, its analogue group shown.
    QVERIFY(bPropertyShown(bench.window.get(), "A2SetPointLow"));
    QVERIFY(bPropertyShown(bench.window.get(), "SensorAnalog"));
    QVERIFY(!bPropertyShown(bench.window.get(), "FrequencyMin2"));
    QVERIFY(bench.writes().isEmpty());
    // With a folder given, a picture of the connected window for a look by eye.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        bench.window->resize(1300, 850);
        bench.window->show();
        Bench::bRunUntil([] { return false; }, 1500);
        QVERIFY(bench.window->grab().save(shots + QStringLiteral("/vesto-window.png")));
    }
}

void TestVestoxLWindow::editWritesItsRecord_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("written");  // count byte, 24, index, sub-index, the record; empty: none
    QTest::addColumn<QString>("refusal");
    QTest::newRow("frequency min 1 in tenths") << "FrequencyMin1" << QVariant(12.3) << "09 24 43 00 00 00 7B 03 84" << "";
    QTest::newRow("frequency max 1 with min 1") << "FrequencyMax1" << QVariant(50.0) << "09 24 43 00 00 00 64 01 F4" << "";
    QTest::newRow("a fraction tenths cannot hold") << "FrequencyMin1" << QVariant(12.34) << "" << "not a multiple";
    QTest::newRow("teach channels: air is 80") << "TeachChannels" << QVariant(3) << "06 24 40 00 00 80" << "";
    QTest::newRow("trigger type 1: set points is 80") << "A1TriggerType" << QVariant(1) << "07 24 45 00 00 00 80" << "";
    QTest::newRow("trigger type 2: window is 02") << "A2TriggerType" << QVariant(0) << "07 24 46 00 00 01 02" << "";
    QTest::newRow("adaptive trigger: third choice is 3")
        << "A1AdvancedAdaptiveTrigger" << QVariant(2)
        << "17 24 42 00 00 00 C8 03 20 03 00 32 01 F4 00 C8 03 20 03 00 32 01 F4" << "";
    QTest::newRow("analogue direction one up") << "A2AnalogOutReverse" << QVariant(0) << "0A 24 4A 00 00 01 00 00 03 E8"
                                               << "";
    QTest::newRow("delays, 16 bits each") << "A2TimeDelayAdaptive" << QVariant(1000)
                                          << "0D 24 41 00 00 00 64 00 C8 01 2C 03 E8" << "";
    QTest::newRow("over 16 bits") << "A2SwitchAnalogOutputZoomTo" << QVariant(6553.6) << "" << "does not fit";
}

void TestVestoxLWindow::editWritesItsRecord()
{
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    QFETCH(QString, written);
    QFETCH(QString, refusal);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.vSetRange("A2SwitchAnalogOutputZoomTo", 0.0, 10000.0);
    const QString before = bench.text(qPrintable(id));
    const int from = bench.nFramesReceived();
    bench.vEditAny(qPrintable(id), value);
    if (!written.isEmpty()) {
        QVERIFY(Bench::bRunUntil([&] { return !bench.writes().isEmpty(); }, 10000));
        QCOMPARE(bench.writes(), QStringList{written});
        // Confirmed by the master's write result.
        QVERIFY(Bench::bRunUntil([&] { return bench.framesReceived(from).contains(QStringLiteral("02 25")); }, 10000));
        QVERIFY(prompts().isEmpty());
        return;
    }
    // Refused: nothing sent, the user told why, the tree back at the sensor's value.
    QVERIFY2(Bench::bRunUntil([&] { return bPrompted(refusal); }, 10000),
             qPrintable(prompts().join(" | ") + " / " + bench.writes().join(" | ") + " / " + bench.text(qPrintable(id))));
    QVERIFY(bench.writes().isEmpty());
    QCOMPARE(bench.text(qPrintable(id)), before);
}

void TestVestoxLWindow::noRecordSendsNothing()
{
    // An id outside the records has nothing to write: no bytes, and no reason (not refused).
    {
        DeviceWindow window(vestoSensor("VXL 50"), 1);
        QByteArray data;
        QString error;
        QtProperty* serial = window.poFindSubProperty(window.data()->poRootProperty, "SerialNumberReadOnly");
        window.vDeviceRecord(serial, QStringLiteral("X"), &data, &error);
        QVERIFY(data.isEmpty());
        QVERIFY(error.isEmpty());
        QtProperty* frequency = window.poFindSubProperty(window.data()->poRootProperty, "FrequencyMax1");
        window.vDeviceRecord(frequency, 12.5, &data, &error);
        QCOMPARE(data.toHex(' '), QByteArray("00 64 00 7d"));
        // A teach button's bytes are its system command.
        QtProperty* teach = window.poFindSubProperty(window.data()->poRootProperty, "TEACHBUTTONAir");
        window.vDeviceRecord(teach, QString(), &data, &error);
        QCOMPARE(data.toHex(' '), QByteArray("a0"));
    }
    // A later edit goes out on its own, after the teach command.
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.window->prepareForDelayChange(bench.property("TEACHBUTTONAir"), QString());
    bench.window->sendDelayValue();
    bench.vEditAny("Hysteresis1", 4.5);
    QVERIFY(Bench::bRunUntil([&] { return bench.writes().size() >= 2; }, 10000));
    QCOMPARE(bench.writes(), (QStringList{"06 24 02 00 00 A0", "09 24 49 00 00 00 2D 00 1E"}));
}

void TestVestoxLWindow::readKeepsTreeWithoutRecord_data()
{
    QTest::addColumn<QByteArray>("knob");
    QTest::newRow("a short record") << QByteArray("set 67 0 00 7B");
    QTest::newRow("no answer") << QByteArray("silentafter 0");
}

void TestVestoxLWindow::readKeepsTreeWithoutRecord()
{
    QFETCH(QByteArray, knob);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poDoubleManager->setValue(bench.property("FrequencyMin1"), 33.0);
    bench.window->data()->poDoubleManager->setValue(bench.property("FrequencyMax1"), 44.0);
    bench.window->enableTreeDataHandling(true);
    bench.window->enableStatusChecking(false);
    QVERIFY(bench.bCommand(knob));
    QVERIFY(!bench.window->bReadParameter(QStringLiteral("FrequencyMin1"), false));
    QCOMPARE(bench.doubleValue("FrequencyMin1"), 33.0);
    QCOMPARE(bench.doubleValue("FrequencyMax1"), 44.0);
}

void TestVestoxLWindow::triggerTypeReadBack_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("triggerType");
    QTest::newRow("02: frequency window") << QByteArray("01 02") << 0;
    QTest::newRow("50: set points") << QByteArray("01 50") << 1;
    QTest::newRow("80, as written for set points") << QByteArray("01 80") << 1;
}

void TestVestoxLWindow::triggerTypeReadBack()
{
    QFETCH(QByteArray, stored);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    bench.window->enableStatusChecking(false);
    QVERIFY(bench.bCommand("set 69 0 " + stored));
    // Read through the record's lead: both members set.
    QVERIFY(bench.window->bReadParameter(QStringLiteral("NONCA1"), false));
    QCOMPARE(bench.text("NONCA1"), QStringLiteral("1"));
    QTEST(bench.text("A1TriggerType").toInt(), "triggerType");
}

void TestVestoxLWindow::frequencyMarks()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    // Output 1 on its frequency window: its marks at the window; output 2 on set points: none.
    // (Marks are widgets on the plot: shown only in a shown window.)
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    Utils::ThresholdWindowWidgetUniversal* first = bench.window->poThresholdWidget(0);
    Utils::ThresholdWindowWidgetUniversal* second = bench.window->poThresholdWidget(1);
    QVERIFY(first && second);
    QVERIFY(first->isLowerMarkVisible() && first->isUpperMarkVisible());
    QCOMPARE(first->getLowerMark(), 10.0);
    QCOMPARE(first->getUpperMark(), 90.0);
    QVERIFY(!second->isLowerMarkVisible() && !second->isUpperMarkVisible());
    // Dragged below 0 the minimum is 0; a mark between tenths gives the nearest tenth. Both
    // drags within the send delay: the record goes out with both.
    bench.window->vWriteChartThreshold(0, 0, -5.0);
    QCOMPARE(bench.doubleValue("FrequencyMin1"), 0.0);
    bench.window->vWriteChartThreshold(0, 1, 55.55);
    QCOMPARE(bench.doubleValue("FrequencyMax1"), 55.6);
    QVERIFY(Bench::bRunUntil([&] { return !bench.writes().isEmpty(); }, 10000));
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->data()->poSendDelayTimer->isActive(); }, 10000));
    for (const QString& frame : bench.writes())
        QCOMPARE(frame, QStringLiteral("09 24 43 00 00 00 00 02 2C"));
    // Output 2 switched to its frequency window: its marks appear.
    bench.vEditAny("A2TriggerType", 0);
    QVERIFY(Bench::bRunUntil([&] { return second->isLowerMarkVisible(); }, 10000));
    QCOMPARE(second->getUpperMark(), 70.0);
}

void TestVestoxLWindow::tagsWrittenAsTheirRecords_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    const QString zeros27 = QString(QStringLiteral(" 00")).repeated(27);
    const QString zeros28 = QString(QStringLiteral(" 00")).repeated(28);
    const QString zeros26 = QString(QStringLiteral(" 00")).repeated(26);
    QTest::newRow("application tag at 24") << "AppSpecificTag" << "Tank5" << "25 24 18 00 00 54 61 6E 6B 35" + zeros27;
    QTest::newRow("location tag with the function tag at 72")
        << "LocationTag" << "Bay" << "45 24 48 00 00 46 69 6C 6C" + zeros28 + " 42 61 79" + QString(" 00").repeated(29);
    QTest::newRow("33 bytes refused") << "FunctionTag" << QString(33, QLatin1Char('x')) << "";
    Q_UNUSED(zeros26)
}

void TestVestoxLWindow::tagsWrittenAsTheirRecords()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QString, written);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    const QString before = bench.text(qPrintable(id));
    bench.vEditTag(qPrintable(id), text);
    if (written.isEmpty()) {
        QVERIFY(bPrompted(QStringLiteral("takes 33 bytes")));
        QCOMPARE(bench.text(qPrintable(id)), before);
        QVERIFY(bench.writes().isEmpty());
        return;
    }
    QVERIFY(Bench::bRunUntil([&] { return !bench.writes().isEmpty(); }, 10000));
    QCOMPARE(bench.writes(), QStringList{written});
    QCOMPARE(bench.text(qPrintable(id)), text);
}

void TestVestoxLWindow::pcToSensorChecksIdentity_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("matches");
    QTest::newRow("IO-Link form, its group and type") << "vestoxl-level.json" << "VXL 50" << true;
    QTest::newRow("named by its product name") << "vestoxl-level-text.json" << "VXL 80-T" << true;
    QTest::newRow("another model's name") << "vestoxl-level-text.json" << "VXL 50" << false;
    QTest::newRow("another model's type") << "vestoxl-level.json" << "VXL 80-T" << false;
}

void TestVestoxLWindow::pcToSensorChecksIdentity()
{
    QFETCH(QString, device);
    QFETCH(QString, model);
    QFETCH(bool, matches);
    Bench bench;
    QVERIFY(bench.bStart(device, 2, qPrintable(model)));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    const QString warning = QStringLiteral("does not match currently selected sensor");
    if (!matches) {
        QVERIFY(bPrompted(warning));
        QVERIFY(bench.writes().isEmpty());
        return;
    }
    QVERIFY(!bPrompted(warning));
    // Every record of write-all once, through its write lead, and the application tag's record
    // (not the teach channels, not the function and location tags).
    const QStringList writes = bench.writes();
    QCOMPARE(writes.size(), 10);
    QVERIFY(writes.contains(QStringLiteral("09 24 43 00 00 00 64 03 84")));
    QVERIFY(writes.contains(QStringLiteral("0A 24 4A 00 00 01 00 00 03 E8")));
}

void TestVestoxLWindow::writeActionAndFileCheckIdentity()
{
    // A window of another model on the sensor: neither the write action nor a loaded settings
    // file writes anything, each warns.
    Bench bench;
    QVERIFY(bench.bStart(QStringLiteral("vestoxl-level-text.json"), 1, "VXL 50"));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(prompts().isEmpty());
    const QString warning = QStringLiteral("does not match currently selected sensor");
    bench.window->vWriteAllSettings(true);
    QCOMPARE(prompts().size(), 1);
    QVERIFY(bPrompted(warning));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("level.wts"));
    QVERIFY(ChartSettingsFile(bench.window.get(), bench.window->oSettingsProfile()).bWrite(file));
    m_poPrompts->requests.clear();
    bench.window->bOpenSettings(file);
    QCOMPARE(prompts().filter(warning).size(), 1);
    QVERIFY(bench.writes().isEmpty());
}


void TestVestoxLWindow::liveProcessData_data()
{
    QTest::addColumn<QByteArray>("frame");  // the poll's answer: command octet and data
    QTest::addColumn<QStringList>("rows");  // level; outputs 1, 2, signal, error
    QTest::newRow("100.0, output 1 and not OK") << QByteArray("A2 00 03 E8 05")
                                                << QStringList{"100.0", "On", "Off", "NOK", "Off"};
    QTest::newRow("12.3, output 2 and error") << QByteArray("A2 00 00 7B 0A")
                                              << QStringList{"12.3", "Off", "On", "OK", "On"};
}

void TestVestoxLWindow::liveProcessData()
{
    QFETCH(QByteArray, frame);
    QFETCH(QStringList, rows);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bCommand("pollframe " + frame));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(Bench::bRunUntil([&] { return bench.row(VestoxLWindow::LevelRow, 2) == rows.first(); }, 10000));
    for (int bit = 0; bit < VestoxLWindow::StateRows; ++bit)
        QCOMPARE(bench.row(VestoxLWindow::FirstStateRow + bit, 3), rows.at(bit + 1));
    // The poll goes out as 02 70 22 (count, check octet, command).
    QVERIFY(bench.framesLogged().contains(QStringLiteral("02 70 22")));
}

void TestVestoxLWindow::sweepAndLedColour()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    // Both halves read and fetched in the cycle (second half first), the LED colour between.
    QVERIFY(Bench::bRunUntil([&] { return curveSamples(bench.window->poChartPlot(0)) == 250; }, 20000));
    QCOMPARE(curveSamples(bench.window->poChartPlot(1)), 250);
    // No time axis: the sweep range across.
    const QwtScaleDiv& across = bench.window->poChartPlot(0)->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(across.lowerBound(), -0.5);
    QCOMPARE(across.upperBound(), 100.5);
    QVERIFY(Bench::bRunUntil([&] { return bench.row(VestoxLWindow::LedRow, 2) == QLatin1String("Green"); }, 10000));
    const QStringList frames = bench.framesLogged();
    QVERIFY(Bench::bInOrder(frames, {"05 7C 26 5B 00 00", "02 73 27", "05 6D 26 5A 00 00", "02 73 27",
                                     "05 7A 26 4F 00 00", "02 73 27"}));
    // A refused LED read (04 ck A7 80 20) leaves the colour shown.
    QVERIFY(bench.bCommand("readerror 79 0 20 100"));
    const int from = bench.nFramesReceived();
    QVERIFY(Bench::bRunUntil([&] { return bench.framesReceived(from).count(QStringLiteral("05 26 4F 00 00")) >= 1
                                          && bench.framesReceived(from).size() > 40; }, 20000));
    QCOMPARE(bench.row(VestoxLWindow::LedRow, 2), QStringLiteral("Green"));
    QVERIFY(bench.window->isOnline());
    // The history cleared: the chart empties and the cycle goes on with the first half's read.
    m_poPrompts->button = QMessageBox::Yes;
    const int cleared = bench.nFramesReceived();
    bench.window->vClearHistory();
    m_poPrompts->button = QMessageBox::Ok;
    QCOMPARE(curveSamples(bench.window->poChartPlot(0)), 0);
    QVERIFY(Bench::bRunUntil([&] { return bench.framesReceived(cleared).size() >= 3; }, 10000));
    const QStringList after = bench.framesReceived(cleared);
    QVERIFY2(after.at(0) == QLatin1String("05 26 5A 00 00") || after.at(1) == QLatin1String("05 26 5A 00 00"),
             qPrintable(after.join(" | ")));
}

void TestVestoxLWindow::silentPolls_data()
{
    QTest::addColumn<bool>("answerBetween");
    QTest::newRow("three in a row: offline") << false;
    QTest::newRow("two, one answered, two: still online") << true;
}

void TestVestoxLWindow::silentPolls()
{
    QFETCH(bool, answerBetween);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    const QString warning = QStringLiteral("please turn off, and then turn on the power supply");
    auto silentFor = [&](int frames) {
        const int from = bench.nFramesReceived();
        if (!bench.bCommand("silent 1"))
            return false;
        const bool missed = Bench::bRunUntil([&] { return bench.nFramesReceived() - from >= frames; }, 20000);
        return bench.bCommand("silent 0") && missed;
    };
    if (answerBetween) {
        // An answered poll refills the allowance of misses.
        QVERIFY(silentFor(2));
        const int from = bench.nFramesReceived();
        QVERIFY(Bench::bRunUntil([&] { return bench.nFramesReceived() - from >= 2; }, 10000));
        QVERIFY(silentFor(2));
        QVERIFY(Bench::bRunUntil([&] { return bench.nFramesReceived() - from >= 6; }, 10000));
        QVERIFY(bench.window->isOnline());
        QVERIFY(!bPrompted(warning));
        return;
    }
    QVERIFY(bench.bCommand("silent 1"));
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->isOnline(); }, 20000));
    // Three requests unanswered (the frames logged after the knob), then nothing more; one warning.
    auto unanswered = [&] {
        const QStringList lines = bench.process.oLines();
        int after = -1;
        for (int i = 0; i < lines.size() && after < 0; ++i) {
            if (lines.at(i).contains(QLatin1String("CMD silent 1 OK")))
                after = i;
        }
        return after < 0 ? -1 : lines.mid(after).filter(QRegularExpression(QStringLiteral("^RX "))).size();
    };
    QCOMPARE(unanswered(), 3);
    Bench::bRunUntil([] { return false; }, 300);
    QCOMPARE(unanswered(), 3);
    QCOMPARE(prompts().filter(warning).size(), 1);
}

void TestVestoxLWindow::teachButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("writeMode");
    QTest::addColumn<QString>("sent");  // as logged, with the check octet; empty: nothing
    QTest::addColumn<QStringList>("taught");  // FrequencyMin1, Max1, Min2, Max2 after the read-back
    const QStringList before{"10", "90", "20", "70"};
    QTest::newRow("channel 2") << "TEACHBUTTONCh2" << true << "06 4F 24 02 00 00 A2" << QStringList{"10", "90", "30", "60"};
    QTest::newRow("channel 1") << "TEACHBUTTONCh1" << true << "06 7F 24 02 00 00 A1" << QStringList{"20", "80", "20", "70"};
    QTest::newRow("air") << "TEACHBUTTONAir" << true << "06 6E 24 02 00 00 A0" << before;
    QTest::newRow("outside write mode") << "TEACHBUTTONCh2" << false << "" << before;
}

void TestVestoxLWindow::teachButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, writeMode);
    QFETCH(QString, sent);
    QFETCH(QStringList, taught);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.window->form()->actionWritePermanent->setChecked(writeMode);
    const int from = bench.nFramesReceived();
    bench.window->buttonClicked(bench.property(qPrintable(button)));
    const char* ids[] = {"FrequencyMin1", "FrequencyMax1", "FrequencyMin2", "FrequencyMax2"};
    if (sent.isEmpty()) {
        Bench::bRunUntil([] { return false; }, 2 * Utils::Platform::Pause::scaled(VestoxLWindow::SendDelayMs
                                                                                 + VestoxLWindow::TeachReadBackMs));
        QVERIFY(bench.writes().isEmpty());
    } else {
        // The command, then (after the teach delay) both frequency windows read through their records.
        QVERIFY(Bench::bRunUntil([&] {
            return Bench::bInOrder(bench.framesReceived(from), {"06 24 02 00 00 " + sent.right(2), "05 26 43 00 00",
                                                                  "05 26 44 00 00"});
        }, 15000));
        QVERIFY(bench.framesLogged().contains(sent));
        QVERIFY(Bench::bRunUntil([&] { return bench.text(ids[3]) == taught.at(3) && bench.text(ids[0]) == taught.at(0); },
                                 5000));
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(bench.text(ids[i]), taught.at(i));
    QVERIFY(bench.window->isOnline());
}

void TestVestoxLWindow::writeAllOrder()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    const int from = bench.writes().size();
    bench.window->vWriteAllSettings(true);
    // The nine records by their indexes, then the application tag at 24; the teach channels (64)
    // and the function and location tags (72) are not written.
    QStringList indexes;
    for (const QString& frame : bench.writes().mid(from))
        indexes << frame.section(QLatin1Char(' '), 2, 2);
    QCOMPARE(indexes, (QStringList{"41", "42", "43", "44", "45", "46", "47", "49", "4A", "18"}));
}

void TestVestoxLWindow::settingsFileRoundTrip()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("level.wts"));
    // Values of the tree (not written): a fraction, a choice and a text outside ASCII.
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poDoubleManager->setValue(bench.property("FrequencyMin1"), 12.3);
    bench.window->data()->poEnumManager->setValue(bench.property("PNPNPN1"), 2);
    bench.window->data()->poEditStringManager->setValue(bench.property("AppSpecificTag"), QStringLiteral("Tänk 5"));
    bench.window->enableTreeDataHandling(true);
    m_poPrompts->saveName = file;
    bench.window->vSaveSettings();
    m_poPrompts->saveName.clear();
    QVERIFY(QFile::exists(file));
    // Back to other values, then the file opened while connected: the tree takes the file's
    // values and every record goes to the sensor.
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poDoubleManager->setValue(bench.property("FrequencyMin1"), 40.0);
    bench.window->data()->poEnumManager->setValue(bench.property("PNPNPN1"), 0);
    bench.window->data()->poEditStringManager->setValue(bench.property("AppSpecificTag"), QStringLiteral("x"));
    bench.window->enableTreeDataHandling(true);
    const int from = bench.writes().size();
    QVERIFY(bench.window->bOpenSettings(file));
    QCOMPARE(bench.doubleValue("FrequencyMin1"), 12.3);
    QCOMPARE(bench.text("PNPNPN1"), QStringLiteral("2"));
    QCOMPARE(bench.text("AppSpecificTag"), QStringLiteral("Tänk 5"));
    QVERIFY(Bench::bRunUntil([&] { return bench.writes().size() - from >= 10; }, 30000));
    const QStringList written = bench.writes().mid(from);
    QVERIFY(written.contains(QStringLiteral("09 24 43 00 00 00 7B 03 84")));
    QVERIFY(written.contains(QStringLiteral("07 24 47 00 00 02 04")));
    // The text as UTF-8, unchanged.
    QVERIFY(Bench::bInOrder(written, {"09 24 43 00 00 00 7B 03 84"}));
    QVERIFY(!written.filter(QStringLiteral("25 24 18 00 00 54 C3 A4 6E 6B 20 35")).isEmpty());
}

void TestVestoxLWindow::brokenSettingsFileSendsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("not XML") << QByteArray("<root pluginid=") << "The selected settings are corupted";
    QTest::newRow("another plug-in")
        << QByteArray("<?xml version=\"1.0\"?><root pluginid=\"IoLinkVestoPSLfamily\" sensorid=\"VXL 50\"><pluginsettings>"
                      "<propertytreedata data=\"FrequencyMin1=55.000000;\"/><chartdata data=\"\"/></pluginsettings></root>")
        << "not for the current sensor";
    // A text where a number belongs is said to be none (not read as 0.00): the file loads only in
    // part, so nothing of it reaches the sensor.
    QTest::newRow("no number")
        << QByteArray("<?xml version=\"1.0\"?><root pluginid=\"IoLinkVestoxLfamily\" sensorid=\"VXL 50\"><pluginsettings>"
                      "<propertytreedata data=\"FrequencyMin1=55.000000;Hysteresis1=abc;\"/></pluginsettings></root>")
        << "These values are not valid numbers: Hysteresis %. Nothing was loaded.";
}

void TestVestoxLWindow::brokenSettingsFileSendsNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("broken.wts")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const int from = bench.nFramesReceived();
    QVERIFY(!bench.window->bOpenSettings(file.fileName()));
    QVERIFY(bPrompted(message));
    Bench::bRunUntil([] { return false; }, 500);
    QVERIFY(bench.writes().isEmpty());
    QVERIFY(bench.framesReceived(from).filter(QRegularExpression(QStringLiteral("^.. 24 "))).isEmpty());
    QCOMPARE(bench.doubleValue("FrequencyMin1"), 10.0);
}




void TestVestoxLWindow::sweepOnDemand_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<bool>("liveData");
    QTest::addColumn<int>("samples");      // on both plots afterwards
    QTest::addColumn<bool>("masterSetUp");  // the master's set-up after the first half
    QTest::newRow("both halves, live data on") << "" << true << 250 << false;
    QTest::newRow("both halves, live data off") << "" << false << 250 << false;
    QTest::newRow("first half refused") << "readerror 90 0 20 1" << false << 125 << true;
}

void TestVestoxLWindow::sweepOnDemand()
{
    QFETCH(QString, knob);
    QFETCH(bool, liveData);
    QFETCH(int, samples);
    QFETCH(bool, masterSetUp);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->bProgressShown(); }, 20000));
    QAction* live = bench.window->form()->actionEnable_live_data;
    live->setChecked(liveData);
    bench.window->actionEnableLiveData();
    // An empty chart: only the read on demand can draw it.
    m_poPrompts->button = QMessageBox::Yes;
    bench.window->vClearHistory();
    m_poPrompts->button = QMessageBox::Ok;
    QCOMPARE(curveSamples(bench.window->poChartPlot(0)), 0);
    if (!knob.isEmpty())
        QVERIFY(bench.bCommand(knob.toLatin1()));
    const int from = bench.nFramesReceived();
    bench.window->refreshGraphics();
    QCOMPARE(curveSamples(bench.window->poChartPlot(0)), samples);
    QCOMPARE(curveSamples(bench.window->poChartPlot(1)), samples);
    QCOMPARE(live->isChecked(), liveData);
    // Each half: its request, sixteen polls, its fetch; the master set up again after a first
    // half that did not come.
    const QStringList frames = bench.framesReceived(from);
    QStringList wanted{"05 26 5A 00 00"};
    for (int poll = 0; poll < VestoxLWindow::SweepReadPolls; ++poll)
        wanted << "02 22";
    wanted << "02 27";
    if (masterSetUp)
        wanted << "04 11 09 03" << "04 11 01 01" << "03 12 34";
    wanted << "05 26 5B 00 00" << "02 27";
    QVERIFY2(Bench::bInOrder(frames, wanted), qPrintable(frames.join(" | ")));
    QCOMPARE(frames.contains(QStringLiteral("04 11 09 03")), masterSetUp);
    QVERIFY(bench.window->isOnline());
}

void TestVestoxLWindow::progressLengths_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("length");
    QTest::newRow("read") << "read" << int(VestoxLWindow::ReadAllProgressSteps);
    QTest::newRow("write") << "write" << int(VestoxLWindow::WriteAllProgressSteps);
    QTest::newRow("factory reset") << "reset" << int(VestoxLWindow::FactoryResetProgressSteps);
}

void TestVestoxLWindow::progressLengths()
{
    QFETCH(QString, action);
    QFETCH(int, length);
    Bench bench;
    QVERIFY(bench.bStart());
    QCOMPARE(bench.window->nProgressLength(), int(VestoxLWindow::InitialProgressSteps));
    QVERIFY(bench.bConnectForWrites());
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->bProgressShown(); }, 20000));
    auto* form = bench.window->form();
    if (action == QLatin1String("read"))
        form->actionRead->trigger();
    else if (action == QLatin1String("write"))
        bench.window->vWriteAllSettings(true);
    else
        form->actionDefaultSettings->trigger();
    auto* dialog = bench.window->findChild<CorvelSensorPlugin::Core::IoLinkProgressDialog*>();
    QVERIFY(dialog);
    QCOMPARE(dialog->nMaximum(), length);
    // A dialog that ended returns to the window's own length.
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->bProgressShown(); }, 20000));
    QCOMPARE(bench.window->nProgressLength(), int(VestoxLWindow::ProgressSteps));
    QVERIFY(bench.window->isOnline());
}

QTEST_MAIN(TestVestoxLWindow)
#include "tst_vestoxl_window.moc"
