// The register sensors' catalogue: a "Sensor" element's attributes with their conversions, the
// list of every entry, one entry by name, and the shipped document.
#include "plugins/amselsensors/catalogue/SensorList.h"
#include "plugins/amselsensors/protocol/AmselRegisterDecoder.h"
#include "plugins/amselsensors/protocol/AmselTreeTable.h"
#include "morlix/PluginCollection.h"
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginInterface.h"
#include "morlix/PluginManager.h"
#include "morlix/SensorBasic.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace AmselSensorPlugin::Core;

namespace {

// A catalogue document of `sensors` (the elements inside "AmselSensorList") in dir.
QString catalogue(const QTemporaryDir& dir, const QByteArray& sensors, const QByteArray& list = "AmselSensorList")
{
    const QString path = dir.filePath(QStringLiteral("sensorlist.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("<?xml version=\"1.0\"?>\n<Document><" + list + ">" + sensors + "</" + list + "></Document>\n");
    return path;
}

QString shipped()
{
    return qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/plugins/amselsensors/data/sensorlist.xml");
}

} // namespace

class TestAmselCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void entryFields();
    void listAndEntry();
    void brokenDocuments_data();
    void brokenDocuments();
    void shippedDocument();
    void shippedModelsApart();
    void shippedDelaysReadBack_data();
    void shippedDelaysReadBack();
    void pluginAsLoaded();
};

void TestAmselCatalogue::conversions_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("IsWM true") << QByteArray("IsWM=\"true\"") << "IsWM" << QVariant(true);
    QTest::newRow("IsWM True") << QByteArray("IsWM=\"True\"") << "IsWM" << QVariant(false);
    QTest::newRow("IsWM 1") << QByteArray("IsWM=\"1\"") << "IsWM" << QVariant(false);
    QTest::newRow("baud rate with a unit") << QByteArray("baudrate=\"9600 Bd\"") << "baudrate" << QVariant(9600);
    QTest::newRow("baud rate empty") << QByteArray("baudrate=\"\"") << "baudrate" << QVariant(0);
    QTest::newRow("negative cycle") << QByteArray("cycle=\" -2x\"") << "cycle" << QVariant(-2);
    QTest::newRow("no digits") << QByteArray("linedelay=\"x5\"") << "linedelay" << QVariant(0);
    QTest::newRow("types 3;17") << QByteArray("type=\"3;17\"") << "type" << QVariant(QStringLiteral("3,17"));
    QTest::newRow("types ;5") << QByteArray("type=\";5\"") << "type" << QVariant(QStringLiteral("0,5"));
    QTest::newRow("types 4;") << QByteArray("type=\"4;\"") << "type" << QVariant(QStringLiteral("4"));
    QTest::newRow("types empty") << QByteArray("type=\"\"") << "type" << QVariant(QString());
    QTest::newRow("fixed switching point") << QByteArray("fixedSwitchingPoint=\"true\"") << "fixedSwitchingPoint" << QVariant(true);
    QTest::newRow("switching point adjustable") << QByteArray("type=\"6\"") << "fixedSwitchingPoint" << QVariant(false);
    QTest::newRow("name not trimmed") << QByteArray("name=\" RKS &amp; 1\"") << "name" << QVariant(QStringLiteral(" RKS & 1"));
}

void TestAmselCatalogue::conversions()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    const QByteArray named = attributes.startsWith("name=") ? attributes : "name=\"X\" " + attributes;
    const QString path = catalogue(dir, "<Sensor " + named + "/>");
    const std::list<Morlix::SensorBasic> list = oReadSensorList(path);
    QCOMPARE(list.size(), std::size_t(1));
    const AmselEntry entry = oReadSensor(list.front().name(), path);
    QStringList types;
    for (int type : entry.type())
        types << QString::number(type);
    const QMap<QString, QVariant> fields{{QStringLiteral("IsWM"), entry.data().tree.IsWM},
                                         {QStringLiteral("baudrate"), entry.data().serial.baudrate},
                                         {QStringLiteral("cycle"), entry.data().serial.cycle},
                                         {QStringLiteral("fixedSwitchingPoint"), entry.data().teach.fixedSwitchingPoint},
                                         {QStringLiteral("linedelay"), entry.data().serial.linedelay},
                                         {QStringLiteral("type"), types.join(QLatin1Char(','))},
                                         {QStringLiteral("name"), QString::fromStdString(entry.name())}};
    QCOMPARE(fields.value(field), value);
}

