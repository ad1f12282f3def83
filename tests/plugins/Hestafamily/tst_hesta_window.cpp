// The colour family's window offline: its form, the window-state file, presentation mode and a
// language change.
#include "FormActionRows.h"
#include "WindowStateCheck.h"
#include "PromptScript.h"
#include "HestaChartPages.h"
#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "utils/platform/ConfigFolder.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot.h>
#include <memory>

using namespace CorvelSensorPlugin::Core;

class TestHestaWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offlineForm();
    void actions_data();
    void actions();
    void stateFile();
    void presentationMode_data();
    void presentationMode();
    void hiddenActionsDoNothing();
    void entryNotInCatalogue();
    void german();
    void catalogueTree();
    void offlineEdits();
    void settingsFile();
    void chartPages();
    void chartRowsWhole_data();
    void chartRowsWhole();
    void chartPagesInGerman();
    void settingsFileChartsAndThresholds();
    void colourToolTabs_data();
    void colourToolTabs();

private:
    static std::unique_ptr<SensorWindow> newWindow();
    static QString statePath()
    {
        return Utils::Platform::ConfigFolder::oFile(QStringLiteral("Hestafamily.ini"), oProgramFolder());
    }
};

void TestHestaWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestHestaWindow::init()
{
    QFile::remove(statePath());
    Morlix::Globals::setLanguage("en");
}

void TestHestaWindow::cleanup()
{
    Morlix::Globals::vSetPresentationMode(false);
    QFile::remove(statePath());
}

std::unique_ptr<SensorWindow> TestHestaWindow::newWindow()
{
    Morlix::SensorBasic sensor;
    sensor.setName("HC 30-R3");
    return std::make_unique<SensorWindow>(sensor);
}

void TestHestaWindow::offlineForm()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    window->show();
    QCOMPARE(window->objectName(), QStringLiteral("SensorWindow"));
    QVERIFY(window->minimumWidth() >= 800 && window->minimumHeight() >= 800);
    QCOMPARE(window->windowTitle(), QStringLiteral("HC 30-R3 (Offline)"));
    QComboBox* ports = window->data()->poPortCombo;
    QCOMPARE(ports->itemText(0), QStringLiteral("Offline"));
    QCOMPARE(ports->itemData(1, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
    QCOMPARE(ports->currentIndex(), 0);
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("connectionToolBar"))->isAncestorOf(ports));

    QStringList bars;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        bars << bar->objectName();
    for (const char* name : {"fileToolBar", "sensorOperationsToolbar", "chartToolbar", "connectionToolBar", "temperatureToolbar"})
        QVERIFY2(bars.contains(QLatin1String(name)), name);
    QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
    QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isEnabled());
    QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("temperatureToolbar"))->isEnabled());
    window->updateChart();
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isEnabled());

    // The docks: the parameter tree from the entry, the colour tool hidden and disabled.
    QDockWidget* tree = window->data()->poPropertyDock;
    QCOMPARE(tree->objectName(), QStringLiteral("propertyTree"));
    QCOMPARE(tree->windowTitle(), QStringLiteral("Property tree"));
    QVERIFY(tree->isVisible());
    QVERIFY(window->data()->poRootProperty);
    QVERIFY(window->poFindSubProperty(window->data()->poRootProperty, "SwitchingPoint"));
    // The catalogue describes the colour tool's command: its dock is there, disabled offline.
    QVERIFY(window->colourDock()->isVisible());
    QVERIFY(!window->colourDock()->isEnabled());
    QVERIFY(window->colourDock()->poRenderer()->isEnabledTo(window->colourDock()));
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("temperatureToolbar"))->isVisible());
}

void TestHestaWindow::actions_data()
{
    vAddFormActionColumns();
    QTest::newRow("open") << "actionOpen_Settings" << "Open Settings" << "fileToolBar" << true << true;
    QTest::newRow("save") << "actionSave_Settings" << "Save Settings" << "fileToolBar" << true << true;
    QTest::newRow("export data") << "actionExportChartData" << "Export Chart Data" << "fileToolBar" << false << false;
    QTest::newRow("settings") << "actionSettings" << "Settings" << "" << true << true;
    QTest::newRow("temperature") << "actionTemperature" << "" << "temperatureToolbar" << true << true;
    QTest::newRow("defaults") << "actionDefaultSettings" << "DefaultSettings" << "sensorOperationsToolbar" << true << true;
    QTest::newRow("live data") << "actionEnable_live_data" << "Enable live data" << "sensorOperationsToolbar" << true
                               << true;
    QTest::newRow("clear") << "actionClear_History" << "Clear History" << "chartToolbar" << true << true;
    // A hidden action counts as disabled.
    QTest::newRow("print") << "actionPrint_chart_view" << "Print chart view" << "chartToolbar" << false << false;
    QTest::newRow("export view") << "actionExport_chart_view" << "Export chart view" << "chartToolbar" << true << true;
}

