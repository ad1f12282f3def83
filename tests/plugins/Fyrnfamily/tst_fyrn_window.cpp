// The colour sensors' plug-in as the program's manager loads it, its shipped catalogue, the
// window its interface object opens offline, and the identity rule of the family.
#include "PromptScript.h"
#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/PluginCollection.h"
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginManager.h"
#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiFrame.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/colour/ColorChart.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "utils/platform/ConfigFolder.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFrame>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_text.h>
#include <memory>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(SessionExchange::Identity)

namespace {

// Group 20; the digital model's types 40 and 41 with firmware codes 3, 4, 10 and 11, the other
// model's types 9 and 42.
const char kDigital[] = "FY 20-C3";
const char kSingle[] = "FY 20-C1";

std::unique_ptr<SensorWindow> newWindow(const char* name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return std::make_unique<SensorWindow>(sensor);
}

// The window state file the windows of the family share.
QString statePath()
{
    return Utils::Platform::ConfigFolder::oFile(QStringLiteral("Fyrnfamily.ini"), oProgramFolder());
}

QToolBar* bar(const SensorWindow& window, const char* name)
{
    return window.findChild<QToolBar*>(QLatin1String(name));
}

} // namespace

class TestFyrnWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pluginAsLoaded();
    void shippedCatalogue();
    void interfaceObject();
    void presentationAtStart();
    void offlineForm_data();
    void offlineForm();
    void identity_data();
    void identity();
    void ledRule_data();
    void ledRule();
    void settingsFile();
    void foreignSettingsFile_data();
    void foreignSettingsFile();
};

void TestFyrnWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestFyrnWindow::init()
{
    QFile::remove(statePath());
}

void TestFyrnWindow::cleanup()
{
    Morlix::Globals::vSetPresentationMode(false);
    QFile::remove(statePath());
}

void TestFyrnWindow::pluginAsLoaded()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QStringLiteral(FYRN_PLUGIN_FILE), folder.filePath(QStringLiteral("Fyrnfamily.so"))));
    Morlix::PluginManager manager;
    manager.vSetMessageHandler([](QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons) {
        return QMessageBox::Ok;
    });
    manager.vSetPluginsPaths({folder.path()});
    manager.vRefreshPluginList();
    const Morlix::PluginCollection plugins = manager.oPluginList();
    QCOMPARE(plugins.size(), 1);
    Morlix::PluginDescriptor* plugin = plugins.first();
    QCOMPARE(plugin->oName(), QStringLiteral("Fyrnfamily"));
    QCOMPARE(plugin->oVersion(), QStringLiteral("1.0.0"));
    QCOMPARE(plugin->oProtocolType(), QStringLiteral("SERIAL"));
    QCOMPARE(plugin->oDescription(), QStringLiteral("Plugin for handling Amsel sensors family"));
    const auto map = manager.oSensorMap();
    QVERIFY(map.count("Fyrnfamily"));
    QStringList names;
    for (const Morlix::SensorBasic& sensor : map.at("Fyrnfamily"))
        names << QString::fromStdString(sensor.name());
    QCOMPARE(names, (QStringList{kDigital, kSingle}));
}

// Both models with the keys the window reads: group, types, firmware list, rates, the tree.
void TestFyrnWindow::shippedCatalogue()
{
    std::list<Morlix::SensorBasic> list;
    vSensorMap(&list);
    QCOMPARE(list.size(), std::size_t(2));
    const Sensor digital = oReadSensor(kDigital);
    const Sensor single = oReadSensor(kSingle);
    QCOMPARE(digital.group(), 20);
    QCOMPARE(digital.type(), (std::vector<int>{40, 41}));
    QCOMPARE(digital.firmwareVersion(), (std::vector<int>{3, 4, 10, 11}));
    QCOMPARE(single.type(), (std::vector<int>{9, 42}));
    QCOMPARE(digital.baudRates(), (std::vector<int>{9600, 19200, 38400}));
    QVERIFY(SecondBuildEntry::bIsDigital(digital));
    QVERIFY(!SecondBuildEntry::bIsDigital(single));
    QVERIFY(SecondBuildEntry::poPropertyTreeGui(digital));
    QVERIFY(SecondBuildEntry::poPropertyTreeGui(single));
}

// The interface object opens the window in its sub-window; presentation mode hides both docks
// and shows them again.
void TestFyrnWindow::interfaceObject()
{
    QMdiArea area;
    auto* sub = area.addSubWindow(new QWidget);
    Morlix::SensorBasic model;
    model.setName(kDigital);
    QVERIFY(!poGetInterfaceInstance(&model, nullptr));
    std::unique_ptr<SensorInterface> owner(static_cast<SensorInterface*>(poGetInterfaceInstance(&model, sub)));
    auto* window = qobject_cast<SensorWindow*>(owner->poWindow());
    QVERIFY(window);
    area.show();
    QDockWidget* tree = window->data()->poPropertyDock;
    QDockWidget* colour = window->colourDock();
    QVERIFY(!tree->isHidden());
    QVERIFY(!colour->isHidden());
    owner->vUpdate(true);
    QVERIFY(tree->isHidden());
    QVERIFY(colour->isHidden());
    owner->vUpdate(false);
    QVERIFY(!tree->isHidden());
    QVERIFY(!colour->isHidden());
}

