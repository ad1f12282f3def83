// The colour family's command table built from the catalogue and what one status cycle's answers
// show: output states, temperature, colour tool, chart samples and the simple colour view with
// its hue.
#include "HestaCommandTable.h"
#include "HestaStatusReading.h"

#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

using namespace CorvelSensorPlugin::Core;
typedef boost::property_tree::ptree Tree;

namespace {

// Eight plots on the channel command, three on RGBREAD; tools, temperature and output states.
const char kEntry[] =
    "<entry><chartdata><tab><id>T</id>"
    "<chart><id>C0</id><data><read><commandID>CHANNELS</commandID><matchGroup>1</matchGroup><matchType>hex</matchType></read></data></chart>"
    "<chart><id>C1</id><data><read><commandID>CHANNELS</commandID><matchGroup>2</matchGroup><matchType>hex</matchType></read></data></chart>"
    "<chart><id>C2</id><data><read><commandID>CHANNELS</commandID><matchGroup>3</matchGroup><matchType>hex</matchType></read></data></chart>"
    "<chart><id>C3</id><data><read><commandID>CHANNELS</commandID><matchGroup>4</matchGroup><matchType>hex</matchType></read></data></chart>"
    "<chart><id>C4</id><data><read><commandID>CHANNELS</commandID><matchGroup>5</matchGroup><matchType>hex</matchType></read></data></chart>"
    "<chart><id>C5</id><data><read><commandID>CHANNELS</commandID><matchGroup>6</matchGroup><matchType>hex</matchType></read></data></chart>"
    "<chart><id>S</id><data><read><commandID>CHANNELS</commandID><matchGroup>7</matchGroup><matchType>hex</matchType></read></data></chart>"
    "<chart><id>L</id><data><read><commandID>CHANNELS</commandID><matchGroup>8</matchGroup><matchType>hex</matchType></read></data></chart>"
    "</tab><tab><id>V</id>"
    "<chart><id>R</id><data><read><commandID>RGBREAD</commandID><matchGroup>1</matchGroup><matchType>hex</matchType></read></data></chart>"
    "</tab><commands>"
    "<command><id>CHANNELS</id><command>0D</command><expect>0D([0-9A-F]{4})([0-9A-F]{4})([0-9A-F]{4})([0-9A-F]{4})([0-9A-F]{4})([0-9A-F]{4})([0-9A-F]{4})([0-9A-F]{4})</expect></command>"
    "<command><id>RGBREAD</id><command>0G</command><expect>0G([0-9A-F]{4})</expect></command>"
    "<command><id>CHANNELS</id><command>0X</command><expect>0X</expect></command>"
    "</commands></chartdata>"
    "<tools><tool><id>COLORTOOL</id><read><command>0C</command><expect>0C([0-9A-F]{2})([0-9A-F]{2})([0-9A-F]{2})</expect></read></tool></tools>"
    "<temp><tool><id>TEMPERATURE</id><read><command>0T</command><expect>0T[0-9A-F]{9}</expect></read></tool></temp>"
    "<outputstatus><commandread>0S</commandread><expect>0S([01]{3})</expect></outputstatus></entry>";

const char kChannels[] = "0D00A000A00140014001E001E000400080";  // 160 160 320 320 480 480 64 128

HestaCommandTable table()
{
    Tree tree;
    std::istringstream stream(kEntry);
    boost::property_tree::read_xml(stream, tree);
    const Tree& entry = tree.get_child("entry");
    HestaCommandTable commands;
    commands.vLoad(&entry.get_child("chartdata"), &entry.get_child("tools"), &entry.get_child("temp"),
                   &entry.get_child("outputstatus"));
    return commands;
}

} // namespace

class TestHestaStatus : public QObject
{
    Q_OBJECT
private slots:
    void rows();
    void cycle_data();
    void cycle();
    void temperature_data();
    void temperature();
};