void TestHestaWindow::actions()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    QAction* action = nullptr;
    vCheckFormAction(window.get(), &action);
    QVERIFY(action);
    QCOMPARE(action->isCheckable(), action->objectName() == QLatin1String("actionEnable_live_data"));
}

void TestHestaWindow::stateFile()
{
    vCheckWindowStateFile([]() { return newWindow(); }, statePath());
}

void TestHestaWindow::presentationMode_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("program in presentation mode") << true;
    QTest::newRow("switched on later") << false;
}

void TestHestaWindow::presentationMode()
{
    QFETCH(bool, atStart);
    Morlix::Globals::vSetPresentationMode(atStart);
    std::unique_ptr<SensorWindow> window = newWindow();
    window->show();
    if (!atStart)
        window->vSensorUpdate(true);
    QVERIFY(!window->data()->poPropertyDock->isVisible());
    QVERIFY(!window->colourDock()->isVisible());
    window->vSensorUpdate(false);
    QVERIFY(window->data()->poPropertyDock->isVisible());
    QVERIFY(window->colourDock()->isVisible());
}

void TestHestaWindow::hiddenActionsDoNothing()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    const QString title = window->windowTitle();
    window->findChild<QAction*>(QStringLiteral("actionPrint_chart_view"))->trigger();
    window->findChild<QAction*>(QStringLiteral("actionExportChartData"))->trigger();
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isEnabled());
}

// A sensor the catalogue does not hold: the window opens without a parameter tree, says so once,
// and registers a port at 9600 Bd, which it logs.
void TestHestaWindow::entryNotInCatalogue()
{
    Morlix::SensorBasic sensor;
    sensor.setName("HC 99-X");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Catalogue entry \"HC 99-X\": no parameter tree")));
    std::unique_ptr<SensorWindow> window = std::make_unique<SensorWindow>(sensor);
    QVERIFY(window->data()->poRootProperty == nullptr || window->data()->poRootProperty->subProperties().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "Catalogue entry \"HC 99-X\" lists no baud rate: 9600 Bd is used.");
    Morlix::PortSettings settings;
    settings.vInit();
    window->vPreparePortSettings(settings);
    QCOMPARE(settings.nBaudRate, 9600);
    // A language change reads the entry again without a second line.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
}

void TestHestaWindow::german()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("KalvioSensors_de"), qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR")));
    std::unique_ptr<SensorWindow> window = newWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString english = window->data()->poPropertyDock->windowTitle();
    QCoreApplication::installTranslator(&translator);
    auto* save = window->findChild<QAction*>(QStringLiteral("actionSave_Settings"));
    QTRY_VERIFY(save->text() != QLatin1String("Save Settings"));
    QCOMPARE(save->text(), translator.translate("SensorWindow", "Save Settings"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionTemperature"))->toolTip(), QStringLiteral("LED-Temperatur"));
    QVERIFY(window->data()->poPropertyDock->windowTitle() != english);
    QCOMPARE(window->findChild<QToolBar*>(QStringLiteral("fileToolBar"))->windowTitle(),
             translator.translate("SensorWindow", "File Tool Bar"));
    QCOMPARE(window->data()->poPortCombo->itemText(0),
             translator.translate("CorvelSensorPlugin::Core::SensorWindowBase", "Offline"));
    // The output selector rebuilt with the translated items, each shown whole.
    QComboBox* outputs = window->outputBox();
    QCOMPARE(outputs->itemText(0), translator.translate("CorvelSensorPlugin::Core::SensorWindow", "Output") + "1");
    QVERIFY(outputs->itemText(0) != QLatin1String("Output1"));
    QTRY_VERIFY2(outputs->width() >= outputs->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(outputs->width()).arg(outputs->sizeHint().width())));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(save->text(), QStringLiteral("Save Settings"));
}