void TestAmselCatalogue::entryFields()
{
    QTemporaryDir dir;
    const QString path = catalogue(dir, "<Sensor name=\"A\" interface=\"RS-232\" sorting=\"S/T\" icon=\"i\" "
                                        "description_en=\"english\" description_de=\"deutsch\" group=\"18\" "
                                        "linedelay=\"100\" chardelay=\"20\" DelayAD=\"30\" cycle=\"2\" "
                                        "threshold=\"true\" allowOverlaping=\"true\" ownTeachPath=\"true\"/>");
    QLocale::setDefault(QLocale(QLocale::English));
    const AmselEntry entry = oReadSensor("A", path);
    QCOMPARE(entry.interface1(), std::string("RS-232"));
    QCOMPARE(entry.sorting(), std::string("S/T"));
    QCOMPARE(entry.icon(), std::string("i"));
    QCOMPARE(entry.group(), 18);
    if (entry.getLanguage() == "en")
        QCOMPARE(entry.description(), std::string("english"));
    const QMap<QString, QString> languages = entry.getDescriptionLanguage();
    QCOMPARE(languages.keys(), (QStringList{"de", "es", "fr", "it"}));
    QCOMPARE(languages.value(QStringLiteral("de")), QStringLiteral("deutsch"));
    QCOMPARE(languages.value(QStringLiteral("fr")), QString());
    const AmselTraits traits = entry.oTraits();
    QCOMPARE(traits.nLineDelay, 100);
    QCOMPARE(traits.nCharDelay, 20);
    QCOMPARE(traits.nDelayAD, 30);
    QCOMPARE(traits.nCycle, 2);
    QCOMPARE(traits.nGroup, 18);
    QVERIFY(traits.bThreshold && traits.bAllowOverlapping && traits.bOwnTeachPath);
    QVERIFY(!traits.bWindowMode && !traits.bDelayTimesFive);
    // A copy keeps its own record.
    AmselEntry copy(entry);
    copy = copy;
    QCOMPARE(copy.data().serial.DelayAD, 30);
    AmselEntry other;
    other = entry;
    QCOMPARE(other.data().serial.cycle, 2);
    QVERIFY(&other.data() != &entry.data());
}

void TestAmselCatalogue::listAndEntry()
{
    QTemporaryDir dir;
    const QString path = catalogue(dir, "<Sensor name=\"A\" cycle=\"1\"/><sensor name=\"lower\"/><Other/>"
                                        "<Sensor name=\"B\" IsWM=\"true\"/><Sensor name=\"A\" cycle=\"7\"/>");
    std::list<Morlix::SensorBasic> list{Morlix::SensorBasic()};
    list = oReadSensorList(path);
    QStringList names;
    for (const auto& entry : list)
        names << QString::fromStdString(entry.name());
    QCOMPARE(names, (QStringList{"A", "B", "A"}));
    QCOMPARE(oReadSensor("A", path).data().serial.cycle, 1);
    QVERIFY(oReadSensor("B", path).data().tree.IsWM);
    QCOMPARE(oReadSensor("lower", path).name(), std::string());
    QCOMPARE(oReadSensor("a", path).name(), std::string());
}

void TestAmselCatalogue::brokenDocuments_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("malformed") << QByteArray("<Document><AmselSensorList><Sensor name=\"A\"></Document>");
    QTest::newRow("other list") << QByteArray("<Document><SensorList><Sensor name=\"A\"/></SensorList></Document>");
    QTest::newRow("other root") << QByteArray("<document><AmselSensorList><Sensor name=\"A\"/></AmselSensorList></document>");
    QTest::newRow("missing") << QByteArray();
}

void TestAmselCatalogue::brokenDocuments()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sensorlist.xml"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QVERIFY(oReadSensorList(path).empty());
    const AmselEntry entry = oReadSensor("A", path);
    QCOMPARE(entry.name(), std::string());
    QCOMPARE(entry.data().serial.baudrate, 0);
}

// Each shipped model is told apart by its group and type; no two share a pair.
void TestAmselCatalogue::shippedModelsApart()
{
    QSet<QPair<int, int>> pairs;
    int count = 0;
    for (const Morlix::SensorBasic& listed : oReadSensorList(shipped())) {
        const AmselEntry entry = oReadSensor(listed.name(), shipped());
        for (int type : entry.type()) {
            ++count;
            pairs.insert(qMakePair(entry.group(), type));
        }
    }
    QCOMPARE(pairs.size(), count);
}

