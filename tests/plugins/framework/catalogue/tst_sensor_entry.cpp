// A catalogue entry's values as the serial windows read them, and the two catalogue readers on
// documents written for the test.
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"

#include <QTemporaryDir>
#include <QtTest>

#include <boost/property_tree/exceptions.hpp>
#include <sstream>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

Sensor entry(const QString& xml)
{
    std::stringstream stream(xml.toStdString());
    Sensor sensor;
    sensor.fromXMLStream(stream);
    return sensor;
}

QString sensorXml(const QString& name, int type)
{
    return QStringLiteral("<sensor><name>%1</name><type>%2</type><group>10</group></sensor>").arg(name).arg(type);
}

} // namespace

class TestSensorEntry : public QObject
{
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void truthValues_data();
    void truthValues();
    void subtrees();
    void missingSubtreeThrows();
    void readers_data();
    void readers();
    void firstOfTwoNames();
    void listedAsReadWhole();

private:
    QString writeDocument(const QString& body);
    QTemporaryDir m_oDir;
    int m_nDocument = 0;
};

void TestSensorEntry::numbers_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<std::vector<int>>("bauds");
    QTest::addColumn<int>("characterDelay");
    QTest::addColumn<int>("lineDelay");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<int>("rangeMin");
    QTest::addColumn<int>("rangeMax");
    QTest::newRow("all given")
        << "<name>A</name><portsettings><baudrate>9600;19200;38400</baudrate><characterdelay>2</characterdelay>"
           "<linedelay>40</linedelay></portsettings><outputs> 2 </outputs>"
           "<chartsettings><range><min>-5</min><max>4095</max></range></chartsettings>"
        << std::vector<int>{9600, 19200, 38400} << 2 << 40 << 2 << -5 << 4095;
    QTest::newRow("no port settings") << "<name>A</name>" << std::vector<int>{} << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("words are no numbers")
        << "<name>A</name><portsettings><characterdelay>two</characterdelay><linedelay>4x</linedelay></portsettings>"
           "<outputs>two</outputs><chartsettings><range><min>1.5</min><max>x</max></range></chartsettings>"
        << std::vector<int>{} << 0 << 0 << 0 << 0 << 0;
}

void TestSensorEntry::numbers()
{
    QFETCH(QString, xml);
    const Sensor sensor = entry(xml);
    QTEST(sensor.baudRates(), "bauds");
    QTEST(sensor.characterDelay(), "characterDelay");
    QTEST(sensor.lineDelay(), "lineDelay");
    QTEST(sensor.outputs(), "outputs");
    QTEST(sensor.chartRangeMin(), "rangeMin");
    QTEST(sensor.chartRangeMax(), "rangeMax");
}

void TestSensorEntry::truthValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("other text") << "yes" << false;
    QTest::newRow("upper case") << "TRUE" << false;
    QTest::newRow("absent") << QString() << false;
}

void TestSensorEntry::truthValues()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QString xml = QStringLiteral("<name>A</name>");
    if (!text.isNull())
        xml += QStringLiteral("<isdigital>%1</isdigital><chartsettings><thresholdsreadonly>%1</thresholdsreadonly>"
                              "</chartsettings>")
                   .arg(text);
    const Sensor sensor = entry(xml);
    QCOMPARE(sensor.isDigital(), value);
    QCOMPARE(sensor.thresholdsReadOnly(), value);
}

void TestSensorEntry::subtrees()
{
    const Sensor sensor = entry(
        "<name>A</name><propertytreegui><p>1</p></propertytreegui><chartdata><c>2</c></chartdata>"
        "<outputstatus><o>3</o></outputstatus><tools><t>4</t></tools><temp><x>5</x></temp>");
    QCOMPARE(sensor.propertyTreeGui().get<std::string>("p"), std::string("1"));
    QCOMPARE(sensor.chartData().get<std::string>("c"), std::string("2"));
    QCOMPARE(sensor.outputStatus().get<std::string>("o"), std::string("3"));
    QCOMPARE(sensor.tools().get<std::string>("t"), std::string("4"));
    QCOMPARE(sensor.temp().get<std::string>("x"), std::string("5"));
    // A reference into the entry itself, not a copy.
    QCOMPARE(&sensor.tools(), &sensor.tree().get_child("tools"));
}

void TestSensorEntry::missingSubtreeThrows()
{
    const Sensor sensor = entry("<name>A</name>");
    QVERIFY_EXCEPTION_THROWN(sensor.propertyTreeGui(), boost::property_tree::ptree_bad_path);
    QVERIFY_EXCEPTION_THROWN(sensor.chartData(), boost::property_tree::ptree_bad_path);
    QVERIFY_EXCEPTION_THROWN(sensor.outputStatus(), boost::property_tree::ptree_bad_path);
    QVERIFY_EXCEPTION_THROWN(sensor.tools(), boost::property_tree::ptree_bad_path);
    QVERIFY_EXCEPTION_THROWN(sensor.temp(), boost::property_tree::ptree_bad_path);
}

QString TestSensorEntry::writeDocument(const QString& body)
{
    const QString path = m_oDir.filePath(QStringLiteral("catalogue%1.xml").arg(++m_nDocument));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(body.toUtf8());
    return path;
}

