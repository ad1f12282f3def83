// The colour sensors' catalogue in its own form: every element read into a fresh entry, the
// texts by language, the port settings; and the plug-in as the program's manager loads it.
#include "FennoCatalogue.h"

#include "morlix/Globals.h"
#include "morlix/PluginCollection.h"
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginManager.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(std::vector<int>)

class TestFennoCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pluginAsLoaded();
    void shippedCatalogue();
    void entries_data();
    void entries();
    void unreadable_data();
    void unreadable();
    void oneByName();

private:
    QString write(const QByteArray& xml);
    QTemporaryDir m_oDir;
};

namespace {

QByteArray document(const QByteArray& sensors)
{
    return "<?xml version=\"1.0\"?>\n<document><sensorList>\n" + sensors + "</sensorList></document>\n";
}

} // namespace

void TestFennoCatalogue::init()
{
    Morlix::Globals::setLanguage("en");
}

QString TestFennoCatalogue::write(const QByteArray& xml)
{
    static int count = 0;
    const QString path = m_oDir.filePath(QStringLiteral("catalogue%1.xml").arg(++count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        return QString();
    return path;
}

void TestFennoCatalogue::pluginAsLoaded()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QStringLiteral(FENNO_PLUGIN_FILE), folder.filePath(QStringLiteral("Fennofamily.so"))));
    Morlix::PluginManager manager;
    manager.vSetMessageHandler([](QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons) {
        return QMessageBox::Ok;
    });
    manager.vSetPluginsPaths({folder.path()});
    manager.vRefreshPluginList();
    const Morlix::PluginCollection plugins = manager.oPluginList();
    QCOMPARE(plugins.size(), 1);
    Morlix::PluginDescriptor* plugin = plugins.first();
    QCOMPARE(plugin->oName(), QStringLiteral("CorvelSensors"));
    QCOMPARE(plugin->oVersion(), QStringLiteral("1.0.0"));
    QCOMPARE(plugin->oProtocolType(), QStringLiteral("SERIAL"));
    QCOMPARE(plugin->oDescription(), QStringLiteral("Plugin for handling Amsel sensors family"));
    // The catalogue next to the program is listed under the plug-in's name.
    const auto map = manager.oSensorMap();
    QVERIFY(map.count("CorvelSensors"));
    QCOMPARE(map.at("CorvelSensors").size(), std::size_t(2));
}

void TestFennoCatalogue::shippedCatalogue()
{
    const std::list<Morlix::SensorBasic> list = FennoCatalogue::oReadSensorList();
    QCOMPARE(list.size(), std::size_t(2));
    const Sensor entry = FennoCatalogue::oReadSensor(list.front().name());
    QCOMPARE(entry.group(), 12);
    QVERIFY(!entry.type().empty() && entry.type().front() == 31);
    QCOMPARE(CatalogueNumbers::baudRates(entry), (std::vector<int>{9600, 38400}));
    QVERIFY(entry.characterDelay() > 0);
    QVERIFY(entry.lineDelay() > 0);
    Morlix::Globals::setLanguage("de");
    const Sensor german = FennoCatalogue::oReadSensor(list.front().name());
    QVERIFY(QString::fromStdString(german.description()).startsWith(QStringLiteral("Farbsensor")));
}

