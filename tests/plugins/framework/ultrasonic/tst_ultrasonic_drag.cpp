// A line dragged on an ultrasonic chart: rounded to whole units (halves up), pulled back into the
// sensor's range, and turned into the threshold or detection-range value it stands for.
#include "plugins/framework/ultrasonic/UltrasonicDrag.h"

#include <QtTest>

using CorvelSensorPlugin::Core::UltrasonicDrag;

class tst_ultrasonic_drag : public QObject
{
    Q_OBJECT
private slots:
    void rounds_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("minus a half") << -0.5 << 0.0;
        QTest::newRow("minus one and a half") << -1.5 << -1.0;
        QTest::newRow("two and a half") << 2.5 << 3.0;
        QTest::newRow("below a half") << 7.49 << 7.0;
        QTest::newRow("whole") << 500.0 << 500.0;
    }
    void rounds()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(UltrasonicDrag::dRound(value), rounded);
    }

    void thresholds_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("output");
        QTest::addColumn<double>("switching");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("written");
        // Range 50 .. 10000 mm throughout.
        QTest::newRow("upper of output 2") << 1 << 700.2 << 2 << 500.0 << 0 << "UpperThresholdA2" << 700.0 << 200.0;
        QTest::newRow("lower of output 1") << 0 << 300.0 << 1 << 500.0 << 0 << "LowerThresholdA1" << 300.0 << 200.0;
        QTest::newRow("upper below the point") << 1 << 400.0 << 1 << 500.7 << 0 << "UpperThresholdA1" << 400.0 << 100.0;
        QTest::newRow("middle below the range") << 2 << 12.0 << 1 << 500.0 << 0 << "SwitchingThresholdA1" << 50.0
                                                << 50.0;
        QTest::newRow("middle above the range") << 2 << 12000.0 << 1 << 500.0 << 0 << "SwitchingThresholdA1"
                                                << 10000.0 << 10000.0;
        QTest::newRow("inch top: one below the converted maximum")
            << 2 << 500.0 << 1 << 10.0 << 1 << "SwitchingThresholdA1" << 392.7007874015748 << 392.7007874015748;
        QTest::newRow("inch bottom: the converted minimum")
            << 2 << 1.2 << 1 << 10.0 << 1 << "SwitchingThresholdA1" << 50 * 0.03937007874015748
            << 50 * 0.03937007874015748;
    }
    void thresholds()
    {
        QFETCH(int, line);
        QFETCH(double, value);
        QFETCH(int, output);
        QFETCH(double, switching);
        QFETCH(int, unit);
        QFETCH(QString, id);
        QFETCH(double, position);
        QFETCH(double, written);
        UltrasonicDrag::Result result;
        QVERIFY(UltrasonicDrag::bThreshold(line, value, output, switching, unit, 50.0, 10000.0, &result));
        QCOMPARE(result.oId, id);
        QCOMPARE(result.dLine, position);
        QCOMPARE(result.dValue, written);
    }

    void otherLinesStandForNothing()
    {
        UltrasonicDrag::Result result;
        QVERIFY(!UltrasonicDrag::bThreshold(3, 100.0, 1, 500.0, 0, 50.0, 10000.0, &result));
        QVERIFY(!UltrasonicDrag::bThreshold(4, 100.0, 1, 500.0, 0, 50.0, 10000.0, &result));
        QVERIFY(!UltrasonicDrag::bDetection(1, 100.0, 10001.0, 0, 0.0, &result));
    }

    void detectionRange_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("position");
        QTest::newRow("left") << 4 << 1200.4 << 0 << "DetectionRangeNear" << 1200.0;
        QTest::newRow("right beyond the axis") << 5 << 12000.0 << 0 << "DetectionRangeFar" << 3501.0;
        QTest::newRow("left below the object range") << 4 << 10.0 << 0 << "DetectionRangeNear" << 30.0;
        QTest::newRow("inch: converted start") << 4 << 0.2 << 1 << "DetectionRangeNear" << 30 * 0.03937007874015748;
    }
    void detectionRange()
    {
        QFETCH(int, line);
        QFETCH(double, value);
        QFETCH(int, unit);
        QFETCH(QString, id);
        QFETCH(double, position);
        UltrasonicDrag::Result result;
        QVERIFY(UltrasonicDrag::bDetection(line, value, 3501.0, unit, 30.0, &result));
        QCOMPARE(result.oId, id);
        QCOMPARE(result.dLine, position);
        QCOMPARE(result.dValue, position);
    }
};

QTEST_MAIN(tst_ultrasonic_drag)
#include "tst_ultrasonic_drag.moc"
