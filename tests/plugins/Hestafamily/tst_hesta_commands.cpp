// The colour family's command descriptions expanded into request payloads: the index
// placeholders, write parameters from the value or an enumerator, the variant prefix and the
// refusal of values their field cannot carry.
#include "CommandDescription.h"
#include "HestaRequests.h"

#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

using namespace CorvelSensorPlugin::Core;
typedef boost::property_tree::ptree Tree;

namespace {

Tree oNode(const QString& xml)
{
    Tree tree;
    std::istringstream stream(QStringLiteral("<property>%1</property>").arg(xml).toStdString());
    boost::property_tree::read_xml(stream, tree);
    return tree.get_child("property");
}

// The enumerators of the examples: ChanMode's current item maps to 5, Output to 2.
int nRealValue(const QString& id)
{
    if (id == QLatin1String("ChanMode"))
        return 5;
    if (id == QLatin1String("Output"))
        return 2;
    return -1;
}

} // namespace

class TestHestaCommands : public QObject
{
    Q_OBJECT
private slots:
    void writeCommand_data();
    void writeCommand();
    void index_data();
    void index();
    void lookups();
    void dependencyIds_data();
    void dependencyIds();
    void timeouts_data();
    void timeouts();
    void answerValue_data();
    void answerValue();
};

void TestHestaCommands::writeCommand_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("refused");  // the user is told why nothing goes out

    const QString level4 = QStringLiteral("<write><command>5W{#2}{level}</command><params><level><length>4</length>"
                                          "<targetID>this</targetID></level></params></write>");
    QTest::newRow("value in four digits") << level4 << "Gain3" << 300.0 << "5W03012C" << false;
    QTest::newRow("fraction refused") << level4 << "Gain3" << 300.9 << "" << true;
    QTest::newRow("largest value") << level4 << "Gain3" << 65535.0 << "5W03FFFF" << false;
    QTest::newRow("negative refused") << level4 << "Gain3" << -2.0 << "" << true;
    QTest::newRow("too wide refused") << level4 << "Gain3" << 65536.0 << "" << true;
    QTest::newRow("no digits in id") << "<write><command>5W{#2}</command></write>" << "GainA" << 0.0 << "5W00"
                                     << false;
    QTest::newRow("enumerator target")
        << "<masterID>Chan</masterID><write><command>6W{mode}</command><params><mode><length>2</length>"
           "<targetID>{MASTERID}Mode</targetID></mode></params></write>"
        << "Chan1Mode" << 0.0 << "6W05" << false;
    QTest::newRow("unknown target") << "<write><command>6W{mode}</command><params><mode><length>2</length>"
                                       "<targetID>NoSuch</targetID></mode></params></write>"
                                    << "X" << 0.0 << "" << false;
    QTest::newRow("missing params") << "<write><command>6W{mode}</command></write>" << "X" << 1.0 << "" << false;
    QTest::newRow("length above ten")
        << "<write><command>6W{v}</command><params><v><length>11</length><targetID>this</targetID></v></params></write>"
        << "X" << 1.0 << "" << false;
    QTest::newRow("length zero, value zero")
        << "<write><command>6W{v}.</command><params><v><length>0</length><targetID>this</targetID></v></params></write>"
        << "X" << 0.0 << "6W." << false;
    QTest::newRow("length zero, no padding")
        << "<write><command>6W{v}</command><params><v><length>0</length><targetID>this</targetID></v></params></write>"
        << "X" << 26.0 << "6W1A" << false;
    QTest::newRow("every occurrence") << "<write><command>{v}-{v}</command><params><v><length>2</length>"
                                         "<targetID>this</targetID></v></params></write>"
                                      << "X" << 10.0 << "0A-0A" << false;
    QTest::newRow("no command") << "<read><command>4R</command></read>" << "X" << 1.0 << "" << false;
    QTest::newRow("no placeholders") << "<write><command>0S1</command></write>" << "X" << 1.0 << "0S1" << false;
}

void TestHestaCommands::writeCommand()
{
    QFETCH(QString, xml);
    QFETCH(QString, id);
    QFETCH(double, value);
    const Tree node = oNode(xml);
    QString problem;
    const QString payload = CommandDescription::oBuildWriteCommand(&node, id, CommandDescription::oMasterIdOf(&node),
                                                                   value, nRealValue, &problem);
    QTEST(payload, "payload");
    QTEST(!problem.isEmpty(), "refused");
}

