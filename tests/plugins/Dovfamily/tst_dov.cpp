// The family as the program meets it: its library's exports and catalogue, and its window
// opened offline for each sensor model (charts, docks, output selector, tree, address field).
#include "DirectionDialogAnswer.h"
#include "DovChart.h"
#include "DovOutputLamps.h"
#include "PropertyShown.h"
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueMarker.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/CustomWidget.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDockWidget>
#include <QTreeWidget>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QToolBar>
#include <QLoggingCategory>
#include <QtTest>

#include <qwt_plot.h>

#include <QDir>
#include <QStandardPaths>

#include <list>
#include <memory>

using namespace CorvelSensorPlugin::Core;

namespace {

// The measurement logs in the per-user data folder, as the user lists them.
QStringList userLogs()
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    return folder.entryList({QStringLiteral("TESK_LOG*.csv")}, QDir::Files, QDir::Name);
}

// The header lines of a window's measurement log, in the order written.
QStringList logHeaders(const SensorWindow* window)
{
    QFile log(window->oLogFileName());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).filter(QRegExp("^Time,"));
}

// The text a row of the window's tree shows in its value column (the row named `name`).
QString rowText(SensorWindow* window, const QString& name)
{
    auto* tree = window->data()->poPropertyBrowser->findChild<QTreeWidget*>();
    if (!tree)
        return QString();
    const QList<QTreeWidgetItem*> rows = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return rows.isEmpty() ? QString() : rows.first()->text(1);
}

// Whether a selector's field is wide enough for the longest of its entries.
bool textFits(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    return field.width() >= widest;
}

std::unique_ptr<SensorWindow> openWindow(const char* name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return std::make_unique<SensorWindow>(sensor);
}

} // namespace

class TestDov : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void exports();
    void catalogue();
    void windowPerModel_data();
    void windowPerModel();
    void logPerWindow();
    void intensityTimeline();
    void distanceTimeline();
    void limitMarks_data();
    void limitMarks();
    void treeFromCatalogueEntry();
    void noEmptyGroups();
    void defaultAddressAndState();
    void typedAddressIsChecked();
    void portSettingsOfTheConnection();
    void languageChange();
    void germanTexts_data();
    void germanTexts();
    void toolBarButtonsTakeTheirClicks_data();
    void toolBarButtonsTakeTheirClicks();
    void outputLampsRepaintOnlyTheirButtons();
    void germanWindow();

private:
    QTemporaryDir m_oWork;
};

void TestDov::initTestCase()
{
    QVERIFY(m_oWork.isValid());
    QStandardPaths::setTestModeEnabled(true);
    // The icons are resources of the program and of another plug-in, absent here.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QVERIFY(QDir::setCurrent(m_oWork.path()));
}

void TestDov::init()
{
    QFile::remove(SensorWindow::oStatePath());
    Morlix::Globals::setLanguage("en");
}

void TestDov::exports()
{
    QLibrary library(QStringLiteral(DOV_PLUGIN_FILE));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using Text = const char* (*)();
    const auto text = [&](const char* symbol) {
        auto function = reinterpret_cast<Text>(library.resolve(symbol));
        return function ? QString::fromLatin1(function()) : QString();
    };
    QCOMPARE(text("pcVarnholtKalvioPluginName"), QStringLiteral("Dovfamily"));
    QCOMPARE(text("pcPluginVersion"), QStringLiteral("1.0.0"));
    QCOMPARE(text("pcCommunicationType"), QStringLiteral("TCPIP"));
    QCOMPARE(text("pcDescription"), QStringLiteral("Plugin for handling Amsel sensors family"));
    QVERIFY(library.resolve("poGetInterfaceInstance"));
    QVERIFY(library.resolve("vSensorMap"));
    QVERIFY(library.resolve("vInitialisePlugin"));
    // Only the entry points are visible.
    QVERIFY(!library.resolve("_ZN18CorvelSensorPlugin4Core12SensorWindow16bConnectToSensorEv"));
}

