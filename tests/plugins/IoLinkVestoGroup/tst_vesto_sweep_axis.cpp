// The sweep plots' horizontal axis: the whole range by the plot's width, and where a zoom or
// pan puts it back, down to plots a few pixels wide.
#include "VestoSweepAxis.h"

#include <QtTest>

using CorvelSensorPlugin::Core::VestoSweepAxis;

class TestVestoSweepAxis : public QObject
{
    Q_OBJECT

private slots:
    void whole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("step");
        QTest::newRow("wide") << 640 << 10.0;
        QTest::newRow("400 pixels") << 400 << 10.0;
        QTest::newRow("300 pixels: a tenth of the width") << 300 << 30.0;
        QTest::newRow("narrower than 10 pixels") << 4 << 1.0;
        QTest::newRow("no width") << 0 << 1.0;
    }
    void whole()
    {
        QFETCH(int, width);
        const VestoSweepAxis::Scale scale = VestoSweepAxis::oWhole(width);
        QCOMPARE(scale.dMinimum, -0.5);
        QCOMPARE(scale.dMaximum, 100.5);
        QTEST(scale.dStep, "step");
    }

    void afterZoom_data()
    {
        QTest::addColumn<int>("plot");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::newRow("panned below 0") << 0 << -10.0 << 90.0 << 300 << true << 0.0 << 300.0 << 5.0;
        QTest::newRow("beyond 256 on the first plot") << 0 << 100.0 << 300.0 << 200 << true << 56.0 << 256.0 << 5.0;
        QTest::newRow("beyond 256 on another plot") << 1 << 100.0 << 300.0 << 200 << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("inside the range") << 0 << 10.0 << 50.0 << 300 << false << 0.0 << 0.0 << 0.0;
        // A plot narrower than 5 pixels (offscreen): a step of at least 1, no division by zero.
        QTest::newRow("3 pixels wide") << 0 << -1.0 << 50.0 << 3 << true << 0.0 << 3.0 << 3.0;
        QTest::newRow("no width") << 0 << -1.0 << 50.0 << 0 << true << 0.0 << 0.0 << 1.0;
    }
    void afterZoom()
    {
        QFETCH(int, plot);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, width);
        const VestoSweepAxis::Scale scale = VestoSweepAxis::oAfterZoom(plot, lower, upper, width);
        QTEST(scale.bChanged, "changed");
        if (!scale.bChanged)
            return;
        QTEST(scale.dMinimum, "minimum");
        QTEST(scale.dMaximum, "maximum");
        QTEST(scale.dStep, "step");
    }
};

QTEST_GUILESS_MAIN(TestVestoSweepAxis)
#include "tst_vesto_sweep_axis.moc"
