// A pressure or temperature on its way to the sensor and back: signed steps of 0.0001 bar (or
// the sensor's own step) and 0.01 Celsius, converted values on the step, values the bytes cannot hold refused (never
// wrapped), and the write frame the master receives.
#include "plugins/framework/fluid/FluidDeviceValue.h"
#include "plugins/framework/iolink/IoLinkFrame.h"

#include <QtTest>

using CorvelSensorPlugin::Core::FluidDeviceValue;
using CorvelSensorPlugin::Core::FluidUnits;
using CorvelSensorPlugin::Core::IoLinkFrame;

class tst_fluid_device_value : public QObject
{
    Q_OBJECT
private slots:
    void toDevice_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("shown");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<double>("step");  // 0: the usual one
        const int p = FluidUnits::Pressure;
        const int t = FluidUnits::Temperature;
        QTest::newRow("2.5 bar") << p << 0 << 2.5 << 2 << true << qint64(25000) << 0.0;
        QTest::newRow("2.345 bar exactly") << p << 0 << 2.345 << 2 << true << qint64(23450) << 0.0;
        QTest::newRow("-1 bar") << p << 0 << -1.0 << 2 << true << qint64(-10000) << 0.0;
        QTest::newRow("36.26 psi") << p << 1 << 36.26 << 2 << true << qint64(25000) << 0.0;
        QTest::newRow("highest in two bytes") << p << 0 << 3.2767 << 2 << true << qint64(32767) << 0.0;
        QTest::newRow("lowest in two bytes") << p << 0 << -3.2768 << 2 << true << qint64(-32768) << 0.0;
        QTest::newRow("beyond 3.2767 bar") << p << 0 << 3.2768 << 2 << false << qint64(0) << 0.0;
        QTest::newRow("5 bar never wraps") << p << 0 << 5.0 << 2 << false << qint64(0) << 0.0;
        QTest::newRow("5 bar in psi") << p << 1 << 72.52 << 2 << false << qint64(0) << 0.0;
        QTest::newRow("5 bar in four bytes") << p << 0 << 5.0 << 4 << true << qint64(50000) << 0.0;
        QTest::newRow("77 F") << t << 4 << 77.0 << 2 << true << qint64(2500) << 0.0;
        QTest::newRow("-40 C") << t << 0 << -40.0 << 2 << true << qint64(-4000) << 0.0;
        QTest::newRow("-40 F") << t << 7 << -40.0 << 2 << true << qint64(-4000) << 0.0;
        QTest::newRow("1.27 C in one byte") << t << 0 << 1.27 << 1 << true << qint64(127) << 0.0;
        QTest::newRow("1.28 C beyond one byte") << t << 0 << 1.28 << 1 << false << qint64(0) << 0.0;
        // A sensor counting 1/1000 bar: 1.5 bar is 1500; a value typed in psi goes on its step;
        // what two bytes cannot hold is refused.
        QTest::newRow("1.5 bar in thousandths") << p << 0 << 1.5 << 2 << true << qint64(1500) << 0.001;
        QTest::newRow("-0.2 bar in thousandths") << p << 0 << -0.2 << 2 << true << qint64(-200) << 0.001;
        QTest::newRow("2.5 psi in thousandths") << p << 1 << 2.5 << 2 << true << qint64(172) << 0.001;
        QTest::newRow("1.234 bar in thousandths") << p << 0 << 1.234 << 2 << true << qint64(1234) << 0.001;
        QTest::newRow("1.234 bar finer than hundredths") << p << 0 << 1.234 << 2 << false << qint64(0) << 0.01;
        QTest::newRow("2.34567 bar finer than the usual step") << p << 0 << 2.34567 << 2 << false << qint64(0) << 0.0;
        QTest::newRow("40 bar beyond two bytes") << p << 0 << 40.0 << 2 << false << qint64(0) << 0.001;
    }
    void toDevice()
    {
        QFETCH(int, quantity);
        QFETCH(int, mode);
        QFETCH(double, shown);
        QFETCH(int, bytes);
        QFETCH(bool, accepted);
        QFETCH(qint64, number);
        QFETCH(double, step);
        qint64 got = -1;
        QString error;
        QCOMPARE(FluidDeviceValue::bToDevice(FluidUnits::Quantity(quantity), mode, shown, bytes, &got, &error, step),
                 accepted);
        if (accepted) {
            QCOMPARE(got, number);
            QVERIFY(error.isEmpty());
            // And back: the value the number stands for, on the step.
            if (step > 0.0 && mode == 0)
                QCOMPARE(FluidDeviceValue::dFromDevice(FluidUnits::Quantity(quantity), got, step), shown);
        } else {
            QCOMPARE(got, qint64(-1));
            QVERIFY(!error.isEmpty());
        }
    }

    // The refusal names the limits in the unit the user typed in.
    void refusalNamesTheLimitsInTheShownUnit()
    {
        QString error;
        QVERIFY(!FluidDeviceValue::bToDevice(FluidUnits::Pressure, 1, 72.52, 2, nullptr, &error));
        QVERIFY2(error.contains(QLatin1String("47.525")), qPrintable(error));
        QVERIFY2(error.contains(QLatin1String("-47.527")), qPrintable(error));
    }

    // Write frames of a two-byte pressure: what the master receives.
    void frames_data()
    {
        QTest::addColumn<double>("bar");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("2.5") << 2.5 << QByteArray::fromHex("0740243c000061a8");
        QTest::newRow("-1.0") << -1.0 << QByteArray::fromHex("0745243c0000d8f0");
    }
    void frames()
    {
        QFETCH(double, bar);
        QFETCH(QByteArray, frame);
        qint64 number = 0;
        QVERIFY(FluidDeviceValue::bToDevice(FluidUnits::Pressure, 0, bar, 2, &number, nullptr));
        const std::string sent = IoLinkFrame::oWriteParameter(0x3C, 0, 7, number);
        QCOMPARE(QByteArray(sent.data(), int(sent.size())).toHex(), frame.toHex());
    }

    void fromDevice_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<double>("base");
        QTest::newRow("1 bar") << int(FluidUnits::Pressure) << qint64(10000) << 1.0;
        QTest::newRow("-1 bar") << int(FluidUnits::Pressure) << qint64(-10000) << -1.0;
        QTest::newRow("2.345 bar") << int(FluidUnits::Pressure) << qint64(23450) << 2.345;
        QTest::newRow("25 C") << int(FluidUnits::Temperature) << qint64(2500) << 25.0;
    }
    void fromDevice()
    {
        QFETCH(int, quantity);
        QFETCH(qint64, number);
        QFETCH(double, base);
        QCOMPARE(FluidDeviceValue::dFromDevice(FluidUnits::Quantity(quantity), number), base);
    }

    // The tree shows what went out: a psi value off the step comes back on it.
    void asSent()
    {
        QCOMPARE(FluidDeviceValue::dAsSent(FluidUnits::Pressure, 1, 10.0), 10.001);
        QCOMPARE(FluidDeviceValue::dAsSent(FluidUnits::Temperature, 4, 100.0), 100.004);
        QCOMPARE(FluidDeviceValue::dAsSent(FluidUnits::Pressure, 0, 2.345), 2.345);
    }
};

QTEST_MAIN(tst_fluid_device_value)
#include "tst_fluid_device_value.moc"
