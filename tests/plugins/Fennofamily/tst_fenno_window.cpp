// The colour sensor's window offline: its form, the window-state file all its windows share,
// and a language change.
#include "SensorWindow.h"

#include "FormActionRows.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/ConfigFolder.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>
#include <QWidgetAction>
#include <QtTest>
#include <algorithm>
#include <memory>

#include <qwt_plot.h>

using namespace CorvelSensorPlugin::Core;

class TestFennoWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void offlineForm();
    void formActions_data();
    void formActions();
    void toolBars_data();
    void toolBars();
    void stateFileShared();
    void presentationMode_data();
    void presentationMode();
    void german();
    void advancedHslPageWhole_data();
    void advancedHslPageWhole();

private:
    static std::unique_ptr<SensorWindow> newWindow();
    static QString statePath() { return Utils::Platform::ConfigFolder::oFile(QStringLiteral("corvelSettings.ini"), oProgramFolder()); }
};

void TestFennoWindow::initTestCase()
{
    // The program's pictures, as its main window registers them.
    Q_INIT_RESOURCE(icons);
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestFennoWindow::init()
{
    QFile::remove(statePath());
    Morlix::Globals::setLanguage("en");
}

std::unique_ptr<SensorWindow> TestFennoWindow::newWindow()
{
    Morlix::SensorBasic sensor;
    sensor.setName("FC 30 colour sensor");
    return std::make_unique<SensorWindow>(sensor);
}

void TestFennoWindow::offlineForm()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    QCOMPARE(window->objectName(), QStringLiteral("SensorWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("FC 30 colour sensor (Offline)"));
    QCOMPARE(window->nFirmwareCode(), 20);
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartSelector"));
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("HSL"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("RGB"));
    QVERIFY(!tabs->isTabEnabled(0));
    QCOMPARE(tabs->currentIndex(), 1);
    QComboBox* ports = window->data()->poPortCombo;
    QCOMPARE(ports->itemText(0), QStringLiteral("Offline"));
    QCOMPARE(ports->count(), 2);  // and the separator
    for (const char* bar : {"fileToolBar", "sensorOperationsToolbar1", "chartToolbar", "connectionToolBar", "advancedToolbar"})
        QVERIFY2(window->findChild<QToolBar*>(QLatin1String(bar)), bar);
    // No tool bar of the window's own beside these.
    QStringList bars;
    for (QToolBar* bar : window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        bars << bar->objectName();
    bars.sort();
    QCOMPARE(bars, QStringList({"advancedToolbar", "chartToolbar", "connectionToolBar", "fileToolBar",
                                "sensorOperationsToolbar1"}));
    QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar1"))->isEnabled());
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("advancedToolbar"))->isHidden());
    // The catalogue entry's port timing.
    QCOMPARE(window->sensor().characterDelay(), 2);
    QCOMPARE(window->sensor().lineDelay(), 100);
}

namespace {

// How many connections a signal of an object has (QObject keeps the count to itself).
struct SignalReceivers : QObject
{
    static int count(const QObject* object, const char* signal)
    {
        return (object->*(&SignalReceivers::receivers))(signal);
    }
};

// Whether an action shows the picture of a resource (a resource that draws nothing fails).
bool showsIcon(const QAction* action, const QString& resource)
{
    const QImage wanted = QIcon(resource).pixmap(24, 24).toImage();
    return !wanted.isNull() && action->icon().pixmap(24, 24).toImage() == wanted;
}

const QString kIcons = QStringLiteral(":/newPrefix/icons/");
const QString kOperations = QStringLiteral("sensorOperationsToolbar1");

} // namespace

// Every action of the form offline: text, tool and status tip, picture, checkable, the tool bar
// holding it, shown and usable. The settings and the supported sensors lie on no tool bar and
// are connected to nothing.
void TestFennoWindow::formActions_data()
{
    vAddFormActionColumns(true);
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("checkable");
    const QString file = QStringLiteral("fileToolBar");
    const QString chart = QStringLiteral("chartToolbar");
    const QString none;
    QTest::newRow("save") << "actionSave_Settings" << "Save Settings" << "Save Settings" << file << true << true
                          << "Save sensor settings to file" << "file_save.svg" << false;
    QTest::newRow("open") << "actionOpen_Settings" << "Open Settings" << "Open Settings" << file << true << true
                          << "Open a saved sensor from file" << "file_open.svg" << false;
    QTest::newRow("settings") << "actionSettings" << "Settings" << "Settings" << none << true << true << ""
                              << "varnholt-tool-configure.svg" << false;
    QTest::newRow("supported sensors") << "actionSupported_sensors" << "Supported sensors" << "Supported sensors"
                                       << none << true << true << "" << "libary.svg" << false;
    QTest::newRow("defaults") << "actionDefaultSettings" << "DefaultSettings" << "Restore sensor's default settings"
                              << kOperations << true << true << "Restore sensor's default settings" << "Reset.svg"
                              << false;
    QTest::newRow("export data") << "actionExportChartData" << "Export Chart Data" << "Export Chart Data" << file
                                 << false << false << "Export chart data to file" << "Export.svg" << false;
    QTest::newRow("live data") << "actionEnable_live_data" << "Enable live data" << "Enable live data" << kOperations
                               << true << true << "" << "recorder_play.svg" << true;
    QTest::newRow("clear") << "actionClear_History" << "Clear History" << "Clear chart history" << chart << true
                           << true << "" << "Verlauf_Loeschen.svg" << false;
    // A hidden action is not usable either.
    QTest::newRow("print") << "actionPrint_chart_view" << "Print chart view" << "Print current chart view" << chart
                           << false << false << "" << "file_print.svg" << false;
    QTest::newRow("export view") << "actionExport_chart_view" << "Export chart view" << "Export current chart view"
                                 << chart << true << true << "" << "Export.svg" << false;
    // The outputs switch by default: offline their LEDs are off, each in its own picture.
    for (int output = 1; output <= 3; ++output)
        QTest::addRow("output %d", output) << QStringLiteral("actionOutput_%1").arg(output)
                                           << QStringLiteral("Output %1").arg(output)
                                           << QStringLiteral("Output %1 led").arg(output) << kOperations << true
                                           << true << "" << QStringLiteral("led_state_1_%1.svg").arg(output) << false;
    // The program has no picture of the name the signal strength was drawn under; it shows its
    // own "too low" one.
    QTest::newRow("signal strength") << "actionSwitch_to_Fyrn" << "Signal Strength: Too low"
                                     << "Signal Strength: Too low" << kOperations << true << true << ""
                                     << "signal-strentgh_low_mare.svg" << false;
    QTest::newRow("read thresholds") << "actionRead_Thresholds" << "Read Thresholds" << "Read Thresholds"
                                     << kOperations << false << false << "" << "module-calibration.svg" << false;
}

void TestFennoWindow::formActions()
{
    QFETCH(QString, bar);
    QFETCH(QString, icon);
    std::unique_ptr<SensorWindow> window = newWindow();
    QAction* action = nullptr;
    vCheckFormAction(window.get(), &action);
    if (QTest::currentTestFailed())
        return;
    QTEST(action->toolTip(), "toolTip");
    QTEST(action->statusTip(), "statusTip");
    QTEST(action->isCheckable(), "checkable");
    QVERIFY2(showsIcon(action, kIcons + icon), qPrintable(icon));
    QCOMPARE(action->menuRole(), QAction::TextHeuristicRole);
    if (bar.isEmpty())
        QCOMPARE(SignalReceivers::count(action, SIGNAL(triggered(bool))), 0);
}

void TestFennoWindow::toolBars_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // Actions by object name, "|" a separator, a widget by its object name (its class without),
    // a dock's toggle as "toggle" and the dock's object name.
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<int>("areas");
    QTest::addColumn<bool>("floatable");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hidden");
    const int topOrBottom = Qt::TopToolBarArea | Qt::BottomToolBarArea;
    QTest::newRow("file") << "fileToolBar" << "File Tool Bar"
                          << QStringList{"actionOpen_Settings", "actionSave_Settings", "|", "actionExportChartData",
                                         "toggle propertyTree", "toggle hsvTool", "toggle colorTool"}
                          << int(Qt::AllToolBarAreas) << false << true << false;
    QTest::newRow("sensor operations")
        << kOperations << "Sensor Operations Tool Bar"
        << QStringList{"actionDefaultSettings", "actionEnable_live_data", "actionRead_Thresholds", "actionOutput_1",
                       "actionOutput_2", "actionOutput_3", "actionSwitch_to_Fyrn", "|", "outputSelection", "QLabel"}
        << topOrBottom << false << false << false;
    QTest::newRow("chart") << "chartToolbar" << "toolBar"
                           << QStringList{"actionClear_History", "actionPrint_chart_view", "actionExport_chart_view"}
                           << int(Qt::AllToolBarAreas) << false << false << false;
    QTest::newRow("connection") << "connectionToolBar" << "toolBar" << QStringList{"portSelection"} << topOrBottom
                                << false << true << false;
    QTest::newRow("advanced") << "advancedToolbar" << "toolBar" << QStringList{"advancedMode"}
                              << int(Qt::AllToolBarAreas) << true << true << true;
}

