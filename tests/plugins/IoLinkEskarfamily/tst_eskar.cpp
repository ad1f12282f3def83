// The Eskar plug-in as the program meets it: loaded from its library file through the plug-in
// manager, its models listed from the catalogue, its window opened offline in an MDI area; and
// its window compiled into the test for what only the inside shows.
#include "plugins/framework/chartwindow/ChartSensorCatalogue.h"
#include "SensorWindow.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "morlix/PluginManager.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Prompt.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>
#include <qwt_plot.h>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <functional>
#include <memory>

namespace pt = boost::property_tree;

namespace {

const QString kEskar = QStringLiteral("IoLinkEskarfamily");
const QString kTestfamily = QStringLiteral("IoLinkTestfamily");

QString utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// Every property below the given ones, depth first.
void collect(const QList<QtProperty*>& properties, QMap<QString, QtProperty*>& out)
{
    for (QtProperty* property : properties) {
        if (!out.contains(property->propertyId()))
            out.insert(property->propertyId(), property);
        collect(property->subProperties(), out);
    }
}

QtBrowserItem* findItem(const QList<QtBrowserItem*>& items, const QtProperty* property)
{
    for (QtBrowserItem* item : items) {
        if (item->property() == property)
            return item;
        if (QtBrowserItem* found = findItem(item->children(), property))
            return found;
    }
    return nullptr;
}

struct CatalogueNode
{
    QString id;
    QString type;
    QString en;
    QString de;
    bool readOnly = false;
    bool shown = true;  // the node and all its parents are visible
};

void walk(const pt::ptree& node, bool parentShown, QList<CatalogueNode>& out)
{
    CatalogueNode entry;
    entry.id = utf8(node.get<std::string>("id", ""));
    entry.type = utf8(node.get<std::string>("type", ""));
    entry.en = utf8(node.get<std::string>("text.en", ""));
    entry.de = utf8(node.get<std::string>("text.de", ""));
    entry.readOnly = node.get<std::string>("readonly", "false") != "false";
    entry.shown = parentShown && node.get<std::string>("visible", "true") == "true";
    out.append(entry);
    for (const auto& child : node) {
        if (child.first == "property")
            walk(child.second, entry.shown, out);
    }
}

using CorvelSensorPlugin::Core::SensorWindow;


// Counts the edits that reach the write path.
class CountingWindow : public SensorWindow
{
public:
    explicit CountingWindow(const Morlix::SensorBasic& sensor)
        : SensorWindow(sensor)
    {
    }
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override
    {
        ++calls;
        SensorWindow::prepareForDelayChange(property, value);
    }
    using SensorWindow::enableTreeDataHandling;
    // A model and a linearity record as the identification and the query path leave them.
    void vSetCalibration(const QString& code, const std::vector<short>& linearity)
    {
        m_oModelCode = code;
        m_oLinearity = linearity;
        vUpdateCalibrationAction();
    }
    int calls = 0;
};

Morlix::SensorBasic eskarSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("ESL 320-M12");
    return sensor;
}

QString cataloguePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/IoLinkEskarfamily.xml");
}

// Puts another text in place of the program folder's catalogue and restores it afterwards.
class CatalogueSwap
{
public:
    explicit CatalogueSwap(const QByteArray& text)
    {
        QFile file(cataloguePath());
        if (file.open(QIODevice::ReadOnly))
            m_original = file.readAll();
        file.close();
        m_ok = write(text);
    }
    ~CatalogueSwap() { write(m_original); }
    bool ok() const { return m_ok; }
    const QByteArray& original() const { return m_original; }

private:
    static bool write(const QByteArray& text)
    {
        QFile file(cataloguePath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    }
    QByteArray m_original;
    bool m_ok = false;
};

} // namespace

class tst_eskar : public QObject
{
    Q_OBJECT

private:
    pt::ptree catalogue;
    QList<CatalogueNode> nodes;
    QTemporaryDir eskarFolder;
    QTemporaryDir bothFolder;
    QStringList prompts;
    QString saveAs;  // the file a save dialog answers; empty cancels

