// The switching families' window offline, built once per plug-in: its form, the chart with its
// read-only threshold marks, the docks, the window-state file, presentation mode and a language
// change.
#include "FormActionRows.h"
#include "WindowStateCheck.h"
#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/platform/ConfigFolder.h"
#include "utils/thresholds/ThresholdDataManager.h"
#include "utils/thresholds/ThresholdsData.h"
#include "utils/charts/ValueOverTime.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QToolBar>
#include <QtTest>
#include <memory>

using namespace CorvelSensorPlugin::Core;

class TestAmboWessaWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offlineForm();
    void actions_data();
    void actions();
    void chartThresholds();
    void stateFile();
    void presentationMode_data();
    void presentationMode();
    void languageChangeKeepsPort();
    void catalogueTree();

private:
    static bool bWessa() { return QLatin1String(pcVarnholtKalvioPluginName()) == QLatin1String("Wessafamily"); }
    static QString oSensorName() { return bWessa() ? QStringLiteral("WS 30-B4") : QStringLiteral("AS 18-T2"); }
    static std::unique_ptr<SensorWindow> newWindow()
    {
        Morlix::SensorBasic sensor;
        sensor.setName(oSensorName().toStdString());
        return std::make_unique<SensorWindow>(sensor);
    }
    static QString statePath()
    {
        return Utils::Platform::ConfigFolder::oFile(QLatin1String(pcVarnholtKalvioPluginName()) +
                                                        QStringLiteral(".ini"),
                                                    oProgramFolder());
    }
};

void TestAmboWessaWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestAmboWessaWindow::init()
{
    QFile::remove(statePath());
    Morlix::Globals::setLanguage("en");
}

void TestAmboWessaWindow::cleanup()
{
    Morlix::Globals::vSetPresentationMode(false);
    QFile::remove(statePath());
}

void TestAmboWessaWindow::offlineForm()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    window->show();
    QCOMPARE(window->family().oPluginName, QLatin1String(pcVarnholtKalvioPluginName()));
    QCOMPARE(window->objectName(), QStringLiteral("SensorWindow"));
    QVERIFY(window->minimumWidth() >= 800 && window->minimumHeight() >= 800);
    QCOMPARE(window->windowTitle(), oSensorName() + QStringLiteral(" (Offline)"));
    QComboBox* ports = window->data()->poPortCombo;
    QCOMPARE(ports->itemText(0), QStringLiteral("Offline"));
    QCOMPARE(ports->itemData(1, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("connectionToolBar"))->isAncestorOf(ports));

    QStringList bars;
    // The window's own tool bars (the colour tool's calibration bar lives in its dock).
    for (QToolBar* bar : window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        bars << bar->objectName();
    bars.sort();
    QCOMPARE(bars, QStringList({"chartToolbar", "connectionToolBar", "fileToolBar", "sensorOperationsToolbar"}));
    QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
    auto* chartBar = window->findChild<QToolBar*>(QStringLiteral("chartToolbar"));
    QVERIFY(!chartBar->isEnabled());
    window->updateChart();  // offline: nothing
    QVERIFY(!chartBar->isEnabled());
    window->vSetData(Utils::ValueOverTime());
    QVERIFY(chartBar->isEnabled());

    QDockWidget* tree = window->data()->poPropertyDock;
    QCOMPARE(tree->objectName(), QStringLiteral("propertyTree"));
    QCOMPARE(tree->windowTitle(), QStringLiteral("Property tree"));
    QVERIFY(tree->isVisible());
    QVERIFY(window->data()->poRootProperty);
    auto* fileBar = window->findChild<QToolBar*>(QStringLiteral("fileToolBar"));
    QVERIFY(fileBar->actions().contains(tree->toggleViewAction()));

    // The colour tool: a dock of the family that has one, black and disabled until live data.
    ColourToolDock* colour = window->colourDock();
    QCOMPARE(colour != nullptr, bWessa());
    QCOMPARE(window->findChild<QDockWidget*>(QStringLiteral("colorTool")) != nullptr, bWessa());
    if (colour) {
        QVERIFY(colour->isVisible());
        QCOMPARE(colour->windowTitle(), QStringLiteral("Color tool"));
        QVERIFY(fileBar->actions().contains(colour->toggleViewAction()));
        QCOMPARE(colour->oShownColour(), QColor(0, 0, 0, 255));
        QVERIFY(!colour->poRenderer()->isEnabled());
        window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->setChecked(true);
        QVERIFY(colour->poRenderer()->isEnabled());
        window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->setChecked(false);
        QVERIFY(!colour->poRenderer()->isEnabled());
    }
}

