// The switching window of a window-type output as the sensor takes it: from two switching points
// (one of them edited), from a dragged mark, within the models' widest windows; its three writes;
// the model lists.
#include "KemoModels.h"
#include "KemoWindowPoints.h"

#include "plugins/framework/ascii/AsciiFrame.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestKemoWindowPoints : public QObject
{
    Q_OBJECT
private slots:
    void fromPoints_data();
    void fromPoints();
    void dragged_data();
    void dragged();
    void writes_data();
    void writes();
    void truncated_data();
    void truncated();
    void models_data();
    void models();
};

void TestKemoWindowPoints::fromPoints_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("on");
    QTest::addColumn<double>("off");
    QTest::addColumn<bool>("offEdited");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("widest 39, off edited") << "KSD33" << 10.0 << 60.0 << true << 21.0 << 60.0;
    QTest::newRow("widest 39, on edited") << "KSD33" << 10.0 << 60.0 << false << 10.0 << 49.0;
    QTest::newRow("widest 98, off edited") << "KSD62" << 0.0 << 150.0 << true << 52.0 << 150.0;
    QTest::newRow("widest 98, narrower") << "KSD62" << 0.0 << 90.0 << true << 0.0 << 90.0;
    QTest::newRow("no limit") << "KSD30" << 10.0 << 600.0 << true << 10.0 << 600.0;
    QTest::newRow("off below on, on edited") << "KSD30" << 25.0 << 20.0 << false << 25.0 << 26.0;
    QTest::newRow("off below on, off edited") << "KSD30" << 25.0 << 20.0 << true << 19.0 << 20.0;
}

void TestKemoWindowPoints::fromPoints()
{
    QFETCH(QString, model);
    QFETCH(double, on);
    QFETCH(double, off);
    QFETCH(bool, offEdited);
    const KemoWindowPoints::Window window = KemoWindowPoints::oFromPoints(model, on, off, offEdited);
    QTEST(window.dLow, "low");
    QTEST(window.dHigh, "high");
}

void TestKemoWindowPoints::dragged_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("newLow");
    QTest::addColumn<double>("newHigh");
    QTest::addColumn<double>("centre");
    QTest::newRow("upper mark out") << "KSD30" << true << 50.0 << 20.0 << 40.0 << 20.0 << 50.0 << 35.0;
    QTest::newRow("lower mark in") << "KSD30" << false << 25.0 << 20.0 << 40.0 << 25.0 << 40.0 << 32.5;
    QTest::newRow("upper mark beyond the widest") << "KSD33" << true << 80.0 << 20.0 << 40.0 << 41.0 << 80.0 << 60.5;
    QTest::newRow("lower mark beyond the widest") << "KSD33" << false << 0.0 << 20.0 << 40.0 << 0.0 << 39.0 << 19.5;
    // No wider than the width register takes (99.999), whatever the model.
    QTest::newRow("upper mark beyond the register") << "KSD30" << true << 660.0 << 490.0 << 510.0 << 560.001 << 660.0
                                                    << 610.0005;
    QTest::newRow("lower mark beyond the register") << "KSD30" << false << 350.0 << 490.0 << 510.0 << 350.0 << 449.999
                                                    << 399.9995;
    QTest::newRow("upper mark at the top") << "KSD30" << true << 1000.0 << 490.0 << 510.0 << 900.001 << 1000.0
                                           << 950.0005;
    QTest::newRow("upper mark just within the register") << "KSD30" << true << 589.999 << 490.0 << 510.0 << 490.0
                                                         << 589.999 << 539.9995;
}