void TestDov::catalogue()
{
    std::list<Morlix::SensorBasic> list = oReadSensorList();
    QStringList names;
    for (const Morlix::SensorBasic& sensor : list)
        names << QString::fromStdString(sensor.name());
    QCOMPARE(names, (QStringList{"TESK", "Tolk", "DOV"}));
    const Morlix::SensorBasic& tesk = list.front();
    QCOMPARE(tesk.group(), 13);  // what the network search reports
    QCOMPARE(tesk.type(), std::vector<int>{0});
    QCOMPARE(list.back().productNames(), (std::vector<std::string>{"DOV50", "DOV100", "DOV200"}));
    const Sensor entry = oReadSensor("TESK");
    QVERIFY(entry.characterDelay() > 0);
    QVERIFY(entry.lineDelay() > 0);
    QVERIFY(entry.tree().get_child_optional("propertytreegui"));
    QCOMPARE(oReadSensor("no such sensor").name(), std::string());
}

void TestDov::windowPerModel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("plots");
    QTest::addColumn<QStringList>("docks");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<bool>("selectorShown");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("TESK") << "TESK" << 4 << QStringList{"dock_temp", "dock_intensity", "dock_frequency"} << 4 << true
                          << QStringList{QString::fromUtf8("Temperature (°C)"), "Peak (line)", "Measurement Rate(Hz)",
                                         "Distance (mm)"};
    QTest::newRow("Tolk") << "Tolk" << 2 << QStringList{"dock_intensity"} << 2 << false
                          << QStringList{"Intensity", QString::fromUtf8("Distance (µm)")};
    QTest::newRow("DOV") << "DOV" << 2 << QStringList{"dock_intensity"} << 0 << false
                         << QStringList{"Intensity", "Distance"};
}

void TestDov::windowPerModel()
{
    QFETCH(QString, name);
    QFETCH(int, plots);
    QFETCH(QStringList, docks);
    QFETCH(int, outputs);
    QFETCH(bool, selectorShown);
    QFETCH(QStringList, titles);
    auto window = openWindow(name.toLatin1().constData());
    window->show();
    DovChart* chart = window->chartPanel();
    QCOMPARE(chart->chart()->count(), plots);
    QCOMPARE(chart->dockNames(), docks);
    auto* fileBar = window->findChild<QToolBar*>(QStringLiteral("fileToolBar"));
    QVERIFY(fileBar);
    for (const QString& dock : docks) {
        auto* toggle = window->findChild<QAction*>(dock);
        QVERIFY2(toggle && fileBar->actions().contains(toggle), qPrintable(dock));
    }
    QComboBox* selector = chart->outputCombo();
    QCOMPARE(selector ? selector->count() : 0, outputs);
    if (selector) {
        if (!selectorShown)
            QVERIFY(selector->isHidden());
        QCOMPARE(window->operationsToolBar()->isAncestorOf(selector), selectorShown);
    }
    for (int plot = 0; plot < plots; ++plot)
        QCOMPARE(chart->chart()->plotTitle(plot), titles.at(plot));
    // Offline, each plot's value box shows its zero with the plot's decimals, whole inside the
    // box and the canvas it lies on (the distance of a "TESK" with five decimals).
    for (int plot = 0; plot < plots; ++plot) {
        for (const Utils::ValueMarker* box : chart->chart()->poPlot(plot)->findChildren<Utils::ValueMarker*>()) {
            if (!box->isVisibleTo(window.get()))
                continue;
            const QString shown = box->oDisplayText();
            const int needed = box->fontMetrics().horizontalAdvance(shown);
            QVERIFY2(needed + 2 <= box->width() && box->geometry().right() < box->parentWidget()->width(),
                     qPrintable(QStringLiteral("plot %1: \"%2\" needs %3 of the box's %4 pixels")
                                    .arg(plot).arg(shown).arg(needed).arg(box->width())));
        }
    }
    if (name == QLatin1String("TESK")) {
        const auto boxes = chart->chart()->poPlot(3)->findChildren<Utils::ValueMarker*>();
        QVERIFY(!boxes.isEmpty());
        QCOMPARE(boxes.first()->oDisplayText(), QStringLiteral("Signal 0.00000"));
    }
    QCOMPARE(chart->intensityTimelineCombo() != nullptr, name == QLatin1String("TESK"));
    // Offline: connect offered, the rest waits for a sensor.
    QCOMPARE(window->connectButton()->text(), QStringLiteral("Connect"));
    QVERIFY(!window->networkButton()->isEnabled());
    QVERIFY(!window->readAction()->isEnabled());
    QVERIFY(!window->operationsToolBar()->isEnabled());
    QVERIFY(!window->isSensorConnected());
    // The measurement log: a file of the window's own in the per-user folder, found there by its
    // name and opened by its header; gone with the window.
    window.reset();
    const QStringList before = userLogs();
    window = openWindow(name.toLatin1().constData());
    QStringList added = userLogs();
    for (const QString& old : before)
        added.removeOne(old);
    QCOMPARE(added.size(), 1);
    QVERIFY2(QRegExp(QStringLiteral("TESK_LOG(-[0-9]+)?\\.csv")).exactMatch(added.first()), qPrintable(added.first()));
    const QString logName =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(added.first());
    QFile log(logName);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), (QStringList{QStringLiteral("Time")} + titles).join(QLatin1Char(',')).toUtf8() + "\r\n");
    window.reset();
    QCOMPARE(userLogs(), before);
}

