// The Folvarr family's plug-in as the program's manager loads it, its shipped catalogue and the
// window its interface object opens offline: the output choice and the lower mark by model, the
// third output's action, the tree built from the entry's tree document with its hidden rows and
// masked passwords.
#include "SensorWindow.h"
#include "TreeHands.h"

#include "morlix/Globals.h"
#include "morlix/PluginCollection.h"
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginManager.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "utils/platform/ConfigFolder.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLibrary>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <memory>

using namespace CorvelSensorPlugin::Core;

namespace {

const QStringList kModels = {"FV 60-3", "FV 60-3 Pro", "FV 20-3", "FV 21-3", "FV 80-2", "FV 30-3"};

std::unique_ptr<SensorWindow> newWindow(const QString& name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name.toStdString());
    return std::make_unique<SensorWindow>(sensor);
}

QString statePath()
{
    return Utils::Platform::ConfigFolder::oFile(QStringLiteral("FolvarFamily.ini"), oProgramFolder());
}

QStringList items(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

class TestFolvarWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pluginAsLoaded();
    void exports();
    void offline_data();
    void offline();
    void liveChart_data();
    void liveChart();
    void tree();
    void teachRowsOffline();
    void modelMissing();
    void stateFile();
    void languageChange();
};

void TestFolvarWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

void TestFolvarWindow::pluginAsLoaded()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QStringLiteral(FOLVAR_PLUGIN_FILE), folder.filePath(QStringLiteral("FolvarFamily.so"))));
    Morlix::PluginManager manager;
    manager.vSetMessageHandler([](QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons) {
        return QMessageBox::Ok;
    });
    manager.vSetPluginsPaths({folder.path()});
    manager.vRefreshPluginList();
    const Morlix::PluginCollection plugins = manager.oPluginList();
    QCOMPARE(plugins.size(), 1);
    Morlix::PluginDescriptor* plugin = plugins.first();
    QCOMPARE(plugin->oName(), QStringLiteral("FolvarFamily"));
    QCOMPARE(plugin->oVersion(), QStringLiteral("1.0.0"));
    QCOMPARE(plugin->oProtocolType(), QStringLiteral("SERIAL"));
    QCOMPARE(plugin->oDescription(), QStringLiteral("Plugin for handling Amsel sensors family"));
    const auto map = manager.oSensorMap();
    QVERIFY(map.count("FolvarFamily"));
    QStringList names;
    for (const Morlix::SensorBasic& sensor : map.at("FolvarFamily"))
        names << QString::fromStdString(sensor.name());
    QCOMPARE(names, kModels);
}

// The device search finds the family through its probe.
void TestFolvarWindow::exports()
{
    QLibrary library(QStringLiteral(FOLVAR_PLUGIN_FILE));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    QVERIFY(library.resolve("scanForSensor"));
    QVERIFY(library.resolve("vInitialisePlugin"));
    QVERIFY(library.resolve("poGetInterfaceInstance"));
}

void TestFolvarWindow::offline_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<double>("lowerMark");
    QTest::addColumn<bool>("thirdOutput");
    QTest::newRow("type 6") << "FV 60-3" << QStringList{"Output 1", "Output 2", "Output 3"} << 1020.0 << true;
    QTest::newRow("outputs 1 and 3") << "FV 21-3" << QStringList{"Output 1", "Output 3"} << 1020.0 << false;
    QTest::newRow("two outputs") << "FV 80-2" << QStringList{"Output 1", "Output 2"} << 250.0 << false;
    QTest::newRow("type 3") << "FV 30-3" << QStringList{"Output 1", "Output 2", "Output 3"} << 1020.0 << false;
}

void TestFolvarWindow::offline()
{
    QFETCH(QString, model);
    QFETCH(QStringList, outputs);
    QFETCH(double, lowerMark);
    QFETCH(bool, thirdOutput);
    std::unique_ptr<SensorWindow> window = newWindow(model);
    QCOMPARE(window->windowTitle(), QStringLiteral("%1 (Offline)").arg(model));
    QVERIFY(!window->bConnected());
    QCOMPARE(window->data()->poPortCombo->currentIndex(), 0);
    QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
    QCOMPARE(items(window->outputCombo()), outputs);
    QVERIFY(window->thresholdWindow());
    QCOMPARE(window->thresholdWindow()->getLowerMark(), lowerMark);
    auto* bar = window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    QAction* third = window->findChild<QAction*>(QStringLiteral("actionOutput_3"));
    QAction* error = window->findChild<QAction*>(QStringLiteral("actionOutput_error"));
    QVERIFY(bar->actions().contains(third) && bar->actions().contains(error));
    QCOMPARE(third->isVisible(), thirdOutput);
    QVERIFY(!third->isEnabled() && !error->isEnabled());
    QCOMPARE(error->toolTip(), QStringLiteral("Output error led"));
}

void TestFolvarWindow::liveChart_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("type 6") << "FV 60-3";
    QTest::newRow("two outputs") << "FV 80-2";
}