void TestFennoCatalogue::entries_data()
{
    QTest::addColumn<QByteArray>("sensors");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<std::vector<int>>("lastTypes");
    QTest::addColumn<std::vector<int>>("lastRates");
    QTest::addColumn<int>("lastLineDelay");
    const QByteArray full = "<sensor name=\"A\" icon=\"a\"><description type=\"1;2;3\" group=\"12\">"
                            "<text><en>English</en><de>Deutsch</de></text>"
                            "<portSettings baudrate=\"9600;38400\" linedelay=\"100\" chardelay=\"5\"/></description></sensor>\n";
    QTest::newRow("three in order, another element name skipped")
        << full + "<Sensor name=\"X\"/><sensor name=\"B\"><description type=\"7\" group=\"1\"/></sensor>"
                  "<sensor name=\"C\"><description type=\"1;;3\" group=\"2\"><portSettings baudrate=\"19200\" linedelay=\"20\" chardelay=\"1\"/></description></sensor>"
        << "en" << QStringList{"A", "B", "C"} << QStringList{"English", "B", "C"} << std::vector<int>{1, 0, 3}
        << std::vector<int>{19200} << 20;
    // As the entries are read, each one its own: no port settings carry over from the one before.
    QTest::newRow("fresh entry per element")
        << full + "<sensor name=\"B\"><description type=\"9\" group=\"1\"/></sensor>" << "en" << QStringList{"A", "B"}
        << QStringList{"English", "B"} << std::vector<int>{9} << std::vector<int>{} << 0;
    QTest::newRow("no description: name and icon only")
        << full + "<sensor name=\"N\" icon=\"n\"/>" << "en" << QStringList{"A", "N"} << QStringList{"English", ""}
        << std::vector<int>{} << std::vector<int>{} << 0;
    QTest::newRow("German")
        << QByteArray(full) << "de" << QStringList{"A"} << QStringList{"Deutsch"} << std::vector<int>{1, 2, 3}
        << std::vector<int>{9600, 38400} << 100;
    QTest::newRow("German missing: English")
        << QByteArray("<sensor name=\"A\"><description type=\"\" group=\"1\"><text><en>English</en></text></description></sensor>")
        << "de" << QStringList{"A"} << QStringList{"English"} << std::vector<int>{} << std::vector<int>{} << 0;
    QTest::newRow("neither language: the name")
        << QByteArray("<sensor name=\"A\"><description group=\"1\"><text><fr>Texte</fr></text></description></sensor>")
        << "de" << QStringList{"A"} << QStringList{"A"} << std::vector<int>{} << std::vector<int>{} << 0;
    QTest::newRow("empty German text sets none")
        << QByteArray("<sensor name=\"A\"><description group=\"1\"><text><en>English</en><de></de></text></description></sensor>")
        << "de" << QStringList{"A"} << QStringList{""} << std::vector<int>{} << std::vector<int>{} << 0;
}

void TestFennoCatalogue::entries()
{
    QFETCH(QByteArray, sensors);
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QFETCH(QStringList, descriptions);
    QFETCH(std::vector<int>, lastTypes);
    QFETCH(std::vector<int>, lastRates);
    QFETCH(int, lastLineDelay);
    Morlix::Globals::setLanguage(language.toStdString());
    const QString path = write(document(sensors));
    const std::list<Morlix::SensorBasic> list = FennoCatalogue::oReadSensorList(path);
    QStringList gotNames;
    QStringList gotDescriptions;
    for (const Morlix::SensorBasic& sensor : list) {
        gotNames << QString::fromStdString(sensor.name());
        gotDescriptions << QString::fromStdString(sensor.description());
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotDescriptions, descriptions);
    QCOMPARE(list.back().type(), lastTypes);
    const Sensor last = FennoCatalogue::oReadSensor(names.last().toStdString(), path);
    QCOMPARE(CatalogueNumbers::baudRates(last), lastRates);
    QCOMPARE(last.lineDelay(), lastLineDelay);
}

void TestFennoCatalogue::unreadable_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("no document element") << QByteArray("<catalogue><sensorList><sensor name=\"A\"/></sensorList></catalogue>");
    QTest::newRow("no sensor list") << QByteArray("<document><sensor name=\"A\"/></document>");
    QTest::newRow("not XML") << QByteArray("<document><sensorList>");
    QTest::newRow("no sensors") << document("<Sensor name=\"A\"/>");
}

void TestFennoCatalogue::unreadable()
{
    QFETCH(QByteArray, xml);
    const QString path = write(xml);
    QVERIFY(FennoCatalogue::oReadSensorList(path).empty());
    const Sensor entry = FennoCatalogue::oReadSensor("A", path);
    QVERIFY(entry.name().empty());
    QVERIFY(CatalogueNumbers::baudRates(entry).empty());
    QCOMPARE(entry.characterDelay(), 0);
    QVERIFY(FennoCatalogue::oReadSensorList(m_oDir.filePath(QStringLiteral("missing.xml"))).empty());
}

void TestFennoCatalogue::oneByName()
{
    const QString path = write(document("<sensor name=\"AB\"/><sensor name=\"A\" icon=\"second\"/><sensor name=\"A\" icon=\"third\"/>"));
    QCOMPARE(QString::fromStdString(FennoCatalogue::oReadSensor("A", path).icon()), QStringLiteral("second"));
    QVERIFY(FennoCatalogue::oReadSensor("a", path).name().empty());
    QVERIFY(!FennoCatalogue::bFromXmlElement(nullptr, nullptr));
}

QTEST_MAIN(TestFennoCatalogue)
#include "tst_fenno_catalogue.moc"
