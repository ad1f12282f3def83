// The Vesto plug-in's serial probe against the simulated master on pseudo-terminals: a product
// ID named by the family's rules (text records of group 10001), a device without a product ID
// text by its device bytes as they arrived, a zero byte among them, and a port without a master.
#include "SimProcess.h"

#include "app/communication/SerialPortDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"

#include <QTest>
#include <memory>

extern "C" Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device);

namespace {

// A record's fields the probe sets: description|identifier|group|types|firmware versions.
QString fields(const Morlix::SensorBasic* record)
{
    if (!record)
        return QStringLiteral("null");
    auto list = [](const std::vector<int>& values) {
        QStringList texts;
        for (int value : values)
            texts << QString::number(value);
        return texts.join(QLatin1Char(','));
    };
    return QStringList{QString::fromStdString(record->customDescription()), QString::fromStdString(record->id()),
                       QString::number(record->group()), list(record->type()), list(record->firmwareVersion())}
        .join(QLatin1Char('|'));
}

} // namespace

class tst_vestoflow_probe : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatIsBehindTheMaster_data()
    {
        QTest::addColumn<QStringList>("arguments");  // after the device file
        QTest::addColumn<QString>("command");        // a knob before the probe
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("deviceBytes");       // whether the probe asked for them
        QTest::newRow("flow sensor by its product ID") << QStringList{} << "" << "CorvelResponse|VFL1|10001|0|0" << false;
        QTest::newRow("temperature sensor by its product ID")
            << QStringList{"--model", "temperature"} << "" << "CorvelResponse|VTP1|10001|0|0" << false;
        QTest::newRow("a product ID no rule knows")
            << QStringList{"--set", "19:0=" + QString::fromLatin1(QByteArray("ZZ-77").toHex())} << ""
            << "CorvelResponse|ZZ-77|10001|0|0" << false;
        // Without a product ID text the device bytes decide, a zero byte taken as it is.
        QTest::newRow("device bytes") << QStringList{"--set", "19:0=01"} << "command 1234 310002"
                                      << "ioLinkResponse||49|0|2" << true;
        QTest::newRow("no master") << QStringList{"--silent"} << "" << "null" << false;
    }
    void findsWhatIsBehindTheMaster()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, command);
        QFETCH(QString, found);
        QFETCH(bool, deviceBytes);
        SimProcess master;
        QVERIFY(master.bStart(QStringLiteral("kalvio-sim-iolink"),
                              QStringList{"--device", SimProcess::oDeviceFile(QStringLiteral("vesto-flow.json"))}
                                  + arguments));
        if (!command.isEmpty()) {
            master.vWrite(command.toLatin1());
            QVERIFY(master.bWaitForLine(QStringLiteral("CMD %1 OK").arg(command)));
        }
        AppCore::Communication::SerialPortDevice device;
        Morlix::PortSettings settings;
        settings.oPortName = master.oFirstLine();
        device.vSetPortSettings(settings);
        const std::unique_ptr<Morlix::SensorBasic> record(scanForSensor(&device));
        QCOMPARE(fields(record.get()), found);
        if (found != QLatin1String("null")) {
            // The master's log of the last frame the probe sent, then the frames before it.
            QVERIFY(master.bWaitForLine(deviceBytes ? QStringLiteral("RX 03 62 12 34 OK") : QStringLiteral("RX 02 73 27 OK")));
            const QStringList frames = master.oLines(QStringLiteral("RX "));
            QVERIFY2(frames.contains(QStringLiteral("RX 05 46 26 13 00 00 OK")), qPrintable(frames.join(" | ")));
            QCOMPARE(frames.contains(QStringLiteral("RX 03 62 12 34 OK")), deviceBytes);
        }
        master.vWrite("quit");
    }

    void noDeviceGivesNull() { QVERIFY(!scanForSensor(nullptr)); }
};

QTEST_MAIN(tst_vestoflow_probe)
#include "tst_vestoflow_probe.moc"