void TestDov::logPerWindow()
{
    // Two windows of the same model, each with a log of its own in the per-user folder: closing
    // one leaves the other's in place; nothing goes to the working folder.
    const QStringList before = userLogs();
    auto first = openWindow("TESK");
    const QStringList withFirst = userLogs();
    QCOMPARE(withFirst.size(), before.size() + 1);
    auto second = openWindow("TESK");
    const QStringList withBoth = userLogs();
    QCOMPARE(withBoth.size(), before.size() + 2);
    first.reset();
    QStringList left = withBoth;
    for (const QString& name : withFirst)
        left.removeOne(name);
    QCOMPARE(userLogs().size(), before.size() + 1);
    QVERIFY(userLogs().contains(left.value(0)));
    QVERIFY(!QFile::exists(QStringLiteral("TESK_LOG.csv")));
    second.reset();
    QCOMPARE(userLogs(), before);
}

void TestDov::intensityTimeline()
{
    auto window = openWindow("TESK");
    DovChart* chart = window->chartPanel();
    QComboBox* selector = chart->intensityTimelineCombo();
    QVERIFY(selector);
    QSignalSpy stops(chart, &DovChart::continuousStopWanted);
    QSignalSpy modes(chart, &DovChart::acquisitionChanged);
    QCOMPARE(chart->acquisitionMode(), int(DovChart::PeakLine));  // as constructed
    selector->setCurrentIndex(1);  // already the peak line: nothing changes
    QCOMPARE(stops.count(), 0);
    QCOMPARE(chart->chart()->plotTitle(1), QStringLiteral("Peak (line)"));
    QDockWidget* dock = chart->chart()->getDockChartItem(1);
    QVERIFY(dock);
    QCOMPARE(logHeaders(window.get()).size(), 1);
    selector->setCurrentIndex(0);
    QCOMPARE(chart->acquisitionMode(), int(DovChart::Continuous));
    QCOMPARE(chart->intensityTimelineMode(), 0);
    QCOMPARE(chart->chart()->plotTitle(1), QStringLiteral("Intensity (%)"));
    // The dock and the log's columns follow the chart: a new header after what was logged.
    QCOMPARE(dock->windowTitle(), QStringLiteral("Intensity (%)"));
    QCOMPARE(logHeaders(window.get()).size(), 2);
    QVERIFY2(logHeaders(window.get()).last().contains(QStringLiteral(",Intensity (%),")),
             qPrintable(logHeaders(window.get()).last()));
    QVERIFY(!chart->chart()->checkIndependentPlot(1));
    QCOMPARE(stops.count(), 0);
    QCOMPARE(modes.count(), 1);
    QCOMPARE(modes.last().at(0).toInt(), int(DovChart::Continuous));
    selector->setCurrentIndex(1);  // leaving continuous measurement stops it first
    QCOMPARE(stops.count(), 1);
    QCOMPARE(chart->acquisitionMode(), int(DovChart::PeakLine));
    QCOMPARE(chart->intensityTimelineMode(), 1);
    QCOMPARE(chart->chart()->plotTitle(1), QStringLiteral("Peak (line)"));
    QCOMPARE(dock->windowTitle(), QStringLiteral("Peak (line)"));
    QCOMPARE(logHeaders(window.get()).size(), 3);
    QVERIFY(logHeaders(window.get()).last().contains(QStringLiteral(",Peak (line),")));
    QVERIFY(chart->chart()->checkIndependentPlot(1));
    QCOMPARE(modes.count(), 2);
    QCOMPARE(modes.last().at(0).toInt(), int(DovChart::PeakLine));
}