void TestHestaStatus::rows()
{
    const HestaCommandTable commands = table();
    QStringList ids;
    for (const auto& row : commands.rows())
        ids << row.id;
    QCOMPARE(ids, (QStringList{"CHANNELS", "RGBREAD", "CHANNELS", "COLORTOOL", "TEMPERATURE", "OUTPUTSTATUS"}));
    QCOMPARE(commands.rows().last().command, QStringLiteral("0S"));
    QCOMPARE(commands.rows().at(3).command, QStringLiteral("0C"));
    QCOMPARE(commands.nCommandIndex(QStringLiteral("CHANNELS")), 0);  // the first of two
    QCOMPARE(commands.nCommandIndex(QStringLiteral("NONE")), -1);
    QCOMPARE(commands.sources().size(), 9);
    QCOMPARE(commands.sources().at(8).commandIndex, 1);
    QCOMPARE(commands.sources().at(8).plotIndex, 0);
    QCOMPARE(commands.sources().at(7).group, 8);
    QCOMPARE(commands.rows().first().state, 0);
}

void TestHestaStatus::cycle_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("expert");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("channels");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("samples");

    QTest::newRow("simple view") << 0 << false << 20 << kChannels << true << QVector<int>{10, 10, 20, 20, 30, 30}
                                 << QColor(10, 20, 30).hslHue() << 0;
    QTest::newRow("expert menu: every plot") << 0 << true << 20 << kChannels << false << QVector<int>(6, 0) << 0 << 8;
    QTest::newRow("older sensor: every plot") << 0 << false << 17 << kChannels << false << QVector<int>(6, 0) << 0 << 8;
    QTest::newRow("mode 2: every plot") << 2 << false << 20 << kChannels << false << QVector<int>(6, 0) << 0 << 8;
    QTest::newRow("mode 1: only the colour values") << 1 << false << 20 << kChannels << false << QVector<int>(6, 0) << 0
                                                    << 1;
    QTest::newRow("channels unanswered") << 0 << false << 20 << "" << false << QVector<int>(6, 0) << 0 << 0;
    QTest::newRow("channels not matching") << 0 << false << 20 << "0D12" << false << QVector<int>(6, 0) << 0 << 0;
}

void TestHestaStatus::cycle()
{
    QFETCH(int, mode);
    QFETCH(bool, expert);
    QFETCH(int, version);
    QFETCH(QString, channels);
    HestaStatusReading::Context context;
    context.nSensorMode = mode;
    context.bExpert = expert;
    context.nVersion = version;
    const QStringList answers{channels, "0G0100", "", "0C102030", "0T00000001F", "0S101"};
    const HestaStatusReading reading = HestaStatusReading::oRead(table(), answers, context);
    QTEST(reading.bSimpleColour, "simple");
    QTEST(reading.oColourValues, "values");
    QTEST(reading.nHue, "hue");
    QTEST(int(reading.oSamples.size()), "samples");
    if (reading.bSimpleColour) {
        QCOMPARE(reading.nSaturation, 4);
        QCOMPARE(reading.nLightness, 8);
    }
    if (mode == 1)
        QCOMPARE(reading.oSamples.first(), qMakePair(8, 256.0));
    QVERIFY(reading.bOutputs);
    QCOMPARE(reading.oOutputs, QStringLiteral("0S101"));
    QCOMPARE(reading.oColour, QColor(0x10, 0x20, 0x30));
    QCOMPARE(reading.nDegrees, 31);
}

void TestHestaStatus::temperature_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<int>("degrees");
    QTest::newRow("01F") << "0T00000001F" << 31;
    QTest::newRow("stops at a non-digit") << "0T0000001Z5" << 1;
    QTest::newRow("short") << "0T000000" << 0;
}

void TestHestaStatus::temperature()
{
    QFETCH(QString, payload);
    QTEST(HestaStatusReading::nTemperature(payload), "degrees");
    QCOMPARE(HestaStatusReading::oTemperatureText(31), QStringLiteral("31 ") + QChar(0x00B0) + QStringLiteral("C"));
}

QTEST_APPLESS_MAIN(TestHestaStatus)
#include "tst_hesta_status.moc"