void TestFyrnWindow::presentationAtStart()
{
    Morlix::Globals::vSetPresentationMode(true);
    std::unique_ptr<SensorWindow> window = newWindow(kDigital);
    window->show();
    QVERIFY(window->data()->poPropertyDock->isHidden());
    QVERIFY(window->colourDock()->isHidden());
}

// Offline: the digital model's three outputs and their LEDs; the colour tool, black and taking
// no input, its toggle on the file tool bar; the other model has no output choice.
void TestFyrnWindow::offlineForm_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("outputs");
    QTest::newRow("digital") << kDigital << 3;
    QTest::newRow("not digital") << kSingle << 0;
}

void TestFyrnWindow::offlineForm()
{
    QFETCH(QString, model);
    QFETCH(int, outputs);
    std::unique_ptr<SensorWindow> window = newWindow(qPrintable(model));
    window->show();
    QCOMPARE(window->windowTitle(), QStringLiteral("%1 (Offline)").arg(model));
    QCOMPARE(window->nFirmware(), 0);
    QVERIFY(!bar(*window, "sensorOperationsToolbar")->isEnabled());
    QComboBox* choice = window->outputCombo();
    QCOMPARE(choice ? choice->count() : 0, outputs);
    auto* third = window->findChild<QAction*>(QStringLiteral("actionOutput_3"));
    QVERIFY(third);
    QCOMPARE(bar(*window, "sensorOperationsToolbar")->actions().contains(third), true);
    QCOMPARE(third->isVisible(), outputs == 3);
    third->trigger();  // without an output choice nothing happens
    if (choice)
        QCOMPARE(choice->currentIndex(), 2);
    ColourToolDock* colour = window->colourDock();
    QCOMPARE(colour->objectName(), QStringLiteral("colorTool"));
    QCOMPARE(colour->windowTitle(), QStringLiteral("Color tool"));
    QCOMPARE(window->dockWidgetArea(colour), Qt::TopDockWidgetArea);
    QVERIFY(bar(*window, "fileToolBar")->actions().contains(colour->toggleViewAction()));
    QCOMPARE(colour->oShownColour(), QColor(0, 0, 0, 255));
    QVERIFY(!colour->poRenderer()->isEnabled());
    // The colour plots in the form's frame, titled by their colours, waiting for live data.
    Utils::Charts::ColorChart* chart = window->colourChart();
    QVERIFY(window->findChild<QFrame*>(QStringLiteral("frame"))->isAncestorOf(chart));
    QCOMPARE(chart->poRedPlot()->title().text(), QStringLiteral("Red"));
    QCOMPARE(chart->poGreenPlot()->title().text(), QStringLiteral("Green"));
    QCOMPARE(chart->poBluePlot()->title().text(), QStringLiteral("Blue"));
}

// The version answer against the entry: group and type as every family of the window, then a
// digital model's firmware code on its list; the code (digital) or the type (otherwise) tells
// the generation.
void TestFyrnWindow::identity_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<SessionExchange::Identity>("identity");
    QTest::addColumn<bool>("newGeneration");
    using Id = SessionExchange::Identity;
    QTest::newRow("old code on the list") << kDigital << "0V83:1428" << Id::Matches << false;
    QTest::newRow("code 10 on the list") << kDigital << "0V8A:1429" << Id::Matches << true;
    QTest::newRow("code 11 on the list") << kDigital << "0V8B:1428" << Id::Matches << true;
    QTest::newRow("code not on the list") << kDigital << "0V85:1428" << Id::Other << false;
    QTest::newRow("code no hex digit") << kDigital << "0V8Z:1428" << Id::Other << false;
    QTest::newRow("another group") << kDigital << "0V83:1328" << Id::Other << false;
    QTest::newRow("another type") << kDigital << "0V83:142A" << Id::Other << false;
    QTest::newRow("old type, any code") << kSingle << "0V85:1409" << Id::Matches << false;
    QTest::newRow("new type") << kSingle << "0V80:142A" << Id::Matches << true;
}