void TestDov::distanceTimeline()
{
    // Over encoder values the distance plot says so, and the log gets a header line naming the
    // columns that follow, the encoder position last; an intensity peak line goes back to time.
    auto window = openWindow("TESK");
    DovChart* chart = window->chartPanel();
    QComboBox* distance = chart->distanceTimelineCombo();
    QVERIFY(distance);
    const QString perEncoder = QStringLiteral("Distance (mm) per Encoder Values");
    const QString time = QStringLiteral("Time,Temperature (%1C),%2,Measurement Rate(Hz),%3");
    const QString degree = QString::fromUtf8("\u00b0");
    // The intensity plot shows the peak line, chosen as the user chooses it.
    for (int position : {1, 0, 1})
        chart->intensityTimelineCombo()->setCurrentIndex(position);
    QCOMPARE(chart->intensityTimelineMode(), 1);
    const int before = logHeaders(window.get()).size();
    distance->setCurrentIndex(1);
    QCOMPARE(chart->chart()->plotTitle(3), perEncoder);
    QCOMPARE(chart->intensityTimelineMode(), 0);
    QCOMPARE(chart->chart()->plotTitle(1), QStringLiteral("Intensity (%)"));
    QCOMPARE(chart->acquisitionMode(), int(DovChart::Continuous));
    // One header line for the one change of columns.
    QCOMPARE(logHeaders(window.get()).size(), before + 1);
    QCOMPARE(logHeaders(window.get()).last(), time.arg(degree, QStringLiteral("Intensity (%)"), perEncoder) + ",Encoder");
    distance->setCurrentIndex(0);
    QCOMPARE(chart->chart()->plotTitle(3), QStringLiteral("Distance (mm)"));
    QCOMPARE(logHeaders(window.get()).size(), before + 2);
    QCOMPARE(logHeaders(window.get()).last(),
             time.arg(degree, QStringLiteral("Intensity (%)"), QStringLiteral("Distance (mm)")));
}

void TestDov::limitMarks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("plot");
    QTest::addColumn<int>("outputs");
    QTest::newRow("TESK") << "TESK" << 3 << 4;
    QTest::newRow("Tolk") << "Tolk" << 1 << 2;
    QTest::newRow("DOV") << "DOV" << 1 << 0;
}

void TestDov::limitMarks()
{
    QFETCH(QString, name);
    QFETCH(int, plot);
    QFETCH(int, outputs);
    auto window = openWindow(name.toLatin1().constData());
    DovChart* chart = window->chartPanel();
    QVERIFY(chart->thresholdWidget());
    // Its zones lie on the canvas of the plot with the limits.
    QVERIFY(chart->thresholdWidget()->poLowerZone());
    QVERIFY(chart->chart()->poPlot(plot)->canvas()->isAncestorOf(chart->thresholdWidget()->poLowerZone()));
    if (name == QLatin1String("TESK"))
        QCOMPARE(chart->thresholdWidget()->getLowerMark(), 80.0);
    QCOMPARE(chart->thresholdManager() != nullptr, outputs > 0);
    if (outputs == 0)
        return;
    // The limits of every output are kept; the marks show those of the output selected.
    for (int output = 1; output <= outputs; ++output) {
        chart->vSetHighLimit(output, 6000 + output);
        chart->vSetLowLimit(output, 5000 + output);
    }
    QCOMPARE(chart->nSelectedOutput(), 1);
    QCOMPARE(chart->thresholdWidget()->getLowerMark(), 5001.0);
    QCOMPARE(chart->thresholdWidget()->getUpperMark(), 6001.0);
    chart->outputCombo()->setCurrentIndex(outputs - 1);
    QCOMPARE(chart->thresholdWidget()->getLowerMark(), 5000.0 + outputs);
    QCOMPARE(chart->thresholdWidget()->getUpperMark(), 6000.0 + outputs);
    // An output that does not exist changes nothing.
    chart->vSetLowLimit(outputs + 1, 1);
    QCOMPARE(chart->thresholdManager()->low(unsigned(outputs + 1), 0), -1.0);
    QCOMPARE(chart->thresholdWidget()->getLowerMark(), 5000.0 + outputs);
}

