// The chart and dock rows of an ultrasonic window without object data: one distance plot, the
// distance row in millimetres, the status lamps and the output rows with the chosen one ticked.
#include "plugins/framework/ultrasonic/UltrasonicChartProfile.h"

#include <QtTest>

using CorvelSensorPlugin::Core::ChartProfile;
using CorvelSensorPlugin::Core::UltrasonicChartProfile;
using Kind = ChartProfile::RowKind;

Q_DECLARE_METATYPE(Kind)

class tst_ultrasonic_chart_profile : public QObject
{
    Q_OBJECT
private slots:
    void onePlot()
    {
        const ChartProfile profile = UltrasonicChartProfile::oDistanceOnly(10);
        QCOMPARE(profile.plots.size(), 1);
        QCOMPARE(profile.plots.first().signal, QStringLiteral("distance"));
        QCOMPARE(profile.layoutRows, QList<int>{1});
        QVERIFY(!profile.dockToggleActions);
    }

    // The rule each category row gets, by its id and position.
    void rows_data()
    {
        QTest::addColumn<int>("checkedRow");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("position");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("checked");
        QTest::newRow("distance") << 10 << "nDistance" << 0 << Kind::Value << "mm " << "" << false;
        QTest::newRow("second value") << 10 << "nSignal" << 1 << Kind::Value << "" << "" << false;
        QTest::newRow("output 1 lamp") << 10 << "0Out1" << 2 << Kind::Status << ""
                                       << ":/newPrefix/icons/led_state_1_1.svg" << false;
        QTest::newRow("output 2 lamp") << 10 << "0Out2" << 3 << Kind::Status << ""
                                       << ":/newPrefix/icons/led_state_1_2.svg" << false;
        QTest::newRow("fault lamp") << 10 << "0Fault" << 7 << Kind::Status << ""
                                    << ":/newPrefix/icons/led_state_F_2.svg" << false;
        QTest::newRow("ticked output") << 10 << "1Sync" << 10 << Kind::Output << "" << "" << true;
        QTest::newRow("other output") << 10 << "1Out" << 11 << Kind::Output << "" << "" << false;
        QTest::newRow("ticked elsewhere") << 12 << "1Out" << 12 << Kind::Output << "" << "" << true;
        QTest::newRow("first not ticked then") << 12 << "1Sync" << 10 << Kind::Output << "" << "" << false;
    }
    void rows()
    {
        QFETCH(int, checkedRow);
        QFETCH(QString, id);
        QFETCH(int, position);
        QFETCH(Kind, kind);
        QFETCH(QString, unit);
        QFETCH(QString, icon);
        QFETCH(bool, checked);
        const ChartProfile profile = UltrasonicChartProfile::oDistanceOnly(checkedRow);
        const ChartProfile::RowRule* rule = profile.poRule(id, position);
        QVERIFY(rule);
        QCOMPARE(rule->kind, kind);
        QCOMPARE(rule->unit, unit);
        QCOMPARE(rule->icon, icon);
        QCOMPARE(rule->checked, checked);
    }
};

QTEST_MAIN(tst_ultrasonic_chart_profile)
#include "tst_ultrasonic_chart_profile.moc"
