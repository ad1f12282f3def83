// The Josta window offscreen: its tree from the catalogue (no error counter, three decimals,
// hidden ids hidden, the channel selector), and connected to the simulated colour sensor on a
// pseudo-terminal: identification by the product name's first four characters, the colour and
// simulation triples and the test outputs read, confirmed writes of every frame size, values the
// frames cannot carry refused, "PC -> Sensor", the shell operations (cancelled direction,
// automatic connect, language changes) and the window-state file.
#include "ColourWindowBench.h"
#include "ProductNameIdentification.h"
#include "WindowShot.h"
#include "PromptScript.h"
#include "PropertyShown.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/colour/ColourChartTabs.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/PlotMarker.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericColor.h"
#include "utils/charts/variants/GenericChartColor.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using CorvelSensorPlugin::Core::ColourChartTabs;
using CorvelSensorPlugin::Core::SensorWindow;

namespace {

Morlix::SensorBasic jostaSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("JCS 8");
    return sensor;
}

// The window with a count of the channel selector's reports.
class CountingWindow : public SensorWindow
{
public:
    explicit CountingWindow(const Morlix::SensorBasic& sensor)
        : SensorWindow(sensor)
    {
    }
    int m_nChosen = 0;
    using SensorWindow::bDeviceNumber;
    using SensorWindow::nFetchPauseMs;
    using SensorWindow::vWriteChartThreshold;
    using SensorWindow::oExportColumns;
    using SensorWindow::poExportSamples;
    using SensorWindow::nExportPrecision;

protected:
    void vDockSelectorChosen(int index) override
    {
        ++m_nChosen;
        SensorWindow::vDockSelectorChosen(index);
    }
};

const char* const OtherPort = "/dev/kalvio-no-such-port";

struct Bench : ColourWindowBench<CountingWindow>
{
    Bench()
        : ColourWindowBench(QStringLiteral("josta-colour.json"), QString::fromStdString(jostaSensor().name()))
    {
    }
    // The simulator and the window, whose port list offers a second port besides the sensor's.
    bool bStart(const QStringList& commands = QStringList())
    {
        if (!ColourWindowBench::bStart(commands))
            return false;
        window->updateComPortList({process.oFirstLine(), QLatin1String(OtherPort)});
        return true;
    }
    void vEditItem(const char* id, int value) { window->data()->poEnumManager->setValue(property(id), value); }
    // A value set as the sensor's, not as an edit.
    void vSetQuietly(const char* id, const QVariant& value) { window->vSetPropertyValueQuietly(property(id), value); }
};

// The sensors' German catalogue installed while it lives.
struct German
{
    QTranslator translator;
    bool bInstall()
    {
        return translator.load(QStringLiteral("KalvioSensors_de"), qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR"))
               && QCoreApplication::installTranslator(&translator);
    }
    ~German() { QCoreApplication::removeTranslator(&translator); }
};

} // namespace