// The tree from the catalogue: texts and items borrowed by id, the items' device values, the
// custom value below its enumerator, a button, a fractional default.
void TestHestaWindow::catalogueTree()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    SensorWindowData* d = window->data();
    auto find = [&](const char* id) { return window->poFindSubProperty(d->poRootProperty, id); };
    QtProperty* output2 = find("A2");
    QVERIFY(output2);
    QCOMPARE(d->poEnumManager->enumNames(output2), d->poEnumManager->enumNames(find("A1")));
    QCOMPARE(window->realInts().realInts(QStringLiteral("A3")), (QList<int>{0, 1}));
    QCOMPARE(find("OPERATIONMODE1")->propertyName(), QStringLiteral("Operation mode"));
    QCOMPARE(window->realInts().realInts(QStringLiteral("OPERATIONMODE1")), (QList<int>{-2, -2, -2}));
    QCOMPARE(window->nRealValue(QStringLiteral("ChanMode")), 5);
    QVERIFY(find("ChanModeCustom"));
    QCOMPARE(find("GainA")->propertyManager(), d->poButtonManager);
    QCOMPARE(d->poDoubleManager->value(find("Filter")), 2.0);
    QVERIFY(window->poFindTreeNode(QStringLiteral("Level7")));
    QVERIFY(window->poFindTreeNode(QStringLiteral("Levels")));
}

// Edits before a sensor is found: any enumerator shows the newer sensors' operation mode; an
// output's impulse time locks its off delay until it is 0 again.
void TestHestaWindow::offlineEdits()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    window->show();
    SensorWindowData* d = window->data();
    auto find = [&](const char* id) { return window->poFindSubProperty(d->poRootProperty, id); };
    window->vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
    window->vSetPropertyVisible(QStringLiteral("OPERATIONMODE"), true);
    d->poEnumManager->setValue(find("ChanMode"), 1);
    QVERIFY(window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE1")));
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE")));

    QtProperty* impulse = find("IMPULSEA1");
    QtProperty* offDelay = find("OFFDELAYA1");
    d->poIntManager->setValue(impulse, 5);
    QVERIFY(!offDelay->isEnabled());
    QVERIFY(impulse->isEnabled());
    d->poIntManager->setValue(impulse, 0);
    QVERIFY(offDelay->isEnabled());
    d->poIntManager->setValue(offDelay, 3);
    QVERIFY(!impulse->isEnabled());
}

// Save, change, open through the window's actions: the tree returns; a file of another plug-in
// is refused and changes nothing.
void TestHestaWindow::settingsFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hesta.wts"));
    std::unique_ptr<SensorWindow> window = newWindow();
    SensorWindowData* d = window->data();
    QtProperty* gain = window->poFindSubProperty(d->poRootProperty, "Gain3");
    QtProperty* filter = window->poFindSubProperty(d->poRootProperty, "Filter");
    d->poIntManager->setValue(gain, 1234);
    PromptScript prompts;
    prompts.answerFile(path);
    window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    QVERIFY2(text.contains("pluginid=\"Hestafamily\" sensorid=\"HC 30-R3\""), text.constData());
    QVERIFY(text.contains("Gain3=1234;") && text.contains("Filter=2.000000;") && text.contains("<thresholddata"));
    QVERIFY(!text.contains("GainA="));

    d->poIntManager->setValue(gain, 7);
    d->poDoubleManager->setValue(filter, 9.0);
    prompts.answerFile(path);
    window->findChild<QAction*>(QStringLiteral("actionOpen_Settings"))->trigger();
    QCOMPARE(d->poIntManager->value(gain), 1234);
    QCOMPARE(d->poDoubleManager->value(filter), 2.0);

    QByteArray other = text;
    other.replace("pluginid=\"Hestafamily\"", "pluginid=\"Ambofamily\"");
    const QString otherPath = folder.filePath(QStringLiteral("other.wts"));
    QFile otherFile(otherPath);
    QVERIFY(otherFile.open(QIODevice::WriteOnly) && otherFile.write(other) == other.size());
    otherFile.close();
    d->poIntManager->setValue(gain, 7);
    const int asked = prompts.requests.size();
    QVERIFY(!window->bOpenSettings(otherPath));
    QCOMPARE(prompts.requests.size(), asked + 1);
    QCOMPARE(prompts.requests.last().text, QStringLiteral("The selected settings are not for the current sensor"));
    QCOMPARE(d->poIntManager->value(gain), 7);
}

