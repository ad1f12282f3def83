// The Adrel1 window offscreen: its tree, docks and three-curve chart from the catalogue, and
// connected to the simulated sensor on a pseudo-terminal: identification, the emitting-power
// entries chosen by the firmware, process data and signal jumps, teach, the Info page, the
// writes and the settings files.
#include "SensorWindow.h"
#include "IoLinkWindowBench.h"
#include "ScreenClick.h"
#include "SensorToPcWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/variants/GenericChartMultiBase.h"
#include "utils/platform/Prompt.h"
#include "utils/platform/WebAddress.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QPrinter>
#include <qwt_plot.h>
#include <qwt_text.h>
#include <QtTest>

using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindow;

namespace {

Morlix::SensorBasic adrel1Sensor()
{
    return IoLinkBench::oSensor(QStringLiteral("Adrel1 OLA31"));
}

// The window with the direction dialog answered "Sensor -> PC".
class DeviceWindow : public SensorToPcWindow<SensorWindow>
{
public:
    using SensorToPcWindow::SensorToPcWindow;
    using SensorWindow::vWriteChartThreshold;
    using SensorWindow::poPrintedPlot;
};

struct Bench : IoLinkWindowBench<DeviceWindow>
{
    Bench()
        : IoLinkWindowBench(QStringLiteral("adrel1-ultrasonic.json"), QStringLiteral("Adrel1 OLA31"))
    {
    }
    bool bStart(const QString& model = QString()) { return bStartModel(model); }
    void vClick(const char* id) { window->data()->poButtonManager->emitClicked(property(id)); }
    int item(const char* id) const { return PropertyAccess(window.get()).nValue(QLatin1String(id), -1); }
};

QtProperty* find(SensorWindow* window, const char* id)
{
    return window->poFindSubProperty(window->data()->poRootProperty, id);
}

// Receives the addresses the window hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

class TestAdrel1Window : public QObject
{
    Q_OBJECT

private:
    QStringList m_oPrompts;
    QStringList m_oTitles;  // the prompts' titles
    QStringList m_oFiles;  // the answer of the next file dialog
    QMessageBox::StandardButton m_eAnswer = QMessageBox::Ok;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            m_oPrompts << request.text;
            m_oTitles << request.title;
            Utils::Prompt::Answer answer;
            answer.button = m_eAnswer;
            answer.files = m_oFiles;
            return answer;
        });
    }
    void init()
    {
        m_oPrompts.clear();
        m_oTitles.clear();
        m_oFiles.clear();
        m_eAnswer = QMessageBox::Ok;
    }

    void opensOfflineFromTheCatalogue()
    {
        SensorWindow window(adrel1Sensor());
        QStringList shown;
        for (QtProperty* category : window.data()->poRootProperty->subProperties())
            shown << category->propertyId();
        QCOMPARE(shown, (QStringList{"Identification", "SensorSettings", "PinFunctions", "Output1Settings",
                                     "Output2Settings", "Diagnostics", "DeviceCommands"}));
        for (const char* id : {"EmittingPower", "EmittingPowerNewCustm", "AnalogMode", "SSC1CycleOffset",
                               "SSC1MaximumRecordedSignalJumpReadOnly", "SimulationDistanceValue"})
            QVERIFY2(!bPropertyShown(&window, id), id);
        // Threshold mode (5) at start: the switching point and its teach.
        for (const char* id : {"EmittingPowerNew", "SwitchingThresholdA1", "TEACHBUTTON1", "HysteresisA2"})
            QVERIFY2(bPropertyShown(&window, id), id);
        QVERIFY(!bPropertyShown(&window, "LowerThresholdA1"));
        // The read-only status entries are greyed.
        QVERIFY(!find(&window, "SCC1TeachStatusReadOnly")->isEnabled());
        // Rows: signal, SSC1, SSC2, four status bits, the emitter output ticked.
        QCOMPARE(window.nProcessDataItemCount(), 8);
        QCOMPARE(window.poProcessDataItem(7)->checkState(2), Qt::Checked);
        QCOMPARE(window.poProcessDataItem(7)->text(3), QStringLiteral("On"));
        QCOMPARE(window.poProcessDataItem(3)->text(3), QStringLiteral("Off"));
        // One plot with the signal and the two signal-jump curves; the Info action; no print.
        QVERIFY(!window.chart());
        Utils::Charts::GenericChartMultiBase* chart = window.curves()->chart();
        QCOMPARE(chart->count(), 1);
        QVERIFY(chart->nCurveCount() >= 3);
        QCOMPARE(chart->plotTitle(0), QStringLiteral("Diagram"));
        QCOMPARE(window.infoAction()->text(), QStringLiteral("infoSensor"));
        QCOMPARE(window.infoAction()->toolTip(), QStringLiteral("Info"));
        QVERIFY(!window.infoAction()->icon().pixmap(16).isNull());
        QVERIFY(!window.form()->actionPrint_chart_view->isVisible());
        QVERIFY(window.bNewEmittingPower());
        // No observation dock, also not in or after presentation mode.
        window.show();
        for (bool presentation : {true, false}) {
            window.vSetPresentationMode(presentation);
            QVERIFY(!window.findChild<QDockWidget*>(QStringLiteral("observation"))->isVisible());
        }
    }

    // Firmware 01.00.09: the newer emitting power; the process data in the rows and the chart.
    void connectsAndShowsProcessData()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oIdentityAnswer(), QStringLiteral("OLA31H500"));
        QVERIFY(bench.window->bNewEmittingPower());
        QVERIFY(bPropertyShown(bench.window.get(), "EmittingPowerNew"));
        QVERIFY(bPropertyShown(bench.window.get(), "DisplayOrientation"));
        QVERIFY(!bPropertyShown(bench.window.get(), "EmittingPower"));
        QVERIFY(!bench.window->bAnalogOutput());
        QVERIFY(bench.framesReceived().contains(QStringLiteral("05 26 17 00 00")));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("300"); }, 10000));
        QCOMPARE(bench.row(1, 2), QStringLiteral("10"));
        QCOMPARE(bench.row(2, 2), QStringLiteral("65535"));
        // Status 0F: both warnings and both outputs on.
        for (int row = 3; row <= 6; ++row)
            QCOMPARE(bench.row(row, 3), QStringLiteral("On"));
        const Utils::ValueOverTime* ssc2 = bench.window->curves()->poCurve(2);
        QVERIFY(ssc2 && ssc2->size() > 0);
        QCOMPARE(ssc2->oLast().y(), 65535.0);
        QCOMPARE(bench.window->curves()->poCurve(0)->oLast().y(), 300.0);
        // Neither output in signal-jump mode: the cycle sends polls only.
        const int live = bench.nFramesReceived();
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(live).size() > 30; }, 20000));
        const QStringList frames = bench.framesReceived(live);
        QCOMPARE(QSet<QString>(frames.begin(), frames.end()), QSet<QString>{QStringLiteral("02 22")});
        QVERIFY(m_oPrompts.isEmpty());
    }

    void olderFirmwareShowsTheOlderEmittingPower()
    {
        Bench bench;
        QVERIFY(bench.bStart(QStringLiteral("older")));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(!bench.window->bNewEmittingPower());
        QVERIFY(bPropertyShown(bench.window.get(), "EmittingPower"));
        QVERIFY(!bPropertyShown(bench.window.get(), "EmittingPowerNew"));
        QVERIFY(!bPropertyShown(bench.window.get(), "DisplayOrientation"));
    }

    void analogModelShowsTheAnalogMode()
    {
        Bench bench;
        QVERIFY(bench.bStart(QStringLiteral("analog")));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.window->bAnalogOutput());
        QVERIFY(bPropertyShown(bench.window.get(), "AnalogMode"));
        QVERIFY(!bPropertyShown(bench.window.get(), "PinFunctionA2"));
        QVERIFY(!bPropertyShown(bench.window.get(), "Output2Settings"));
    }

    // The fifth character of the product name must be "1".
    void fifthCharacterMustBeOne()
    {
        Bench bench;
        QVERIFY(bench.bStart(QStringLiteral("other")));
        bench.vConnect();
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(m_oPrompts.size(), 1);
        QVERIFY(m_oPrompts.first().contains(QStringLiteral("does not match")));
    }

    // Output 1 in signal-jump mode: steps 20 and 17 read and fetch index 687 into its entry.
    void signalJumpFillsTheRecordedJump()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        // The read of all parameters brought the jump in; only the cycle brings it back.
        bench.window->vSetPropertyValueQuietly(bench.property("SSC1MaximumRecordedSignalJumpReadOnly"), 0.0);
        bench.vWriteMode();
        bench.vChoose("TeachInMode1", 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.window->bSsc1Active(); }, 10000));
        const int live = bench.nFramesReceived();
        QVERIFY(bench.writes().contains(QStringLiteral("06 24 B0 04 00 01")));
        QVERIFY(bPropertyShown(bench.window.get(), "SSC1MaximumRecordedSignalJumpReadOnly"));
        QVERIFY(bPropertyShown(bench.window.get(), "SSC1JumpTimeOffset"));
        QVERIFY(!bPropertyShown(bench.window.get(), "SSC1CycleOffset"));
        QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("SSC1MaximumRecordedSignalJumpReadOnly") == 4660.0; },
                                20000));
        QVERIFY(bench.bRunUntil([&]() { return Bench::bInOrder(bench.framesReceived(live), {"05 26 AF 02 00", "02 27", "02 22"}); },
                                5000));
        QVERIFY(!bench.framesReceived(live).contains(QStringLiteral("05 26 BF 02 00")));
        QVERIFY(m_oPrompts.isEmpty());
    }

    // A dynamic teach of 2 s (scaled) locks the output's entries and marks, then unlocks them.
    void dynamicTeachLocksThenUnlocks()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.vWriteMode();
        bench.vChoose("TeachInMode1", 4);
        QVERIFY(bench.bRunUntil([&]() { return bPropertyShown(bench.window.get(), "TEACHBUTTON12"); }, 10000));
        const int before = bench.nFramesReceived();
        bench.vClick("TEACHBUTTON12");
        QVERIFY(bench.bRunUntil([&]() { return !bench.property("TeachInMode1")->isEnabled(); }, 10000));
        QVERIFY(bench.writes().contains(QStringLiteral("06 24 BC 04 00 02")));
        QCOMPARE(bench.item("SCC1TeachStatusReadOnly"), 1);
        for (const char* id : {"SSC1DynamicTeachDuration", "SwitchingThresholdA1", "HysteresisA1", "TEACHBUTTON12"})
            QVERIFY2(!bench.property(id)->isEnabled(), id);
        QVERIFY(bench.bRunUntil([&]() { return bench.property("TeachInMode1")->isEnabled(); }, 10000));
        QCOMPARE(bench.item("SCC1TeachStatusReadOnly"), 2);
        QVERIFY(bench.property("SwitchingThresholdA1")->isEnabled());
        QVERIFY(bench.framesReceived(before).size() > 0);
    }

    // Output 2 in signal-jump mode: steps 12 and 9 read and fetch index 703 into its entry.
    void secondOutputsJumpGoesToItsEntry()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.vWriteMode();
        bench.vChoose("TeachInMode2", 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.window->bSsc2Active(); }, 10000));
        QVERIFY(!bench.window->bSsc1Active());
        const int live = bench.nFramesReceived();
        QVERIFY(bench.bRunUntil([&]() { return Bench::bInOrder(bench.framesReceived(live), {"05 26 BF 02 00", "02 27"}); },
                                10000));
        QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("SSC2MaximumRecordedSignalJumpReadOnly") == 42.0; },
                                5000));
        QVERIFY(!bench.framesReceived(live).contains(QStringLiteral("05 26 AF 02 00")));
    }

    // A static teach writes 1, and after the teach time the output's thresholds and teach status
    // are read back.
    void staticTeachReadsTheThresholdsBack()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.vWriteMode();
        const int before = bench.nFramesReceived();
        bench.vClick("TEACHBUTTON1");
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("06 24 BB 04 00 01")); }, 10000));
        QVERIFY(bench.bRunUntil([&]() {
            return Bench::bInOrder(bench.framesReceived(before), {"06 24 BB 04 00 01", "05 26 B1 04 00", "05 26 B3 04 00",
                                                                  "05 26 B2 04 00", "05 26 BE 04 00"});
        }, 10000));
        QCOMPARE(bench.window->outputCombo()->currentIndex(), 0);
    }

    // The second pin function's choices 3 to 5 are the sensor's 4 to 6.
    void pinFunctionTwoConvertsItsChoices()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--set", "1101:0=06"};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.item("PinFunctionA2"), 5);
        QVERIFY(!bPropertyShown(bench.window.get(), "Output2Settings"));
        bench.vWriteMode();
        bench.vChoose("PinFunctionA2", 3);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("06 24 4D 04 00 04")); }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bPropertyShown(bench.window.get(), "InputMode2"); }, 5000));
    }

    // The device buttons: the application reset goes out and everything is read again; back to
    // box asks first and, refused, sends nothing.
    void deviceButtons()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.vWriteMode();
        m_eAnswer = QMessageBox::Cancel;
        bench.vClick("BACKTOBOXBUTTON");
        QCOMPARE(m_oPrompts.size(), 1);
        QVERIFY(!bench.writes().contains(QStringLiteral("06 24 02 00 00 83")));
        QVERIFY(bench.window->isOnline());
        m_eAnswer = QMessageBox::Ok;
        const int before = bench.nFramesReceived();
        bench.vClick("APPBUTTON");
        QVERIFY(bench.writes().contains(QStringLiteral("06 24 02 00 00 81")));
        // The read of all parameters follows.
        QVERIFY(bench.framesReceived(before).contains(QStringLiteral("05 26 B1 04 00")));
        QVERIFY(bench.window->isOnline());
        QCOMPARE(m_oPrompts.size(), 1);
    }

    // Three unanswered polls in a row: offline with one message.
    void silentSensorTakesTheWindowOffline()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
        QVERIFY(bench.bRunUntil([&]() { return !m_oPrompts.isEmpty(); }, 5000));
        QCOMPARE(m_oPrompts, QStringList{"The sensor did not respond, please make sure it is properly connected."});
    }

    // The rows and marks of output 1 by its teach mode (output 1 selected, offline).
    void teachModeRules_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("middle");
        QTest::newRow("window") << 6 << QStringList{"SwitchingThresholdA1", "LowerThresholdA1", "UpperThresholdA1", "TEACHBUTTON1"}
                                << QStringList{"TEACHBUTTON12"} << true;
        QTest::newRow("threshold") << 5 << QStringList{"SwitchingThresholdA1", "HysteresisA1"}
                                   << QStringList{"LowerThresholdA1"} << true;
        QTest::newRow("dynamic teach") << 4 << QStringList{"SSC1DynamicTeachDuration", "TEACHBUTTON12", "TEACHBUTTON13"}
                                       << QStringList{"TEACHBUTTON1"} << true;
        QTest::newRow("readjustment") << 3 << QStringList{"SSC1DynamicReadjustmentTime", "SSC1TeachProcent"}
                                      << QStringList{"SwitchingThresholdA1"} << false;
        QTest::newRow("signal jump") << 1 << QStringList{"SSC1JumpHeightMin", "SSC1JumpTimeOffset", "SCC1TEACHBUTTONSIGNALJUMP"}
                                     << QStringList{"SwitchingThresholdA1", "SSC1CycleOffset"} << false;
    }
    void teachModeRules()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        SensorWindow window(adrel1Sensor());
        window.show();  // the marks count as visible on a shown plot only
        window.data()->poEnumManager->setValue(find(&window, "TeachInMode1"), mode);
        for (const QString& id : shown)
            QVERIFY2(bPropertyShown(&window, id.toLatin1().constData()), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!bPropertyShown(&window, id.toLatin1().constData()), qPrintable(id));
        QTEST(window.poThresholdWidget(0)->isMiddleMarkVisible(), "middle");
        QCOMPARE(window.bSsc1Active(), mode == 1);
    }

    // Window mode: the marks lie at S - L, S and U + S.
    void windowModeMarks()
    {
        SensorWindow window(adrel1Sensor());
        window.show();
        window.vSetPropertyValueQuietly(find(&window, "SwitchingThresholdA1"), 500.0);
        window.vSetPropertyValueQuietly(find(&window, "LowerThresholdA1"), 50.0);
        window.vSetPropertyValueQuietly(find(&window, "UpperThresholdA1"), 80.0);
        window.data()->poEnumManager->setValue(find(&window, "TeachInMode1"), 6);
        Utils::ThresholdWindowWidgetGeneric* marks = window.poThresholdWidget(0);
        QCOMPARE(marks->getLowerMark(), 450.0);
        QCOMPARE(marks->getMiddleMark(), 500.0);
        QCOMPARE(marks->getUpperMark(), 580.0);
        QVERIFY(marks->isLowerMarkVisible());
    }

    // Info opens the fixed https page with the sensor number encoded, before the connection
    // without a number.
    void infoOpensTheEncodedProductPage()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->infoAction()->trigger();
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().toString(QUrl::FullyEncoded),
                 QStringLiteral("https://products.adrel-sensors.example/product/"));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oSensorNumber(), QStringLiteral("6051234 A/B"));
        bench.window->infoAction()->trigger();
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls.last().toString(QUrl::FullyEncoded),
                 QStringLiteral("https://products.adrel-sensors.example/product/6051234%20A%2FB"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // Info clicked where it is on a desktop without a web browser: the user is told so, in the
    // program's language, with the page that holds the sensor's information.
    void infoWithoutABrowserSaysSo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("told");
        QTest::newRow("English") << QString() << QStringLiteral("Sensor information") << QStringLiteral("No web browser");
        QTest::newRow("German") << QStringLiteral("KalvioWindows_de.qm") << QStringLiteral("Sensorinformationen")
                                << QStringLiteral("Kein Webbrowser");
    }
    void infoWithoutABrowserSaysSo()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, told);
        QTranslator german;
        if (!language.isEmpty()) {
            QVERIFY(german.load(QDir(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations")).filePath(language)));
            QCoreApplication::installTranslator(&german);
        }
        const auto english = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        Utils::Platform::WebAddress::setNoBrowser(true);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->chartToolbar->isEnabled(); }, 10000));
        QVERIFY(ScreenClick::bClickAction(bench.window->infoAction()));
        Utils::Platform::WebAddress::setNoBrowser(false);
        QCOMPARE(m_oPrompts.size(), 1);
        QCOMPARE(m_oTitles, QStringList{title});
        QVERIFY2(m_oPrompts.first().contains(told)
                     && m_oPrompts.first().contains(QLatin1String("https://products.adrel-sensors.example/product/6051234%20A%2FB")),
                 qPrintable(m_oPrompts.first()));
    }

    // A size-9 parameter is written with all four bytes of its value.
    void sizeNineWritesCarryTheFullValue()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.vWriteMode();
        bench.window->data()->poIntManager->setValue(bench.property("SSC1JumpTimeOffset"), 70000);
        // Index 1218 (C2 04), sub-index 0, 00 01 11 70.
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("09 24 C2 04 00 00 01 11 70")); },
                                10000));
        QVERIFY(m_oPrompts.isEmpty());
    }

    // The signal simulation switched by the user brings the test and simulation entries into
    // view, also outside test mode; switched on, it simulates the signal measured last (300),
    // which the simulated signal shows; switched off, that stays hidden and as it was.
    void signalSimulationShowsTheTestEntries_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<double>("simulated");
        QTest::newRow("on") << 1 << "07 24 79 05 00 01 2C" << 300.0;
        QTest::newRow("off") << 0 << "07 24 79 05 00 FF FF" << 900.0;
    }
    void signalSimulationShowsTheTestEntries()
    {
        QFETCH(int, choice);
        QFETCH(QString, frame);
        QFETCH(double, simulated);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("300"); }, 10000));
        bench.vWriteMode();
        SensorWindow* window = bench.window.get();
        QCOMPARE(bench.item("TestMode"), 0);
        const QStringList tests{"SimulationTestA1", "SimulationTestA2", "SimulationWarning", "SimulationShortCircuit",
                                "SimulationPowerFault", "SimulationDistanceValue"};
        for (const QString& id : tests)
            QVERIFY2(!bPropertyShown(window, qPrintable(id)), qPrintable(id));
        window->vSetPropertyValueQuietly(bench.property("SimulationMeasurementValue"), 900.0);
        window->vSetPropertyValueQuietly(bench.property("SimulationDistanceValue"), 1 - choice);
        bench.vChoose("SimulationDistanceValue", choice);
        QVERIFY2(bench.bRunUntil([&]() { return bench.writes().contains(frame); }, 10000),
                 qPrintable(bench.writes().join(QLatin1String(" | "))));
        QVERIFY(bench.bRunUntil([&]() { return bPropertyShown(window, "SimulationTestA1"); }, 5000));
        for (const QString& id : tests)
            QVERIFY2(bPropertyShown(window, qPrintable(id)), qPrintable(id));
        QCOMPARE(bPropertyShown(window, "SimulationMeasurementValue"), choice == 1);
        QCOMPARE(bench.doubleValue("SimulationMeasurementValue"), simulated);
        QCOMPARE(bench.item("TestMode"), 0);
        QVERIFY(m_oPrompts.isEmpty());
    }

    // Only parameters with a complete address are read: no read of index 0, none for an id the
    // tree does not address.
    void onlyAddressedParametersAreRead()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        for (const QString& frame : bench.framesReceived())
            QVERIFY2(!frame.startsWith(QLatin1String("05 26 00 00")), qPrintable(frame));
        bench.window->vStopQuery();
        QTest::qWait(300);
        const int before = bench.nFramesReceived();
        QVERIFY(!bench.window->bReadParameter(QStringLiteral("NoSuchParameter"), false));
        QVERIFY(!bench.window->bReadParameter(QStringLiteral("Output1Settings"), false));
        QTest::qWait(100);
        QCOMPARE(bench.nFramesReceived(), before);
    }

    // Older firmware: write-all leaves out the newer entries and writes the cycle offset.
    void writeAllFollowsTheFirmware()
    {
        Bench bench;
        QVERIFY(bench.bStart(QStringLiteral("older")));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.window->writeAllSettings();
        const QStringList writes = bench.writes();
        const auto written = [&writes](const char* address) {
            for (const QString& write : writes) {
                if (write.mid(3).startsWith(QLatin1String(address)))
                    return true;
            }
            return false;
        };
        QVERIFY(written("24 C1 04"));   // SSC1CycleOffset
        QVERIFY(!written("24 C2 04"));  // SSC1JumpTimeOffset
        QVERIFY(!written("24 EA 03"));  // EmittingPowerNewCustm
        QVERIFY(!written("24 EB 03"));  // DisplayOrientation
        QVERIFY(written("24 B1 04"));   // SwitchingThresholdA1
    }

    void draggedMarks_data()
    {
        QTest::addColumn<int>("output");
        QTest::addColumn<uint>("type");
        QTest::addColumn<double>("switching");
        QTest::addColumn<double>("dragged");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("stored");
        QTest::newRow("middle below 50") << 1 << 2u << 500.0 << 20.0 << "SwitchingThresholdA1" << 50.0;
        QTest::newRow("upper beyond 9999") << 1 << 1u << 3000.0 << 12000.0 << "UpperThresholdA1" << 6999.0;
        QTest::newRow("lower below 0") << 1 << 0u << 300.0 << -40.0 << "LowerThresholdA1" << 300.0;
        QTest::newRow("output 2") << 2 << 1u << 700.0 << 900.4 << "UpperThresholdA2" << 200.0;
    }
    void draggedMarks()
    {
        QFETCH(int, output);
        QFETCH(uint, type);
        QFETCH(double, switching);
        QFETCH(double, dragged);
        QFETCH(QString, id);
        DeviceWindow window(adrel1Sensor());
        window.outputCombo()->setCurrentIndex(output - 1);
        window.vSetPropertyValueQuietly(find(&window, QString("SwitchingThresholdA%1").arg(output).toLatin1().constData()), switching);
        window.vWriteChartThreshold(0, type, dragged);
        QTEST(window.data()->poDoubleManager->value(find(&window, id.toLatin1().constData())), "stored");
    }

    // FW and IsAnalog go into the file and come back; the chart's three curves too.
    void settingsFilesCarryFirmwareAndAnalog()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("adrel1.wts"));
        SensorWindow source(adrel1Sensor());
        source.vApplyFirmware(QStringLiteral("FIRMWARE 01.00.08"));
        QVERIFY(!source.bNewEmittingPower());
        source.vSetPropertyValueQuietly(find(&source, "SwitchingThresholdA1"), 1234.0);
        const double t0 = 1700000000000.0;
        source.curves()->vAppend(0, {100.0, 20.0, 30.0}, t0);
        source.curves()->vAppend(0, {110.0, 21.0, 31.0}, t0 + 1000.0);
        m_oFiles = QStringList{path};
        source.vSaveSettings();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("FW=\"0\""));
        QVERIFY(text.contains("IsAnalog=\"0\""));
        file.close();

        SensorWindow target(adrel1Sensor());
        QVERIFY(target.bNewEmittingPower());
        QVERIFY(target.bOpenSettings(path));
        QVERIFY(!target.bNewEmittingPower());
        QVERIFY(bPropertyShown(&target, "EmittingPower"));
        QVERIFY(!bPropertyShown(&target, "EmittingPowerNew"));
        QCOMPARE(target.data()->poDoubleManager->value(find(&target, "SwitchingThresholdA1")), 1234.0);
        const Utils::ValueOverTime* ssc2 = target.curves()->poCurve(2);
        QVERIFY(ssc2);
        QCOMPARE(ssc2->size(), 2);
        QCOMPARE(ssc2->oLast(), QPointF(t0 + 1000.0, 31.0));

        // FW "true" is the newer firmware; IsAnalog "1" the analog output.
        QString edited = QString::fromUtf8(text);
        edited.replace(QStringLiteral("FW=\"0\""), QStringLiteral("FW=\"true\""));
        edited.replace(QStringLiteral("IsAnalog=\"0\""), QStringLiteral("IsAnalog=\"1\""));
        const QString analogPath = folder.filePath(QStringLiteral("analog.wts"));
        QFile analog(analogPath);
        QVERIFY(analog.open(QIODevice::WriteOnly));
        analog.write(edited.toUtf8());
        analog.close();
        QVERIFY(target.bOpenSettings(analogPath));
        QVERIFY(target.bNewEmittingPower());
        QVERIFY(target.bFileAnalog());
        QVERIFY(bPropertyShown(&target, "AnalogMode"));
        QVERIFY(!bPropertyShown(&target, "Output2Settings"));
        m_oFiles = QStringList{folder.filePath(QStringLiteral("again.wts"))};
        target.vSaveSettings();
        QFile again(m_oFiles.first());
        QVERIFY(again.open(QIODevice::ReadOnly));
        const QByteArray saved = again.readAll();
        QVERIFY(saved.contains("FW=\"1\""));
        QVERIFY(saved.contains("IsAnalog=\"1\""));
    }

    // A file whose chart text cannot be read is refused whole: the tree and the flags stay.
    // Printing hands the chart's plot to the print dialog; connected, the sensor is identified
    // again afterwards, offline nothing is sent.
    void printThenIdentify()
    {
        QStringList documents;
        Utils::PlotDocument::setPrintDialogHandler([&documents](QPrinter* printer) {
            documents << printer->docName();
            return false;
        });
        {
            DeviceWindow offline(adrel1Sensor());
            QCOMPARE(offline.poPrintedPlot(), offline.curves()->chart()->poPlot(0));
            offline.vPrintDocument();
            QCOMPARE(documents.size(), 1);
            QCOMPARE(documents.first(), offline.curves()->chart()->poPlot(0)->title().text());
            QVERIFY(!documents.first().isEmpty());
        }
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        const int before = bench.nFramesReceived();
        bench.window->vPrintDocument();
        QCOMPARE(documents.size(), 2);
        QVERIFY(bench.framesReceived(before).contains(QStringLiteral("05 26 12 00 00")));
        Utils::PlotDocument::setPrintDialogHandler(nullptr);
    }

    // The output row (row 7) starts ticked; its bit 0 is set while it is not ticked.
    void outputRowSendsTheOutputByte()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QTreeWidgetItem* output = bench.window->poProcessDataItem(SensorWindow::FirstOutputRow);
        QVERIFY(output);
        QCOMPARE(output->checkState(2), Qt::Checked);
        int before = bench.nFramesReceived();
        output->setCheckState(2, Qt::Unchecked);
        bench.window->updateCheckState(output, 2);
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(before).contains(QStringLiteral("03 23 01")); }, 10000));
        QCOMPARE(output->text(3), QStringLiteral("Off"));
        before = bench.nFramesReceived();
        output->setCheckState(2, Qt::Checked);
        bench.window->updateCheckState(output, 2);
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(before).contains(QStringLiteral("03 23 00")); }, 10000));
        QCOMPARE(output->text(3), QStringLiteral("On"));
        // A click beside the check box sends nothing.
        before = bench.nFramesReceived();
        bench.window->updateCheckState(output, 3);
        QTest::qWait(300);
        for (const QString& frame : bench.framesReceived(before))
            QVERIFY2(!frame.startsWith(QLatin1String("03 23")), qPrintable(frame));
    }

    // The factory reset and every progress after a connect run 650 steps.
    void factoryResetRuns650Steps()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->nProgressLength(), int(SensorWindow::ProgressSteps));
        const int before = bench.nFramesReceived();
        QVERIFY(bench.window->bFactoryReset());
        QVERIFY(bench.framesReceived(before).contains(QStringLiteral("06 24 02 00 00 82")));
        const auto* progress = bench.window->findChild<CorvelSensorPlugin::Core::IoLinkProgressDialog*>();
        QVERIFY(progress);
        QCOMPARE(progress->nMaximum(), int(SensorWindow::ProgressSteps));
        QCOMPARE(bench.window->nProgressLength(), int(SensorWindow::ProgressSteps));
    }

    // A double read as 32 is shown and read once more at the end of the read of all.
    void doubleValue32IsReadAgain_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("reads");
        QTest::newRow("32") << 32.0 << 2;
        QTest::newRow("33") << 33.0 << 1;
    }
    void doubleValue32IsReadAgain()
    {
        QFETCH(double, value);
        QFETCH(int, reads);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand(QByteArray("set 1201 0 00 ") + QByteArray::number(int(value), 16).toUpper()));
        bench.window->vStopQuery();
        const int before = bench.nFramesReceived();
        QVERIFY(bench.window->bReadAllParameters());
        QCOMPARE(bench.framesReceived(before).count(QStringLiteral("05 26 B1 04 00")), reads);
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), value);
    }

    // A language change shows "Off" in the status rows until the next process data; the output
    // row keeps showing its tick.
    void languageChangeClearsTheStatusRows()
    {
        SensorWindow window(adrel1Sensor());
        for (int row = SensorWindow::FirstStatusRow; row < SensorWindow::FirstOutputRow; ++row)
            window.poProcessDataItem(row)->setText(3, QStringLiteral("On"));
        QTreeWidgetItem* output = window.poProcessDataItem(SensorWindow::FirstOutputRow);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&window, &change);
        for (int row = SensorWindow::FirstStatusRow; row < SensorWindow::FirstOutputRow; ++row)
            QCOMPARE(window.poProcessDataItem(row)->text(3), QStringLiteral("Off"));
        QCOMPARE(window.poProcessDataItem(SensorWindow::FirstOutputRow)->text(3), QStringLiteral("On"));
        output = window.poProcessDataItem(SensorWindow::FirstOutputRow);
        output->setCheckState(2, Qt::Unchecked);
        QApplication::sendEvent(&window, &change);
        QCOMPARE(window.poProcessDataItem(SensorWindow::FirstOutputRow)->text(3), QStringLiteral("Off"));
    }

    void brokenChartTextLoadsNothing()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("broken.wts"));
        SensorWindow source(adrel1Sensor());
        source.vApplyFirmware(QStringLiteral("01.00.08"));
        source.vSetPropertyValueQuietly(find(&source, "SwitchingThresholdA1"), 1234.0);
        source.curves()->vAppend(0, {100.0, 20.0, 30.0}, 1700000000000.0);
        m_oFiles = QStringList{path};
        source.vSaveSettings();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        const int start = text.indexOf(QStringLiteral("1700000000000:"));
        QVERIFY(start > 0);
        text.replace(start, text.indexOf(QLatin1Char(';'), start) - start, QStringLiteral("5000:1:2"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();

        SensorWindow target(adrel1Sensor());
        m_oPrompts.clear();
        QVERIFY(!target.bOpenSettings(path));
        QVERIFY(target.bNewEmittingPower());
        QCOMPARE(target.data()->poDoubleManager->value(find(&target, "SwitchingThresholdA1")), 500.0);
        QCOMPARE(m_oPrompts.size(), 1);
    }
};

QTEST_MAIN(TestAdrel1Window)
#include "tst_adrel1_window.moc"