class tst_josta_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }
    void cleanup() { Morlix::Globals::setLanguage("en"); }

    void showsTheCatalogueTree()
    {
        PromptScript prompts;
        SensorWindow window(jostaSensor());
        QStringList shown;
        for (QtProperty* category : window.data()->poRootProperty->subProperties())
            shown << category->propertyId();
        QCOMPARE(shown, (QStringList{"Identification", "Settings", "Outputs", "Channels", "Simulation", "Test", "Device"}));
        // The error counter is no entry at all; a hidden id keeps its address but is not shown.
        QVERIFY(!window.poFindSubProperty(window.data()->poRootProperty, "CrashCounter"));
        QVERIFY(!window.addressMap().contains(QStringLiteral("CrashCounter")));
        QVERIFY(window.data()->oHiddenIds.contains(QStringLiteral("DeviceAccessLocks")));
        QVERIFY(window.addressMap().contains(QStringLiteral("DeviceAccessLocks")));
        QVERIFY(!bPropertyShown(&window, "DeviceAccessLocks"));
        QVERIFY(bPropertyShown(&window, "SwitchingDelay"));
        // Fractions with three decimals; every colour component of all eight channels.
        QtProperty* tolerance = window.poFindSubProperty(window.data()->poRootProperty, "ColourTolerance");
        QCOMPARE(window.data()->poDoubleManager->decimals(tolerance), 3);
        QCOMPARE(window.data()->poDoubleManager->value(tolerance), 2.0);
        for (int channel = 1; channel <= 8; ++channel)
            QVERIFY(window.poFindSubProperty(window.data()->poRootProperty,
                                             QStringLiteral("HSLWindowSizeLowLight%1").arg(channel).toStdString()));
        QCOMPARE(window.data()->poPropertyDock->minimumWidth(), 340);
        // The channel selector of the process-data dock.
        QVERIFY(window.poDockSelector());
        QCOMPARE(window.poDockSelector()->poCombo()->count(), 8);
        QCOMPARE(window.poDockSelector()->poCombo()->itemText(4), QStringLiteral("SCC5"));
        QVERIFY(!window.form()->actionPrint_chart_view->isVisible());
        auto* observation = window.findChild<QDockWidget*>(QStringLiteral("observation"));
        QVERIFY(observation && observation->isHidden());
        QVERIFY(prompts.requests.isEmpty());
    }

    void sensorToPcIdentifiesAndReads()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oProductName(), QStringLiteral("JCS8-RGB-M18"));
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
        // One triple answer ending 00 10 01 FF 03 FF fills channel 5's colour.
        QCOMPARE(bench.nInt("RGBColorRed5"), 16);
        QCOMPARE(bench.nInt("RGBColorGreen5"), 511);
        QCOMPARE(bench.nInt("RGBColorBlue5"), 1023);
        QCOMPARE(bench.nInt("HSLWindowSizeLowHue3"), 305);
        QCOMPARE(bench.nInt("HSLWindowSizeLowSat3"), 203);
        QCOMPARE(bench.nInt("HSLWindowSizeLowLight3"), 305);
        // The simulation triple: 0xFFFF is a component left alone, whose value stays as it was
        // (within the simulation's limit).
        QCOMPARE(bench.nInt("SimulationMeasurementValueR"), 0);
        QCOMPARE(bench.nInt("SimulationMeasurementValueG"), 100);
        QCOMPARE(bench.nInt("SimulationMeasurementValueB"), 0);
        QCOMPARE(bench.window->data()->poIntManager->maximum(bench.property("SimulationMeasurementValueG")), 1023);
        QCOMPARE(bench.nItem("SimulationDistanceValueRED"), 0);
        QCOMPARE(bench.nItem("SimulationDistanceValueGREEN"), 1);
        QCOMPARE(bench.nItem("SimulationDistanceValueBLUE"), 0);
        // The test bytes 00 01 FF 00 ...: 255 is the third choice.
        QCOMPARE(bench.nItem("TestA1"), 0);
        QCOMPARE(bench.nItem("TestA2"), 1);
        QCOMPARE(bench.nItem("TestA3"), 2);
        QCOMPARE(bench.nItem("TestA8"), 0);
        // Pin functions by their tables; the register 1011 shows its bit 2.
        QCOMPARE(bench.nItem("PinFunctionA3"), 2);
        QCOMPARE(bench.nItem("PinFunctionA2"), 3);
        QCOMPARE(bench.nItem("SensorParameterization"), 0);
        QCOMPARE(bench.window->nParameterization(), 11);
        QCOMPARE(bench.window->data()->poDoubleManager->value(bench.property("ColourTolerance")), 2.0);
        QCOMPARE(bench.window->data()->poStringManager->value(bench.property("FirmwareRevisionReadOnly")),
                 QStringLiteral("FW 1.4.2"));
        // The sensor's maker and the product name the identification read are shown.
        QCOMPARE(bench.window->data()->poStringManager->value(bench.property("VendorNameReadOnly")),
                 QStringLiteral("Josta"));
        QCOMPARE(bench.window->data()->poStringManager->value(bench.property("ProductNameReadOnly")),
                 QStringLiteral("JCS8-RGB-M18"));
        // A parameter is read once for all the entries it carries.
        const QStringList frames = bench.framesReceived();
        QCOMPARE(frames.count(QStringLiteral("05 26 F0 00 00")), 1);
        QCOMPARE(frames.count(QStringLiteral("05 26 45 00 00")), 1);
        QCOMPARE(frames.count(QStringLiteral("05 26 44 00 00")), 1);
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->chartToolbar->isEnabled(); }, 10000));

        vSaveWindowShot(bench.window.get(), "josta-connected.png");
    }

    // Identification compares the first four characters only: ten rounds of a foreign name, then
    // the warning and "Offline".
    void identifiesByFourCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("same four, other rest") << "JCS8-XYZ" << true;
        QTest::newRow("fourth differs") << "JCS4-RGB-M18" << false;
        QTest::newRow("too short") << "JC" << false;
    }
    void identifiesByFourCharacters()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        Bench bench;
        vCheckProductNameIdentification(bench, name, accepted);
    }

    // Every frame size through the kit's confirmed write path: the frame the master received
    // (with its check octet for the first), accepted, with no word to the user.
    void writesEachFrameSize_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QVariant>("start");  // the tree's value before the edit (none: as read)
        QTest::newRow("size 7: 300 at index 70") << "SwitchingDelay" << QVariant(300) << "07 6D 24 46 00 00 01 2C" << QVariant();
        QTest::newRow("size 6: pin function item 2") << "PinFunctionA3" << QVariant(2) << "06 24 43 00 00 07" << QVariant(0);
        QTest::newRow("size 6: parameterisation bit") << "SensorParameterization" << QVariant(1) << "06 24 41 00 00 0F" << QVariant();
        QTest::newRow("size 7: fraction x 100") << "ColourTolerance" << QVariant(12.34) << "07 24 47 00 00 04 D2" << QVariant();
        QTest::newRow("size 9") << "AveragingTime" << QVariant(70000) << "09 24 48 00 00 00 01 11 70" << QVariant();
        QTest::newRow("size 11: colour triple") << "RGBColorGreen5" << QVariant(600)
                                                << "0B 24 F0 00 00 00 10 02 58 03 FF" << QVariant();
        QTest::newRow("size 11: simulation triple") << "SimulationMeasurementValueG" << QVariant(200)
                                                    << "0B 24 44 00 00 FF FF 00 C8 FF FF" << QVariant();
        QTest::newRow("size 11: simulation switch") << "SimulationDistanceValueGREEN" << QVariant(0)
                                                    << "0B 24 44 00 00 FF FF FF FF FF FF" << QVariant();
        QTest::newRow("size 13: test bytes") << "TestA1" << QVariant(2) << "0D 24 45 00 00 FF 01 FF 00 00 00 00 00" << QVariant();
        QTest::newRow("size 6: teach button") << "RGBTEACHBUTTON3" << QVariant() << "06 24 50 00 00 03" << QVariant();
    }
    void writesEachFrameSize()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, value);
        QFETCH(QString, frame);
        QFETCH(QVariant, start);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QtProperty* property = bench.property(id.toLatin1().constData());
        QVERIFY(property);
        if (start.isValid())
            bench.vSetQuietly(id.toLatin1().constData(), start);
        const int results = bench.framesReceived().count(QStringLiteral("02 25"));
        const bool withCheckOctet = frame.split(' ').at(2) == QLatin1String("24");
        if (!value.isValid())
            emit bench.window->data()->poButtonManager->buttonClicked(property);
        else if (value.type() == QVariant::Double)
            bench.window->data()->poDoubleManager->setValue(property, value.toDouble());
        else if (property->propertyManager() == bench.window->data()->poEnumManager)
            bench.vEditItem(id.toLatin1().constData(), value.toInt());
        else
            bench.vEditInt(id.toLatin1().constData(), value.toInt());
        if (withCheckOctet)
            QVERIFY2(bench.bRunUntil([&]() { return bench.framesLogged().contains(frame); }, 10000),
                     qPrintable(bench.framesLogged().join('\n')));
        else
            QVERIFY2(bench.bRunUntil([&]() { return bench.writes().contains(frame); }, 10000),
                     qPrintable(bench.writes().join('\n')));
        // Confirmed: the master's write result follows, and nobody is told of a problem.
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived().count(QStringLiteral("02 25")) > results; }, 5000));
        QTest::qWait(100);
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    }

    // Values the frame cannot carry are refused with a message and nothing goes out: a fraction
    // that is no whole number of hundredths, anything but 0 in a three-zero-byte frame.
    void refusesWhatTheFrameCannotCarry_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QVariant>("shown");
        QTest::newRow("3.456 is no whole number of hundredths") << "ColourTolerance" << QVariant(3.456) << "47"
                                                                 << QVariant(2.0);
        QTest::newRow("size 8 takes only 0") << "StatisticsReset" << QVariant(5) << "49" << QVariant(0);
    }
    void refusesWhatTheFrameCannotCarry()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, value);
        QFETCH(QString, index);
        QFETCH(QVariant, shown);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QtProperty* property = bench.property(id.toLatin1().constData());
        if (value.type() == QVariant::Double)
            bench.window->data()->poDoubleManager->setValue(property, value.toDouble());
        else
            bench.vEditInt(id.toLatin1().constData(), value.toInt());
        QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 10000));
        QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("was not written")));
        for (const QString& write : bench.writes())
            QVERIFY2(write.split(' ').value(2) != index, qPrintable(write));
        // The tree shows what the sensor holds (read back).
        if (shown.type() == QVariant::Double)
            QCOMPARE(bench.window->data()->poDoubleManager->value(property), shown.toDouble());
        else
            QCOMPARE(bench.nInt(id.toLatin1().constData()), shown.toInt());
        // 0 goes out as the three zero bytes.
        if (id == QLatin1String("StatisticsReset")) {
            bench.prompts.requests.clear();
            bench.vSetQuietly("StatisticsReset", 5);
            bench.vEditInt("StatisticsReset", 0);
            QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("08 24 49 00 00 00 00 00")); }, 10000));
            QTest::qWait(100);
            QVERIFY(bench.prompts.requests.isEmpty());
        }
    }

    // A text has no number to write, nor has a button other than a teach button: nothing goes
    // out and nothing is refused (no "0" in their place).
    void textsAndCommandButtonsCarryNoNumber_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << "SerialNumberReadOnly" << QVariant(QStringLiteral("12345"));
        QTest::newRow("tag") << "AppSpecificTag" << QVariant(QStringLiteral("Line 4"));
        QTest::newRow("command button") << "SensorRestart" << QVariant(QString());
    }
    void textsAndCommandButtonsCarryNoNumber()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, value);
        PromptScript prompts;
        CountingWindow window(jostaSensor());
        QtProperty* property = window.poFindSubProperty(window.data()->poRootProperty, id.toStdString());
        QVERIFY(property);
        qint64 number = -1;
        QString error;
        QVERIFY(!window.bDeviceNumber(property, value, &number, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(number, qint64(-1));
    }

    // A write counts only when the sensor confirmed it: a refusal is told and read back.
    void refusedWriteIsReadBack()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("writeerror 240 0 23")}));
        QVERIFY(bench.bConnectForWrites());
        bench.vEditInt("RGBColorBlue5", 7);
        QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 10000));
        QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("80 23"))
                || bench.prompts.requests.first().text.contains(QLatin1String("refused")));
        QCOMPARE(bench.nInt("RGBColorBlue5"), 1023);
        QCOMPARE(bench.nInt("RGBColorRed5"), 16);
    }

    // A read without three values keeps the triple as it was (no 0 0 0), and so does a device error.
    void incompleteTripleKeepsTheValues_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("four value bytes") << "set 240 0 0000FFFF";
        QTest::newRow("index not available") << "readerror 240 0 11";
    }
    void incompleteTripleKeepsTheValues()
    {
        QFETCH(QString, command);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand(command.toLatin1()));
        bench.window->enableTreeDataHandling(false);
        QVERIFY(!bench.window->bReadParameter(QStringLiteral("RGBColorGreen5"), false));
        bench.window->enableTreeDataHandling(true);
        QCOMPARE(bench.nInt("RGBColorRed5"), 16);
        QCOMPARE(bench.nInt("RGBColorGreen5"), 511);
        QCOMPARE(bench.nInt("RGBColorBlue5"), 1023);
    }

    // "PC -> Sensor" writes every parameter once (one frame per triple) and leaves the live data off.
    void pcToSensorWritesAllAndLeavesLiveDataOff()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vSetQuietly("RGBColorRed5", 1);
        bench.vSetQuietly("RGBColorGreen5", 2);
        bench.vSetQuietly("RGBColorBlue5", 3);
        bench.prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("pcToSensor"));
        bench.prompts.answerButton(QMessageBox::Ok);
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(!bench.prompts.requests.isEmpty());
        QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("overwritten")));
        const QStringList writes = bench.writes();
        QCOMPARE(writes.count(QStringLiteral("0B 24 F0 00 00 00 01 00 02 00 03")), 1);
        QCOMPARE(writes.filter(QRegularExpression(QStringLiteral("^0B 24 F0 "))).size(), 1);
        QCOMPARE(writes.filter(QRegularExpression(QStringLiteral("^0D 24 45 "))).size(), 1);
        QVERIFY(writes.contains(QStringLiteral("07 24 46 00 00 00 00")));
        // Live data stays off, the sensor operations are there.
        QTest::qWait(300);
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
        QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
        const int frames = bench.nFramesReceived();
        QTest::qWait(300);
        QCOMPARE(bench.nFramesReceived(), frames);
        // Switched on by the user, it runs.
        bench.window->form()->actionEnable_live_data->trigger();
        QVERIFY(bench.bRunUntil([&]() { return bench.nFramesReceived() > frames + 2; }, 5000));
    }

    void cancelledDirectionReturnsToRunningPortAndOfflineClearsIdentity()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QComboBox* ports = bench.window->data()->poPortCombo;
        QCOMPARE(ports->currentIndex(), 2);
        bench.prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("cancel"));
        ports->setCurrentIndex(3);
        bench.window->actionConnectSensor(3);
        QCOMPARE(ports->currentIndex(), 2);
        QVERIFY(bench.window->isOnline());
        // "Offline": the identification of the sensor that was there is no longer shown.
        QCOMPARE(bench.window->data()->poStringManager->value(bench.property("SerialNumberReadOnly")),
                 QStringLiteral("24110077"));
        ports->setCurrentIndex(0);
        bench.window->actionConnectSensor(0);
        QVERIFY(!bench.window->isOnline());
        for (const char* id : {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                               "HardwareRevisionReadOnly", "VendorNameReadOnly", "ProductNameReadOnly"})
            QCOMPARE(bench.window->data()->poStringManager->value(bench.property(id)), QStringLiteral("-"));
    }

    // The automatic connect to a port the selector does not hold stays offline and sends nothing.
    void autoConnectToUnknownPortStaysOffline()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        const int frames = bench.nFramesReceived();
        bench.window->vAutoConnect(QStringLiteral("/dev/kalvio-unknown"));
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QTest::qWait(100);
        QCOMPARE(bench.nFramesReceived(), frames);
        // A port it holds connects and reads.
        bench.window->vAutoConnect(bench.process.oFirstLine());
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.nInt("RGBColorBlue5"), 1023);
    }

    // After any number of language changes one change of the channel selector reports once, and
    // the selector keeps its items and choice.
    void languageChangesKeepOneSelectorReport()
    {
        PromptScript prompts;
        CountingWindow window(jostaSensor());
        QComboBox* selector = window.poDockSelector()->poCombo();
        selector->setCurrentIndex(2);
        QCOMPARE(window.m_nChosen, 1);
        for (const char* language : {"de", "en"}) {
            Morlix::Globals::setLanguage(language);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&window, &change);
        }
        QCOMPARE(window.m_nChosen, 1);
        QCOMPARE(selector->count(), 8);
        QCOMPARE(selector->currentIndex(), 2);
        selector->setCurrentIndex(4);
        QCOMPARE(window.m_nChosen, 2);
        QCOMPARE(window.nChannel(), 5);
        QCOMPARE(window.data()->poPortCombo->itemText(0), QStringLiteral("Offline"));
    }

    // "SensorRestart" asks as the factory-defaults action does; OK restores the sensor's values.
    void sensorRestartAsksFirst()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QtProperty* restart = bench.property("SensorRestart");
        QVERIFY(restart);
        bench.prompts.answerButton(QMessageBox::Cancel);
        emit bench.window->data()->poButtonManager->buttonClicked(restart);
        QCOMPARE(bench.prompts.requests.size(), 1);
        QCOMPARE(bench.prompts.requests.first().text,
                 QStringLiteral("All settings will be restored to factory defaults, continue ?"));
        QVERIFY(!bench.writes().contains(QStringLiteral("06 24 02 00 00 82")));

        bench.vEditInt("SwitchingDelay", 300);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("07 24 46 00 00 01 2C")); }, 10000));
        bench.prompts.answerButton(QMessageBox::Ok);
        emit bench.window->data()->poButtonManager->buttonClicked(restart);
        QCOMPARE(bench.prompts.requests.size(), 2);
        QCOMPARE(bench.prompts.requests.at(1).text, bench.prompts.requests.at(0).text);
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESET")));
        QVERIFY(bench.bRunUntil([&]() { return bench.nInt("SwitchingDelay") == 10; }, 10000));
        QVERIFY(bench.window->isOnline());
    }

    // Going, the window leaves its geometry in the family's INI file; where that cannot be
    // written it goes without a word.
    void windowStateOnDestruction()
    {
        // In the user's configuration folder, never the program folder.
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
            + QStringLiteral("/IoLinkJostafamily.ini");
        QFile::remove(path);
        {
            PromptScript prompts;
            SensorWindow window(jostaSensor());
        }
        {
            QSettings settings(path, QSettings::IniFormat);
            QVERIFY(!settings.value(QStringLiteral("SensorWindow/geometry")).toByteArray().isEmpty());
            QVERIFY(settings.contains(QStringLiteral("SensorWindow/state")));
        }
        // A file that cannot be written (here a folder in its place).
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type >= QtWarningMsg)
                warnings << text;
        });
        {
            PromptScript prompts;
            {
                SensorWindow window(jostaSensor());
            }
            QVERIFY(prompts.requests.isEmpty());
        }
        qInstallMessageHandler(previous);
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir().rmdir(path));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
    // The channel tool bar offers the eight channels in place of the outputs, in every language.
    void toolBarShowsTheEightChannels()
    {
        German german;
        QVERIFY(german.bInstall());
        PromptScript prompts;
        CountingWindow window(jostaSensor());
        QComboBox* channels = window.poChannelCombo();
        QVERIFY(channels);
        QVERIFY(!window.form()->outuptsComboToolBar->isHidden());
        QVERIFY(window.form()->outuptsComboToolBar->widgetForAction(window.form()->outuptsComboToolBar->actions().last())
                == channels);
        for (QAction* action : window.form()->fileToolBar->actions()) {
            if (window.form()->fileToolBar->widgetForAction(action) == window.outputCombo())
                QVERIFY(!action->isVisible());
        }
        QCOMPARE(window.poColourCharts()->secondChart()->poPlot(0)->axisScaleDiv(QwtPlot::yLeft).upperBound(), 362.0);
        QCOMPARE(window.poColourCharts()->rgbChart()->poPlot(0)->axisScaleDiv(QwtPlot::yLeft).upperBound(), 1025.0);
        QCOMPARE(channels->count(), 8);
        QCOMPARE(channels->itemText(0), QStringLiteral("SCC 1"));
        QCOMPARE(channels->itemText(7), QStringLiteral("SCC 8"));
        channels->setCurrentIndex(5);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(channels->count(), 8);
        QCOMPARE(channels->currentIndex(), 5);
        // The colour tool's dock sits on the file tool bar, in the new language.
        QVERIFY(window.form()->fileToolBar->actions().contains(window.poColourTool()->toggleViewAction()));
        QCOMPARE(window.poColourTool()->windowTitle(), QStringLiteral("Farbwerkzeug"));
    }

    // A language change puts the dock's state texts back as after construction, whatever the
    // rows showed, and captions the value rows after the colour space; the chart titles and the
    // rows' "Off" have their German texts.
    void languageChangeResetsRowTexts()
    {
        German german;
        QVERIFY(german.bInstall());
        PromptScript prompts;
        CountingWindow window(jostaSensor());
        QCOMPARE(window.nProcessDataItemCount(), 18);
        for (int row = 4; row <= 16; ++row)
            window.poProcessDataItem(row)->setText(3, QStringLiteral("x"));
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QStringList texts;
        for (int row = 4; row <= 16; ++row)
            texts << window.poProcessDataItem(row)->text(3);
        QCOMPARE(texts, (QStringList{"Aus", "OK", "Aus", "Aus", "Aus", "Aus", "Aus", "Aus", "Aus", "Aus", "Ein", "Aus", "Aus"}));
        QCOMPARE(window.poProcessDataItem(0)->text(0), QStringLiteral("Rot"));
        QCOMPARE(window.poProcessDataItem(2)->text(0), QStringLiteral("Blau"));
        const char* const titles[][2] = {{"Hue ", "Farbton "}, {"Saturation ", "S\xC3\xA4ttigung "},
                                         {"Lightness ", "Helligkeit "}};
        for (const auto& title : titles)
            QCOMPARE(QCoreApplication::translate("CorvelSensorPlugin::Core::ChartSensorWindow", title[0]),
                     QString::fromUtf8(title[1]));
        // The selector of row 17 is the row's widget, without a check box of its own.
        QTreeWidgetItem* channelRow = window.poProcessDataItem(17);
        QCOMPARE(window.poProcessDataItem(17)->treeWidget()->itemWidget(channelRow, 2),
                 static_cast<QWidget*>(window.poDockSelector()->poCombo()));
        QVERIFY(!channelRow->data(2, Qt::CheckStateRole).isValid());
    }

    // Offline, the colour space shows its captions, chart page and channel groups at once, and
    // channel 1; nothing is sent.
    void offlineColourSpaceShowsItsChannels()
    {
        PromptScript prompts;
        CountingWindow window(jostaSensor());
        QtProperty* mode = window.poFindSubProperty(window.data()->poRootProperty, "SensorOperatingMode");
        QVERIFY(bPropertyShown(&window, "RGBSCC8"));
        QVERIFY(!bPropertyShown(&window, "HSLSCC1"));
        window.poChannelCombo()->setCurrentIndex(3);
        window.data()->poEnumManager->setValue(mode, 1);
        QCOMPARE(window.poProcessDataItem(0)->text(0), QStringLiteral("Hue "));
        QCOMPARE(window.poProcessDataItem(2)->text(0), QStringLiteral("Lightness "));
        QCOMPARE(window.poColourCharts()->currentIndex(), int(ColourChartTabs::SecondPage));
        QCOMPARE(window.poChannelCombo()->currentIndex(), 0);
        QVERIFY(bPropertyShown(&window, "HSLSCC1"));
        QVERIFY(bPropertyShown(&window, "HSLSCC8"));
        QVERIFY(!bPropertyShown(&window, "RGBSCC1"));
        window.data()->poEnumManager->setValue(mode, 0);
        QCOMPARE(window.poColourCharts()->currentIndex(), int(ColourChartTabs::RgbPage));
        QCOMPARE(window.poProcessDataItem(0)->text(0), QStringLiteral("Red"));
        QVERIFY(bPropertyShown(&window, "RGBSCC1"));
        QVERIFY(!bPropertyShown(&window, "HSLSCC1"));
    }

    // Offline edits of the pin functions, the light intensity, the test mode and the simulation
    // switches show and hide their entries at once.
    void offlineEditsShowTheirEntries_data()
    {
        QTest::addColumn<QStringList>("edits");  // id=item
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("as built") << QStringList{} << QStringList{"Output2Settings", "Output3Settings", "InputMode3"}
                                  << QStringList{"SCCTest", "TestA1", "SimulationPowerFault",
                                                 "MasterEmittingPowerNewCustm", "SimulationMeasurementValueR"};
        QTest::newRow("pin 2 a teach input") << QStringList{"PinFunctionA2=3"} << QStringList{"Output1Settings"}
                                             << QStringList{"Output2Settings"};
        QTest::newRow("pin 4 and back") << QStringList{"PinFunctionA3=1", "PinFunctionA3=0"}
                                        << QStringList{"Output3Settings", "InputMode3"} << QStringList{};
        QTest::newRow("pin 4 item 1") << QStringList{"PinFunctionA3=1"} << QStringList{}
                                      << QStringList{"Output3Settings", "InputMode3"};
        QTest::newRow("custom light") << QStringList{"SelectedLightIntensity=3"}
                                      << QStringList{"MasterEmittingPowerNewCustm"} << QStringList{};
        QTest::newRow("green simulated") << QStringList{"TestMode=1", "SimulationDistanceValueGREEN=1"}
                                         << QStringList{"SCCTest", "TestA1", "SimulationPowerFault",
                                                        "SimulationMeasurementValueG"}
                                         << QStringList{"SimulationMeasurementValueR", "SimulationMeasurementValueB"};
    }
    void offlineEditsShowTheirEntries()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        PromptScript prompts;
        CountingWindow window(jostaSensor());
        for (const QString& edit : edits) {
            const QStringList parts = edit.split(QLatin1Char('='));
            QtProperty* property = window.poFindSubProperty(window.data()->poRootProperty, parts.first().toStdString());
            QVERIFY2(property, qPrintable(parts.first()));
            window.data()->poEnumManager->setValue(property, parts.last().toInt());
        }
        for (const QString& id : shown)
            QVERIFY2(bPropertyShown(&window, id.toLatin1().constData()), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!bPropertyShown(&window, id.toLatin1().constData()), qPrintable(id));
    }

    // The chosen channel's colour and window sizes place the lines of the colour space's chart,
    // within the colour's range; a line at 0 stays there.
    void linesFollowTheChosenChannel()
    {
        PromptScript prompts;
        CountingWindow window(jostaSensor());
        const auto set = [&window](const char* id, int value) {
            window.vSetPropertyValueQuietly(window.poFindSubProperty(window.data()->poRootProperty, id), value);
        };
        set("RGBColorRed2", 1000);
        set("RGBWindowSizeHighRed2", 100);
        set("RGBWindowSizeLowRed2", 30);
        set("RGBColorBlue2", 40);
        set("RGBWindowSizeLowBlue2", 60);
        window.poChannelCombo()->setCurrentIndex(1);
        const auto rgb = [&window](int line) { return window.poColourCharts()->rgbLines()->poColorMark(line)->value(); };
        QCOMPARE(rgb(0), 1000.0);
        QCOMPARE(rgb(4), 1023.0);
        QCOMPARE(rgb(5), 970.0);
        QCOMPARE(rgb(2), 40.0);
        QCOMPARE(rgb(9), 0.0);
        set("SensorOperatingMode", 1);
        set("HSLColorHue3", 300);
        set("HSLWindowSizeHighHue3", 100);
        set("HSLColorLight3", 0);
        set("HSLWindowSizeHighLight3", 20);
        window.vShowChannel(3);
        QCOMPARE(window.poColourCharts()->secondLines(0)->getUpperMark(), 360.0);
        QCOMPARE(window.poColourCharts()->secondLines(0)->getMiddleMark(), 300.0);
        QCOMPARE(window.poColourCharts()->secondLines(2)->getMiddleMark(), 0.0);
        QCOMPARE(window.poColourCharts()->secondLines(2)->getUpperMark(), 20.0);
        QVERIFY(bPropertyShown(&window, "HSLSCC3"));
    }

    // A window-size edit of another channel shows that channel before its triple is written.
    void windowSizeEditShowsItsChannel()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.window->poChannelCombo()->setCurrentIndex(1);
        bench.vEditInt("RGBWindowSizeLowBlue4", 7);
        QVERIFY2(bench.bRunUntil([&]() { return !bench.writes().filter(QRegularExpression(QStringLiteral("^0B 24 E8 00 00 "))).isEmpty(); }, 10000),
                 qPrintable(bench.writes().join('\n')));
        QVERIFY(bench.writes().filter(QRegularExpression(QStringLiteral("^0B 24 E8 00 00 ")))
                    .first().endsWith(QLatin1String("00 07")));
        QCOMPARE(bench.window->poChannelCombo()->currentIndex(), 3);
        QVERIFY(bench.prompts.requests.isEmpty());
    }

    // Writing the test mode puts the simulation switches and the test values back in the tree
    // and shows the test entries; the colour space's write sets the simulation limit.
    void writtenModesApplyTheirRules()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.vSetQuietly("TestA1", 1);
        bench.vSetQuietly("SimulationDistanceValueGREEN", 1);
        bench.vEditItem("TestMode", 1);
        QVERIFY2(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("06 24 4E 00 00 01")); }, 10000),
                 qPrintable(bench.writes().join('\n')));
        QVERIFY(bench.bRunUntil([&]() { return bench.nItem("TestA1") == 2; }, 5000));
        QCOMPARE(bench.nItem("SimulationDistanceValueGREEN"), 0);
        QCOMPARE(bench.nItem("SimulationPowerFault"), 2);
        QVERIFY(bPropertyShown(bench.window.get(), "SCCTest"));
        QtProperty* simulated = bench.property("SimulationMeasurementValueR");
        QCOMPARE(bench.window->data()->poIntManager->maximum(simulated), 1023);
        bench.vEditItem("SensorOperatingMode", 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("06 24 40 00 00 01")); }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->data()->poIntManager->maximum(simulated) == 360; }, 5000));
        QCOMPARE(bench.window->poColourCharts()->currentIndex(), int(ColourChartTabs::SecondPage));
        QVERIFY(bPropertyShown(bench.window.get(), "HSLSCC2"));
        QVERIFY(bench.prompts.requests.isEmpty());
    }

    // Outside write mode an edit stays in the tree: the write action flashes and the live data rests.
    void deferredEditIsKeptAndLiveDataRests()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        bench.window->form()->actionWritePermanent->setChecked(false);
        const int writes = bench.writes().size();
        bench.vEditInt("SwitchingDelay", 300);
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->form()->actionEnable_live_data->isChecked(); }, 5000));
        QCOMPARE(bench.window->oWriteModeIcon(), QStringLiteral(":/icons/icons/schreiben2cerc.svg"));
        QTest::qWait(300);
        QCOMPARE(bench.writes().size(), writes);
        QCOMPARE(bench.nInt("SwitchingDelay"), 300);
    }

    // The device buttons: the system command with the sensor's pacing; a reset reads every
    // parameter again and stays online, back-to-box asks first and only OK sends it (the window
    // then goes offline).
    void deviceButtonsRunTheirCommand_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");  // for the question, 0: none asked
        QTest::addColumn<QString>("frame");  // empty: nothing sent
        QTest::addColumn<bool>("online");
        QTest::newRow("device reset") << "DEVICEBUTTON" << 0 << "06 24 02 00 00 80" << true;
        QTest::newRow("application reset") << "APPBUTTON" << 0 << "06 24 02 00 00 81" << true;
        QTest::newRow("back-to-box") << "BACKTOBOXBUTTON" << int(QMessageBox::Ok) << "06 24 02 00 00 83" << false;
        QTest::newRow("back-to-box cancelled") << "BACKTOBOXBUTTON" << int(QMessageBox::Cancel) << "" << true;
    }
    void deviceButtonsRunTheirCommand()
    {
        QFETCH(QString, button);
        QFETCH(int, answer);
        QFETCH(QString, frame);
        QFETCH(bool, online);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        if (answer != 0)
            bench.prompts.answerButton(QMessageBox::StandardButton(answer));
        const int from = bench.nFramesReceived();
        emit bench.window->data()->poButtonManager->buttonClicked(bench.property(button.toLatin1().constData()));
        if (frame.isEmpty()) {
            QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 5000));
            QTest::qWait(300);
            QVERIFY(bench.writes().filter(QRegularExpression(QStringLiteral("^06 24 02 "))).isEmpty());
        } else {
            QVERIFY2(bench.bRunUntil([&]() { return bench.writes().contains(frame); }, 15000),
                     qPrintable(bench.writes().join('\n')));
        }
        if (online) {
            // A reset reads the channels again.
            if (answer == 0)
                QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("05 26 C8 00 00")); }, 20000));
            QVERIFY(bench.window->isOnline());
        } else {
            QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
        }
        QCOMPARE(bench.prompts.requests.size(), answer != 0 ? 1 : 0);
    }

    // Read-all reads each of the 48 colour triples once, and nothing of the buttons.
    void readAllReadsEachTripleOnce()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        const QStringList frames = bench.framesReceived();
        int triples = 0;
        for (int channel = 1; channel <= 8; ++channel) {
            for (int triple = 0; triple < 6; ++triple) {
                const int index = 190 + 10 * channel + triple;
                const QString read = QStringLiteral("05 26 %1 %2 00")
                                         .arg(index & 0xFF, 2, 16, QLatin1Char('0'))
                                         .arg(index >> 8, 2, 16, QLatin1Char('0'))
                                         .toUpper();
                QVERIFY2(frames.count(read) == 1,
                         qPrintable(read + QLatin1String(": ") + frames.filter(QStringLiteral("05 26")).join(QLatin1Char(','))));
                ++triples;
            }
        }
        QCOMPARE(triples, 48);
        QCOMPARE(frames.count(QStringLiteral("05 26 50 00 00")), 0);
        QCOMPARE(frames.count(QStringLiteral("05 26 02 00 00")), 0);
        // The memory bank's name is read as a tag.
        QCOMPARE(frames.count(QStringLiteral("05 26 01 04 00")), 1);
    }

    // Write-all writes a triple once through its first entry, nothing of the buttons, and each
    // other parameter once.
    void writeAllSkipsWhatItsLeadWrites_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("count");
        QTest::newRow("green of channel 2") << "0B 24 D2 00 00 00 C8 00 2A 01 2C" << 1;
        QTest::newRow("HSL upper windows of channel 2") << "0B 24 D6 00 00 " << 1;
        QTest::newRow("simulation") << "0B 24 44 00 00 " << 1;
        QTest::newRow("test outputs") << "0D 24 45 00 00 " << 1;
        QTest::newRow("teach buttons") << "06 24 50 " << 0;
        QTest::newRow("device buttons") << "06 24 02 " << 0;
        QTest::newRow("test mode") << "06 24 4E 00 00 " << 1;
    }
    void writeAllSkipsWhatItsLeadWrites()
    {
        QFETCH(QString, prefix);
        QFETCH(int, count);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.window->form()->actionWritePermanent->setChecked(false);
        bench.vEditInt("RGBColorGreen2", 42);
        QTest::qWait(600);
        const int from = bench.writes().size();
        bench.window->form()->actionWritePermanent->trigger();
        QVERIFY(bench.window->form()->actionWritePermanent->isChecked());
        // Until the writes stop coming.
        int seen = -1;
        QElapsedTimer still;
        still.start();
        QVERIFY(bench.bRunUntil([&]() {
            const int now = bench.writes().size();
            if (now != seen) {
                seen = now;
                still.restart();
            }
            return now > from + 40 && still.elapsed() > 1000;
        }, 60000));
        const QStringList writes = bench.writes().mid(from);
        QCOMPARE(writes.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix))).size(), count);
    }

    // The export takes the chart of the colour space: red, green and blue of the RGB chart, or
    // hue, saturation and lightness of the HSL plots, in whole numbers.
    void exportFollowsTheColourSpace_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("RGB") << 0 << QStringList{"Red", "Green", "Blue"};
        QTest::newRow("HSL") << 1 << QStringList{"Hue", "Saturation", "Lightness"};
    }
    void exportFollowsTheColourSpace()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, headings);
        PromptScript prompts;
        CountingWindow window(jostaSensor());
        window.data()->poEnumManager->setValue(
            window.poFindSubProperty(window.data()->poRootProperty, "SensorOperatingMode"), mode);
        QStringList shown;
        for (const auto& column : window.oExportColumns()) {
            shown << column.heading;
            const Utils::ValueOverTime* expected = mode == 0 ? window.poColourCharts()->poRgbCurve(column.plot)
                                                             : window.poColourCharts()->poSecondSeries(column.plot);
            QVERIFY(expected);
            QCOMPARE(window.poExportSamples(column), expected);
        }
        QCOMPARE(shown, headings);
        QCOMPARE(window.nExportPrecision(), 0);
    }

    // Tags and the sensor's own texts wait longer before their fetch.
    void fetchPauseOfTextsAndTags_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("pause");
        QTest::newRow("tag") << "LocationTag" << 165;
        QTest::newRow("read-only text") << "SerialNumberReadOnly" << 165;
        QTest::newRow("colour") << "RGBColorRed5" << 45;
    }
    void fetchPauseOfTextsAndTags()
    {
        QFETCH(QString, id);
        QFETCH(int, pause);
        PromptScript prompts;
        CountingWindow window(jostaSensor());
        QCOMPARE(window.nFetchPauseMs(id), pause);
    }

    // Live data: the colour words in rows 0 to 2, the colour space and the status bits; the RGB
    // words feed the RGB curves, a sample with status bit 10 the HSL plots; the colour tool shows it.
    void liveDataShowsTheColour()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        CountingWindow* window = bench.window.get();
        QVERIFY(bench.bRunUntil([&]() { return window->poProcessDataItem(2)->text(2) == QLatin1String("  1023"); }, 10000));
        QCOMPARE(window->poProcessDataItem(0)->text(2), QStringLiteral("  16"));
        QCOMPARE(window->poProcessDataItem(1)->text(2), QStringLiteral("  511"));
        QCOMPARE(window->poProcessDataItem(3)->text(3), QStringLiteral("  RGB"));
        QVERIFY(bench.bRunUntil([&]() { return window->poColourCharts()->poRgbCurve(0)->size() > 0; }, 10000));
        QCOMPARE(window->poColourCharts()->poSecondSeries(0)->size(), 0);
        QCOMPARE(window->poColourTool()->oShownColour().rgba(), QColor(4, 127, 255).rgba());

        // HSL, with status bits 9 and 0 and 7 set.
        QVERIFY(bench.bCommand("pollanswer 08 00 78 03 FF 02 00 06 81"));
        QVERIFY(bench.bRunUntil([&]() { return window->poProcessDataItem(3)->text(3) == QLatin1String("HSL"); }, 10000));
        QCOMPARE(window->poProcessDataItem(0)->text(2), QStringLiteral("  120"));
        QCOMPARE(window->poProcessDataItem(4)->text(3), QStringLiteral("On"));
        QCOMPARE(window->poProcessDataItem(5)->text(3), QStringLiteral("Off"));
        QStringList channels;
        for (int row = 6; row <= 13; ++row)
            channels << window->poProcessDataItem(row)->text(3);
        QCOMPARE(channels, (QStringList{"On", "Off", "Off", "Off", "Off", "Off", "Off", "On"}));
        QVERIFY(bench.bRunUntil([&]() { return window->poColourTool()->oShownColour().rgba() == QColor::fromHsl(120, 255, 128).rgba(); }, 10000));
        // The HSL words feed the HSL plots; the RGB chart takes the swatch's colour.
        const Utils::ValueOverTime* hue = window->poColourCharts()->poSecondSeries(0);
        QVERIFY(hue->size() > 0);
        QCOMPARE(hue->pyData()[hue->size() - 1], 120.0);
        QCOMPARE(window->poColourCharts()->poSecondSeries(2)->pyData()[hue->size() - 1], 512.0);
        const Utils::ValueOverTime* red = window->poColourCharts()->poRgbCurve(0);
        QCOMPARE(red->pyData()[red->size() - 1], double(QColor::fromHsl(120, 255, 128).red() * 4));
        // The captions follow the sensor's colour space, not the answers'.
        QCOMPARE(window->poProcessDataItem(0)->text(0), QStringLiteral("Red"));
        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            window->poColourCharts()->vShowPage(ColourChartTabs::SecondPage);
            window->resize(1400, 900);
            window->show();
            QTest::qWait(800);
            QVERIFY(window->grab().save(shots + QStringLiteral("/josta-hsl.png")));
        }
    }

    // Counted from the read of every parameter, the 25th answer is not shown, nor every 28th after it.
    void oneAnswerInTwentyEightIsLeftOut()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswersTaken() >= 24; }, 20000));
        QCOMPARE(bench.window->nSamplesShown(), bench.window->nAnswersTaken());
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswersTaken() >= 30; }, 20000));
        QCOMPARE(bench.window->nSamplesShown(), bench.window->nAnswersTaken() - 1);
    }

    // The Master-to-Device byte: the channel in bits 5 to 3, the teach row bit 2, row 15 bit 1,
    // row 14 (ticked at start) bit 0 inverted.
    void outputByteCarriesTheChannel_data()
    {
        QTest::addColumn<int>("channel");  // selector index, -1: untouched
        QTest::addColumn<QList<int>>("clicked");
        QTest::addColumn<QString>("frame");
        QTest::newRow("SCC3 alone") << 2 << QList<int>{} << "03 23 10";
        QTest::newRow("row 14 unticked") << -1 << QList<int>{14} << "03 23 01";
        QTest::newRow("rows 15 and 16 on SCC8") << 7 << QList<int>{15, 16} << "03 23 3E";
    }
    void outputByteCarriesTheChannel()
    {
        QFETCH(int, channel);
        QFETCH(QList<int>, clicked);
        QFETCH(QString, frame);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        if (channel >= 0)
            bench.window->poDockSelector()->poCombo()->setCurrentIndex(channel);
        for (int row : clicked) {
            QTreeWidgetItem* item = bench.window->poProcessDataItem(row);
            item->setCheckState(2, item->checkState(2) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            emit item->treeWidget()->itemClicked(item, 2);
        }
        QVERIFY2(bench.bRunUntil([&]() { return bench.framesReceived().contains(frame); }, 10000),
                 qPrintable(bench.framesReceived().filter(QRegularExpression(QStringLiteral("^03 23"))).join('\n')));
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
        if (channel >= 0)
            QCOMPARE(bench.window->poChannelCombo()->currentIndex(), channel);
    }

    // A teach button writes its channel; 1.5 s later that channel's colour is read back.
    void teachReadsTheChannelBack()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        const int from = bench.nFramesReceived();
        emit bench.window->data()->poButtonManager->buttonClicked(bench.property("RGBTEACHBUTTON3"));
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("06 24 50 00 00 03")); }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("05 26 DC 00 00")); }, 10000));
        QCOMPARE(bench.window->poChannelCombo()->currentIndex(), 2);
        QVERIFY(bench.prompts.requests.isEmpty());
    }

    // Three consecutive silent polls take the window offline with one warning.
    void silentPollsTakeItOffline()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswersTaken() > 2; }, 10000));
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
        QTest::qWait(200);
        QCOMPARE(bench.prompts.requests.size(), 1);
    }
    // A tag goes out in its 32-byte field, padded with zero bytes; a longer one (in UTF-8) is
    // refused with a message and nothing is sent.
    void tagsFillTheirField_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("address");  // index low, index high, sub-index
        QTest::newRow("function tag") << "FunctionTag" << "19 00 00";
        QTest::newRow("location tag") << "LocationTag" << "1A 00 00";
        QTest::newRow("memory bank name") << "MemBankName" << "01 04 00";
    }
    void tagsFillTheirField()
    {
        QFETCH(QString, id);
        QFETCH(QString, address);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QtProperty* tag = bench.property(id.toLatin1().constData());
        QVERIFY(tag);
        QVERIFY(bench.window->bWriteTag(tag, QStringLiteral("Line 4")));
        const QString frame = QStringLiteral("25 24 ") + address + QStringLiteral(" 4C 69 6E 65 20 34")
                              + QString(QStringLiteral(" 00")).repeated(26);
        QVERIFY2(bench.writes().contains(frame), qPrintable(bench.writes().join('\n')));
        QVERIFY(bench.prompts.requests.isEmpty());
        const int writes = bench.writes().size();
        QVERIFY(!bench.window->bWriteTag(tag, QString(16, QChar(0x00E4)) + QLatin1Char('x')));
        QCOMPARE(bench.prompts.requests.size(), 1);
        QCOMPARE(bench.writes().size(), writes);
    }
    // A settings file keeps a tag's umlaut, the fractions and the colour space; the window that
    // loads it captions its value rows after the file's colour space. A corrupt file changes
    // nothing on a connected sensor.
    void settingsFileRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("umlaut") << QString::fromUtf8("farbe-\xC3\xBC.wts");
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("\xD1\x86\xD0\xB2\xD0\xB5\xD1\x82-\xE8\x89\xB2.wts");
    }
    void settingsFileRoundTrip()
    {
        using CorvelSensorPlugin::Core::ChartSettingsFile;
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        {
            PromptScript prompts;
            CountingWindow source(jostaSensor());
            source.vSetPropertyValueQuietly(source.poFindSubProperty(source.data()->poRootProperty, "LocationTag"),
                                            QString::fromUtf8("Stra\xC3\x9F" "e 4 \xC3\xA4"));
            source.vSetPropertyValueQuietly(source.poFindSubProperty(source.data()->poRootProperty, "ColourTolerance"),
                                            12.34);
            source.vSetPropertyValueQuietly(source.poFindSubProperty(source.data()->poRootProperty, "SensorOperatingMode"),
                                            1);
            for (int k = 0; k < 4; ++k) {
                source.poColourCharts()->vAppendRgb({100.0 + k, 200.0, 300.0}, 1.7e12 + 35 * k);
                source.poColourCharts()->vAppendSecond({120.0, 400.0, 500.0 + k}, 1.7e12 + 35 * k);
            }
            QVERIFY(ChartSettingsFile(&source, source.oSettingsProfile()).bWrite(path));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        QVERIFY(text.contains("chartdataRGB"));
        QVERIFY(text.contains("chartdataHHSL"));
        {
            PromptScript prompts;
            CountingWindow target(jostaSensor());
            QVERIFY(target.bOpenSettings(path));
            QCOMPARE(target.data()->poEditStringManager->value(
                         target.poFindSubProperty(target.data()->poRootProperty, "LocationTag")),
                     QString::fromUtf8("Stra\xC3\x9F" "e 4 \xC3\xA4"));
            QCOMPARE(target.data()->poDoubleManager->value(
                         target.poFindSubProperty(target.data()->poRootProperty, "ColourTolerance")),
                     12.34);
            QCOMPARE(target.data()->poEnumManager->value(
                         target.poFindSubProperty(target.data()->poRootProperty, "SensorOperatingMode")),
                     1);
            QCOMPARE(target.nColorMode(), 1);
            // Both charts' samples come back.
            QCOMPARE(target.poColourCharts()->poRgbCurve(0)->size(), 4);
            QCOMPARE(target.poColourCharts()->poRgbCurve(0)->pyData()[3], 103.0);
            QCOMPARE(target.poColourCharts()->poSecondSeries(2)->size(), 4);
            QCOMPARE(target.poColourCharts()->poSecondSeries(2)->pyData()[3], 503.0);
            QCOMPARE(target.poProcessDataItem(0)->text(0), QStringLiteral("Hue "));
            // The HSL page shows, with the HSL channel groups.
            QCOMPARE(target.poColourCharts()->currentIndex(), int(ColourChartTabs::SecondPage));
            QVERIFY(bPropertyShown(&target, "HSLSCC1"));
            QVERIFY(!bPropertyShown(&target, "RGBSCC1"));
        }
        // Corrupt: cut in the middle; the connected sensor gets no write.
        const QString corrupt = dir.filePath(QStringLiteral("corrupt.wts"));
        QFile cut(corrupt);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(text.left(text.size() / 2));
        cut.close();
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        const int writes = bench.writes().size();
        QVERIFY(!bench.window->bOpenSettings(corrupt));
        QTest::qWait(200);
        QCOMPARE(bench.writes().size(), writes);
        QVERIFY(!bench.prompts.requests.isEmpty());
    }
    // A dragged red line on channel 2 sets its red to the top of the range and writes the whole
    // triple at once; a window size beyond its limit changes nothing and sends nothing.
    void draggedLineWritesTheTriple()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.window->poChannelCombo()->setCurrentIndex(1);
        bench.window->vWriteChartThreshold(0, 0, 1100.4);
        QVERIFY2(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("0B 24 D2 00 00 03 FF 00 CA 01 2C")); }, 10000),
                 qPrintable(bench.writes().join('\n')));
        QCOMPARE(bench.nInt("RGBColorRed2"), 1023);
        QVERIFY(bench.prompts.requests.isEmpty());
        const int writes = bench.writes().size();
        bench.window->vWriteChartThreshold(1, 1, 2000.0);
        QTest::qWait(300);
        QCOMPARE(bench.writes().size(), writes);
    }
};

QTEST_MAIN(tst_josta_window)
#include "tst_josta_window.moc"
