// The configuration step: the tree variant and category set a catalogue entry's "sensors" list
// gives by "ID3", and a window applying them to its tree and its process-data categories.
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorConfiguration.h"
#include "plugins/framework/core/SensorWindowBase.h"

#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

using CorvelSensorPlugin::Core::SensorConfiguration;
using CorvelSensorPlugin::Core::SensorWindowBase;
using Rows = QList<QPair<QString, bool>>;

namespace {

boost::property_tree::ptree parse(const QString& xml)
{
    boost::property_tree::ptree tree;
    std::istringstream stream(xml.toStdString());
    boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
    return tree;
}

QString entry(const QString& id3, const QString& treeGui, const QString& category)
{
    return QStringLiteral("<sensor><ID3>%1</ID3><treeGui>%2</treeGui><guiCategory>%3</guiCategory></sensor>")
        .arg(id3, treeGui, category);
}

// A document with the variant "narrow" (Gain hidden, Mode shown, Unknown hidden) and the set
// "few" (Outputs off, Status on, Teach without "visible").
const char* const Document =
    "<document><treeGui><narrow>"
    "<a><id>Gain</id><visible>false</visible></a><b><id>Mode</id></b><c><id>Unknown</id><visible>no</visible></c>"
    "</narrow></treeGui><guiCategory><few>"
    "<a><id>Outputs</id><visible>false</visible></a><b><id>Status</id><visible>true</visible></b><c><id>Teach</id></c>"
    "</few></guiCategory></document>";

// A window that notes what the step shows, hides and which category items it hides.
class ConfigurationWindow : public SensorWindowBase
{
public:
    explicit ConfigurationWindow(const QString& sensorsXml)
        : SensorWindowBase(Morlix::SensorBasic())
    {
        CorvelSensorPlugin::Core::Sensor entry = sensor();
        entry.tree() = parse(QStringLiteral("<sensors>") + sensorsXml + QStringLiteral("</sensors>"));
        vSetSensor(entry);
        vSetDocument(parse(QLatin1String(Document)));
        vSetCategoryMap({{QStringLiteral("Status"), 0}, {QStringLiteral("Outputs"), 1}, {QStringLiteral("Teach"), 2}});
    }
    void vSetPropertyVisible(QString id, bool visible) override { m_oRows.append({id, visible}); }
    void vHideCategoryItem(int position) override { m_oHidden.append(position); }

    Rows m_oRows;
    QList<int> m_oHidden;
};

} // namespace

class tst_sensor_configuration : public QObject
{
    Q_OBJECT
private slots:
    void choiceById_data()
    {
        QTest::addColumn<QString>("sensors");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("treeGui");
        QTest::addColumn<QString>("category");
        const QString one = entry("RV-1", "narrow", "few");
        QTest::newRow("exact id") << one << "RV-1" << "narrow" << "few";
        QTest::newRow("one character more") << one << "RV-1X" << "default" << "default";
        QTest::newRow("case differs") << one << "rv-1" << "default" << "default";
        QTest::newRow("last entry wins") << one + entry("RV-1", "wide", "all") << "RV-1" << "wide" << "all";
        QTest::newRow("missing keys are empty")
            << QStringLiteral("<sensor><ID3>RV-1</ID3></sensor>") << "RV-1" << "" << "";
        QTest::newRow("no list") << QString() << "RV-1" << "default" << "default";
    }
    void choiceById()
    {
        QFETCH(QString, sensors);
        QFETCH(QString, key);
        QFETCH(QString, treeGui);
        QFETCH(QString, category);
        const auto tree = sensors.isEmpty() ? boost::property_tree::ptree()
                                            : parse(QStringLiteral("<sensors>") + sensors + QStringLiteral("</sensors>"));
        const SensorConfiguration::Choice choice = SensorConfiguration::oFor(tree, key);
        QCOMPARE(choice.oTreeGui, treeGui);
        QCOMPARE(choice.oCategorySet, category);
    }

    // What a window shows, hides and which categories it hides for its sensor's entry.
    void windowApplies_data()
    {
        QTest::addColumn<QString>("sensors");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QList<int>>("hidden");
        const Rows narrow{{"Gain", false}, {"Mode", true}, {"Unknown", false}};
        QTest::newRow("variant and set") << entry("RV-1", "narrow", "few") << true << narrow << QList<int>{1};
        QTest::newRow("set only") << entry("RV-1", "default", "few") << true << Rows() << QList<int>{1};
        QTest::newRow("missing variant applies no set") << entry("RV-1", "gone", "few") << false << Rows() << QList<int>();
        QTest::newRow("missing set") << entry("RV-1", "narrow", "gone") << false << narrow << QList<int>();
        QTest::newRow("other sensor") << entry("RV-2", "narrow", "few") << true << Rows() << QList<int>();
    }
    void windowApplies()
    {
        QFETCH(QString, sensors);
        QFETCH(bool, applied);
        QFETCH(Rows, rows);
        QFETCH(QList<int>, hidden);
        ConfigurationWindow window(sensors);
        QCOMPARE(window.bApplySensorConfiguration(QStringLiteral("RV-1")), applied);
        QCOMPARE(window.m_oRows, rows);
        QCOMPARE(window.m_oHidden, hidden);
    }

    // The record windows hide a set's child without "visible"; the others leave it shown.
    void childWithoutVisible_data()
    {
        QTest::addColumn<int>("missing");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("shown") << int(SensorConfiguration::MissingVisible::Shown) << QStringList{"Outputs"};
        QTest::newRow("hidden") << int(SensorConfiguration::MissingVisible::Hidden) << QStringList{"Outputs", "Teach"};
    }
    void childWithoutVisible()
    {
        QFETCH(int, missing);
        QFETCH(QStringList, hidden);
        QStringList ids;
        QVERIFY(SensorConfiguration::bHiddenCategories(parse(QLatin1String(Document)), QStringLiteral("few"),
                                                       SensorConfiguration::MissingVisible(missing), &ids));
        QCOMPARE(ids, hidden);
    }
};

QTEST_MAIN(tst_sensor_configuration)
#include "tst_sensor_configuration.moc"