// The tool bars offline, each in the top area: title, what it holds in order, where it may go,
// whether it floats, is usable and shown. The tree's and the colour tool's toggles follow the
// file actions, with the hidden HSL dock's toggle between them, itself hidden; that dock lies
// in the top area.
void TestFennoWindow::toolBars()
{
    QFETCH(QString, name);
    std::unique_ptr<SensorWindow> window = newWindow();
    auto* bar = window->findChild<QToolBar*>(name);
    QVERIFY(bar);
    QCOMPARE(window->toolBarArea(bar), Qt::TopToolBarArea);
    QTEST(bar->windowTitle(), "title");
    QTEST(int(bar->allowedAreas()), "areas");
    QTEST(bar->isFloatable(), "floatable");
    QTEST(bar->isEnabled(), "enabled");
    QTEST(bar->isHidden(), "hidden");
    const QList<QDockWidget*> docks = window->findChildren<QDockWidget*>();
    const auto described = [&docks](QAction* action) {
        for (QDockWidget* dock : docks) {
            if (dock->toggleViewAction() == action)
                return QStringLiteral("toggle ") + dock->objectName();
        }
        if (action->isSeparator())
            return QStringLiteral("|");
        auto* widgetAction = qobject_cast<QWidgetAction*>(action);
        if (QWidget* widget = widgetAction ? widgetAction->defaultWidget() : nullptr)
            return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                  : widget->objectName();
        return action->objectName();
    };
    QStringList contents;
    for (QAction* action : bar->actions())
        contents << described(action);
    QTEST(contents, "contents");
    if (name == QLatin1String("fileToolBar")) {
        auto* hsvTool = window->findChild<QDockWidget*>(QStringLiteral("hsvTool"));
        QVERIFY(hsvTool);
        QCOMPARE(window->dockWidgetArea(hsvTool), Qt::TopDockWidgetArea);
        QVERIFY(!hsvTool->toggleViewAction()->isVisible());
    }
}