void TestDov::treeFromCatalogueEntry()
{
    auto window = openWindow("TESK");
    PropertyAccess tree(window.get());
    QtDoublePropertyManager* doubles = window->data()->poDoubleManager;
    QtProperty* shutter = tree.poProperty(QStringLiteral("FixedShutterNEW"));
    QVERIFY(shutter);
    QCOMPARE(doubles->decimals(shutter), 3);
    QCOMPARE(doubles->singleStep(shutter), 0.25);
    QtProperty* offset = tree.poProperty(QStringLiteral("AnalogOffset"));
    QVERIFY(offset);
    QCOMPARE(doubles->decimals(offset), QtDoublePropertyManager(nullptr).decimals(nullptr));
    QCOMPARE(tree.oValue(tree.poProperty(QStringLiteral("Firmware"))).toString(), QStringLiteral("-"));
    QCOMPARE(tree.nValue(QStringLiteral("LaserState")), 0);  // catalogue default: entry 0 is the laser on
    QVERIFY(!tree.poProperty(QStringLiteral("Firmware"))->isEnabled());
    QVERIFY(tree.poProperty(QStringLiteral("Laser"))->isEnabled());
    QCOMPARE(window->data()->poRootProperty->propertyId(), QStringLiteral("root"));
    QCOMPARE(window->data()->poRootProperty->propertyName(), window->windowTitle());
}

void TestDov::defaultAddressAndState()
{
    {
        auto window = openWindow("TESK");
        QCOMPARE(window->ipEdit()->text(), QStringLiteral("192.168.0.225"));
        QCOMPARE(window->windowTitle(), QStringLiteral("TESK (192.168.0.225)"));
    }
    // Closing saved the window state; a saved address is shown by the next window.
    QSettings state(SensorWindow::oStatePath(), QSettings::IniFormat);
    QVERIFY(state.contains(QStringLiteral("SensorWindow/geometry")));
    QVERIFY(state.contains(QStringLiteral("SensorWindow/state")));
    state.setValue(SensorWindow::oDefaultAddressKey(), QStringLiteral("10.1.2.3"));
    state.sync();
    auto window = openWindow("TESK");
    QCOMPARE(window->ipEdit()->text(), QStringLiteral("10.1.2.3"));
}

void TestDov::typedAddressIsChecked()
{
    auto window = openWindow("TESK");
    PromptScript prompts;
    window->ipEdit()->setText(QStringLiteral("192.168.0"));
    QTest::keyClick(window->ipEdit(), Qt::Key_Return);  // Return acts as the connect button
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor"));
    QVERIFY(prompts.requests.first().text.contains(QStringLiteral("192.168.0")));
    QVERIFY(!window->isSensorConnected());
    QVERIFY(window->connectButton()->isEnabled());
}

void TestDov::portSettingsOfTheConnection()
{
    Morlix::SensorBasic sensor;
    sensor.setName("TESK");
    SensorInterface plugin(sensor, nullptr);
    QList<Morlix::PortSettings> registered;
    QList<Morlix::PluginInterface*> unregistered;
    connect(&plugin, &Morlix::PluginInterface::vRegisterConnection, this,
            [&](const Morlix::PortSettings& settings, Morlix::CommunicationInterface**, Morlix::PluginInterface*) {
                registered << settings;
            },
            Qt::DirectConnection);
    connect(&plugin, &Morlix::PluginInterface::vUnregisterConnection, this,
            [&](Morlix::PluginInterface* owner) { unregistered << owner; }, Qt::DirectConnection);
    plugin.vComPortChanged(QString());  // nothing registered: nothing happens
    QVERIFY(registered.isEmpty() && unregistered.isEmpty());
    plugin.vComPortChanged(QStringLiteral("10.0.0.7"));
    plugin.vComPortChanged(QStringLiteral("10.0.0.7"));
    QCOMPARE(registered.size(), 1);  // the same address twice registers once
    plugin.vComPortChanged(QStringLiteral("10.0.0.8"));
    QCOMPARE(registered.size(), 2);
    const Morlix::PortSettings& settings = registered.first();
    QCOMPARE(settings.nConnectionType, 1);
    QCOMPARE(settings.oPortName, QStringLiteral("10.0.0.7"));
    QCOMPARE(settings.oIpAddress, std::string("10.0.0.7"));
    QCOMPARE(settings.nTcpPort, 3000);
    QCOMPARE(settings.nBaudRate, 115200);
    QCOMPARE(settings.nCharacterDelay, oReadSensor("TESK").characterDelay());
    QCOMPARE(settings.nLineDelay, oReadSensor("TESK").lineDelay());
}

