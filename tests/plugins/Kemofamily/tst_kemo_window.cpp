// The switching sensors' plug-in as the program's manager loads it, its shipped catalogue, the
// window its interface object opens offline, the tree built from the entry's tree document, and
// the family's rules.
#include "FormActionRows.h"
#include "LoadedPlugin.h"
#include "PromptScript.h"
#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/PluginCollection.h"
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginManager.h"
#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "utils/platform/ConfigFolder.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFrame>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>
#include <boost/property_tree/xml_parser.hpp>
#include <memory>
#include <sstream>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(SessionExchange::Identity)

namespace {

const char kDigital[] = "KS 30-D2";
const char kAnalog[] = "KS 30-A1";

std::unique_ptr<SensorWindow> newWindow(const char* name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return std::make_unique<SensorWindow>(sensor);
}

QString statePath()
{
    return Utils::Platform::ConfigFolder::oFile(QStringLiteral("Kemofamily.ini"), oProgramFolder());
}

QToolBar* bar(const SensorWindow& window, const char* name)
{
    return window.findChild<QToolBar*>(QLatin1String(name));
}

// One tree node from its XML text.
boost::property_tree::ptree node(const QString& xml)
{
    std::stringstream stream(xml.toStdString());
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
    return tree.get_child("property");
}

} // namespace

class TestKemoWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pluginAsLoaded();
    void shippedCatalogue();
    void interfaceObject();
    void offlineForm();
    void actions_data();
    void actions();
    void chart_data();
    void chart();
    void clearHistory_data();
    void clearHistory();
    void germanTree();
    void treeGrammar_data();
    void treeGrammar();
    void retranslationKeepsChoice();
    void hiddenRows();
    void modelMissing();
    void stateFile();
    void languageChange();
    void fixedMarks_data();
    void fixedMarks();
    void exposureRule_data();
    void exposureRule();
    void identity_data();
    void identity();
};

void TestKemoWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestKemoWindow::init()
{
    QFile::remove(statePath());
    Morlix::Globals::setLanguage("en");
}

void TestKemoWindow::cleanup()
{
    Morlix::Globals::vSetPresentationMode(false);
    Morlix::Globals::setLanguage("en");
    QFile::remove(statePath());
}

void TestKemoWindow::pluginAsLoaded()
{
    const LoadedPlugin loaded = LoadedPlugin::of(QStringLiteral(KEMO_PLUGIN_FILE));
    QCOMPARE(loaded.plugins, 1);
    QCOMPARE(loaded.name, QStringLiteral("Kemofamily"));
    QCOMPARE(loaded.version, QStringLiteral("1.0.0"));
    QCOMPARE(loaded.protocolType, QStringLiteral("SERIAL"));
    QCOMPARE(loaded.description, QStringLiteral("Plugin for handling Amsel sensors family"));
    QCOMPARE(loaded.models, (QStringList{kDigital, kAnalog}));
}

// Both models with the keys the window reads; the sensor map replaces what it is given.
void TestKemoWindow::shippedCatalogue()
{
    std::list<Morlix::SensorBasic> list{Morlix::SensorBasic()};
    vSensorMap(&list);
    QCOMPARE(list.size(), std::size_t(2));
    vSensorMap(&list);
    QCOMPARE(list.size(), std::size_t(2));
    const Sensor digital = oReadSensor(kDigital);
    const Sensor analog = oReadSensor(kAnalog);
    QCOMPARE(digital.group(), 18);
    QCOMPARE(digital.type(), (std::vector<int>{52, 53}));
    QCOMPARE(analog.type(), std::vector<int>{54});
    QCOMPARE(digital.baudRates(), (std::vector<int>{9600, 19200, 38400}));
    QVERIFY(SecondBuildEntry::bIsDigital(digital));
    QVERIFY(!SecondBuildEntry::bIsDigital(analog));
    QVERIFY(!SecondBuildEntry::bThresholdsReadOnly(digital));
    QVERIFY(!SecondBuildEntry::bThresholdsOverlapping(digital));
    QVERIFY(digital.chartRangeMax() > digital.chartRangeMin());
    QVERIFY(SecondBuildEntry::poPropertyTreeGui(digital));
    QVERIFY(SecondBuildEntry::poPropertyTreeGui(analog));
}

