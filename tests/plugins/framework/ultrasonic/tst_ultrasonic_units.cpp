// The two units of the ultrasonic windows: conversions both ways and the unit suffix of captions.
#include "plugins/framework/ultrasonic/UltrasonicUnits.h"

#include <QtTest>

using CorvelSensorPlugin::Core::UltrasonicUnits;

class tst_ultrasonic_units : public QObject
{
    Q_OBJECT
private slots:
    void convert_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("result");
        QTest::newRow("mm to inch, unrounded") << 254.0 << 0 << 1 << 10.0;
        QTest::newRow("mm to inch, fraction") << 200.0 << 0 << 1 << 200 * 0.03937007874015748;
        QTest::newRow("inch to whole mm") << 4.86 << 1 << 0 << 123.0;
        QTest::newRow("half up") << 0.5 / 25.4 + 1e-12 << 1 << 0 << 1.0;
        QTest::newRow("same unit untouched") << 123.4 << 0 << 0 << 123.4;
        QTest::newRow("same unit in inch") << 4.86 << 1 << 1 << 4.86;
    }
    void convert()
    {
        QFETCH(double, value);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, result);
        QCOMPARE(UltrasonicUnits::dConvert(value, from, to), result);
    }
    // Whole millimetres survive the way to inches and back.
    void roundTripKeepsMillimetres()
    {
        for (int mm = 0; mm <= 10001; ++mm)
            QCOMPARE(UltrasonicUnits::dToMillimetres(UltrasonicUnits::dToInches(mm)), double(mm));
    }
    void recaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("result");
        QTest::newRow("to inch") << "Switching point (mm)" << 1 << "Switching point (inch)";
        QTest::newRow("to mm") << "Switching point (inch)" << 0 << "Switching point (mm)";
        QTest::newRow("already inch") << "Hysteresis (inch)" << 1 << "Hysteresis (inch)";
        QTest::newRow("no suffix") << "Filter" << 1 << "Filter";
        QTest::newRow("suffix inside only") << "(mm) offset" << 1 << "(mm) offset";
    }
    void recaption()
    {
        QFETCH(QString, caption);
        QFETCH(int, unit);
        QFETCH(QString, result);
        QCOMPARE(UltrasonicUnits::oRecaption(caption, unit), result);
    }
};

QTEST_MAIN(tst_ultrasonic_units)
#include "tst_ultrasonic_units.moc"
