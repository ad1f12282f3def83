// The received-signal curve over the calibration table: the table from its four values, and the
// points for a wide and a narrow detection range, a near limit, a short curve and a wrong table.
#include "plugins/framework/iolink/IoLinkSignalCurve.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkSignalCurve;

namespace {

// Distances 1, 2, 3, ... mm.
QVector<double> linearTable()
{
    QVector<double> table;
    for (int i = 0; i < IoLinkSignalCurve::TableSize; ++i)
        table.append(i + 1.0);
    return table;
}

// A curve text: 12 header bytes, then the samples.
QString curveText(const QByteArray& samples)
{
    return QString::fromLatin1((QByteArray(12, '\0') + samples).toHex());
}

} // namespace

class TestIoLinkSignalCurve : public QObject
{
    Q_OBJECT

private slots:
    void makesTheCalibrationTable()
    {
        // v3 / 2^22 = 1 and v1 / 2^22 = 1000000: distance i = (v2 * i + 1e6) / (v4 * i + 1) / 1e6.
        const QVector<double> table = IoLinkSignalCurve::oCalibrationTable(4194304000000ull, 0, 4194304, 0);
        QCOMPARE(table.size(), int(IoLinkSignalCurve::TableSize));
        QCOMPARE(table.first(), 1.0);
        QCOMPARE(table.last(), 1.0);
        // A denominator not above 0 repeats the previous distance (-1 at the start).
        const QVector<double> none = IoLinkSignalCurve::oCalibrationTable(0, 0, 0, 0);
        QCOMPARE(none.first(), -1.0);
    }

    void takesCalibrationValues_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("value");
        QTest::addColumn<qint64>("number");
        QTest::newRow("wide value 0") << QByteArray::fromHex("0000000000000102") << 0 << qint64(258);
        QTest::newRow("value 1 signed") << QByteArray::fromHex("ffffffff") << 1 << qint64(-1);
        QTest::newRow("value 3 short: not sign-extended") << QByteArray::fromHex("ffff") << 3 << qint64(65535);
        QTest::newRow("lead bytes dropped") << QByteArray::fromHex("aabb00000005") << 1 << qint64(5);
    }
    void takesCalibrationValues()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, value);
        QFETCH(qint64, number);
        QCOMPARE(IoLinkSignalCurve::nCalibrationValue(answer, value), number);
    }

    void pairsSamplesWithDistances_data()
    {
        QTest::addColumn<double>("near");
        QTest::addColumn<double>("far");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("firstX");
        QTest::addColumn<double>("firstY");
        // Wide: byte i with distance i + 1, below the maximum range.
        QTest::newRow("wide") << 0.0 << 30000.0 << 100.0 << 99 << 1.0 << 0.0;
        // From the near limit on: the previous distance at least 50.
        QTest::newRow("wide with near") << 50.0 << 30000.0 << 100.0 << 49 << 51.0 << 50.0;
        // Narrow: only distances inside the range, each taking the next byte.
        QTest::newRow("narrow") << 10.0 << 20.0 << 100.0 << 8 << 11.0 << 0.0;
    }
    void pairsSamplesWithDistances()
    {
        QFETCH(double, near);
        QFETCH(double, far);
        QFETCH(double, maximum);
        QFETCH(int, points);
        QFETCH(double, firstX);
        QFETCH(double, firstY);
        QByteArray samples;
        for (int i = 0; i < 1100; ++i)
            samples.append(char(i % 100));
        const QVector<QPointF> curve = IoLinkSignalCurve::oCurve(curveText(samples), linearTable(), near, far, maximum);
        QCOMPARE(curve.size(), points);
        QCOMPARE(curve.first().x(), firstX);
        QCOMPARE(curve.first().y(), firstY);
    }

    void samplesAreSignedBytes()
    {
        const QVector<QPointF> curve =
            IoLinkSignalCurve::oCurve(curveText(QByteArray(1100, '\xff')), linearTable(), 0.0, 30000.0, 5.0);
        QCOMPARE(curve.size(), 4);
        QCOMPARE(curve.first().y(), -1.0);
    }

    void dropsShortCurvesAndWrongTables()
    {
        QVERIFY(IoLinkSignalCurve::oCurve(curveText(QByteArray(50, '\1')), linearTable(), 0.0, 30000.0, 100.0).isEmpty());
        QVERIFY(IoLinkSignalCurve::oCurve(curveText(QByteArray(1100, '\1')), QVector<double>(10, 1.0), 0.0, 30000.0, 100.0)
                    .isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIoLinkSignalCurve)
#include "tst_iolink_signal_curve.moc"