// The chart in the window's frame: one signal drawn in blue at width 2 without filling, over the
// catalogue's chart range, negative samples kept; the marks with no window size; outputs 1 to 3
// with one window each.
void TestFolvarWindow::liveChart()
{
    QFETCH(QString, model);
    std::unique_ptr<SensorWindow> window = newWindow(model);
    const double highest = window->sensor().chartRangeMax();
    QVERIFY(highest > 0);
    Utils::Charts::GenericChart* chart = window->liveChart();
    QVERIFY(chart);
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("chart")), chart);
    QCOMPARE(chart->count(), 1);
    QwtPlot* plot = chart->poPlot(0);
    QVERIFY(plot);
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), highest);
    QwtPlotCurve* curve = nullptr;
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        if (!curve)
            curve = static_cast<QwtPlotCurve*>(item);
    }
    QVERIFY(curve);
    QCOMPARE(curve->pen().color(), QColor(0, 97, 158));
    QCOMPARE(curve->pen().width(), 2);
    QCOMPARE(curve->brush().style(), Qt::NoBrush);
    chart->vAppendData(0, -25.0);
    QCOMPARE(chart->getData(0)->oLast().y(), -25.0);
    Utils::ThresholdWindowWidget* marks = window->thresholdWindow();
    QVERIFY(marks);
    QVERIFY(!marks->getWindowSizeVisible());
    Utils::ThresholdMultiManager* thresholds = window->thresholds();
    QCOMPARE(thresholds->outputs(), 3);
    QCOMPARE(thresholds->getComponentCount(), 1);
    for (int output = 1; output <= 3; ++output)
        QVERIFY(thresholds->hasWindows(output, 0));
}

void TestFolvarWindow::tree()
{
    std::unique_ptr<SensorWindow> window = newWindow(QStringLiteral("FV 60-3"));
    QtProperty* root = window->data()->poRootProperty;
    QVERIFY(root);
    for (const char* id : {"erroroutputType", "1teach", "3teach", "1CenterValue", "2Upper", "3Lower", "2delayOn",
                           "3impuls", "1outputType", "2operateOutputs", "1hysteresis", "3windowWidth", "1A", "3A",
                           "Intensity", "passwordenable", "analog0V", "analogOutputMode", "measureRate", "laser",
                           "baudrate", "language", "presetoffsetvalue", "1passwordenter"})
        QVERIFY2(window->poFindSubProperty(root, id), id);
    // The switching points a user does not edit in the tree are hidden from the start.
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("1CenterValue")));
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("3windowWidth")));
    QVERIFY(window->bIsPropertyVisible(QStringLiteral("1Upper")));
    // Passwords are typed masked.
    QtProperty* password = window->poFindSubProperty(root, "1passwordchange");
    auto* manager = qobject_cast<QtStringPropertyManager*>(password->propertyManager());
    QVERIFY(manager);
    QCOMPARE(manager->echoMode(password), int(QLineEdit::Password));
    // The type-8 model has two outputs.
    std::unique_ptr<SensorWindow> two = newWindow(QStringLiteral("FV 80-2"));
    QVERIFY(two->poFindSubProperty(two->data()->poRootProperty, "2delayOn"));
    QVERIFY(!two->poFindSubProperty(two->data()->poRootProperty, "3delayOn"));
}

// Offline, the window rows of an output (width, lower limit) follow its teach selection as it is
// picked.
void TestFolvarWindow::teachRowsOffline()
{
    std::unique_ptr<SensorWindow> window = newWindow(QStringLiteral("FV 60-3"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TreeHands hands = TreeHands::of(window.get());
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("2windowWidth")));
    QVERIFY2(hands.pick(QStringLiteral("2teach"), QStringLiteral("Window")), qPrintable(hands.problem()));
    QTRY_VERIFY(window->bIsPropertyVisible(QStringLiteral("2windowWidth")));
    QVERIFY(window->bIsPropertyVisible(QStringLiteral("2Lower")));
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("1windowWidth")));
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("2CenterValue")));
    QVERIFY2(hands.pick(QStringLiteral("2teach"), QStringLiteral("Switching point")), qPrintable(hands.problem()));
    QTRY_VERIFY(!window->bIsPropertyVisible(QStringLiteral("2windowWidth")));
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("2Lower")));
}

void TestFolvarWindow::modelMissing()
{
    QTest::ignoreMessage(QtWarningMsg, "The catalogue has no model \"FV 99-9\": the window has no parameters.");
    std::unique_ptr<SensorWindow> window = newWindow(QStringLiteral("FV 99-9"));
    QVERIFY(!window->data()->poRootProperty || window->data()->poRootProperty->subProperties().isEmpty());
    QCOMPARE(window->windowTitle(), QStringLiteral(" (Offline)"));
}

// The window's tool bars and docks are kept in the family's state file.
void TestFolvarWindow::stateFile()
{
    QFile::remove(statePath());
    QByteArray state;
    {
        std::unique_ptr<SensorWindow> window = newWindow(QStringLiteral("FV 60-3"));
        window->show();
        window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->hide();
        state = window->saveState();
    }
    QSettings stored(statePath(), QSettings::IniFormat);
    QVERIFY(stored.contains(QStringLiteral("SensorWindow/geometry")));
    QCOMPARE(stored.value(QStringLiteral("SensorWindow/state")).toByteArray(), state);
    std::unique_ptr<SensorWindow> again = newWindow(QStringLiteral("FV 60-3"));
    again->show();
    QVERIFY(!again->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isVisible());
    QFile::remove(statePath());
}

// A language change keeps the output chosen and translates the outputs' names and LEDs.
void TestFolvarWindow::languageChange()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("KalvioSensors_de"), qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR")));
    std::unique_ptr<SensorWindow> window = newWindow(QStringLiteral("FV 21-3"));
    window->outputCombo()->setCurrentIndex(1);
    QCoreApplication::installTranslator(&translator);
    auto* error = window->findChild<QAction*>(QStringLiteral("actionOutput_error"));
    QTRY_COMPARE(error->toolTip(), QStringLiteral("LED Fehlerausgang"));
    QCOMPARE(items(window->outputCombo()), (QStringList{"Ausgang 1", "Ausgang 3"}));
    QCOMPARE(window->outputCombo()->currentIndex(), 1);
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(error->toolTip(), QStringLiteral("Output error led"));
}

QTEST_MAIN(TestFolvarWindow)
#include "tst_folvar_window.moc"