// The catalogue's pages as tabs, one plot per described chart, the threshold window of the chart
// that describes one; the HSL Simple page is built but no tab until the operation mode asks for
// it, and taking it out again keeps both catalogue pages.
void TestHestaWindow::chartPages()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    HestaChartPages* charts = window->chartPages();
    QTabWidget* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartSelector"));
    QVERIFY(tabs && tabs == charts->tabs());
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("RGB"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Colour channels"));
    QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("ROYGBV"));
    QCOMPARE(charts->pages().size(), 2);
    QCOMPARE(charts->pages().at(0).chart->count(), 8);
    QCOMPARE(charts->pages().at(1).chart->count(), 3);
    QCOMPARE(charts->pages().at(0).chart->plotTitle(1), QStringLiteral("Red 2"));
    QCOMPARE(charts->hslPage()->objectName(), QStringLiteral("HSSL"));
    QCOMPARE(charts->hslChart()->count(), 3);
    QCOMPARE(tabs->indexOf(charts->hslPage()), -1);
    QCOMPARE(tabs->minimumWidth(), 500);
    // A threshold window on each chart that describes thresholds, numbered in catalogue order.
    QCOMPARE(charts->nComponents(), 8);
    QVERIFY(charts->poEntry(QStringLiteral("CHR1")));
    QCOMPARE(charts->poEntry(QStringLiteral("CHR1"))->plot, 0);
    QCOMPARE(charts->poEntry(QStringLiteral("CHR2"))->component, 1);
    QCOMPARE(charts->poEntry(QStringLiteral("CHR2"))->plot, 1);
    QCOMPARE(charts->poEntry(QStringLiteral("CHS"))->component, 6);
    QCOMPARE(charts->poEntry(QStringLiteral("CHL"))->component, 7);
    QVERIFY(!charts->poEntry(QStringLiteral("RGBR")));
    QCOMPARE(charts->thresholds()->outputs(), 3);
    QCOMPARE(charts->thresholds()->getComponentCount(), 8);
    // The output box: one item per output.
    QComboBox* outputs = window->outputBox();
    QCOMPARE(outputs->count(), 3);
    QCOMPARE(outputs->itemText(2), QStringLiteral("Output3"));

    charts->vShowHslPage(true);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->indexOf(charts->hslPage()), 2);
    QCOMPARE(tabs->tabText(2), QStringLiteral("HSL Simple"));
    charts->vShowHslPage(false);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("RGB"));
    QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("ROYGBV"));
}

// In the window's least width every catalogue page shows its rows of plots and its timeline
// whole (none scrolls sideways on its own): "Colour channels" two plots a row, "Colour values"
// one, in English and in German.
void TestHestaWindow::chartRowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("de") << QStringLiteral("de");
}

void TestHestaWindow::chartRowsWhole()
{
    QFETCH(QString, language);
    std::unique_ptr<SensorWindow> window = newWindow();
    HestaChartPages* charts = window->chartPages();
    Morlix::Globals::setLanguage(language.toStdString());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
    window->resize(window->minimumWidth(), window->minimumHeight());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto top = [](Utils::Charts::GenericChart* chart, int plot) {
        return chart->poPlot(plot)->mapTo(chart, QPoint(0, 0));
    };
    const QList<int> perRow{2, 1};
    for (int page = 0; page < charts->pages().size(); ++page) {
        charts->tabs()->setCurrentIndex(page);
        Utils::Charts::GenericChart* chart = charts->pages().at(page).chart;
        QTRY_VERIFY(chart->isVisible());
        QStringList cut;
        const auto look = [&] {
            cut.clear();
            for (const QScrollArea* area : chart->findChildren<QScrollArea*>()) {
                const QWidget* content = area->widget();
                const int least = content ? content->minimumSizeHint().expandedTo(content->minimumSize()).width() : 0;
                if (area->isVisible() && least > area->viewport()->width())
                    cut << QStringLiteral("%1 < %2").arg(area->viewport()->width()).arg(least);
            }
            return cut.isEmpty();
        };
        QVERIFY2(QTest::qWaitFor(look, 2000), qPrintable(charts->pages().at(page).id + QLatin1Char(' ') + cut.join(", ")));
        for (int plot = 0; plot + 1 < chart->count(); ++plot) {
            const bool sameRow = (plot + 1) % perRow.at(page) != 0;
            QCOMPARE(top(chart, plot + 1).y() == top(chart, plot).y(), sameRow);
        }
    }
}

// A language change titles the pages and plots from the catalogue's captions of that language;
// the operation mode's titles then stand over the colour charts' captions.
void TestHestaWindow::chartPagesInGerman()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    HestaChartPages* charts = window->chartPages();
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
    QCOMPARE(charts->tabs()->tabText(0), QStringLiteral("Farbkan\u00e4le"));
    QCOMPARE(charts->pages().at(0).chart->plotTitle(0), SensorWindow::tr("Red"));
    QCOMPARE(charts->pages().at(1).chart->plotTitle(2), QStringLiteral("Blau"));
    QCOMPARE(window->outputBox()->count(), 3);
}