// The interface object opens the window in its sub-window, 800 x 500 within its minimum size;
// presentation mode hides the property dock; the sensor name is kept.
void TestKemoWindow::interfaceObject()
{
    QMdiArea area;
    auto* sub = area.addSubWindow(new QWidget);
    Morlix::SensorBasic model;
    model.setName(kDigital);
    QVERIFY(!poGetInterfaceInstance(&model, nullptr));
    auto* instance = static_cast<SensorInterface*>(poGetInterfaceInstance(&model, sub));
    std::unique_ptr<SensorInterface> owner(instance);
    auto* window = qobject_cast<SensorWindow*>(instance->poWindow());
    QVERIFY(window);
    QCOMPARE(window->minimumSize(), QSize(820, 500));
    QCOMPARE(window->size(), QSize(800, 500).expandedTo(window->minimumSize()));
    QCOMPARE(instance->getSensorName(), QString());
    instance->setSensorName(QStringLiteral("left"));
    QCOMPARE(instance->getSensorName(), QStringLiteral("left"));
    area.show();
    instance->vUpdate(true);
    QVERIFY(window->data()->poPropertyDock->isHidden());
    QVERIFY(bar(*window, "chartToolbar")->isVisible());
    instance->vUpdate(false);
    QVERIFY(!window->data()->poPropertyDock->isHidden());
}

