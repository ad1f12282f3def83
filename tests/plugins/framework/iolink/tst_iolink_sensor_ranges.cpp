// A sensor model's ranges from its catalogue entry's "sensors" list: the first child whose "ID3"
// equals the key exactly gives them; missing or malformed values count 0; no such child leaves the
// ranges as they were.
#include "plugins/framework/iolink/IoLinkSensorRanges.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <QtTest>

#include <sstream>

using CorvelSensorPlugin::Core::IoLinkSensorRanges;

namespace {

boost::property_tree::ptree entry(const char* xml)
{
    std::istringstream stream(xml);
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
    return tree.get_child("sensor");
}

const char* const kEntry =
    "<sensor><name>Model</name><sensors>"
    "<sensor><ID3>M30</ID3><maxRange>1500</maxRange><maxHyst>200</maxHyst><minHyst>2</minHyst><NPN>1</NPN></sensor>"
    "<sensor><ID3>M18</ID3><maxRange>800</maxRange><maxHyst>100</maxHyst><minHyst>3</minHyst><NPN>0</NPN></sensor>"
    "<sensor><ID3>M18</ID3><maxRange>900</maxRange><NPN>1</NPN></sensor>"
    "<sensor><ID3>M12</ID3><maxRange>x5</maxRange><minHyst>4</minHyst></sensor>"
    "</sensors></sensor>";

} // namespace

class TestIoLinkSensorRanges : public QObject
{
    Q_OBJECT

private slots:
    void takenFromTheFirstEqualEntry_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("maxRange");
        QTest::addColumn<int>("minHyst");
        QTest::addColumn<int>("maxHyst");
        QTest::addColumn<bool>("npn");
        QTest::newRow("first entry") << "M30" << true << 1500 << 2 << 200 << true;
        QTest::newRow("the first of two equal entries") << "M18" << true << 800 << 3 << 100 << false;
        QTest::newRow("malformed and missing values count 0") << "M12" << true << 0 << 4 << 0 << false;
        QTest::newRow("compared exactly") << "m30" << false << -1 << -1 << -1 << true;
        QTest::newRow("no such entry") << "M40" << false << -1 << -1 << -1 << true;
        QTest::newRow("empty key matches no entry with an ID3") << "" << false << -1 << -1 << -1 << true;
    }
    void takenFromTheFirstEqualEntry()
    {
        QFETCH(QString, key);
        IoLinkSensorRanges ranges;
        ranges.nMaxRange = -1;
        ranges.nMinHysteresis = -1;
        ranges.nMaxHysteresis = -1;
        ranges.bNpnPnp = true;
        QTEST(ranges.bTake(entry(kEntry), key), "found");
        QTEST(ranges.nMaxRange, "maxRange");
        QTEST(ranges.nMinHysteresis, "minHyst");
        QTEST(ranges.nMaxHysteresis, "maxHyst");
        QTEST(ranges.bNpnPnp, "npn");
    }

    void entryWithoutSensorsList()
    {
        IoLinkSensorRanges ranges;
        ranges.nMaxRange = 1000;
        QVERIFY(!ranges.bTake(entry("<sensor><name>Model</name></sensor>"), QStringLiteral("M30")));
        QCOMPARE(ranges.nMaxRange, 1000);
    }
};

QTEST_GUILESS_MAIN(TestIoLinkSensorRanges)
#include "tst_iolink_sensor_ranges.moc"