void TestFyrnWindow::identity()
{
    QFETCH(QString, model);
    QFETCH(QString, payload);
    QFETCH(bool, newGeneration);
    const Sensor entry = oReadSensor(model.toStdString());
    const std::string frame = AsciiFrame::oEncode(payload.toStdString());
    const AsciiAnswer answer = AsciiAnswer::oFrom(frame, "/070V8[0-9A-Z]:[0-9A-F]{6,6}\\.");
    QVERIFY(answer.bMatched());
    const bool digital = SecondBuildEntry::bIsDigital(entry);
    QTEST(SensorWindow::eMatchIdentity(answer, entry, digital), "identity");
    if (SensorWindow::eMatchIdentity(answer, entry, digital) == SessionExchange::Identity::Matches)
        QCOMPARE(SensorWindow::bNewGeneration(answer, digital), newGeneration);
}

// An output's LED from its bit: state 1 when a normally open output's bit is set or a normally
// closed one's clear, else 2; a switched-off output shows 1.
void TestFyrnWindow::ledRule_data()
{
    QTest::addColumn<bool>("bit");
    QTest::addColumn<bool>("normallyClosed");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("state");
    QTest::newRow("open, set") << true << false << true << 1;
    QTest::newRow("open, clear") << false << false << true << 2;
    QTest::newRow("closed, set") << true << true << true << 2;
    QTest::newRow("closed, clear") << false << true << true << 1;
    QTest::newRow("switched off") << false << false << false << 1;
}

void TestFyrnWindow::ledRule()
{
    QFETCH(bool, bit);
    QFETCH(bool, normallyClosed);
    QFETCH(bool, enabled);
    QTEST(SensorWindow::nLedState(bit, normallyClosed, enabled), "state");
}

// A settings file round-trips the tree's values and the colour plots' samples; an entry of no
// id, or of an id the tree lacks, is skipped.
void TestFyrnWindow::settingsFile()
{
    std::unique_ptr<SensorWindow> window = newWindow(kDigital);
    QCOMPARE(window->oProposedSettingsName(),
             QStringLiteral("FY 20-C3") + QDate::currentDate().toString(QStringLiteral("-settings-dd-MM-yyyy.wts")));
    QtProperty* width = window->poFindSubProperty(window->data()->poRootProperty, "Out1WindowWidth");
    QVERIFY(width);
    window->data()->poEnumManager->setValue(width, 7);
    window->colourChart()->vAppendData(1023, 512, 256);
    window->colourChart()->vAppendData(1000, 500, 250);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fyrn.wts"));
    QVERIFY(window->bSaveSettingsTo(path));
    SettingsFile saved;
    QCOMPARE(saved.eRead(path), SettingsFile::LoadResult::Loaded);
    QCOMPARE(saved.pluginId(), QStringLiteral("Fyrnfamily"));
    QCOMPARE(saved.sensorId(), QStringLiteral("FY 20-C3"));
    QVERIFY(saved.propertyTreeData().startsWith(QLatin1String("Out1WindowWidth=7;Out2WindowWidth=2;Out2Enabled=1;")));

    std::unique_ptr<SensorWindow> other = newWindow(kDigital);
    // Pieces of no id and of an unknown id change nothing.
    saved.vSetPropertyTreeData(saved.propertyTreeData() + QStringLiteral("=5;nosuch=3;"));
    QVERIFY(saved.bWrite(path));
    PromptScript prompts;
    QVERIFY(other->bOpenSettings(path));
    QVERIFY(prompts.requests.isEmpty());
    QCOMPARE(WindowSessionView::oTreeValue(other.get(), QStringLiteral("Out1WindowWidth")).toInt(), 7);
    QCOMPARE(WindowSessionView::oTreeValue(other.get(), QStringLiteral("Out2WindowWidth")).toInt(), 2);
    QCOMPARE(other->colourChart()->redData()->size(), 2);
    QCOMPARE(other->colourChart()->blueData()->oLast().y(), 250.0);
}

// A file of another model or plug-in is refused with the message, the tree as it was.
void TestFyrnWindow::foreignSettingsFile_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("model");
    QTest::newRow("another model") << "Fyrnfamily" << kSingle;
    QTest::newRow("another plug-in") << "Kemofamily" << kDigital;
}

void TestFyrnWindow::foreignSettingsFile()
{
    QFETCH(QString, plugin);
    QFETCH(QString, model);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("foreign.wts"));
    SettingsFile foreign(plugin, model);
    foreign.vSetPropertyTreeData(QStringLiteral("Out1WindowWidth=9;"));
    foreign.vSetChartData(QStringLiteral("chartdata"), QString());
    QVERIFY(foreign.bWrite(path));
    std::unique_ptr<SensorWindow> window = newWindow(kDigital);
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!window->bOpenSettings(path));
    QCOMPARE(prompts.messages(), QStringList{"The selected settings are not for the current sensor"});
    QCOMPARE(WindowSessionView::oTreeValue(window.get(), QStringLiteral("Out1WindowWidth")).toInt(), 2);
}

QTEST_MAIN(TestFyrnWindow)
#include "tst_fyrn_window.moc"