void TestKemoWindow::offlineForm()
{
    std::unique_ptr<SensorWindow> window = newWindow(kDigital);
    window->show();
    QCOMPARE(window->objectName(), QStringLiteral("SensorWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("KS 30-D2 (Offline)"));
    QComboBox* ports = window->data()->poPortCombo;
    QCOMPARE(ports->itemText(0), QStringLiteral("Offline"));
    QCOMPARE(ports->itemData(1, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
    QVERIFY(bar(*window, "connectionToolBar")->isAncestorOf(ports));
    QVERIFY(!bar(*window, "sensorOperationsToolbar")->isEnabled());
    QVERIFY(!bar(*window, "chartToolbar")->isEnabled());
    window->updateChart();  // not connected: stays disabled
    QVERIFY(!bar(*window, "chartToolbar")->isEnabled());
    QVERIFY(!window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    // The output choice of a digital model on the sensor tool bar, after its actions.
    QComboBox* outputs = window->outputCombo();
    QVERIFY(outputs);
    QCOMPARE(outputs->count(), 2);
    QCOMPARE(outputs->itemText(1), QStringLiteral("Output 2"));
    QVERIFY(bar(*window, "sensorOperationsToolbar")->isAncestorOf(outputs));
    window->outputLEDTriggered2();
    QCOMPARE(outputs->currentIndex(), 1);
    window->outputLEDTriggered1();
    QCOMPARE(outputs->currentIndex(), 0);
    // The property dock, its toggle on the file tool bar with the dock's title as tool tip.
    QDockWidget* dock = window->data()->poPropertyDock;
    QCOMPARE(dock->objectName(), QStringLiteral("propertyTree"));
    QCOMPARE(dock->toggleViewAction()->toolTip(), QStringLiteral("Property tree"));
    QVERIFY(bar(*window, "fileToolBar")->actions().contains(dock->toggleViewAction()));
    QCOMPARE(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    // The chart in the form's frame.
    QVERIFY(window->findChild<QFrame*>(QStringLiteral("frame"))->isAncestorOf(window->chart()));
}

void TestKemoWindow::actions_data()
{
    vAddFormActionColumns(true);
    QTest::newRow("save") << "actionSave_Settings" << "Save Settings" << "Save Settings" << "fileToolBar" << true << true;
    QTest::newRow("open") << "actionOpen_Settings" << "Open Settings" << "Open Settings" << "fileToolBar" << true << true;
    QTest::newRow("settings") << "actionSettings" << "Settings" << "Settings" << "" << true << true;
    QTest::newRow("supported") << "actionSupported_sensors" << "Supported sensors" << "Supported sensors" << "" << true
                               << true;
    QTest::newRow("defaults") << "actionDefaultSettings" << "DefaultSettings" << "Restore sensor's default settings"
                              << "sensorOperationsToolbar" << true << true;
    QTest::newRow("export data") << "actionExportChartData" << "Export Chart Data" << "Export Chart Data"
                                 << "fileToolBar" << false << false;
    QTest::newRow("live data") << "actionEnable_live_data" << "Enable live data" << "Enable live data"
                               << "sensorOperationsToolbar" << true << true;
    QTest::newRow("clear") << "actionClear_History" << "Clear History" << "Clear chart history" << "chartToolbar" << true
                           << true;
    QTest::newRow("print") << "actionPrint_chart_view" << "Print chart view" << "Print current chart view"
                           << "chartToolbar" << false << false;
    QTest::newRow("export view") << "actionExport_chart_view" << "Export chart view" << "Export current chart view"
                                 << "chartToolbar" << true << true;
    QTest::newRow("output 1") << "actionOutput_1" << "Output 1" << "Output 1 led" << "sensorOperationsToolbar" << true
                              << false;
    QTest::newRow("output 2") << "actionOutput_2" << "Output 2" << "Output 2 led" << "sensorOperationsToolbar" << true
                              << false;
    QTest::newRow("output 3") << "actionOutput_3" << "Output 3" << "Output 3 led" << "" << true << false;
    QTest::newRow("fyrn") << "actionSwitch_to_Fyrn" << "Switch to Fyrn" << "Switch to Fyrn" << "sensorOperationsToolbar"
                          << false << false;
    QTest::newRow("read thresholds") << "actionRead_Thresholds" << "Read Thresholds" << "Read Thresholds"
                                     << "sensorOperationsToolbar" << false << false;
}

void TestKemoWindow::actions()
{
    std::unique_ptr<SensorWindow> window = newWindow(kDigital);
    QAction* action = nullptr;
    vCheckFormAction(window.get(), &action);
    QVERIFY(action);
    QTEST(action->toolTip(), "toolTip");
}

// A digital model: the output choice, the output actions and a threshold window; an analogue
// one: none of them, the on and off markers at the ends of the chart range.
void TestKemoWindow::chart_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("digital");
    QTest::newRow("digital") << kDigital << true;
    QTest::newRow("analogue") << kAnalog << false;
}

void TestKemoWindow::chart()
{
    QFETCH(QString, model);
    QFETCH(bool, digital);
    std::unique_ptr<SensorWindow> window = newWindow(model.toLatin1().constData());
    const Sensor entry = oReadSensor(model.toStdString());
    QCOMPARE(window->bDigital(), digital);
    QCOMPARE(window->outputCombo() != nullptr, digital);
    QCOMPARE(window->thresholdWindow() != nullptr, digital);
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionOutput_1"))->isVisible(), digital);
    QCOMPARE(window->chart()->getYMin(), double(entry.chartRangeMin() - 2));
    QCOMPARE(window->chart()->getYMax(), double(entry.chartRangeMax() + 2));
    if (!digital) {
        QCOMPARE(window->chart()->onMarker(), double(entry.chartRangeMin()));
        QCOMPARE(window->chart()->offMarker(), double(entry.chartRangeMax()));
    }
}

// Chart data enables the chart tool bar; clearing the history asks first and disables it again.
void TestKemoWindow::clearHistory_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TestKemoWindow::clearHistory()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    std::unique_ptr<SensorWindow> window = newWindow(kDigital);
    window->vSetData(Utils::ValueOverTime());
    QVERIFY(bar(*window, "chartToolbar")->isEnabled());
    PromptScript prompts;
    prompts.answerButton(QMessageBox::StandardButton(answer));
    window->findChild<QAction*>(QStringLiteral("actionClear_History"))->trigger();
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Clear chart history"));
    QCOMPARE(prompts.requests.first().text, QStringLiteral("Do you really want to clear chart history ?"));
    QCOMPARE(bar(*window, "chartToolbar")->isEnabled(), !cleared);
}

// Opened in German: the captions and choices of the entry's German texts; the exposure time the
// whole number the sensor counts, the window width no wider than its register takes.
void TestKemoWindow::germanTree()
{
    Morlix::Globals::setLanguage("de");
    std::unique_ptr<SensorWindow> window = newWindow(kDigital);
    QtProperty* root = window->data()->poRootProperty;
    QCOMPARE(root->propertyName(), window->windowTitle());
    QtProperty* exposure = window->poFindSubProperty(root, "exposerTime");
    QVERIFY(exposure);
    QCOMPARE(exposure->propertyName(), QStringLiteral("Belichtungszeit"));
    QCOMPARE(exposure->propertyManager(), window->data()->poIntManager);
    QCOMPARE(window->data()->poIntManager->value(exposure), 2000);
    QCOMPARE(window->data()->poIntManager->maximum(exposure), 9999);
    QtProperty* width = window->poFindSubProperty(root, "1windowwidth");
    QCOMPARE(window->data()->poDoubleManager->maximum(width), 99.999);
    QCOMPARE(window->data()->poDoubleManager->decimals(width), 3);
    // The filter function a number, the filter's depths a choice of numbers.
    QCOMPARE(window->poFindSubProperty(root, "filterFunction")->propertyManager(), window->data()->poIntManager);
    QCOMPARE(window->data()->poEnumManager->enumNames(window->poFindSubProperty(root, "filter")),
             (QStringList{"1", "2", "5", "10", "20", "50"}));
    QtProperty* type = window->poFindSubProperty(root, "1type");
    // The output type the "0A" command sets: normally open (0) or closed (any other index).
    QCOMPARE(type->propertyName(), QStringLiteral("Ausgangsart"));
    QCOMPARE(window->data()->poEnumManager->enumNames(type), (QStringList{"Schließer", "Öffner"}));
    QCOMPARE(window->data()->poButtonManager->value(window->poFindSubProperty(root, "1teachWindow")),
             QStringLiteral("Einlernen"));
    // Every id the family's operations look up is in the tree.
    for (const char* id : {"1windowwidth", "2windowwidth", "1switchingOn", "1switchingOff", "2switchingOn",
                           "2switchingOff", "1hysteresis", "2hysteresis", "1delayOn", "1delayOff", "2delayOn",
                           "2delayOff", "1type", "2type", "operatesensor", "operateOutputs", "operateLaser",
                           "filterFunction", "filter", "1teachBackground", "1teachForeground",
                           "1externTeachWindow", "2externTeachBackground"})
        QVERIFY2(window->poFindSubProperty(root, id), id);
    std::unique_ptr<SensorWindow> analog = newWindow(kAnalog);
    for (const char* id : {"0v", "analogoutput", "optimizeExposureTime", "baudrate"})
        QVERIFY2(analog->poFindSubProperty(analog->data()->poRootProperty, id), id);
    // The exposure optimisation's three modes.
    QCOMPARE(analog->data()->poEnumManager->enumNames(analog->poFindSubProperty(analog->data()->poRootProperty,
                                                                                  "optimizeExposureTime")),
             (QStringList{"Modus D", "Modus L", "Modus S"}));
}

// The builder's grammar on single nodes, in German: values, bounds, enabled state, captions.
void TestKemoWindow::treeGrammar_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");  // the property's value text
    QTest::addColumn<bool>("enabled");
    QTest::newRow("int without bounds") << "<type>int</type><id>n</id><text><de>Zahl</de></text><defaultvalue>7</defaultvalue>"
                                        << "Zahl" << "0" << true;
    QTest::newRow("english caption") << "<type>int</type><id>n</id><text><en>Number</en></text><max>9</max>"
                                        "<defaultvalue>7</defaultvalue>"
                                     << "Number" << "7" << true;
    QTest::newRow("bool true word") << "<type>bool</type><id>b</id><defaultvalue>true</defaultvalue>" << "" << "False"
                                    << true;
    QTest::newRow("bool one") << "<type>bool</type><id>b</id><defaultvalue>1</defaultvalue>" << "" << "True" << true;
    QTest::newRow("int from a fraction") << "<type>int</type><id>n</id><max>9</max><defaultvalue>2.5</defaultvalue>" << ""
                                         << "0" << true;
    QTest::newRow("read-only true") << "<type>int</type><id>n</id><readonly>true</readonly>" << "" << "0" << false;
    QTest::newRow("read-only False") << "<type>int</type><id>n</id><readonly>False</readonly>" << "" << "0" << false;
    QTest::newRow("read-only false") << "<type>int</type><id>n</id><readonly>false</readonly>" << "" << "0" << true;
    QTest::newRow("action without caption") << "<type>action</type><id>a</id><caption><text><en>Go</en></text></caption>"
                                            << "" << "action" << true;
    QTest::newRow("action with empty caption")
        << "<type>action</type><id>a</id><caption><text><de></de><en>Go</en></text></caption>" << "" << "Go" << true;
    QTest::newRow("action in German") << "<type>action</type><id>a</id><caption><text><de>Los</de></text></caption>" << ""
                                      << "Los" << true;
    // A double shows the most decimals its numbers are written with, at least one.
    QTest::newRow("double of one decimal") << "<type>double</type><id>d</id><max>10</max><defaultvalue>2.5</defaultvalue>"
                                           << "" << QLocale().toString(2.5, 'f', 1) << true;
    QTest::newRow("double of whole numbers") << "<type>double</type><id>d</id><max>10</max><defaultvalue>4</defaultvalue>"
                                             << "" << QLocale().toString(4.0, 'f', 1) << true;
    QTest::newRow("double taking hundredths")
        << "<type>double</type><id>d</id><min>0.00</min><max>1000</max><defaultvalue>400</defaultvalue>" << ""
        << QLocale().toString(400.0, 'f', 2) << true;
    QTest::newRow("double taking thousandths")
        << "<type>double</type><id>d</id><max>1.000</max><defaultvalue>0.25</defaultvalue>" << ""
        << QLocale().toString(0.25, 'f', 3) << true;
}

void TestKemoWindow::treeGrammar()
{
    QFETCH(QString, xml);
    Morlix::Globals::setLanguage("de");
    std::unique_ptr<SensorWindow> window = newWindow(kDigital);
    QtProperty* root = window->data()->poRootProperty;
    const int before = root->subProperties().size();
    window->vBuildTreeGui(node(QStringLiteral("<property>") + xml + QStringLiteral("</property>")), root, true);
    QCOMPARE(root->subProperties().size(), before + 1);
    QtProperty* built = root->subProperties().last();
    QTEST(built->propertyName(), "caption");
    QString value = built->valueText();
    if (auto* button = window->data()->poButtonManager; xml.contains(QLatin1String("action")))
        value = button->value(built);
    else if (xml.contains(QLatin1String("bool")))
        value = window->data()->poBoolManager->value(built) ? QStringLiteral("True") : QStringLiteral("False");
    QTEST(value, "value");
    QTEST(built->isEnabled(), "enabled");
}

// A category with three children keeps their order; a child of an unknown type adds nothing and
// hides its own children; a language change keeps an enumerator's choice.
void TestKemoWindow::retranslationKeepsChoice()
{
    std::unique_ptr<SensorWindow> window = newWindow(kDigital);
    QtProperty* root = window->data()->poRootProperty;
    window->vBuildTreeGui(node(QStringLiteral(
                              "<property><type>category</type><id>c</id>"
                              "<property><type>int</type><id>c1</id></property>"
                              "<property><type>unknown</type><id>c2</id><property><type>int</type><id>c3</id></property></property>"
                              "<property><type>bool</type><id>c4</id></property>"
                              "<property><type>double</type><id>c5</id></property></property>")),
                          root, true);
    QtProperty* category = window->poFindSubProperty(root, "c");
    QStringList ids;
    for (QtProperty* child : category->subProperties())
        ids << child->propertyId();
    QCOMPARE(ids, (QStringList{"c1", "c4", "c5"}));

    QtProperty* type = window->poFindSubProperty(root, "1type");
    window->data()->poEnumManager->setValue(type, 1);
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
    QCOMPARE(window->data()->poEnumManager->value(type), 1);
    QCOMPARE(window->data()->poEnumManager->enumNames(type).at(1), QStringLiteral("Öffner"));
    QCOMPARE(type->propertyName(), QStringLiteral("Ausgangsart"));
}

// A digital model hides the rows its switching types show; an analogue one has none of them.
void TestKemoWindow::hiddenRows()
{
    std::unique_ptr<SensorWindow> window = newWindow(kDigital);
    for (const char* id : {"1switchingOff", "1windowwidth", "2switchingOff", "2windowwidth"})
        QVERIFY2(!window->bIsPropertyVisible(QLatin1String(id)), id);
    QVERIFY(window->bIsPropertyVisible(QStringLiteral("1switchingOn")));
    window->vSetPropertyVisible(QStringLiteral("1windowwidth"), true);
    QVERIFY(window->bIsPropertyVisible(QStringLiteral("1windowwidth")));
    window->vSetPropertyVisible(QStringLiteral("noSuchId"), false);
    QVERIFY(window->bIsPropertyVisible(QStringLiteral("1switchingOn")));
}

// A model the catalogue lacks opens with an empty tree, a chart from -2 to 2 and a log line.
void TestKemoWindow::modelMissing()
{
    QTest::ignoreMessage(QtWarningMsg, "The catalogue has no model \"KS 99-X\": the window has no parameters.");
    std::unique_ptr<SensorWindow> window = newWindow("KS 99-X");
    QVERIFY(!window->data()->poRootProperty || window->data()->poRootProperty->subProperties().isEmpty());
    QVERIFY(!window->bDigital());
    QCOMPARE(window->chart()->getYMin(), -2.0);
    QCOMPARE(window->chart()->getYMax(), 2.0);
    QCOMPARE(window->windowTitle(), QStringLiteral(" (Offline)"));
}

void TestKemoWindow::stateFile()
{
    QByteArray state;
    {
        std::unique_ptr<SensorWindow> window = newWindow(kDigital);
        window->show();
        bar(*window, "chartToolbar")->hide();
        state = window->saveState();
    }
    QSettings stored(statePath(), QSettings::IniFormat);
    QVERIFY(stored.contains(QStringLiteral("SensorWindow/geometry")));
    QCOMPARE(stored.value(QStringLiteral("SensorWindow/state")).toByteArray(), state);
    std::unique_ptr<SensorWindow> again = newWindow(kDigital);
    again->show();
    QVERIFY(!bar(*again, "chartToolbar")->isVisible());
    QVERIFY(bar(*again, "fileToolBar")->isVisible());
}

// The form's texts, the output choice and "Offline" follow the program's language.
void TestKemoWindow::languageChange()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("KalvioSensors_de"), qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR")));
    std::unique_ptr<SensorWindow> window = newWindow(kDigital);
    window->outputCombo()->setCurrentIndex(1);
    QCoreApplication::installTranslator(&translator);
    auto* clear = window->findChild<QAction*>(QStringLiteral("actionClear_History"));
    QTRY_COMPARE(clear->text(), QStringLiteral("Verlauf löschen"));
    QCOMPARE(window->outputCombo()->itemText(0), QStringLiteral("Ausgang 1"));
    QCOMPARE(window->outputCombo()->currentIndex(), 1);
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionOutput_2"))->toolTip(), QStringLiteral("LED Ausgang 2"));
    QCOMPARE(window->data()->poPortCombo->itemText(0),
             translator.translate("CorvelSensorPlugin::Core::SensorWindowBase", "Offline"));
    QCOMPARE(window->data()->poPropertyDock->toggleViewAction()->toolTip(),
             window->data()->poPropertyDock->windowTitle());
    QCOMPARE(window->windowTitle(), QStringLiteral("KS 30-D2 (%1)").arg(window->data()->poPortCombo->itemText(0)));
    QCoreApplication::removeTranslator(&translator);
}

void TestKemoWindow::fixedMarks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("lower");  // 0: no fixed marks
    QTest::addColumn<double>("upper");
    QTest::newRow("first list, first") << "KSD31" << 430.0 << 432.0;
    QTest::newRow("first list, last") << "KSD33" << 430.0 << 432.0;
    QTest::newRow("second list") << "KSD62" << 163.0 << 164.0;
    QTest::newRow("on neither") << "KSD30" << 0.0 << 0.0;
    QTest::newRow("compared exactly") << "ksd31" << 0.0 << 0.0;
}

void TestKemoWindow::fixedMarks()
{
    QFETCH(QString, model);
    QFETCH(double, lower);
    QFETCH(double, upper);
    const std::optional<SensorWindow::Marks> marks = SensorWindow::oFixedMarks(model);
    QCOMPARE(bool(marks), lower != 0.0);
    if (marks) {
        QCOMPARE(marks->dLower, lower);
        QCOMPARE(marks->dUpper, upper);
    }
}

void TestKemoWindow::exposureRule_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("optimises");
    QTest::newRow("L") << "L" << false;
    QTest::newRow("M") << "M" << true;
    QTest::newRow("a") << "a" << true;
    QTest::newRow("digit") << "9" << false;
    QTest::newRow("empty") << "" << false;
}