void TestDov::languageChange()
{
    auto window = openWindow("TESK");
    PropertyAccess tree(window.get());
    QtProperty* laser = tree.poProperty(QStringLiteral("LaserState"));
    QtProperty* timing = tree.poProperty(QStringLiteral("TimingExposureSettingsNEW"));
    window->data()->poEnumManager->setValue(laser, 1);
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(window.get(), &change);
    QCOMPARE(timing->propertyName(), QString::fromUtf8("Zeitverhalten und Belichtung"));
    // Entry 0 switches the laser on, the other entry off.
    QCOMPARE(window->data()->poEnumManager->enumNames(laser), (QStringList{"Ein", "Aus"}));
    QCOMPARE(tree.nValue(QStringLiteral("LaserState")), 1);
    Morlix::Globals::setLanguage("en");
    QApplication::sendEvent(window.get(), &change);
    QCOMPARE(timing->propertyName(), QStringLiteral("Timing and exposure"));
    QCOMPARE(tree.nValue(QStringLiteral("LaserState")), 1);
}

void TestDov::noEmptyGroups()
{
    auto window = openWindow("TESK");
    SensorWindow* w = window.get();
    // Every item of "Encoder" and of "Ethernet output" is hidden: so are the groups.
    QVERIFY(!bPropertyShown(w, "Encoder"));
    QVERIFY(!bPropertyShown(w, "EthernetOutNEW"));
    QVERIFY(bPropertyShown(w, "Outputs"));
    // A group comes back with its first shown item, and goes with its last.
    w->vSetPropertyVisible(QStringLiteral("EncoderReset"), true);
    QVERIFY(bPropertyShown(w, "Encoder"));
    QVERIFY(bPropertyShown(w, "EncoderReset"));
    w->vSetPropertyVisible(QStringLiteral("EncoderReset"), false);
    QVERIFY(!bPropertyShown(w, "Encoder"));
    // A group hidden on purpose stays hidden whatever its items do.
    w->vSetPropertyVisible(QStringLiteral("Encoder"), false);
    w->vSetPropertyVisible(QStringLiteral("EncoderReset"), true);
    QVERIFY(!bPropertyShown(w, "Encoder"));
    w->vSetPropertyVisible(QStringLiteral("Encoder"), true);
    QVERIFY(bPropertyShown(w, "Encoder"));
}

void TestDov::germanTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("german");
    const QString window = QStringLiteral("CorvelSensorPlugin::Core::SensorWindow");
    QTest::newRow("save") << window << "Save settings" << QString::fromUtf8("Einstellungen speichern");
    QTest::newRow("restore") << window << "Restore factory defaults"
                             << QString::fromUtf8("Werkseinstellungen wiederherstellen");
    QTest::newRow("not written") << "SensorWindow" << "These settings could not be written to the sensor: %1"
                                 << QString::fromUtf8("Diese Einstellungen konnten nicht in den Sensor geschrieben werden: %1");
    QTest::newRow("netmask refused") << "networkSettingsDialog"
                                     << "The gateway %1 does not lie in the network of %2 with the netmask %3."
                                     << QString::fromUtf8("Das Gateway %1 liegt nicht im Netz von %2 mit der Netzmaske %3.");
    QTest::newRow("change failed") << "QObject" << "The settings change failed"
                                   << QString::fromUtf8("Die Änderung der Einstellungen ist fehlgeschlagen");
    QTest::newRow("dialog title") << "CorvelSensorPlugin::Core::NetworkSettingsDialog" << "Network Settings"
                                  << QString::fromUtf8("Netzwerkeinstellungen");
    QTest::newRow("laser off") << "DovLaserEntries" << "Laser off" << QString::fromUtf8("Laser aus");
}

void TestDov::germanTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, german);
    QTranslator translator;
    QVERIFY(translator.load(QString::fromUtf8(KALVIO_TRANSLATIONS_DIR) + QStringLiteral("/KalvioSensors_de.qm")));
    QCOMPARE(translator.translate(context.toLatin1().constData(), source.toLatin1().constData()), german);
}

void TestDov::toolBarButtonsTakeTheirClicks_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"TESK", "Tolk", "DOV"})
        QTest::newRow(name) << name;
}