void TestAmboWessaWindow::actions_data()
{
    vAddFormActionColumns();
    QTest::newRow("save") << "actionSave_Settings" << "Save Settings" << "fileToolBar" << true << true;
    QTest::newRow("open") << "actionOpen_Settings" << "Open Settings" << "fileToolBar" << true << true;
    QTest::newRow("settings") << "actionSettings" << "Settings" << "" << true << true;
    QTest::newRow("supported") << "actionSupported_sensors" << "Supported sensors" << "" << true << true;
    QTest::newRow("defaults") << "actionDefaultSettings" << "DefaultSettings" << "sensorOperationsToolbar" << true << true;
    QTest::newRow("export data") << "actionExportChartData" << "Export Chart Data" << "fileToolBar" << false << false;
    QTest::newRow("live data") << "actionEnable_live_data" << "Enable live data" << "sensorOperationsToolbar" << true
                               << true;
    QTest::newRow("clear") << "actionClear_History" << "Clear History" << "chartToolbar" << true << true;
    // A hidden action counts as disabled.
    QTest::newRow("print") << "actionPrint_chart_view" << "Print chart view" << "chartToolbar" << false << false;
    QTest::newRow("export view") << "actionExport_chart_view" << "Export chart view" << "chartToolbar" << true << true;
    QTest::newRow("output 1") << "actionOutput_1" << "Output 1" << "sensorOperationsToolbar" << true << false;
}

void TestAmboWessaWindow::actions()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    QAction* action = nullptr;
    vCheckFormAction(window.get(), &action);
    QVERIFY(action);
    QCOMPARE(action->isCheckable(), action->objectName() == QLatin1String("actionEnable_live_data"));
}

void TestAmboWessaWindow::chartThresholds()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    QVERIFY(window->chart());
    Utils::ThresholdWindowWidget* marks = window->thresholdWidget();
    QVERIFY(marks);
    // At first the tree's thresholds (the catalogue's 300 on, 200 off).
    QCOMPARE(marks->getLowerMark(), 200.0);
    QCOMPARE(marks->getUpperMark(), 300.0);
    Utils::ThresholdDataManager* thresholds = window->thresholdManager();
    thresholds->setLow(1, Utils::ThresholdsData::Component(0), 150, true, false);
    thresholds->setHigh(1, Utils::ThresholdsData::Component(0), 250, true, false);
    // Any output asked for shows output 1's thresholds.
    QMetaObject::invokeMethod(window.get(), "updateChartThresholds", Q_ARG(int, 5));
    QCOMPARE(marks->getLowerMark(), 150.0);
    QCOMPARE(marks->getUpperMark(), 250.0);
}

void TestAmboWessaWindow::stateFile()
{
    vCheckWindowStateFile([]() { return newWindow(); }, statePath());
}

void TestAmboWessaWindow::presentationMode_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("program in presentation mode") << true;
    QTest::newRow("switched on later") << false;
}

void TestAmboWessaWindow::presentationMode()
{
    QFETCH(bool, atStart);
    Morlix::Globals::vSetPresentationMode(atStart);
    std::unique_ptr<SensorWindow> window = newWindow();
    window->show();
    if (!atStart)
        window->vSensorUpdate(true);
    QVERIFY(!window->data()->poPropertyDock->isVisible());
    if (window->colourDock())
        QVERIFY(!window->colourDock()->isVisible());
    window->vSensorUpdate(false);
    QVERIFY(window->data()->poPropertyDock->isVisible());
    if (window->colourDock())
        QVERIFY(window->colourDock()->isVisible());
}

void TestAmboWessaWindow::languageChangeKeepsPort()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    window->updateComPortList({QStringLiteral("COM1"), QStringLiteral("COM3")});
    QComboBox* ports = window->data()->poPortCombo;
    ports->setCurrentIndex(3);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
    QCOMPARE(ports->currentIndex(), 3);
    QCOMPARE(ports->itemText(0), QStringLiteral("Offline"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionOutput_1"))->toolTip(), QStringLiteral("Output 1 led"));
}

void TestAmboWessaWindow::catalogueTree()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    window->show();
    const SensorWindowData* d = window->data();
    QtProperty* root = d->poRootProperty;
    QVERIFY(root);
    for (const char* id : {"ThresholdOn", "ThresholdOff", "ON", "OFF", "Delay", "Threshold"})
        QVERIFY2(window->poFindSubProperty(root, id), id);
    QCOMPARE(window->poFindSubProperty(root, "operateOutputs") != nullptr, !bWessa());
    QCOMPARE(d->poEnumManager->enumNames(window->poFindSubProperty(root, "OFF")).size(), 16);
    // The teach and potentiometer buttons with their captions.
    for (const char* id : {"TeachTwoPointObject", "TeachTwoPointBackground", "TeachDynamicStart", "TeachDynamicStop",
                           "1minuspotifunction", "1pluspotifunction", "16minuspotifunction", "16pluspotifunction"}) {
        QtProperty* button = window->poFindSubProperty(root, id);
        QVERIFY2(button, id);
        QCOMPARE(d->poButtonManager->value(button), QStringLiteral("Teach-In"));
    }
    // Wessa keeps "Threshold" out of sight.
    QCOMPARE(window->bIsPropertyVisible(QStringLiteral("Threshold")), !bWessa());
    QVERIFY(window->bIsPropertyVisible(QStringLiteral("Delay")));
}

QTEST_MAIN(TestAmboWessaWindow)
#include "tst_ambowessa_window.moc"