void TestHestaCommands::index_data()
{
    QTest::addColumn<QString>("form");  // "id", "hex" or "decimal"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expanded");

    QTest::newRow("read of Level7") << "id" << "4R{#2}" << "Level7" << 0 << "4R07";
    QTest::newRow("threshold read, output as text") << "id" << "7R{#1}" << "2" << 0 << "7R2";
    QTest::newRow("threshold write, output 2") << "hex" << "7T{#1}" << "" << 2 << "7T2";
    QTest::newRow("hex of 15 in one digit") << "hex" << "x{#1}" << "" << 15 << "xF";
    QTest::newRow("hex padded") << "hex" << "x{#4}" << "" << 255 << "x00FF";
    QTest::newRow("decimal unpadded") << "decimal" << "Size{#2}" << "" << 3 << "Size3";
    QTest::newRow("decimal -1") << "decimal" << "A{#1}" << "" << -1 << "A-1";
    QTest::newRow("width 0 unchanged") << "hex" << "x{#0}" << "" << 3 << "x{#0}";
    QTest::newRow("width 9 unchanged") << "hex" << "x{#9}" << "" << 3 << "x{#9}";
    QTest::newRow("two digits: the first") << "hex" << "x{#23}" << "" << 5 << "x05";
    QTest::newRow("first width for all") << "hex" << "{#1}/{#3}" << "" << 5 << "5/5";
    QTest::newRow("no placeholder") << "id" << "0V" << "Level7" << 0 << "0V";
}

void TestHestaCommands::index()
{
    QFETCH(QString, form);
    QFETCH(QString, text);
    QFETCH(QString, id);
    QFETCH(int, number);
    const QString expanded = form == QLatin1String("id")      ? CommandDescription::oExpandIndexFromId(text, id)
                             : form == QLatin1String("hex") ? CommandDescription::oExpandIndexHex(text, number)
                                                            : CommandDescription::oExpandIndexDecimal(text, number);
    QTEST(expanded, "expanded");
}

void TestHestaCommands::dependencyIds_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("enumId");
    QTest::addColumn<QStringList>("ids");

    QTest::newRow("plain") << "Gain3" << "Mode" << QStringList{"Gain3"};
    QTest::newRow("enumerator and range") << "Limit{ENUMID}{1-3}" << "Mode"
                                          << QStringList{"LimitMode1", "LimitMode2", "LimitMode3"};
    QTest::newRow("enumerator twice") << "{ENUMID}x{ENUMID}" << "M" << QStringList{"MxM"};
    QTest::newRow("one-step range") << "A{7-7}" << "M" << QStringList{"A7"};
    QTest::newRow("falling range names none") << "A{5-2}" << "M" << QStringList{};
    QTest::newRow("bound above 100 skipped") << "A{1-101}" << "M" << QStringList{};
    QTest::newRow("bound 100 counts") << "A{99-100}" << "M" << QStringList{"A99", "A100"};
    QTest::newRow("only the first range") << "A{1-2}B{3-4}" << "M" << QStringList{"A1B{3-4}", "A2B{3-4}"};
}

void TestHestaCommands::dependencyIds()
{
    QFETCH(QString, entry);
    QFETCH(QString, enumId);
    QTEST(CommandDescription::oExpandDependencyIds(entry, enumId), "ids");
}

void TestHestaCommands::lookups()
{
    const Tree own = oNode(QStringLiteral("<id>Out2</id><read><command>4R{#2}</command></read>"));
    const Tree like = oNode(QStringLiteral("<id>Out3</id><itemslike>Out2</itemslike>"));
    const Tree lost = oNode(QStringLiteral("<id>Out4</id><itemslike>Nowhere</itemslike>"));
    const auto find = [&](const QString& id) -> const Tree* { return id == QLatin1String("Out2") ? &own : nullptr; };
    QCOMPARE(CommandDescription::poResolveItemsLike(&own, find), &own);
    QCOMPARE(CommandDescription::poResolveItemsLike(&like, find), &own);
    QVERIFY(!CommandDescription::poResolveItemsLike(&lost, find));
    QVERIFY(!CommandDescription::poResolveItemsLike(nullptr, find));
    QCOMPARE(CommandDescription::oMasterIdOf(&like), QStringLiteral("Out3"));
    QCOMPARE(CommandDescription::oMasterIdOf(nullptr), QString());

    const Tree variant = oNode(QStringLiteral("<switchenum><enumid>Output</enumid></switchenum>"));
    const Tree unknown = oNode(QStringLiteral("<switchenum><enumid>Gone</enumid></switchenum>"));
    QCOMPARE(CommandDescription::oSwitchEnumPrefix(&variant, nRealValue), QStringLiteral("switchenum.equalto.value_2"));
    QCOMPARE(CommandDescription::oSwitchEnumPrefix(&unknown, nRealValue), QStringLiteral("switchenum.equalto.value_-1"));
    QCOMPARE(CommandDescription::oSwitchEnumPrefix(&own, nRealValue), QString());
    QVERIFY(CommandDescription::poOptionalChild(&own, QStringLiteral("read")));
    QVERIFY(!CommandDescription::poOptionalChild(&own, QStringLiteral("write")));
    QCOMPARE(CommandDescription::oTreeValue(&own, QStringLiteral("read.command")), QStringLiteral("4R{#2}"));
    QCOMPARE(CommandDescription::oTreeValue(&own, QStringLiteral("read.expect")), QString());
    QCOMPARE(CommandDescription::nTreeNumber(&own, QStringLiteral("read.matchGroup")), 0);
}