// Every visible tool-bar button of the window is the widget at its own place and takes a click
// there: its action is triggered.
void TestDov::toolBarButtonsTakeTheirClicks()
{
    QFETCH(QString, name);
    std::unique_ptr<SensorWindow> window = openWindow(qPrintable(name));
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(ScreenClick::oToolButtons(window.get()).size() >= 3);
    const QStringList missed = ScreenClick::oButtonsMissingClicks(window.get());
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1String(" | "))));
}

namespace {

// What a window's tool bar and its window go through while it is watched: layouts asked for and
// paint events, with the pixels each widget painted.
class ToolBarWatch : public QObject
{
public:
    ToolBarWatch(QWidget* window, QToolBar* bar) : m_poWindow(window), m_poBar(bar) { qApp->installEventFilter(this); }
    int nLayouts = 0;
    QHash<QWidget*, int> oPaints;
    QRegion oWindowPainted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && (watched == m_poWindow || watched == m_poBar))
            ++nLayouts;
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            ++oPaints[widget];
            if (widget == m_poWindow)
                oWindowPainted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    QWidget* m_poWindow;
    QToolBar* m_poBar;
};

} // namespace

void TestDov::outputLampsRepaintOnlyTheirButtons()
{
    // The stream's output states light the lamps of the tool bar up to once a frame: each change
    // repaints the lamps' own buttons, lays out neither the tool bar nor the window, and shows the
    // lamps as the states say. Hiding a lamp still takes it off the tool bar.
    // The shown window's address field has the focus, and its cursor blinks on a clock of its
    // own: every half flash time it repaints its spot of the field, beside the lamps, lamps
    // changed or not, and on a slow run such a blink falls in the watch of a change. A steady
    // cursor leaves the field in what the watch checks, quiet unless something else repaints it.
    const int flashTime = QApplication::cursorFlashTime();
    const auto blinkAgain = qScopeGuard([flashTime]() { QApplication::setCursorFlashTime(flashTime); });
    QApplication::setCursorFlashTime(0);
    std::unique_ptr<SensorWindow> window = openWindow("TESK");
    window->resize(1900, 1024);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* bar = window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    QVERIFY(bar);
    bar->setEnabled(true);  // as a connect leaves it
    const QList<QAction*> lamps = window->outputActions();
    QCOMPARE(lamps.size(), 4);
    QList<QWidget*> buttons;
    QRegion lampArea;
    for (QAction* lamp : lamps) {
        QWidget* button = bar->widgetForAction(lamp);
        QVERIFY(button && button->isVisible());
        buttons << button;
        lampArea += QRect(button->mapTo(window.get(), QPoint(0, 0)), button->size());
    }
    const QList<QRect> geometries = [&buttons]() {
        QList<QRect> rects;
        for (QWidget* button : buttons)
            rects << button->geometry();
        return rects;
    }();
    QTest::qWait(100);  // the first paints and layouts are over
    CorvelSensorPlugin::Core::DovOutputLamps shown(lamps);
    // Output 1 changes from each of these states to the next.
    for (const int states : {0x5, 0xa, 0xf, 0x0, 0x9}) {
        ToolBarWatch watch(window.get(), bar);
        shown.vShowNow(states);
        for (int i = 0; i < 4; ++i) {
            const bool lit = states & (1 << i);
            QCOMPARE(lamps.at(i)->isEnabled(), lit);
            QCOMPARE(buttons.at(i)->isEnabled(), lit);
        }
        QTRY_VERIFY(watch.oPaints.value(buttons.at(0)) > 0);
        QTest::qWait(50);  // what a layout would post comes meanwhile
        const QString what = QStringLiteral("states 0x%1").arg(states, 0, 16);
        QVERIFY2(watch.nLayouts == 0, qPrintable(QStringLiteral("%1 layouts, %2").arg(watch.nLayouts).arg(what)));
        // The window paints under its lamps' buttons only, the tool bar nothing but them.
        const QRect beyond = (watch.oWindowPainted - lampArea).boundingRect();
        QVERIFY2(beyond.isEmpty(), qPrintable(QStringLiteral("the window painted %1 x %2 at %3, %4 beside the lamps, %5")
                                                  .arg(beyond.width()).arg(beyond.height()).arg(beyond.x())
                                                  .arg(beyond.y()).arg(what)));
        for (auto it = watch.oPaints.cbegin(); it != watch.oPaints.cend(); ++it) {
            QWidget* painted = it.key();
            QVERIFY2(painted == bar || !bar->isAncestorOf(painted) || buttons.contains(painted),
                     qPrintable(QStringLiteral("%1 %2 painted, %3").arg(QString::fromLatin1(painted->metaObject()->className()),
                                                                       painted->objectName(), what)));
        }
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(buttons.at(i)->geometry(), geometries.at(i));
    // A lamp hidden (as the two-output model hides two) still leaves the tool bar, and comes
    // back to it as its states say.
    lamps.at(3)->setVisible(false);
    QTRY_VERIFY(!buttons.at(3)->isVisible());
    shown.vShowNow(0x0);
    lamps.at(3)->setVisible(true);
    QTRY_VERIFY(buttons.at(3)->isVisible());
    shown.vShowNow(0x8);
    QVERIFY(lamps.at(3)->isEnabled());
    QVERIFY(buttons.at(3)->isEnabled());
    QVERIFY(!buttons.at(0)->isEnabled());
}

void TestDov::germanWindow()
{
    // The program switches to German as its language menu does: translators of every file of the
    // language, the language and the locale; the open window follows.
    auto window = openWindow("TESK");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    PropertyAccess tree(window.get());
    QtProperty* reserve = tree.poProperty(QStringLiteral("A1Reserve"));
    QVERIFY(reserve);
    window->data()->poDoubleManager->setDecimals(reserve, 3);
    window->vSetPropertyValueQuietly(reserve, 0.5);
    QCOMPARE(rowText(window.get(), QStringLiteral("Reserve (mm)")), QStringLiteral("0.500"));
    std::vector<std::unique_ptr<QTranslator>> translators;
    const QDir folder(QString::fromUtf8(KALVIO_TRANSLATIONS_DIR));
    for (const QString& file : folder.entryList({QStringLiteral("*_de.qm")})) {
        auto translator = std::make_unique<QTranslator>();
        QVERIFY(translator->load(folder.filePath(file)));
        translators.push_back(std::move(translator));
    }
    const QLocale before;
    Morlix::Globals::setLanguage("de");
    QLocale::setDefault(QLocale(QStringLiteral("de")));
    for (const auto& translator : translators)
        QCoreApplication::installTranslator(translator.get());
    // The program posts the language change to its windows.
    QTRY_COMPARE(window->data()->poPropertyDock->windowTitle(), QStringLiteral("Parameterbaum"));
    QCOMPARE(window->outputActions().at(2)->text(), QStringLiteral("Ausgang 3"));
    QCOMPARE(window->outputActions().at(3)->text(), QStringLiteral("Ausgang 4"));
    QCOMPARE(window->outputActions().at(3)->toolTip(), QStringLiteral("LED Ausgang 4"));
    QCOMPARE(window->connectButton()->text(), QStringLiteral("Verbinden"));
    // The output selector shows its longer German entries whole.
    QComboBox* outputs = window->chartPanel()->outputCombo();
    QCOMPARE(outputs->currentText(), QStringLiteral("Ausgang 1"));
    QTRY_VERIFY2(textFits(outputs), qPrintable(QString::number(outputs->width())));
    QCOMPARE(rowText(window.get(), QStringLiteral("Reserve (mm)")), QStringLiteral("0,500"));
    // The connection dialog the connect button opens.
    window->ipEdit()->setText(QStringLiteral("192.168.0.225"));
    QStringList buttons;
    QStringList tips;
    answerConnectionDialog([&](ConnectionSwitchDialog* dialog) {
        for (const char* name : {"pcToSensor", "sensorToPc", "cancel"}) {
            auto* button = dialog->findChild<QPushButton*>(QLatin1String(name));
            buttons << (button ? button->text() : QString());
            tips << (button ? button->toolTip() : QString());
        }
        dialog->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    });
    window->actionConnectSensor();
    QCOMPARE(buttons, (QStringList{"PC -> Sensor", "Sensor -> PC", "Abbrechen"}));
    QCOMPARE(tips.first(), QString::fromUtf8("Die Sensoreinstellungen werden mit denen vom PC überschrieben"));
    for (const auto& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    QLocale::setDefault(before);
}

QTEST_MAIN(TestDov)
#include "tst_dov.moc"
