// The distance chart over the encoder position: positions of the counts, restarts and wraps of
// the counter, and the pages of the chart at any plot width (0 pixels included).
#include "DovEncoderAxis.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestDovEncoderAxis : public QObject
{
    Q_OBJECT

private slots:
    void positions_data();
    void positions();
    void jumps_data();
    void jumps();
    void majorStep_data();
    void majorStep();
    void paging_data();
    void paging();
};

void TestDovEncoderAxis::positions_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("position");
    QTest::newRow("plain") << 1234 << false << 1.0 << 1234.0;
    QTest::newRow("stepped") << 1000 << false << 0.5 << 500.0;
    QTest::newRow("inverted") << 1000 << true << 1.0 << 64535.0;
    QTest::newRow("inverted and stepped") << 65535 << true << 2.0 << 0.0;
    QTest::newRow("no step falls back to 1") << 10 << false << 0.0 << 10.0;
}

void TestDovEncoderAxis::positions()
{
    QFETCH(int, count);
    QFETCH(bool, inverted);
    QFETCH(double, step);
    QFETCH(double, position);
    DovEncoderAxis axis;
    axis.vSetStep(step);
    axis.vSetInverted(inverted);
    QCOMPARE(axis.dPosition(quint16(count)), position);
}

void TestDovEncoderAxis::jumps_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<QVector<int>>("expectedJumps");
    QTest::addColumn<QVector<double>>("xs");
    QTest::addColumn<int>("wraps");
    using V = QVector<int>;
    using X = QVector<double>;
    QTest::newRow("one span: restart clears")
        << int(DovEncoderAxis::OneSpan) << V{60000, 5000, 6000}
        << V{DovEncoderAxis::None, DovEncoderAxis::Restarted, DovEncoderAxis::None} << X{60000, 5000, 6000} << 0;
    QTest::newRow("one span: a fall of 40000 is no restart")
        << int(DovEncoderAxis::OneSpan) << V{60000, 20000} << V{DovEncoderAxis::None, DovEncoderAxis::None}
        << X{60000, 20000} << 0;
    QTest::newRow("across wraps")
        << int(DovEncoderAxis::AcrossWraps) << V{60000, 100, 65000, 10}
        << V{DovEncoderAxis::None, DovEncoderAxis::Wrapped, DovEncoderAxis::None, DovEncoderAxis::Wrapped}
        << X{60000, 65635, 130535, 131080} << 2;
    QTest::newRow("time axis ignores the counter")
        << int(DovEncoderAxis::TimeAxis) << V{60000, 10} << V{DovEncoderAxis::None, DovEncoderAxis::None}
        << X{60000, 10} << 0;
}

void TestDovEncoderAxis::jumps()
{
    QFETCH(int, mode);
    QFETCH(QVector<int>, counts);
    QFETCH(QVector<int>, expectedJumps);
    QFETCH(QVector<double>, xs);
    QFETCH(int, wraps);
    DovEncoderAxis axis;
    axis.vSetMode(DovEncoderAxis::Mode(mode));
    for (int i = 0; i < counts.size(); ++i) {
        double x = -1;
        QCOMPARE(int(axis.eAdd(quint16(counts.at(i)), &x)), expectedJumps.at(i));
        QCOMPARE(x, xs.at(i));
        QCOMPARE(axis.dLastPosition(), xs.at(i));
    }
    QCOMPARE(axis.nWraps(), wraps);
    if (mode == DovEncoderAxis::AcrossWraps) {
        const DovEncoderAxis::Page page = axis.oFollowPage(460);
        QCOMPARE(page.dLower, wraps * 65535.0);
        QCOMPARE(page.dUpper, (wraps + 1) * 65535.0);
    }
}

void TestDovEncoderAxis::majorStep_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("step");
    QTest::newRow("460 px: four steps") << 460 << 65535.0 / 4;
    QTest::newRow("0 px: one step") << 0 << 65535.0;
    QTest::newRow("114 px: one step") << 114 << 65535.0;
    QTest::newRow("115 px") << 115 << 65535.0;
    QTest::newRow("1150 px") << 1150 << 6553.5;
    QTest::newRow("negative width") << -20 << 65535.0;
}

void TestDovEncoderAxis::majorStep()
{
    QFETCH(int, width);
    QFETCH(double, step);
    QCOMPARE(DovEncoderAxis::dMajorStep(65535.0, width), step);
    QVERIFY(qIsFinite(DovEncoderAxis::dMajorStep(65535.0, width)));
}

void TestDovEncoderAxis::paging_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("460 px") << 460;
    QTest::newRow("0 px") << 0;
}

void TestDovEncoderAxis::paging()
{
    QFETCH(int, width);
    const double S = 65535.0 * 2;
    const double step = S / qMax(1, width / 115);
    DovEncoderAxis axis;
    axis.vSetStep(2.0);
    axis.vSetMode(DovEncoderAxis::AcrossWraps);
    for (const int count : {60000, 100, 60000, 100, 30000})  // two wraps; newest at 2S + 60000
        axis.eAdd(quint16(count), nullptr);
    QCOMPARE(axis.nWraps(), 2);
    QCOMPARE(axis.dLastPosition(), 2 * S + 60000);

    // Back from the newest page: stops following; back again reaches 0 and is the first page.
    bool first = true;
    DovEncoderAxis::Page page = axis.oPreviousPage(2 * S, width, &first);
    QCOMPARE(page.dLower, S);
    QCOMPARE(page.dUpper, 2 * S);
    QCOMPARE(page.dMajorStep, step);
    QVERIFY(!first);
    QVERIFY(!axis.bFollow());
    page = axis.oPreviousPage(S / 2, width, &first);
    QCOMPARE(page.dLower, 0.0);
    QCOMPARE(page.dUpper, S / 2);
    QVERIFY(first);

    // Forward: a page before the newest data keeps the view; past it the chart follows again.
    bool last = true;
    page = axis.oNextPage(S / 2, width, &last);
    QCOMPARE(page.dLower, S / 2);
    QCOMPARE(page.dUpper, S / 2 + S);
    QVERIFY(!last);
    QVERIFY(!axis.bFollow());
    page = axis.oNextPage(2 * S, width, &last);
    QVERIFY(last);
    QVERIFY(axis.bFollow());
    QCOMPARE(page.dMajorStep, step);

    // Home: the span of the newest data.
    axis.oPreviousPage(2 * S, width, &first);
    page = axis.oHomePage(width);
    QCOMPARE(page.dLower, 2 * S);
    QCOMPARE(page.dUpper, 3 * S);
    QVERIFY(axis.bFollow());

    DovEncoderAxis oneSpan;
    oneSpan.vSetMode(DovEncoderAxis::OneSpan);
    oneSpan.eAdd(500, nullptr);
    page = oneSpan.oHomePage(width);
    QCOMPARE(page.dLower, 0.0);
    QCOMPARE(page.dUpper, 65535.0);
}

QTEST_GUILESS_MAIN(TestDovEncoderAxis)
#include "tst_dov_encoder_axis.moc"