// Frames and their time-outs at a character delay of 2 ms and a line delay of 100 ms.
void TestHestaCommands::timeouts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("custom");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<double>("timeout");
    QTest::addColumn<int>("characterDelay");  // of the request's bytes
    QTest::newRow("mode query") << "mode" << "" << -1 << "/010M063." << 118.0 << 0;
    QTest::newRow("custom time-out") << "command" << "4R07AB" << 500 << "/044R07AB49." << 524.0 << 2;
    QTest::newRow("line delay") << "command" << "4R07" << -1 << "/024R074C." << 120.0 << 2;
    QTest::newRow("status row") << "row" << "0S" << -1 << "/000S4C." << 116.0 << 0;
    QTest::newRow("factory reset, version digit 3") << "reset" << "3" << -1 << "/000R4D." << 116.0 << 2;
    QTest::newRow("factory reset, version digit 4") << "reset" << "4" << -1 << "/000R4D." << 116.0 << 1;
    QTest::newRow("keep-alive, output states") << "keepalive" << "0S" << -1 << "/000S4C." << 116.0 << 0;
    QTest::newRow("keep-alive, none described") << "keepalive" << "" << -1 << "/000V49." << 116.0 << 0;
}

void TestHestaCommands::timeouts()
{
    QFETCH(QString, kind);
    QFETCH(QString, command);
    QFETCH(int, custom);
    const AsciiRequest request = kind == QLatin1String("mode")    ? HestaRequests::oModeQuery()
                                 : kind == QLatin1String("reset") ? HestaRequests::oFactoryReset(command.toInt())
                                 : kind == QLatin1String("row")   ? HestaRequests::oStatusRow(command, QStringLiteral("0S"))
                                 : kind == QLatin1String("keepalive") ? HestaRequests::oKeepAlive(command, QStringLiteral("0S"))
                                                                  : HestaRequests::oCommand(command, QStringLiteral("4R"), custom);
    const auto sequence = request.oSequence(2, 100);
    QTEST(QString::fromStdString(sequence.oRequest), "frame");
    QTEST(sequence.dTimeout, "timeout");
    QTEST(sequence.nCharDelay, "characterDelay");
    QVERIFY(!HestaRequests::oCommand(QString(), QStringLiteral("x")).bValid());
}

void TestHestaCommands::answerValue_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("expect");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("read");
    QTest::addColumn<qint64>("value");
    QTest::newRow("Level7, hex") << "4R0701F4" << "4R[0-9A-F]{2}([0-9A-F]{4})" << 1 << "hex" << true << qint64(500);
    QTest::newRow("decimal, minimal matching") << "1N12" << "1N([0-9]+)" << 1 << "" << true << qint64(1);
    QTest::newRow("whole match") << "77" << "[0-9]{2}" << 0 << "" << true << qint64(77);
    QTest::newRow("no number") << "1EZ" << "1E([A-Z])" << 1 << "" << true << qint64(0);
    QTest::newRow("no match") << "4R07" << "4R[0-9A-F]{2}([0-9A-F]{4})" << 1 << "hex" << false << qint64(0);
    QTest::newRow("no such group") << "4R0701F4" << "4R[0-9A-F]{2}([0-9A-F]{4})" << 2 << "hex" << false << qint64(0);
}

void TestHestaCommands::answerValue()
{
    QFETCH(QString, payload);
    QFETCH(QString, expect);
    QFETCH(int, group);
    QFETCH(QString, type);
    qint64 value = 0;
    QTEST(HestaRequests::bValueOf(payload, expect, group, type, &value), "read");
    QTEST(value, "value");
}

QTEST_APPLESS_MAIN(TestHestaCommands)
#include "tst_hesta_commands.moc"