// The settings file keeps each chart page's samples by its id and each output's thresholds;
// opened offline, the thresholds it holds go into the threshold windows.
void TestHestaWindow::settingsFileChartsAndThresholds()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hesta.wts"));
    std::unique_ptr<SensorWindow> window = newWindow();
    HestaChartPages* charts = window->chartPages();
    for (int plot = 0; plot < 3; ++plot)
        charts->pages().at(1).chart->vAppendData(plot, 123.0 + plot);
    PromptScript prompts;
    prompts.answerFile(path);
    window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QByteArray text = saved.readAll();
    saved.close();
    const QByteArray empty = QByteArray("0;0;").repeated(8);
    QVERIFY(text.contains("threshold1=\"" + empty + "\""));
    for (const char* attribute : {"<chartdata RGB=", "ROYGBV=", "HSLSIMPLE=", "threshold3=", "SATSIMPLELOW=\"0\"",
                                  "HUESIMPLEHIGH="})
        QVERIFY2(text.contains(attribute), attribute);
    QVERIFY(!text.contains("threshold4="));
    QVERIFY(!text.contains("ROYGBV=\"\""));

    text.replace("threshold1=\"" + empty + "\"", "threshold1=\"100;300;50;60;\"");
    text.replace("threshold2=\"" + empty + "\"", "threshold2=\"20;40;\"");
    QVERIFY(saved.open(QIODevice::WriteOnly | QIODevice::Truncate) && saved.write(text) == text.size());
    saved.close();
    charts->pages().at(1).chart->clear();
    prompts.answerFile(path);
    window->findChild<QAction*>(QStringLiteral("actionOpen_Settings"))->trigger();
    QCOMPARE(window->storedThresholds().value(1), QStringLiteral("100;300;50;60;"));
    QCOMPARE(charts->thresholds()->low(1, 0), 100.0);
    QCOMPARE(charts->thresholds()->high(1, 0), 300.0);
    QCOMPARE(charts->thresholds()->low(1, 1), 50.0);
    QCOMPARE(charts->thresholds()->high(1, 1), 60.0);
    QCOMPARE(charts->thresholds()->high(2, 0), 40.0);
    QCOMPARE(window->outputBox()->currentIndex(), 0);
    QVERIFY(charts->pages().at(1).chart->getData(2) && charts->pages().at(1).chart->getData(2)->size() == 1);
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isEnabled());
}

void TestHestaWindow::colourToolTabs_data()
{
    QTest::addColumn<int>("expert");
    QTest::addColumn<int>("mode");  // OPERATIONMODE1's item
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("colourTab");  // the title of the colour values' tab
    QTest::addColumn<bool>("modeShown");
    QTest::newRow("expert menu off, simple: the HSL Simple page")
        << 0 << 1 << QStringList{"RGB", "ROYGBV", "HSSL"} << "ROYGBV" << false;
    QTest::newRow("expert menu off, colour values") << 0 << 2 << QStringList{"RGB", "ROYGBV"} << "ROYGBV" << true;
    QTest::newRow("expert menu off, expert: the colour page") << 0 << 0 << QStringList{"RGB", "ROYGBV"} << "HSL" << true;
    QTest::newRow("expert menu on, simple") << 1 << 1 << QStringList{"RGB", "ROYGBV"} << "HSL" << true;
}

// Offline, the expert menu and operation mode chosen in the tree pick the mode's chart page; the
// catalogue's pages stay, each tab under a title of its own.
void TestHestaWindow::colourToolTabs()
{
    QFETCH(int, expert);
    QFETCH(int, mode);
    std::unique_ptr<SensorWindow> window = newWindow();
    SensorWindowData* d = window->data();
    d->poEnumManager->setValue(window->poFindSubProperty(d->poRootProperty, "ExpertMenu"), expert);
    QtProperty* operation = window->poFindSubProperty(d->poRootProperty, "OPERATIONMODE1");
    // The mode chosen away from its item first, so that the item is a change.
    d->poEnumManager->setValue(operation, mode == 2 ? 0 : 2);
    window->chartPages()->vShowHslPage(false);
    QTabWidget* tabs = window->chartPages()->tabs();
    while (tabs->count() > 0)
        tabs->removeTab(0);
    tabs->addTab(window->chartPages()->pages().at(0).widget, QStringLiteral("RGB"));
    tabs->addTab(window->chartPages()->pages().at(1).widget, QStringLiteral("ROYGBV"));
    window->vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), true);
    d->poEnumManager->setValue(operation, mode);
    QStringList pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages << tabs->widget(i)->objectName();
    QTEST(pages, "tabs");
    QTEST(tabs->tabText(1), "colourTab");
    QSet<QString> titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles.size(), tabs->count());
    QTEST(window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE1")), "modeShown");
}

QTEST_MAIN(TestHestaWindow)
#include "tst_hesta_window.moc"