    // The program's plug-in manager on a folder and the MDI area its windows go to.
    struct Program
    {
        QMdiArea area;
        Morlix::PluginManager manager;
        explicit Program(const QString& folder)
        {
            manager.vSetMessageHandler([](QMessageBox::Icon, const QString& title, const QString& text,
                                          QMessageBox::StandardButtons) {
                qWarning() << "Unexpected plug-in message" << title << text;
                return QMessageBox::Ok;
            });
            manager.vSetPluginsSpace(&area);
            manager.vSetPluginsPaths(QStringList() << folder);
        }
        // The windows go before the manager unloads the plug-in code.
        ~Program() { qDeleteAll(subWindows()); }

        QList<Morlix::MdiSubWindow*> subWindows() const { return area.findChildren<Morlix::MdiSubWindow*>(); }

        Morlix::SensorBasic sensor(const QString& plugin, const std::string& name) const
        {
            const auto map = manager.oSensorMap();
            const auto it = map.find(plugin.toStdString());
            if (it != map.end()) {
                for (const Morlix::SensorBasic& entry : it->second) {
                    if (entry.name() == name)
                        return entry;
                }
            }
            return Morlix::SensorBasic();
        }

        // Opens the sensor's window as a double click in the device tree does.
        QMainWindow* open(const QString& plugin, const std::string& name)
        {
            const QList<Morlix::MdiSubWindow*> before = subWindows();
            Morlix::PluginInterface* instance = manager.poCreateInstance(plugin, sensor(plugin, name));
            if (!instance)
                return nullptr;
            for (Morlix::MdiSubWindow* sub : subWindows()) {
                if (!before.contains(sub))
                    return qobject_cast<QMainWindow*>(sub->widget());
            }
            return nullptr;
        }
    };

    static QtTreePropertyBrowser* browserOf(QMainWindow* window)
    {
        return window->findChild<QtTreePropertyBrowser*>(QStringLiteral("propertyBrowser"));
    }

    static QMap<QString, QtProperty*> propertiesOf(QMainWindow* window)
    {
        QMap<QString, QtProperty*> result;
        if (QtTreePropertyBrowser* browser = browserOf(window))
            collect(browser->properties(), result);
        return result;
    }

    // Texts of column 0 of the rows below the group items, in tree order.
    static QStringList rowTexts(QTreeWidget* tree)
    {
        QStringList texts;
        for (int g = 0; g < tree->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = tree->topLevelItem(g);
            for (int r = 0; r < group->childCount(); ++r)
                texts << group->child(r)->text(0);
        }
        return texts;
    }

    QStringList categoryTexts(const char* language) const
    {
        QStringList texts;
        for (const auto& child : catalogue.get_child("document.guiCategory.default"))
            texts << utf8(child.second.get<std::string>(std::string("text.") + language, ""));
        return texts;
    }