void TestKemoWindowPoints::dragged()
{
    QFETCH(QString, model);
    QFETCH(bool, upper);
    QFETCH(double, value);
    QFETCH(double, low);
    QFETCH(double, high);
    const KemoWindowPoints::Window window = KemoWindowPoints::oDragged(model, upper, value, low, high);
    QFETCH(double, newLow);
    QFETCH(double, newHigh);
    QFETCH(double, centre);
    QVERIFY2(qAbs(window.dLow - newLow) < 1e-9, qPrintable(QString::number(window.dLow, 'g', 12)));
    QVERIFY2(qAbs(window.dHigh - newHigh) < 1e-9, qPrintable(QString::number(window.dHigh, 'g', 12)));
    QVERIFY2(qAbs(window.dCentre() - centre) < 1e-9, qPrintable(QString::number(window.dCentre(), 'g', 12)));
    // Its writes all fit their registers.
    for (const KemoWrites::Write& write : KemoWindowPoints::oWrites(1, window, 0.0))
        QVERIFY2(write.oProblem.isEmpty(), qPrintable(write.oProblem));
}

namespace {

QString frame(const char* payload)
{
    return QString::fromStdString(AsciiFrame::oEncode(payload));
}

} // namespace

// The width 0, the centre (in hundredths above the chart minimum, as the sensor reports it: a
// centre read and written back stays where it was), the width in thousandths.
void TestKemoWindowPoints::writes_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("chartMin");
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("output 1") << 1 << 20.0 << 50.0 << 0.0
                              << QStringList{"/070S70000007C.", frame("0S503500"), frame("0S7030000")};
    QTest::newRow("output 2, centre between hundredths")
        << 2 << 25.0 << 40.0 << 0.0 << QStringList{frame("0S8000000"), frame("0S603250"), frame("0S8015000")};
    QTest::newRow("above the chart minimum") << 1 << 490.0 << 530.0 << 10.0
                                             << QStringList{frame("0S7000000"), frame("0S550000"), frame("0S7040000")};
}

void TestKemoWindowPoints::writes()
{
    QFETCH(int, output);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, chartMin);
    QStringList frames;
    for (const KemoWrites::Write& write : KemoWindowPoints::oWrites(output, KemoWindowPoints::Window{low, high}, chartMin)) {
        QVERIFY(write.oProblem.isEmpty());
        frames << QString::fromStdString(write.oRequest.frame());
    }
    QTEST(frames, "frames");
}

void TestKemoWindowPoints::truncated_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("truncated");
    QTest::newRow("thousandths") << 0.0125 << 1000.0 << 12;
    QTest::newRow("just below a whole hundredth") << 10.01 - 10.0 << 100.0 << 1;
    QTest::newRow("above a minimum of 30") << 45.678 - 30.0 << 100.0 << 1567;
    QTest::newRow("negative towards zero") << -0.505 << 100.0 << -50;
}

void TestKemoWindowPoints::truncated()
{
    QFETCH(double, value);
    QFETCH(double, scale);
    QTEST(int(KemoWindowPoints::nTruncated(value, scale)), "truncated");
}

void TestKemoWindowPoints::models_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("width");  // a width of 60 as the model allows it
    QTest::addColumn<bool>("limits");
    QTest::addColumn<int>("exposure");
    QTest::newRow("first widest") << "KSD33" << 39.0 << true << 2000;
    QTest::newRow("second widest") << "KSD62" << 60.0 << true << 2000;
    QTest::newRow("long exposure") << "KSD31" << 60.0 << false << 4000;
    QTest::newRow("long exposure inside an id") << "XKSD61-2" << 60.0 << false << 4000;
    QTest::newRow("short exposure") << "KSD32" << 60.0 << false << 1000;
    QTest::newRow("the shipped model") << "KSD30" << 60.0 << false << 2000;
}

void TestKemoWindowPoints::models()
{
    QFETCH(QString, model);
    QTEST(KemoModels::dLimitWindowWidth(model, 60.0), "width");
    QTEST(KemoModels::bLimitsWindowWidth(model), "limits");
    QTEST(KemoModels::nFactoryExposureTime(model), "exposure");
}

QTEST_GUILESS_MAIN(TestKemoWindowPoints)
#include "tst_kemo_window_points.moc"