void TestKemoWindow::exposureRule()
{
    QFETCH(QString, firmware);
    QTEST(SensorWindow::bOptimisesExposure(firmware), "optimises");
}

// The identity rule on the version answer against the digital entry (group 18, types 52 and 53).
void TestKemoWindow::identity_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<SessionExchange::Identity>("identity");
    QTest::newRow("group 18, type 52") << "/070V8M:123405." << SessionExchange::Identity::Matches;
    QTest::newRow("group 17") << "/070V8M:113406." << SessionExchange::Identity::Other;
    QTest::newRow("type 54") << "/070V8M:1236XX." << SessionExchange::Identity::Other;
    QTest::newRow("any type") << "/070V8M:120Y6B." << SessionExchange::Identity::Matches;
    QTest::newRow("group beyond hex digits") << "/070V8M:1G34XX." << SessionExchange::Identity::Other;
    QTest::newRow("type beyond hex digits") << "/070V8M:12ZZXX." << SessionExchange::Identity::Other;
    QTest::newRow("noise in front") << "zz/070V8M:123405." << SessionExchange::Identity::Matches;
}

void TestKemoWindow::identity()
{
    QFETCH(QString, answer);
    const AsciiAnswer read = AsciiAnswer::oFrom(answer.toStdString(), "/070V8[0-9a-zA-Z]:[0-9a-zA-Z]{6,6}\\.");
    QVERIFY(read.bMatched());
    QTEST(SecondBuildSerialWindow::eMatchGroupAndType(read, oReadSensor(kDigital)), "identity");
}

QTEST_MAIN(TestKemoWindow)
#include "tst_kemo_window.moc"
