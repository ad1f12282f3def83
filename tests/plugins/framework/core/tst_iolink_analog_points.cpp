// The analogue teach points of a laser sensor: which entries each teach mode shows, the limits
// over the measuring range and the chart scale that goes with them.
#include "plugins/framework/core/IoLinkAnalogPoints.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkAnalogPoints;

class TestIoLinkAnalogPoints : public QObject
{
    Q_OBJECT

private slots:
    void planFollowsTheTeachMode_data()
    {
        QTest::addColumn<bool>("allPoints");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<QStringList>("limits");  // "id:minimum:maximum"
        const QStringList all{"AnalogPointsDistance", "AnalogPointsTolerance", "ANALOGTEACHBUTTON3",
                              "ANALOGTEACHBUTTON2", "ANALOGTEACHBUTTON1"};
        QTest::newRow("two points") << false << 0 << QStringList{"AnalogPointsDistance", "ANALOGTEACHBUTTON2", "ANALOGTEACHBUTTON1"}
                                    << all << 50.0 << 600.0 << QStringList{"analog0V:30:650", "analog10V:30:650"};
        QTest::newRow("point and tolerance") << false << 1 << QStringList{"AnalogPointsTolerance", "ANALOGTEACHBUTTON3"}
                                             << all << 30.0 << 650.0
                                             << QStringList{"analog0VTolerance:1:650", "analog5V:30:650"};
        QTest::newRow("every point") << true << 1 << all << QStringList() << 50.0 << 600.0
                                     << QStringList{"analog0V:30:650", "analog10V:30:650", "analog5V:30:650",
                                                    "analog0VTolerance:1:650"};
    }
    void planFollowsTheTeachMode()
    {
        QFETCH(bool, allPoints);
        QFETCH(int, mode);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QStringList, limits);
        IoLinkAnalogPoints::Input input;
        input.bAllPoints = allPoints;
        input.nTeachMode = mode;
        input.dPoint0V = 50.0;
        input.dPoint10V = 600.0;
        input.dMinimum = 30.0;
        input.dMaximum = 650.0;
        const IoLinkAnalogPoints::Plan plan = IoLinkAnalogPoints::oPlan(input);
        QCOMPARE(plan.oShown, shown);
        QCOMPARE(plan.oHidden, hidden);
        QCOMPARE(plan.dScaleFrom, from);
        QCOMPARE(plan.dScaleTo, to);
        QStringList got;
        for (const auto& limit : plan.oLimits) {
            QVERIFY(!limit.bInt);
            got << QStringLiteral("%1:%2:%3").arg(limit.oId).arg(limit.dMinimum).arg(limit.dMaximum);
        }
        QCOMPARE(got, limits);
    }
    // The analogue output's signal on the line through its end points, capped at the top only.
    void outputValue_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("measured");
        QTest::addColumn<double>("output");
        const QList<QPair<double, QPair<double, double>>> points{
            {0.0, {4.0, 0.0}}, {500.0, {12.0, 5.0}}, {1000.0, {20.0, 10.0}}, {1200.0, {20.0, 10.0}}, {-100.0, {2.4, -1.0}}};
        for (const auto& point : points) {
            QTest::addRow("current %g", point.first) << true << 0.0 << 1000.0 << point.first << point.second.first;
            QTest::addRow("voltage %g", point.first) << false << 0.0 << 1000.0 << point.first << point.second.second;
        }
        QTest::newRow("falling line") << false << 2000.0 << 1000.0 << 1500.0 << 5.0;
    }
    void outputValue()
    {
        QFETCH(bool, current);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(double, measured);
        QFETCH(double, output);
        double value = -1.0;
        const auto signal = current ? IoLinkAnalogPoints::Signal::Current : IoLinkAnalogPoints::Signal::Voltage;
        QVERIFY(IoLinkAnalogPoints::bOutputValue(measured, lower, upper, signal, &value));
        QVERIFY2(qAbs(value - output) < 1e-9, qPrintable(QString::number(value)));
    }

    // Equal end points span no line: no value, whatever is measured.
    void equalEndPointsGiveNoValue()
    {
        for (const auto signal : {IoLinkAnalogPoints::Signal::Current, IoLinkAnalogPoints::Signal::Voltage}) {
            for (const double measured : {500.0, 700.0}) {
                double value = -1.0;
                QVERIFY(!IoLinkAnalogPoints::bOutputValue(measured, 500.0, 500.0, signal, &value));
                QCOMPARE(value, -1.0);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestIoLinkAnalogPoints)
#include "tst_iolink_analog_points.moc"