void TestSensorEntry::readers_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("found");
    const QString two = sensorXml("S1", 31) + sensorXml("S2", 32);
    QTest::newRow("matching id") << "<document><documentId>Serialfamily</documentId><sensorList>" + two
                                        + "</sensorList></document>"
                                 << "S2" << 2 << true;
    QTest::newRow("name differs in case") << "<document><documentId>Serialfamily</documentId><sensorList>" + two
                                                 + "</sensorList></document>"
                                          << "s2" << 2 << false;
    QTest::newRow("id differs in case") << "<document><documentId>serialfamily</documentId><sensorList>" + two
                                               + "</sensorList></document>"
                                        << "S1" << 0 << false;
    QTest::newRow("no id") << "<document><sensorList>" + two + "</sensorList></document>" << "S1" << 0 << false;
    QTest::newRow("no sensor list") << "<document><documentId>Serialfamily</documentId></document>"
                                    << "S1" << 0 << false;
    QTest::newRow("not well-formed") << "<document><documentId>Serialfamily</documentId><sensorList>" << "S1" << 0
                                     << false;
    // Only the identity and the list become a tree; the rest of the document is parsed all the same.
    QTest::newRow("parts before and after the list")
        << "<document><treeGui><group><name>S1</name></group></treeGui><sensorList>" + two
               + "</sensorList><!-- the end --><guiCategory a=\"1\"/><documentId>Serialfamily</documentId></document>"
        << "S2" << 2 << true;
    QTest::newRow("broken after the list") << "<document><documentId>Serialfamily</documentId><sensorList>" + two
                                                  + "</sensorList><treeGui><group></treeGui></document>"
                                           << "S1" << 0 << false;
    QTest::newRow("entity and comment in an entry")
        << "<document><documentId>Serialfamily</documentId><sensorList><sensor><name> S&amp;1<!-- x --></name>"
               "<type>31</type></sensor></sensorList></document>"
        << "S&1" << 1 << true;
    QTest::newRow("entry without type left out")
        << "<document><documentId>Serialfamily</documentId><sensorList><sensor><name>S0</name></sensor>" + two
               + "</sensorList></document>"
        << "S1" << 2 << true;
}

void TestSensorEntry::readers()
{
    QFETCH(QString, body);
    QFETCH(QString, wanted);
    QFETCH(int, listed);
    QFETCH(bool, found);
    QVERIFY(m_oDir.isValid());
    const QString path = writeDocument(body);
    QVERIFY(!path.isEmpty());
    QCOMPARE(int(oReadSensorListFrom(path, "Serialfamily").size()), listed);
    const Sensor sensor = oReadSensorFrom(path, "Serialfamily", wanted.toStdString());
    QCOMPARE(QString::fromStdString(sensor.name()), found ? wanted : QString());
}

void TestSensorEntry::firstOfTwoNames()
{
    const QString path = writeDocument(
        "<document><documentId>Serialfamily</documentId><sensorList>" + sensorXml("S", 31) + sensorXml("S", 32)
        + "</sensorList></document>");
    const auto list = oReadSensorListFrom(path, "Serialfamily");
    QCOMPARE(int(list.size()), 2);
    const Sensor sensor = oReadSensorFrom(path, "Serialfamily", "S");
    QCOMPARE(sensor.type(), std::vector<int>{31});
}

// The sensor list reads of each entry only what the list shows; what it shows is the same as
// from the entry read whole, parameters, settings and attributes beside it.
void TestSensorEntry::listedAsReadWhole()
{
    const QString children = QStringLiteral(
        "<name>ESL 1</name><sorting>Distance</sorting><interface>IO-Link</interface>"
        "<portsettings><linedelay>5</linedelay></portsettings><id>E1</id><led>green</led><icon>e.svg</icon>"
        "<treeVisible>yes</treeVisible><nameToVisible>ESL</nameToVisible><nameSize>12</nameSize>"
        "<sensors><sensor><ID3>0</ID3><name>inner</name></sensor></sensors>"
        "<type>7;9</type><group unit=\"none\">41</group><IDD3>123456789012</IDD3>"
        "<firmwareVersion>1;2</firmwareVersion><productNames>A;B</productNames>"
        "<description><text><en>Laser</en><de>Laser (de)</de><fr>Laser (fr)</fr></text></description>"
        "<chartsettings><thresholdsreadonly>true</thresholdsreadonly></chartsettings>");
    const QString xml = "<sensor kind=\"laser\">" + children + "</sensor>";
    const QString path = writeDocument("<document><documentId>Serialfamily</documentId><sensorList>" + xml
                                       + "</sensorList><guiCategory><p>1</p></guiCategory></document>");
    const auto list = oReadSensorListFrom(path, "Serialfamily");
    QCOMPARE(int(list.size()), 1);
    const Morlix::SensorBasic& listed = list.front();
    std::stringstream stream(children.toStdString());
    Morlix::SensorBasic whole;
    QVERIFY(whole.fromXMLStream(stream));
    QCOMPARE(listed.name(), std::string("ESL 1"));
    QCOMPARE(listed.group(), 41);
    QCOMPARE(listed.description(), std::string("Laser"));
    for (const auto& field : {&Morlix::SensorBasic::name, &Morlix::SensorBasic::sorting, &Morlix::SensorBasic::interface1,
                              &Morlix::SensorBasic::id, &Morlix::SensorBasic::led, &Morlix::SensorBasic::icon,
                              &Morlix::SensorBasic::treeVisible, &Morlix::SensorBasic::nameToVisible,
                              &Morlix::SensorBasic::nameSize, &Morlix::SensorBasic::description})
        QCOMPARE((listed.*field)(), (whole.*field)());
    QCOMPARE(listed.type(), whole.type());
    QCOMPARE(listed.group(), whole.group());
    QCOMPARE(listed.IDD3(), whole.IDD3());
    QCOMPARE(listed.firmwareVersion(), whole.firmwareVersion());
    QCOMPARE(listed.productNames(), whole.productNames());
    QCOMPARE(listed.getDescriptionLanguage(), whole.getDescriptionLanguage());
}

QTEST_GUILESS_MAIN(TestSensorEntry)
#include "tst_sensor_entry.moc"
