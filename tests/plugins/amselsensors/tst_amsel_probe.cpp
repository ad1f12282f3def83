// The register sensors' serial probe over pseudo-terminals: the register sensor asked slowly for
// its group and type at 9600 Bd, the device behind the simulated IO-Link master named by its
// product name or by its identification bytes, and nothing from a silent sensor.
#include "SimProcess.h"

#include "app/communication/SerialPortDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/amselsensors/probe/AmselProbe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>

using AmselSensorPlugin::Core::AmselProbe;

namespace {

// "description|group|type|firmware|id|baud rate|maker" of a record, "null" for none.
QString fields(const Morlix::SensorBasic* record)
{
    if (!record)
        return QStringLiteral("null");
    auto first = [](const std::vector<int>& values) { return values.empty() ? QString() : QString::number(values.front()); };
    return QStringList{QString::fromStdString(record->customDescription()), QString::number(record->group()),
                       first(record->type()), first(record->firmwareVersion()), QString::fromStdString(record->id()),
                       QString::fromStdString(record->baudRate()), QString::fromStdString(record->isSensorVarnholt())}
        .join(QLatin1Char('|'));
}

} // namespace

class TestAmselProbe : public QObject
{
    Q_OBJECT
private slots:
    void nullDevice();
    void onTheSimulators_data();
    void onTheSimulators();
    void productNamesOfTheSimulatedDevices();
};

void TestAmselProbe::nullDevice()
{
    QVERIFY(!AmselProbe::poScanForSensor(nullptr));
    QVERIFY(!AmselProbe::poScanRegisterSensor(nullptr));
}

void TestAmselProbe::onTheSimulators_data()
{
    QTest::addColumn<QString>("simulator");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QString>("found");
    // The register sensor: the simulator's lines of what it was asked, in order; the master: the
    // beginnings of lines it logged, in order.
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("register sensor") << "kalvio-sim-amsel" << "amsel-plain.json" << QStringList{}
                                     << "OmbraResponse|18|3|||9600|"
                                     << QStringList{"RX /PA @9600 IN 3", "RX /P@ @9600 IN 3"};
    // A sensor that streams unasked has bytes waiting at any baud rate: they are no master's answer.
    QTest::newRow("streaming register sensor") << "kalvio-sim-amsel" << "amsel-plain.json" << QStringList{"--stream", "50"}
                                               << "OmbraResponse|18|3|||9600|"
                                               << QStringList{"RX /PA @9600 IN 3", "RX /P@ @9600 IN 3"};
    QTest::newRow("silent register sensor") << "kalvio-sim-amsel" << "amsel-plain.json" << QStringList{"--silent"}
                                            << "null" << QStringList{"RX /PA @9600 IN 3 SILENT"};
    QTest::newRow("named by its product name") << "kalvio-sim-iolink" << "vestoxl-level-text.json" << QStringList{}
                                               << "ioLinkResponse|10001|0|0|VXL 80-T||UNKNOWN SENSOR"
                                               << QStringList{"RX 03 51 12 01", "RX 05 76 26 10 00 00", "RX 05 57 26 12 00 00"};
    QTest::newRow("by its identification bytes") << "kalvio-sim-iolink" << "vestoxl-level.json" << QStringList{}
                                                 << "ioLinkResponse|47|1|1|||UNKNOWN SENSOR"
                                                 << QStringList{"RX 05 57 26 12 00 00", "RX 03 40 12 33", "RX 03 62 12 34"};
}

void TestAmselProbe::onTheSimulators()
{
    QFETCH(QString, simulator);
    QFETCH(QString, device);
    QFETCH(QStringList, knobs);
    QFETCH(QString, found);
    QFETCH(QStringList, requests);
    SimProcess sim;
    QVERIFY(sim.bStart(simulator, QStringList{QStringLiteral("--device"), SimProcess::oDeviceFile(device)} + knobs));
    AppCore::Communication::SerialPortDevice port;
    Morlix::PortSettings settings;
    settings.oPortName = sim.oFirstLine();
    port.vSetPortSettings(settings);
    const std::unique_ptr<Morlix::SensorBasic> record(AmselProbe::poScanForSensor(&port));
    QCOMPARE(fields(record.get()), found);
    if (simulator == QLatin1String("kalvio-sim-amsel")) {
        QTRY_COMPARE(sim.oLines(QStringLiteral("RX /")), requests);
    } else {
        auto seen = [&sim, &requests] {
            QStringList found;
            for (const QString& line : sim.oLines(QStringLiteral("RX "))) {
                if (found.size() < requests.size() && line.startsWith(requests.at(found.size())))
                    found << requests.at(found.size());
            }
            return found;
        };
        QTRY_COMPARE(seen(), requests);
    }
    sim.vWrite("quit");
}

// Every simulated device behind the master that names itself is named by the product-name table
// to an identifier of a catalogue entry (a name that is an identifier itself needs no row).
void TestAmselProbe::productNamesOfTheSimulatedDevices()
{
    const QDir source(qEnvironmentVariable("KALVIO_SOURCE_DIR"));
    QSet<QString> identifiers;
    const QRegularExpression entryId(QStringLiteral("<sensor>\\s*<name>[^<]*</name>(?:(?!<property>).)*?<id>([^<]+)</id>"),
                                     QRegularExpression::DotMatchesEverythingOption);
    QDirIterator catalogues(source.filePath(QStringLiteral("plugins")), {QStringLiteral("*family.xml")}, QDir::Files,
                            QDirIterator::Subdirectories);
    while (catalogues.hasNext()) {
        QFile file(catalogues.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = entryId.globalMatch(text); match.hasNext();)
            identifiers << match.next().captured(1);
    }
    QVERIFY(identifiers.contains(QStringLiteral("VFL1")));
    int named = 0;
    const QDir devices(source.filePath(QStringLiteral("tools/sim/devices")));
    for (const QString& name : devices.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(devices.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString product;
        QString productId;
        for (const QJsonValue& parameter : QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("parameters")).toArray()) {
            const QJsonObject object = parameter.toObject();
            // A text as it stands, or its bytes in hexadecimal.
            const QString text = object.contains(QStringLiteral("text"))
                                     ? object.value(QStringLiteral("text")).toString()
                                     : QString::fromLatin1(QByteArray::fromHex(object.value(QStringLiteral("value")).toString().toLatin1()));
            if (object.value(QStringLiteral("index")).toInt() == 18)
                product = text;
            else if (object.value(QStringLiteral("index")).toInt() == 19)
                productId = text;
        }
        // The test family's device has no catalogue among the program's plug-ins.
        if (product.isEmpty() || name == QLatin1String("iolink-generic.json"))
            continue;
        const std::string identifier = CorvelSensorPlugin::Core::IoLinkNamingProbe::oIdentifier(
            AmselProbe::oNameRows(), product.toStdString(), [&productId] { return productId.toStdString(); });
        QVERIFY2(identifiers.contains(QString::fromStdString(identifier)),
                 qPrintable(name + QStringLiteral(": ") + product + QStringLiteral(" -> ") + QString::fromStdString(identifier)));
        ++named;
    }
    QVERIFY(named > 30);
    QCOMPARE(AmselProbe::oNameRows().size(), std::size_t(41));
}

QTEST_MAIN(TestAmselProbe)
#include "tst_amsel_probe.moc"