// The advanced HSL page in a window as wide as the screen and as wide as it is inside the
// program's main window: the three hue plots side by side in its first row, saturation and
// lightness each in a row of its own below, every plot whole in sight (no row scrolled sideways).
void TestFennoWindow::advancedHslPageWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("1280 pixels") << 1280;
    QTest::newRow("1000 pixels") << 1000;
    QTest::newRow("880 pixels") << 880;
}

void TestFennoWindow::advancedHslPageWhole()
{
    QFETCH(int, width);
    std::unique_ptr<SensorWindow> window = newWindow();
    window->resize(width, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* advanced = window->findChild<QCheckBox*>(QStringLiteral("advancedMode"));
    QVERIFY(advanced);
    if (!advanced->isChecked())
        QTest::mouseClick(advanced, Qt::LeftButton, Qt::NoModifier, QPoint(8, advanced->height() / 2));
    QTRY_VERIFY(advanced->isChecked());
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartSelector"));
    auto* page = window->findChild<QWidget*>(QStringLiteral("hslTab"));
    QVERIFY(tabs && page);
    tabs->setTabEnabled(tabs->indexOf(page), true);
    tabs->setCurrentWidget(page);
    QTRY_VERIFY(page->isVisible());
    QCoreApplication::processEvents();
    Utils::Charts::GenericChart* chart = page->findChild<Utils::Charts::GenericChart*>();
    QVERIFY(chart);
    QList<QRect> places;
    for (int k = 0; k < 5; ++k) {
        QwtPlot* plot = chart->poPlot(k);
        QVERIFY(plot->isVisibleTo(page));
        QRect place(plot->mapTo(page, QPoint(0, 0)), plot->size());
        QVERIFY2(page->rect().contains(place), qPrintable(QStringLiteral("a plot at %1,%2 %3x%4 of a page %5x%6")
                                                              .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                                              .arg(page->width()).arg(page->height())));
        // Nothing of the plot is scrolled out of its row.
        for (QWidget* above = plot->parentWidget(); above && above != page; above = above->parentWidget()) {
            if (auto* area = qobject_cast<QAbstractScrollArea*>(above)) {
                const QRect inView(plot->mapTo(area->viewport(), QPoint(0, 0)), plot->size());
                QVERIFY2(area->viewport()->rect().contains(inView), "a plot scrolled out of its row");
            }
        }
        places << place;
    }
    QCOMPARE(places.size(), 5);
    std::sort(places.begin(), places.end(), [](const QRect& a, const QRect& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    QCOMPARE(places.at(1).y(), places.at(0).y());
    QCOMPARE(places.at(2).y(), places.at(0).y());
    QVERIFY(places.at(3).y() > places.at(0).bottom());
    QVERIFY(places.at(4).y() > places.at(3).bottom());
}

void TestFennoWindow::stateFileShared()
{
    {
        QSettings state(statePath(), QSettings::IniFormat);
        state.setValue(QStringLiteral("SensorWindow/expert_graphs"), 1);
    }
    std::unique_ptr<SensorWindow> first = newWindow();
    QVERIFY(first->findChild<QCheckBox*>(QStringLiteral("advancedMode"))->isChecked());
    std::unique_ptr<SensorWindow> second = newWindow();
    second->findChild<QCheckBox*>(QStringLiteral("advancedMode"))->setChecked(false);
    first.reset();
    second.reset();
    QSettings state(statePath(), QSettings::IniFormat);
    QVERIFY(state.contains(QStringLiteral("SensorWindow/geometry")));
    QVERIFY(state.contains(QStringLiteral("SensorWindow/state")));
    QCOMPARE(state.value(QStringLiteral("SensorWindow/expert_graphs")).toInt(), 0);
}

void TestFennoWindow::presentationMode_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("program in presentation mode") << true;
    QTest::newRow("switched on later") << false;
}

// The tree and colour-tool docks hide in presentation mode, also in a window opened in it.
void TestFennoWindow::presentationMode()
{
    QFETCH(bool, atStart);
    Morlix::Globals::vSetPresentationMode(atStart);
    std::unique_ptr<SensorWindow> window = newWindow();
    Morlix::Globals::vSetPresentationMode(false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* colour = window->findChild<QDockWidget*>(QStringLiteral("colorTool"));
    QVERIFY(colour);
    QVERIFY(!colour->widget()->isEnabled());  // until a sensor is connected
    QCOMPARE(colour->isVisible(), !atStart);
    QCOMPARE(window->data()->poPropertyDock->isVisible(), !atStart);
    window->vSensorUpdate(true);
    QVERIFY(!colour->isVisible());
    QVERIFY(!window->data()->poPropertyDock->isVisible());
    window->vSensorUpdate(false);
    QVERIFY(colour->isVisible());
    QVERIFY(window->data()->poPropertyDock->isVisible());
}

void TestFennoWindow::german()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("KalvioSensors_de"), qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR")));
    std::unique_ptr<SensorWindow> window = newWindow();
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(window->findChild<QCheckBox*>(QStringLiteral("advancedMode"))->text(), QStringLiteral("Erweiterter Modus"));
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("outputSelection"))->itemText(1), QStringLiteral("Ausgang 2"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionRead_Thresholds"))->text(),
             QStringLiteral("Schaltschwellen lesen"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestFennoWindow)
#include "tst_fenno_window.moc"
