// The model entries of an ultrasonic sensor's catalogue entry, found by the model code.
#include "plugins/framework/ultrasonic/UltrasonicModel.h"

#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

using CorvelSensorPlugin::Core::UltrasonicModel;

namespace {

boost::property_tree::ptree sensor(const char* models)
{
    std::istringstream xml(std::string("<sensor><name>S</name><sensors>") + models + "</sensors></sensor>");
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(xml, tree);
    return tree.get_child("sensor");
}

} // namespace

class tst_ultrasonic_model : public QObject
{
    Q_OBJECT
private slots:
    void findsTheModelOfTheCode()
    {
        const auto tree = sensor("<sensor><ID3>350</ID3><analogOutput>0</analogOutput><maxRange>3500</maxRange>"
                                 "<minRange>30</minRange><objMaxRange>3501</objMaxRange><objMinRange>30</objMinRange>"
                                 "<resetAcc>1</resetAcc></sensor>"
                                 "<sensor><ID3>35A</ID3><analogOutput>1</analogOutput><maxRange>3400</maxRange>"
                                 "<A2PinFct>1</A2PinFct><resetAcc>0</resetAcc></sensor>");
        const UltrasonicModel plain = UltrasonicModel::oFind(tree, QStringLiteral("350"));
        QVERIFY(plain.bFound);
        QCOMPARE(plain.oCode, QStringLiteral("350"));
        QVERIFY(!plain.bAnalogOutput);
        QCOMPARE(plain.nMaxRange, 3500);
        QCOMPARE(plain.nMinRange, 30);
        QCOMPARE(plain.nObjMaxRange, 3501);
        QCOMPARE(plain.nObjMinRange, 30);
        QVERIFY(plain.bSecondPinFunction);
        QVERIFY(plain.bAccelerationSensor);

        const UltrasonicModel analog = UltrasonicModel::oFind(tree, QStringLiteral("35A"));
        QVERIFY(analog.bFound);
        QVERIFY(analog.bAnalogOutput);
        QCOMPARE(analog.nMaxRange, 3400);
        QVERIFY(!analog.bSecondPinFunction);
        QVERIFY(!analog.bAccelerationSensor);
        // Keys the entry lacks keep the defaults: limits never close to nothing.
        QCOMPARE(analog.nMinRange, 50);
        QCOMPARE(analog.nObjMaxRange, 10001);
        QCOMPARE(analog.nObjMinRange, 0);
    }

    void unknownCodeGivesTheDefaults_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("other code") << "999";
        QTest::newRow("no code") << "";
    }
    void unknownCodeGivesTheDefaults()
    {
        QFETCH(QString, code);
        const UltrasonicModel model =
            UltrasonicModel::oFind(sensor("<sensor><ID3>350</ID3><maxRange>3500</maxRange></sensor>"), code);
        QVERIFY(!model.bFound);
        QCOMPARE(model.nMaxRange, 10000);
        QCOMPARE(model.nMinRange, 50);
        QCOMPARE(model.nObjMaxRange, 10001);
        QVERIFY(model.bAccelerationSensor);
    }

    void withoutModelListNothingIsFound()
    {
        boost::property_tree::ptree empty;
        QVERIFY(!UltrasonicModel::oFind(empty, QStringLiteral("350")).bFound);
    }

    void unreadableRangeKeepsTheDefault()
    {
        const UltrasonicModel model =
            UltrasonicModel::oFind(sensor("<sensor><ID3>350</ID3><maxRange>far</maxRange></sensor>"), "350");
        QVERIFY(model.bFound);
        QCOMPARE(model.nMaxRange, 10000);
    }
};

QTEST_MAIN(tst_ultrasonic_model)
#include "tst_ultrasonic_model.moc"
