// A model's pressure range: the catalogue entry's "max"/"min" at build, then the "sensors" child
// whose "ID3" ends the identity; a source without a usable range leaves it as it was.
#include "plugins/framework/fluid/FluidRange.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <QtTest>

#include <sstream>

using CorvelSensorPlugin::Core::FluidRange;

namespace {
boost::property_tree::ptree entry(const QString& xml)
{
    std::stringstream stream(xml.toStdString());
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
    return tree;
}

const QString Models = QStringLiteral(
    "<max>10</max><min>-1</min>"
    "<sensors>"
    "<sensor><ID3>A32</ID3><maxRange>3.2</maxRange><minRange>-1</minRange></sensor>"
    "<sensor><ID3>B10</ID3><maxRange>10</maxRange><minRange>0</minRange></sensor>"
    "<sensor><ID3>C05</ID3><maxRange>five</maxRange><minRange>0</minRange></sensor>"
    "</sensors>");
} // namespace

class tst_fluid_range : public QObject
{
    Q_OBJECT
private slots:
    void entryRange_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("both") << "<max>16</max><min>-0.5</min>" << true << -0.5 << 16.0;
        QTest::newRow("no min") << "<max>16</max>" << false << -1.0 << 10.0;
        QTest::newRow("not a number") << "<max>x</max><min>0</min>" << false << -1.0 << 10.0;
        QTest::newRow("reversed") << "<max>0</max><min>5</min>" << false << -1.0 << 10.0;
        QTest::newRow("none") << "<name>P</name>" << false << -1.0 << 10.0;
    }
    void entryRange()
    {
        QFETCH(QString, xml);
        QFETCH(bool, taken);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        FluidRange range;
        QCOMPARE(range.bTakeEntry(entry(xml)), taken);
        QCOMPARE(range.dMinimum, minimum);
        QCOMPARE(range.dMaximum, maximum);
    }

    // After the entry's range, the identity's model code picks its child: the later source wins.
    void identityRange_data()
    {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("first model") << "VQ2PXXXXXA32" << true << -1.0 << 3.2;
        QTest::newRow("second model") << "VQ2P-B10" << true << 0.0 << 10.0;
        QTest::newRow("prefix and code only") << "VQ2PB10" << true << 0.0 << 10.0;
        QTest::newRow("code inside the prefix") << "VB10" << false << -1.0 << 10.0;
        QTest::newRow("unknown code") << "VQ2PXXXXXZ99" << false << -1.0 << 10.0;
        QTest::newRow("child without numbers") << "VQ2PXXXXXC05" << false << -1.0 << 10.0;
        QTest::newRow("empty") << "" << false << -1.0 << 10.0;
    }
    void identityRange()
    {
        QFETCH(QString, identity);
        QFETCH(bool, taken);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        const auto tree = entry(Models);
        FluidRange range;
        QVERIFY(range.bTakeEntry(tree));
        QCOMPARE(range.bTakeIdentity(tree, identity, 4), taken);
        QCOMPARE(range.dMinimum, minimum);
        QCOMPARE(range.dMaximum, maximum);
    }

    void entryWithoutModelsKeepsTheRange()
    {
        FluidRange range;
        range.dMaximum = 16.0;
        QVERIFY(!range.bTakeIdentity(entry("<max>10</max><min>-1</min>"), "VQ2PXXXXXA32", 4));
        QCOMPARE(range.dMaximum, 16.0);
    }

    // A model with a divisor of its own: the entry's "decVal", then the variant's "floatVal";
    // one that is no number above 0 is refused (logged) and the one before kept. Without a
    // divisor to start from, none is read.
    void divisor_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("decVal");
        QTest::addColumn<QString>("floatVal");
        QTest::addColumn<double>("afterEntry");
        QTest::addColumn<double>("afterIdentity");
        QTest::newRow("both") << 1000.0 << "100" << "10" << 100.0 << 10.0;
        QTest::newRow("entry only") << 1000.0 << "100" << "" << 100.0 << 100.0;
        QTest::newRow("zero refused") << 1000.0 << "0" << "0" << 1000.0 << 1000.0;
        QTest::newRow("negative refused") << 1000.0 << "-10" << "abc" << 1000.0 << 1000.0;
        QTest::newRow("no divisor read") << 0.0 << "100" << "10" << 0.0 << 0.0;
    }
    void divisor()
    {
        QFETCH(double, start);
        QFETCH(QString, decVal);
        QFETCH(QString, floatVal);
        QFETCH(double, afterEntry);
        QFETCH(double, afterIdentity);
        const auto tree = entry(QStringLiteral("<max>10</max><min>-1</min><decVal>%1</decVal><sensors><sensor>"
                                               "<ID3>A32</ID3><maxRange>3.2</maxRange><minRange>-1</minRange>"
                                               "<floatVal>%2</floatVal></sensor></sensors>")
                                    .arg(decVal, floatVal));
        FluidRange range;
        range.dDivisor = start;
        if (start > 0.0 && decVal.toDouble() <= 0.0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("decVal.*refused"));
        if (start > 0.0 && floatVal.toDouble() <= 0.0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("floatVal.*refused"));
        range.bTakeEntry(tree);
        QCOMPARE(range.dDivisor, afterEntry);
        QVERIFY(range.bTakeIdentity(tree, "VQ5AXXA32", 4));
        QCOMPARE(range.dDivisor, afterIdentity);
        QCOMPARE(range.dPressureStep(), afterIdentity > 0.0 ? 1.0 / afterIdentity : 0.0);
    }
};

QTEST_APPLESS_MAIN(tst_fluid_range)
#include "tst_fluid_range.moc"
