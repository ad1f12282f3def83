// The plug-in's serial probe as the program's search calls it, against the simulated temperature
// sensor on a pseudo-terminal: found from its version answer at 38400 Bd; a silent sensor is asked
// five times at that rate and gives nothing.
#include "SimProcess.h"

#include "app/communication/SerialPortDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"

#include <QLibrary>
#include <QtTest>
#include <memory>

class TestTamsaProbe : public QObject
{
    Q_OBJECT
private slots:
    void probe_data();
    void probe();
};

void TestTamsaProbe::probe_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QString>("found");  // description|group|type|firmware, "null" for none
    QTest::addColumn<QStringList>("rates");
    QTest::newRow("found at once") << QStringList{} << "CorvelResponse|26|43|3" << QStringList{"38400"};
    QTest::newRow("silent") << QStringList{"--silent"} << "null" << QStringList{"38400 SILENT", "38400 SILENT", "38400 SILENT", "38400 SILENT", "38400 SILENT"};
}

void TestTamsaProbe::probe()
{
    QFETCH(QStringList, knobs);
    QFETCH(QString, found);
    QFETCH(QStringList, rates);
    QLibrary library(QStringLiteral(TAMSA_PLUGIN_FILE));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using Probe = Morlix::SensorBasic* (*)(AppCore::Communication::AbstractDevice*);
    const auto scan = reinterpret_cast<Probe>(library.resolve("scanForSensor"));
    QVERIFY(scan);
    QVERIFY(!scan(nullptr));
    SimProcess sensor;
    QVERIFY(sensor.bStart(QStringLiteral("kalvio-sim-slash"),
                          QStringList{"--device", SimProcess::oDeviceFile(QStringLiteral("tamsa-temperature.json"))} + knobs));
    AppCore::Communication::SerialPortDevice port;
    Morlix::PortSettings settings;
    settings.oPortName = sensor.oFirstLine();
    port.vSetPortSettings(settings);
    const std::unique_ptr<Morlix::SensorBasic> record(scan(&port));
    const QString fields = record ? QStringLiteral("%1|%2|%3|%4")
                                        .arg(QString::fromStdString(record->customDescription()))
                                        .arg(record->group())
                                        .arg(record->type().front())
                                        .arg(record->firmwareVersion().front())
                                  : QStringLiteral("null");
    QCOMPARE(fields, found);
    auto seen = [&sensor] {
        QStringList at;
        for (const QString& line : sensor.oLines(QStringLiteral("RX /000V49.")))
            at << line.section(QLatin1Char('@'), 1);
        return at;
    };
    QTRY_COMPARE(seen(), rates);
    sensor.vWrite("quit");
}

QTEST_MAIN(TestTamsaProbe)
#include "tst_tamsa_probe.moc"