    static bool link(const QString& target, const QString& folder)
    {
        return QFile::link(target, folder + QLatin1Char('/') + QFileInfo(target).fileName());
    }

private slots:
    void initTestCase()
    {
        // The program's icon resources are not part of this test.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            prompts << request.text;
            Utils::Prompt::Answer answer;
            answer.button = QMessageBox::No;
            if (request.kind == Utils::Prompt::Kind::SaveFile && !saveAs.isEmpty())
                answer.files << saveAs;
            return answer;
        });
        pt::read_xml(ESKAR_CATALOGUE_FILE, catalogue, pt::xml_parser::trim_whitespace | pt::xml_parser::no_comments);
        for (const auto& child : catalogue.get_child("document.treeGui.default"))
            walk(child.second, true, nodes);
        // The plug-in files as the program folder holds them, one folder per program set-up.
        QVERIFY(QFileInfo::exists(QStringLiteral(ESKAR_PLUGIN_FILE)));
        QVERIFY(QFileInfo::exists(QStringLiteral(TESTFAMILY_PLUGIN_FILE)));
        QVERIFY(link(QStringLiteral(ESKAR_PLUGIN_FILE), eskarFolder.path()));
        QVERIFY(link(QStringLiteral(ESKAR_PLUGIN_FILE), bothFolder.path()));
        QVERIFY(link(QStringLiteral(TESTFAMILY_PLUGIN_FILE), bothFolder.path()));
        // The catalogue lies in the program's folder.
        QVERIFY(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/IoLinkEskarfamily.xml")));
    }

    void cleanup()
    {
        saveAs.clear();
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
    }

    void listsCatalogueModels()
    {
        Program program(eskarFolder.path());
        const auto map = program.manager.oSensorMap();
        QCOMPARE(int(map.size()), 1);
        const auto it = map.find(kEskar.toStdString());
        QVERIFY(it != map.end());
        QStringList names;
        for (const Morlix::SensorBasic& sensor : it->second) {
            names << QString::fromStdString(sensor.name());
            // The device tree files a model under its sorting key; without one it is not listed.
            QCOMPARE(QString::fromStdString(sensor.sorting()), QString("Distance"));
        }
        QStringList expected;
        for (const auto& entry : catalogue.get_child("document.sensorList"))
            expected << utf8(entry.second.get<std::string>("name"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(names, expected);
    }

    void treeFollowsCatalogue()
    {
        Program program(eskarFolder.path());
        QMainWindow* window = program.open(kEskar, "ESL 320-M12");
        QVERIFY(window);
        QtTreePropertyBrowser* browser = browserOf(window);
        QVERIFY(browser);
        const QMap<QString, QtProperty*> properties = propertiesOf(window);
        QVERIFY(properties.contains(QStringLiteral("root")));

        for (const CatalogueNode& node : nodes) {
            if (!node.shown) {
                QVERIFY2(!properties.contains(node.id), qPrintable(node.id));
                continue;
            }
            QtProperty* property = properties.value(node.id);
            QVERIFY2(property, qPrintable(node.id));
            QCOMPARE(property->propertyName(), node.en);
            QVERIFY2(property->isEnabled() == !node.readOnly, qPrintable(node.id));
        }
        QCOMPARE(properties.value(QStringLiteral("CrashCounter"))->statusTip(), QStringLiteral("readOnly"));
        QVERIFY(properties.value(QStringLiteral("OnDelay1"))->statusTip().isEmpty());

        // The eight threshold and hysteresis captions carry their unit.
        int withUnit = 0;
        for (const QString& id : properties.keys()) {
            if (id.contains(QLatin1String("ThresholdA")) || id.startsWith(QLatin1String("HysteresisA"))) {
                QVERIFY2(properties.value(id)->propertyName().endsWith(QLatin1String(" (mm)")), qPrintable(id));
                ++withUnit;
            }
        }
        QCOMPARE(withUnit, 8);

        // The unit list ends with micrometres and mil.
        QtProperty* unit = properties.value(QStringLiteral("MesurementUnit"));
        auto* enums = qobject_cast<QtEnumPropertyManager*>(unit->propertyManager());
        QVERIFY(enums);
        const QStringList units = enums->enumNames(unit);
        QCOMPARE(units.mid(units.size() - 2),
                 QStringList() << QString(QChar(0x00B5)) + QStringLiteral("m") << QStringLiteral("Mil"));

        // Rows the window hides itself stay in the tree but are not shown.
        for (const char* id : {"AnalogMode", "AnalogSubt", "MeasuringDataChannel"}) {
            QtBrowserItem* item = findItem(browser->topLevelItems(), properties.value(QLatin1String(id)));
            QVERIFY2(item, id);
            QVERIFY2(!browser->isItemVisible(item), id);
        }
        QtBrowserItem* shown = findItem(browser->topLevelItems(), properties.value(QStringLiteral("SensorMode")));
        QVERIFY(shown && browser->isItemVisible(shown));
    }

    void docksShowTheFourteenRows()
    {
        Program program(eskarFolder.path());
        QMainWindow* window = program.open(kEskar, "ESL 320-M12");
        QVERIFY(window);
        auto* processData = window->findChild<QDockWidget*>(QStringLiteral("processdata"));
        auto* observation = window->findChild<QDockWidget*>(QStringLiteral("observation"));
        QVERIFY(processData && observation);
        QCOMPARE(window->dockWidgetArea(processData), Qt::RightDockWidgetArea);
        QCOMPARE(window->dockWidgetArea(observation), Qt::RightDockWidgetArea);
        auto* processTree = processData->findChild<QTreeWidget*>();
        auto* observationTree = observation->findChild<QTreeWidget*>();
        QVERIFY(processTree && observationTree);

        QCOMPARE(processTree->topLevelItemCount(), 3);
        QCOMPARE(processTree->topLevelItem(0)->text(0), QStringLiteral("Measurement Value"));
        QCOMPARE(processTree->topLevelItem(1)->text(0), QStringLiteral("Device to Master"));
        QCOMPARE(processTree->topLevelItem(2)->text(0), QStringLiteral("Master to Device"));
        QCOMPARE(processTree->topLevelItem(0)->childCount(), 1);
        QCOMPARE(processTree->topLevelItem(1)->childCount(), 8);
        QCOMPARE(processTree->topLevelItem(2)->childCount(), 4);
        QCOMPARE(observationTree->topLevelItemCount(), 1);
        QCOMPARE(observationTree->topLevelItem(0)->text(0), QStringLiteral("Exposure Time"));
        QCOMPARE(observationTree->topLevelItem(0)->childCount(), 1);

        // Rows in catalogue order: distance, then the status bits, the output bits; exposure apart.
        const QStringList english = categoryTexts("en");
        QCOMPARE(english.size(), 14);
        QStringList expected = english;
        const QString exposure = expected.takeAt(1);
        QCOMPARE(rowTexts(processTree), expected);
        QCOMPARE(rowTexts(observationTree), QStringList() << exposure);

        QTreeWidgetItem* distance = processTree->topLevelItem(0)->child(0);
        QCOMPARE(distance->text(3), QStringLiteral("mm "));
        QCOMPARE(observationTree->topLevelItem(0)->child(0)->text(3), QString(QChar(0x00B5)) + QLatin1Char('s'));
        QTreeWidgetItem* status = processTree->topLevelItem(1);
        QCOMPARE(status->child(0)->text(3), QStringLiteral("Off"));
        QTreeWidgetItem* outputs = processTree->topLevelItem(2);
        QCOMPARE(outputs->child(0)->checkState(2), Qt::Checked);
        QCOMPARE(outputs->child(0)->text(3), QStringLiteral("On"));
        for (int r = 1; r < outputs->childCount(); ++r) {
            QCOMPARE(outputs->child(r)->checkState(2), Qt::Unchecked);
            QCOMPARE(outputs->child(r)->text(3), QStringLiteral("Off"));
        }
    }

    void chartsCarryThresholdMarks()
    {
        Program program(eskarFolder.path());
        QMainWindow* window = program.open(kEskar, "ESL 320-M12");
        QVERIFY(window);
        auto* chart = window->findChild<Utils::Charts::GenericChart*>(QStringLiteral("chart"));
        QVERIFY(chart);
        QCOMPARE(chart->plotTitle(0), QStringLiteral("Distance"));
        QCOMPARE(chart->plotTitle(1), QStringLiteral("Signal"));
        QCOMPARE(chart->poPlot(0)->objectName(), QStringLiteral("0"));
        QCOMPARE(chart->poPlot(1)->objectName(), QStringLiteral("1"));
        QVERIFY(chart->checkIndependentPlot(1));

        // Distance: lower 100, middle (the switching threshold) 150, upper 150, of which the teach-in
        // mode 0 shows the middle one only; Signal: left 0 (on the axis start), right 10001.
        auto markValues = [](QwtPlot* plot, bool shownOnly) {
            QList<double> values;
            for (Utils::PlotMarkerBase* marker : plot->findChildren<Utils::PlotMarkerBase*>()) {
                if (!shownOnly || !marker->isHidden())
                    values << marker->value();
            }
            std::sort(values.begin(), values.end());
            return values;
        };
        const QList<double> distance = markValues(chart->poPlot(0), false);
        for (double value : {100.0, 150.0})
            QVERIFY2(distance.contains(value), qPrintable(QString::number(value)));
        QCOMPARE(markValues(chart->poPlot(0), true), QList<double>{150.0});
        const QList<double> signal = markValues(chart->poPlot(1), false);
        for (double value : {0.0, 10001.0})
            QVERIFY2(signal.contains(value), qPrintable(QString::number(value)));

        // Offline: chart tool bar and calibration protocol are not available.
        auto* chartBar = window->findChild<QToolBar*>(QStringLiteral("chartToolbar"));
        QVERIFY(chartBar && !chartBar->isEnabled());
        auto* pdf = window->findChild<QAction*>(QStringLiteral("actionPDF"));
        QVERIFY(pdf && !pdf->isEnabled());
        auto* operations = window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
        QVERIFY(operations && !operations->isEnabled());
    }

    void presentationModeHidesDocks()
    {
        Program program(eskarFolder.path());
        QMainWindow* window = program.open(kEskar, "ESL 320-M12");
        QVERIFY(window);
        Morlix::MdiSubWindow* sub = program.subWindows().last();
        auto* chart = window->findChild<Utils::Charts::GenericChart*>(QStringLiteral("chart"));
        auto* property = window->findChild<QDockWidget*>(QStringLiteral("propertyTree"));
        auto* observation = window->findChild<QDockWidget*>(QStringLiteral("observation"));
        auto* processData = window->findChild<QDockWidget*>(QStringLiteral("processdata"));
        QVERIFY(chart && property && observation && processData);
        QDockWidget* signalDock = chart->getDockChartItem(0);
        QVERIFY(signalDock);
        QVERIFY(!property->isHidden() && !observation->isHidden() && !signalDock->isHidden());

        Morlix::PluginInterface* plugin = interfaceOf(sub);
        QVERIFY(plugin);
        plugin->vUpdate(QVariant(true));
        QVERIFY(property->isHidden());
        QVERIFY(observation->isHidden());
        QVERIFY(signalDock->isHidden());
        QVERIFY(!processData->isHidden());
        auto* processTree = processData->findChild<QTreeWidget*>();
        QVERIFY(processTree->topLevelItem(0)->isExpanded());
        QVERIFY(!processTree->topLevelItem(1)->isExpanded());

        plugin->vUpdate(QVariant());
        QVERIFY(!property->isHidden());
        QVERIFY(!observation->isHidden());
        QVERIFY(!signalDock->isHidden());
        QVERIFY(processTree->topLevelItem(1)->isExpanded());
    }

    void germanReappliesCatalogueTexts()
    {
        Program program(eskarFolder.path());
        QMainWindow* window = program.open(kEskar, "ESL 320-M12");
        QVERIFY(window);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);

        const QMap<QString, QtProperty*> properties = propertiesOf(window);
        for (const CatalogueNode& node : nodes) {
            if (!node.shown)
                continue;
            QtProperty* property = properties.value(node.id);
            QVERIFY2(property, qPrintable(node.id));
            QCOMPARE(property->propertyName(), node.de.isEmpty() ? node.en : node.de);
        }
        QtProperty* sensitivity = properties.value(QStringLiteral("Sensitivity"));
        auto* enums = qobject_cast<QtEnumPropertyManager*>(sensitivity->propertyManager());
        QCOMPARE(enums->enumNames(sensitivity).first(), QStringLiteral("Niedrig"));
        QCOMPARE(enums->value(sensitivity), 1);
        // The device's own units stay, and so does the chosen one.
        QtProperty* unit = properties.value(QStringLiteral("MesurementUnit"));
        auto* units = qobject_cast<QtEnumPropertyManager*>(unit->propertyManager());
        QCOMPARE(units->enumNames(unit),
                 (QStringList{QStringLiteral("mm"), QString(QChar(0x00B5)) + QStringLiteral("m"), QStringLiteral("Mil")}));
        QCOMPARE(units->value(unit), 0);

        QStringList expected = categoryTexts("de");
        const QString exposure = expected.takeAt(1);
        auto* processTree = window->findChild<QDockWidget*>(QStringLiteral("processdata"))->findChild<QTreeWidget*>();
        auto* observationTree = window->findChild<QDockWidget*>(QStringLiteral("observation"))->findChild<QTreeWidget*>();
        QCOMPARE(rowTexts(processTree), expected);
        QCOMPARE(rowTexts(observationTree), QStringList() << exposure);
    }

    void twoFamiliesInOneProcess()
    {
        Program program(bothFolder.path());
        const auto map = program.manager.oSensorMap();
        QVERIFY(map.count(kEskar.toStdString()));
        QVERIFY(map.count(kTestfamily.toStdString()));

        QMainWindow* eskar = program.open(kEskar, "ESC 140-M08");
        QMainWindow* test = program.open(kTestfamily, "TF-100");
        QVERIFY(eskar && test);
        QVERIFY(eskar != test);
        QCOMPARE(program.subWindows().size(), 2);
        // Each window built its own tree from its own catalogue.
        QVERIFY(propertiesOf(eskar).contains(QStringLiteral("SwitchingThresholdA1")));
        QVERIFY(!propertiesOf(eskar).contains(QStringLiteral("SwitchPoint")));
        QVERIFY(propertiesOf(test).contains(QStringLiteral("SwitchPoint")));
        QVERIFY(!propertiesOf(test).contains(QStringLiteral("SwitchingThresholdA1")));
        QVERIFY(eskar->findChild<Utils::Charts::GenericChart*>());
        QVERIFY(!test->findChild<Utils::Charts::GenericChart*>());
        QVERIFY(eskar->windowTitle().startsWith(QLatin1String("ESC 140-M08")));
        QVERIFY(test->windowTitle().startsWith(QLatin1String("TF-100")));
    }

    // The window compiled into the test: what only its inside shows.
    void chartKeysOfTheEntry()
    {
        using namespace CorvelSensorPlugin::Core;
        const Sensor entry = oReadSensor("ESL 320-M12");
        QVERIFY(bThresholdsReadOnly(entry));
        QCOMPARE(int(oSensorModels(entry).size()), 5);
        QCOMPARE(oSensorModels(entry).front().second.get<std::string>("ID3"), std::string("0"));
        // An entry without the keys: not read-only, and the model list lookup fails loudly.
        const Sensor missing = oReadSensor("no such sensor");
        QVERIFY(!bThresholdsReadOnly(missing));
        QVERIFY_EXCEPTION_THROWN(oSensorModels(missing), boost::property_tree::ptree_bad_path);
    }

    void thresholdManagerHasOneThresholdPerOutput()
    {
        SensorWindow window(eskarSensor());
        QVERIFY(window.thresholdManager());
        QCOMPARE(window.thresholdManager()->outputs(), 2);
        QCOMPARE(window.thresholdManager()->getComponentCount(), 1);
    }

    void treeSignalsConnectOnce()
    {
        CountingWindow window(eskarSensor());
        auto* data = window.data();
        QtProperty* hysteresis = window.poFindSubProperty(data->poRootProperty, "HysteresisA1");
        QVERIFY(hysteresis);
        window.enableTreeDataHandling(true);
        window.enableTreeDataHandling(true);
        data->poDoubleManager->setValue(hysteresis, 2.5);
        QCOMPARE(window.calls, 1);
        window.enableTreeDataHandling(false);
        data->poDoubleManager->setValue(hysteresis, 3.0);
        QCOMPARE(window.calls, 1);
        window.enableTreeDataHandling(true);
        data->poDoubleManager->setValue(hysteresis, 3.5);
        QCOMPARE(window.calls, 2);
    }

    void draggedMarksWriteOnlyTheirThreshold_data()
    {
        QTest::addColumn<int>("mark");
        QTest::addColumn<QString>("written");
        QTest::newRow("lower") << 0 << "LowerThresholdA1";
        QTest::newRow("upper") << 1 << "UpperThresholdA1";
        QTest::newRow("middle") << 2 << "SwitchingThresholdA1";
        QTest::newRow("second middle") << 3 << "";
        QTest::newRow("left") << 4 << "";
        QTest::newRow("right") << 5 << "";
    }

    void draggedMarksWriteOnlyTheirThreshold()
    {
        QFETCH(int, mark);
        QFETCH(QString, written);
        CountingWindow window(eskarSensor());
        auto* data = window.data();
        const QStringList ids = {"LowerThresholdA1", "UpperThresholdA1", "SwitchingThresholdA1"};
        QMap<QString, double> before;
        for (const QString& id : ids)
            before[id] = data->poDoubleManager->value(window.poFindSubProperty(data->poRootProperty, id.toStdString()));

        emit window.poThresholdWidget(0)->emitValueChanged(unsigned(mark), 321.5);

        // The lower and upper thresholds are distances from the (truncated) switching threshold.
        const double expected =
            mark == 2 ? 321.5 : std::fabs(321.5 - std::trunc(before[QStringLiteral("SwitchingThresholdA1")]));
        for (const QString& id : ids) {
            const double value =
                data->poDoubleManager->value(window.poFindSubProperty(data->poRootProperty, id.toStdString()));
            QCOMPARE(value, id == written ? expected : before[id]);
        }
        QCOMPARE(window.calls, written.isEmpty() ? 0 : 1);
    }

    void signalAxisResetFollowsRange()
    {
        SensorWindow window(eskarSensor());
        // Only the Signal chart answers a double click.
        QVERIFY(QMetaObject::invokeMethod(&window, "resetIndependentPlotSlot", Q_ARG(int, 0)));
        QVERIFY(QMetaObject::invokeMethod(&window, "resetIndependentPlotSlot", Q_ARG(int, 1)));
        QCOMPARE(window.chart()->getXMax(1), window.dMaximumRange());
    }

    void calibrationProtocolNeedsModelAndLinearity()
    {
        CountingWindow window(eskarSensor());
        QAction* pdf = window.form()->actionPDF;
        QVERIFY(!pdf->isEnabled());
        window.vSetCalibration(QStringLiteral("150"), {});
        QVERIFY(!pdf->isEnabled());
        window.vSetCalibration(QString(), {40, 240, 20, 5, -8, 12});
        QVERIFY(!pdf->isEnabled());
        window.vSetCalibration(QStringLiteral("150"), {40, 240, 20, 5, -8, 12, 30, -25});
        QVERIFY(pdf->isEnabled());

        QTemporaryDir folder;
        saveAs = folder.filePath(QStringLiteral("protocol.pdf"));
        pdf->trigger();
        QFile written(saveAs);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
        written.close();

        // Cancelling the file dialog writes nothing.
        saveAs.clear();
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("protocol.pdf"))));
        window.vPrintDocument();
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("protocol.pdf"))));
    }

    void fewerCatalogueRowsGiveFewerRows()
    {
        QFile file(cataloguePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        // Keep distance, exposure and two status rows; drop the rest of the layout.
        const int from = text.indexOf("<category>", text.indexOf("<id>0SwitchingOutput2</id>"));
        const int to = text.indexOf("</default>", from);
        QVERIFY(from > 0 && to > from);
        text.remove(from, to - from);
        CatalogueSwap swap(text);
        QVERIFY(swap.ok());

        SensorWindow window(eskarSensor());
        QCOMPARE(window.nProcessDataItemCount(), 4);
        QVERIFY(window.poProcessDataItem(3));
        QVERIFY(!window.poProcessDataItem(SensorWindow::kLaserRow));
        QVERIFY(!window.poProcessDataItem(-1));
        window.vSetPresentationMode(true);
        window.vSetPresentationMode(false);
    }

private:
    Morlix::PluginInterface* interfaceOf(Morlix::MdiSubWindow* sub) const;
};

Morlix::PluginInterface* tst_eskar::interfaceOf(Morlix::MdiSubWindow* sub) const
{
    return sub ? sub->poInterface() : nullptr;
}

QTEST_MAIN(tst_eskar)
#include "tst_eskar.moc"
