// The catalogue keys of a second-build entry: "isdigital" read as a whole number and the entry's
// tree document, on entries read the way the catalogue reader hands them over.
#include "NoFamilyEntryPoints.h"
#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"

#include <QtTest>
#include <boost/property_tree/ptree.hpp>

#include <sstream>

using namespace CorvelSensorPlugin::Core;

KALVIO_NO_FAMILY_ENTRY_POINTS("Tornafamily")

namespace {

Sensor entry(const QString& children)
{
    std::stringstream stream(("<name>Roller</name><type>3</type>" + children).toStdString());
    Sensor sensor;
    sensor.fromXMLStream(stream);
    return sensor;
}

} // namespace

class TestSecondBuildEntry : public QObject
{
    Q_OBJECT
private slots:
    void isDigital_data();
    void isDigital();
    void numberKeys_data();
    void numberKeys();
    void treeDocument();
    void copiedEntryKeepsItsOwnTree();
    void variants();
};

void TestSecondBuildEntry::isDigital_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<bool>("digital");
    QTest::newRow("1") << "<isdigital>1</isdigital>" << true;
    QTest::newRow("2") << "<isdigital>2</isdigital>" << true;
    QTest::newRow("0") << "<isdigital>0</isdigital>" << false;
    QTest::newRow("the word true") << "<isdigital>true</isdigital>" << false;
    QTest::newRow("absent") << "" << false;
}

void TestSecondBuildEntry::isDigital()
{
    QFETCH(QString, children);
    QFETCH(bool, digital);
    QCOMPARE(SecondBuildEntry::bIsDigital(entry(children)), digital);
}

// The flags read as whole numbers and the chart range, blanks around them allowed.
void TestSecondBuildEntry::numberKeys_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("overlapping");
    QTest::addColumn<int>("minimum");
    QTest::newRow("set") << "<chartsettings><thresholdsreadonly>1</thresholdsreadonly>"
                            "<thresholdsoverlaping>40</thresholdsoverlaping><range><min> 25 </min></range></chartsettings>"
                         << true << true << 25;
    QTest::newRow("zero and a fraction") << "<chartsettings><thresholdsreadonly>0</thresholdsreadonly>"
                                            "<thresholdsoverlaping>0</thresholdsoverlaping><range><min>25.0</min></range></chartsettings>"
                                         << false << false << 0;
    QTest::newRow("words") << "<chartsettings><thresholdsreadonly>true</thresholdsreadonly>"
                              "<thresholdsoverlaping>1.5</thresholdsoverlaping></chartsettings>"
                           << false << false << 0;
    QTest::newRow("absent") << "" << false << false << 0;
}

void TestSecondBuildEntry::numberKeys()
{
    QFETCH(QString, children);
    const Sensor sensor = entry(children);
    QTEST(SecondBuildEntry::bThresholdsReadOnly(sensor), "readOnly");
    QTEST(SecondBuildEntry::bThresholdsOverlapping(sensor), "overlapping");
    QTEST(sensor.chartRangeMin(), "minimum");
}

void TestSecondBuildEntry::treeDocument()
{
    const Sensor sensor = entry(
        "<propertytreegui><group><type>category</type><id>delays</id></group></propertytreegui>");
    const auto* document = SecondBuildEntry::poPropertyTreeGui(sensor);
    QVERIFY(document);
    QCOMPARE(QString::fromStdString(document->get<std::string>("group.id")), QStringLiteral("delays"));
    // An entry without one gives none, and nothing is thrown.
    QVERIFY(!SecondBuildEntry::poPropertyTreeGui(entry(QString())));
    QCOMPARE(&SecondBuildEntry::oTreeGuiOrEntry(sensor), document);
    // Without one the whole entry stands for it.
    const Sensor bare = entry(QString());
    QCOMPARE(&SecondBuildEntry::oTreeGuiOrEntry(bare), &bare.tree());
}

void TestSecondBuildEntry::copiedEntryKeepsItsOwnTree()
{
    const Sensor source = entry("<isdigital>1</isdigital>");
    Sensor copy = source;
    copy.tree().put("isdigital", "0");
    QVERIFY(SecondBuildEntry::bIsDigital(source));
    QVERIFY(!SecondBuildEntry::bIsDigital(copy));
}

// The IO-Link entries' variants: the "sensors" list in document order; an entry without one
// gives none with a log line naming the entry.
void TestSecondBuildEntry::variants()
{
    const Sensor sensor = entry("<sensors><sensor><ID3>B10</ID3></sensor><sensor><ID3>C16</ID3></sensor></sensors>");
    const auto* sensors = SecondBuildEntry::poSensors(sensor);
    QVERIFY(sensors);
    QStringList codes;
    for (const auto& variant : *sensors)
        codes << QString::fromStdString(variant.second.get<std::string>("ID3"));
    QCOMPARE(codes, QStringList({"B10", "C16"}));
    QTest::ignoreMessage(QtWarningMsg, "Catalogue entry \"Roller\" has no list of variants (\"sensors\")");
    QVERIFY(!SecondBuildEntry::poSensors(entry(QString())));
}

QTEST_GUILESS_MAIN(TestSecondBuildEntry)
#include "tst_second_build_entry.moc"