// Every delay item of every shipped model, as its code pair is written to registers 0x28 and 0x29
// and read back, is the same item again.
void TestAmselCatalogue::shippedDelaysReadBack_data()
{
    QTest::addColumn<QString>("model");
    for (const Morlix::SensorBasic& listed : oReadSensorList(shipped()))
        QTest::newRow(listed.name().c_str()) << QString::fromStdString(listed.name());
}

void TestAmselCatalogue::shippedDelaysReadBack()
{
    QFETCH(QString, model);
    const AmselEntry entry = oReadSensor(model.toStdString(), shipped());
    const AmselTreeTable::Delays delays = AmselTreeTable::oDelays(entry.data(), model);
    QVERIFY(!delays.oItems.isEmpty());
    QCOMPARE(delays.oCodes.size(), delays.oItems.size());
    const AmselRegisterDecoder decoder(entry.oTraits());
    for (int index = 0; index < delays.oItems.size(); ++index) {
        const QStringList bytes = delays.oCodes.at(index).split(QLatin1Char(';'));
        const unsigned high = unsigned(bytes.at(0).trimmed().toInt() - 0x30) & 0xFFu;
        const unsigned low = unsigned(bytes.at(1).trimmed().toInt() - 0x30) & 0xFFu;
        const int ms = decoder.nDelayMs((high << 8) | low);
        QCOMPARE(QString::number(ms) + QStringLiteral(" ms"), delays.oItems.at(index));
    }
}

void TestAmselCatalogue::shippedDocument()
{
    QVERIFY(oSensorListPath().endsWith(QLatin1String("/amsel/sensorlist.xml")));
    const std::list<Morlix::SensorBasic> list = oReadSensorList(shipped());
    QCOMPARE(list.size(), std::size_t(5));
    const AmselEntry plain = oReadSensor("RKS 20", shipped());
    QCOMPARE(plain.group(), 0x12);
    QCOMPARE(plain.type(), (std::vector<int>{3}));
    QCOMPARE(plain.data().serial.cycle, 10);
    QVERIFY(oReadSensor("RKS 20-WM", shipped()).data().tree.IsWM);
    QVERIFY(oReadSensor("RKS 40-T", shipped()).data().teach.timeTeachSensor);
    const AmselTraits own = oReadSensor("Rimbo", shipped()).oTraits();
    QVERIFY(own.bOwnTeachPath && own.bTimeTeach);
    QCOMPARE(own.nGroup, 9);
}

void TestAmselCatalogue::pluginAsLoaded()
{
    // The plug-in from the program folder, with its catalogue there in amsel/sensorlist.xml.
    QCOMPARE(oSensorListPath(), QDir(QCoreApplication::applicationDirPath()).canonicalPath()
                                    + QStringLiteral("/amsel/sensorlist.xml"));
    QVERIFY(QFileInfo::exists(oSensorListPath()));
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QStringLiteral(AMSEL_PLUGIN_FILE), folder.filePath(QStringLiteral("amselsensors.so"))));
    Morlix::PluginManager manager;
    manager.vSetMessageHandler([](QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons) {
        return QMessageBox::Ok;
    });
    manager.vSetPluginsPaths({folder.path()});
    manager.vRefreshPluginList();
    const Morlix::PluginCollection plugins = manager.oPluginList();
    QCOMPARE(plugins.size(), 1);
    Morlix::PluginDescriptor* plugin = plugins.first();
    QCOMPARE(plugin->oName(), QStringLiteral("AmselSensors"));
    QCOMPARE(plugin->oVersion(), QStringLiteral("1.0.0"));
    QCOMPARE(plugin->oProtocolType(), QStringLiteral("SERIAL"));
    QCOMPARE(plugin->oDescription(), QStringLiteral("Plugin for handling Amsel sensors family"));
    const auto map = manager.oSensorMap();
    QVERIFY(map.count("AmselSensors"));
    QCOMPARE(map.at("AmselSensors").size(), std::size_t(5));
    QCOMPARE(map.at("AmselSensors").front().name(), std::string("RKS 20"));
    // A window's instance names the register sensors' plug-in and group.
    Morlix::SensorBasic sensor;
    sensor.setName("RKS 20");
    std::unique_ptr<Morlix::PluginInterface> instance(plugin->poCreateInstance(sensor));
    QVERIFY(instance);
    QCOMPARE(instance->oPluginName(), QStringLiteral("AmselSensorPlugin"));
    QCOMPARE(instance->oPluginGroup(), QStringLiteral("AmselSensors"));
}

QTEST_MAIN(TestAmselCatalogue)
#include "tst_amsel_catalogue.moc"
