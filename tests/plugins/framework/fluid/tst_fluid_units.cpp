// The unit modes of a pressure and temperature window: shown values, values on their way to the
// sensor, captions and plot scales, and a mode outside 0..7 changing nothing.
#include "plugins/framework/fluid/FluidUnits.h"

#include <QtTest>

using CorvelSensorPlugin::Core::FluidUnits;

class tst_fluid_units : public QObject
{
    Q_OBJECT
private slots:
    void convert_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("result");
        const int p = FluidUnits::Pressure;
        const int t = FluidUnits::Temperature;
        QTest::newRow("bar to psi") << p << 0 << 1 << 2.5 << 36.26;
        QTest::newRow("psi to bar") << p << 1 << 0 << 36.26 << 2.5;
        QTest::newRow("bar to kPa, three decimals") << p << 0 << 3 << 1.234567 << 123.457;
        QTest::newRow("bar to MPa") << p << 4 << 6 << 2.5 << 0.25;
        QTest::newRow("MPa to kPa") << p << 2 << 7 << 0.25 << 250.0;
        QTest::newRow("psi in mode 5 to bar in mode 4") << p << 5 << 4 << 14.504 << 1.0;
        QTest::newRow("same mode untouched") << p << 1 << 1 << 36.2601 << 36.2601;
        QTest::newRow("C to F") << t << 0 << 4 << 25.0 << 77.0;
        QTest::newRow("F to C") << t << 5 << 1 << 77.0 << 25.0;
        QTest::newRow("120 C") << t << 3 << 7 << 120.0 << 248.0;
        QTest::newRow("pressure unit only: temperature kept") << t << 0 << 1 << 25.0 << 25.0;
        QTest::newRow("mode 8 leaves pressure") << p << 0 << 8 << 2.5 << 2.5;
        QTest::newRow("mode -1 leaves temperature") << t << -1 << 4 << 25.0 << 25.0;
    }
    void convert()
    {
        QFETCH(int, quantity);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, value);
        QFETCH(double, result);
        QCOMPARE(FluidUnits::dConvert(FluidUnits::Quantity(quantity), from, to, value), result);
    }

    // On the way to the sensor a converted value lands on the sensor's step, so the value shown
    // after the write is what was sent.
    void toBaseRoundsToTheDeviceStep_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("base");
        const int p = FluidUnits::Pressure;
        const int t = FluidUnits::Temperature;
        QTest::newRow("psi") << p << 1 << 36.26 << 2.5;
        QTest::newRow("psi off the step") << p << 1 << 10.0 << 0.6895;
        QTest::newRow("kPa") << p << 3 << 123.457 << 1.2346;
        QTest::newRow("MPa") << p << 2 << 0.12345 << 1.2345;
        QTest::newRow("bar unchanged") << p << 0 << 2.345 << 2.345;
        QTest::newRow("F") << t << 4 << 77.0 << 25.0;
        QTest::newRow("F off the step") << t << 4 << 100.0 << 37.78;
        QTest::newRow("C unchanged") << t << 0 << -12.5 << -12.5;
        QTest::newRow("invalid mode") << p << 9 << 36.26 << 36.26;
    }
    void toBaseRoundsToTheDeviceStep()
    {
        QFETCH(int, quantity);
        QFETCH(int, mode);
        QFETCH(double, shown);
        QFETCH(double, base);
        QCOMPARE(FluidUnits::dToBase(FluidUnits::Quantity(quantity), mode, shown), base);
    }

    void captions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("temperature");
        const QString c = QString::fromUtf8(" (\u00B0C)");
        const QString f = QString::fromUtf8(" (\u00B0F)");
        QTest::newRow("0") << 0 << " (bar)" << c;
        QTest::newRow("1") << 1 << " (psi)" << c;
        QTest::newRow("2") << 2 << " (MPa)" << c;
        QTest::newRow("3") << 3 << " (kPa)" << c;
        QTest::newRow("4") << 4 << " (bar)" << f;
        QTest::newRow("5") << 5 << " (psi)" << f;
        QTest::newRow("6") << 6 << " (MPa)" << f;
        QTest::newRow("7") << 7 << " (kPa)" << f;
        QTest::newRow("8") << 8 << "" << "";
    }
    void captions()
    {
        QFETCH(int, mode);
        QFETCH(QString, pressure);
        QFETCH(QString, temperature);
        QCOMPARE(FluidUnits::oPressureCaption(mode), pressure);
        QCOMPARE(FluidUnits::oTemperatureCaption(mode), temperature);
    }

    // The sensor's range -1 ... 10 bar on the plots of each mode.
    void scales_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<double>>("scales");  // temperature, pressure, time line (from, to)
        QTest::newRow("bar, C") << 0 << QList<double>{-40, 120, -1, 10, -40, 120};
        QTest::newRow("psi, C") << 1 << QList<double>{-40, 120, -14.504, 145.04, -40, 257};
        QTest::newRow("MPa, C") << 2 << QList<double>{-40, 120, -0.1, 1, -40, 120};
        QTest::newRow("kPa, C") << 3 << QList<double>{-40, 120, -100, 1000, -100, 1000};
        QTest::newRow("bar, F") << 4 << QList<double>{-40, 257, -1, 10, -40, 257};
        QTest::newRow("kPa, F") << 7 << QList<double>{-40, 257, -100, 1000, -100, 1000};
    }
    void scales()
    {
        QFETCH(int, mode);
        QFETCH(QList<double>, scales);
        FluidUnits::Scales s;
        QVERIFY(FluidUnits::bScales(mode, -1.0, 10.0, &s));
        const QList<double> got{s.dTemperatureFrom, s.dTemperatureTo, s.dPressureFrom,
                                s.dPressureTo, s.dTimelineFrom, s.dTimelineTo};
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(qFuzzyCompare(1.0 + got.at(i), 1.0 + scales.at(i)), qPrintable(QString::number(i)));
    }
    void scalesOfAnInvalidModeAreLeft()
    {
        FluidUnits::Scales s;
        s.dTemperatureTo = 99.0;
        QVERIFY(!FluidUnits::bScales(8, -1.0, 10.0, &s));
        QVERIFY(!FluidUnits::bScales(-1, -1.0, 10.0, &s));
        QCOMPARE(s.dTemperatureTo, 99.0);
    }
};

QTEST_APPLESS_MAIN(tst_fluid_units)
#include "tst_fluid_units.moc"
