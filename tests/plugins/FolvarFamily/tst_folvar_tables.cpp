// The family's tables: which layout a sensor's all-parameters reply has and where each property
// lies in its hex text, the configuration bytes, the write request of each id, the outputs and
// the lower mark of the particular models.
#include "protocol/FolvarLayout.h"
#include "protocol/FolvarModels.h"
#include "protocol/FolvarWrites.h"

#include <QtTest>
#include <vector>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

} // namespace

class TestFolvarTables : public QObject
{
    Q_OBJECT
private slots:
    void layoutChoice_data();
    void layoutChoice();
    void positions_data();
    void positions();
    void configurationBytes_data();
    void configurationBytes();
    void writes_data();
    void writes();
    void outputFunctions_data();
    void outputFunctions();
    void teaches_data();
    void teaches();
    void deferredAndSkipped_data();
    void deferredAndSkipped();
    void models_data();
    void models();
};

void TestFolvarTables::layoutChoice_data()
{
    QTest::addColumn<std::vector<int>>("types");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("kind");  // -1: none
    QTest::addColumn<int>("outputs");
    QTest::newRow("type 6") << std::vector<int>{6} << 1 << int(FolvarLayout::Kind::Standard) << 3;
    QTest::newRow("6 before 2") << std::vector<int>{2, 6} << 1 << int(FolvarLayout::Kind::Standard) << 3;
    QTest::newRow("type 2") << std::vector<int>{2} << 3 << int(FolvarLayout::Kind::Type2) << 3;
    QTest::newRow("type 8") << std::vector<int>{8} << 2 << int(FolvarLayout::Kind::Type8) << 2;
    QTest::newRow("type 3 from version 4") << std::vector<int>{3} << 4 << int(FolvarLayout::Kind::Standard) << 3;
    QTest::newRow("type 3 below version 4") << std::vector<int>{3} << 3 << int(FolvarLayout::Kind::EarlyType3) << 3;
    QTest::newRow("other type") << std::vector<int>{5} << 4 << -1 << 0;
}

void TestFolvarTables::layoutChoice()
{
    QFETCH(std::vector<int>, types);
    QFETCH(int, version);
    QFETCH(int, kind);
    QFETCH(int, outputs);
    const std::optional<FolvarLayout> layout = FolvarLayout::oChoose(types, version);
    QCOMPARE(layout.has_value(), kind >= 0);
    if (!layout)
        return;
    QCOMPARE(int(layout->eKind()), kind);
    QCOMPARE(layout->nOutputs(), outputs);
}

void TestFolvarTables::positions_data()
{
    QTest::addColumn<std::vector<int>>("types");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("teachMode");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("position");  // -1: not read
    const std::vector<int> six{6};
    const std::vector<int> two{2};
    const std::vector<int> eight{8};
    const std::vector<int> three{3};
    QTest::newRow("standard: centre 1") << six << 4 << 2 << "1CenterValue" << 280;
    QTest::newRow("standard: upper 2 taught") << six << 4 << 2 << "2Upper" << 544;
    QTest::newRow("standard: upper 2 from its centre") << six << 4 << 1 << "2Upper" << 560;
    QTest::newRow("standard: lower 3") << six << 4 << 2 << "3Lower" << 816;
    QTest::newRow("standard: delay on 2") << six << 4 << 2 << "2delayOn" << 1264;
    QTest::newRow("standard: delay off 2") << six << 4 << 2 << "2delayOff" << 1272;
    QTest::newRow("standard: pulse 3") << six << 4 << 2 << "3impuls" << 1336;
    QTest::newRow("standard: output type 1") << six << 4 << 2 << "1outputType" << 1232;
    QTest::newRow("standard: switching 1") << six << 4 << 2 << "1operateOutputs" << 1236;
    QTest::newRow("standard: hysteresis 1") << six << 4 << 2 << "1hysteresis" << 1240;
    QTest::newRow("standard: window 3") << six << 4 << 2 << "3windowWidth" << 1360;
    QTest::newRow("standard: teach 3") << six << 4 << 2 << "3teach" << 1760;
    QTest::newRow("standard: error type") << six << 4 << 2 << "erroroutputType" << 1400;
    QTest::newRow("standard: error switching") << six << 4 << 2 << "erroroperateOutputs" << 1404;
    QTest::newRow("standard: pin 2") << six << 4 << 2 << "2A" << 1442;
    QTest::newRow("standard: intensity") << six << 4 << 2 << "Intensity" << 1656;
    QTest::newRow("standard: password") << six << 4 << 2 << "passwordenable" << 1674;
    QTest::newRow("type 2 from version 3: intensity") << two << 3 << 2 << "Intensity" << 1656;
    QTest::newRow("type 2 up to version 2: intensity") << two << 2 << 2 << "Intensity" << 1600;
    QTest::newRow("type 8: centre 2") << eight << 2 << 2 << "2CenterValue" << 704;
    QTest::newRow("type 8: lower 1") << eight << 2 << 2 << "1Lower" << 320;
    QTest::newRow("type 8: delay on 2") << eight << 2 << 2 << "2delayOn" << 1584;
    QTest::newRow("type 8: no third output") << eight << 2 << 2 << "3delayOn" << -1;
    QTest::newRow("type 8: teach from version 2") << eight << 2 << 2 << "1teach" << 2024;
    QTest::newRow("type 8: teach below version 2") << eight << 1 << 2 << "1teach" << 2056;
    QTest::newRow("type 8: error type at its byte") << eight << 2 << 2 << "erroroutputType" << 1720;
    QTest::newRow("type 8: error switching at its byte") << eight << 2 << 2 << "erroroperateOutputs" << 1724;
    QTest::newRow("type 8: pin 1") << eight << 2 << 2 << "1A" << 1754;
    QTest::newRow("type 8: intensity") << eight << 2 << 2 << "Intensity" << 1968;
    QTest::newRow("type 8: password") << eight << 2 << 2 << "passwordenable" << 1980;
    QTest::newRow("early 3: delay on 3") << three << 3 << 2 << "3delayOn" << 792;
    QTest::newRow("early 3: teach 2") << three << 3 << 2 << "2teach" << 1176;
    QTest::newRow("early 3: error type") << three << 3 << 2 << "erroroutputType" << 848;
    QTest::newRow("early 3: pin 3") << three << 3 << 2 << "3A" << 968;
    QTest::newRow("early 3: intensity") << three << 3 << 2 << "Intensity" << 1080;
    QTest::newRow("early 3: no centre") << three << 3 << 2 << "1CenterValue" << -1;
    QTest::newRow("early 3: overlapping hysteresis unread") << three << 3 << 2 << "2hysteresis" << -1;
    QTest::newRow("early 3: overlapping window unread") << three << 3 << 2 << "1windowWidth" << -1;
    QTest::newRow("early 3: no password") << three << 3 << 2 << "passwordenable" << -1;
}

void TestFolvarTables::positions()
{
    QFETCH(std::vector<int>, types);
    QFETCH(int, version);
    QFETCH(int, teachMode);
    QFETCH(QString, id);
    QFETCH(int, position);
    const std::optional<FolvarLayout> layout = FolvarLayout::oChoose(types, version);
    QVERIFY(layout);
    const std::optional<FolvarLayout::Field> field = layout->oField(id, teachMode);
    QCOMPARE(field ? field->nPosition : -1, position);
}

void TestFolvarTables::configurationBytes_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<std::vector<int>>("types");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("byte");
    QTest::newRow("rate, type 6") << "measureRate" << std::vector<int>{6} << 1 << 48;
    QTest::newRow("rate, type 8") << "measureRate" << std::vector<int>{8} << 1 << 45;
    QTest::newRow("rate, type 3 from 4") << "measureRate" << std::vector<int>{3} << 4 << 48;
    QTest::newRow("rate, early type 3") << "measureRate" << std::vector<int>{3} << 3 << 60;
    QTest::newRow("laser, type 2") << "laser" << std::vector<int>{2} << 1 << 47;
    QTest::newRow("laser, type 8") << "laser" << std::vector<int>{8} << 1 << 44;
    QTest::newRow("baud, early type 3") << "baudrate" << std::vector<int>{3} << 3 << 8;
    QTest::newRow("baud, type 6") << "baudrate" << std::vector<int>{6} << 3 << 0;
    QTest::newRow("language, type 6") << "language" << std::vector<int>{6} << 1 << 45;
    QTest::newRow("language, early type 3") << "language" << std::vector<int>{3} << 3 << 57;
    QTest::newRow("language, type 8") << "language" << std::vector<int>{8} << 3 << 42;
    QTest::newRow("other id") << "Intensity" << std::vector<int>{6} << 3 << -1;
}

void TestFolvarTables::configurationBytes()
{
    QFETCH(QString, id);
    QFETCH(std::vector<int>, types);
    QFETCH(int, version);
    QFETCH(int, byte);
    QCOMPARE(FolvarLayout::nConfigurationByte(id, types, version), byte);
}

void TestFolvarTables::writes_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("analogMode");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QList<uint>>("request");  // command, sub-command, p1, p2, p3, value
    const uint n = 0xFFFF;
    const uint none = 0xFFFFFFFF;
    QTest::newRow("delay on 2") << "2delayOn" << 150u << 0 << true << QList<uint>{10, 14, 1, 0, 0, 150};
    QTest::newRow("delay off 1") << "1delayOff" << 7u << 0 << true << QList<uint>{10, 14, 0, 1, 0, 7};
    QTest::newRow("pulse 3") << "3impuls" << 9u << 0 << true << QList<uint>{10, 14, 2, 2, 0, 9};
    QTest::newRow("hysteresis 2") << "2hysteresis" << 5u << 0 << true << QList<uint>{3, 3, 1, 0, 0, 5};
    QTest::newRow("window 1") << "1windowWidth" << 40u << 0 << true << QList<uint>{3, 5, 0, 0, 0, 40};
    QTest::newRow("output type 3") << "3outputType" << 2u << 0 << true << QList<uint>{10, 12, 2, 2, n, none};
    QTest::newRow("switching 1") << "1operateOutputs" << 1u << 0 << true << QList<uint>{10, 13, 0, 1, n, none};
    QTest::newRow("error switching") << "erroroperateOutputs" << 1u << 0 << true << QList<uint>{10, 13, 3, 1, n, none};
    QTest::newRow("error type") << "erroroutputType" << 2u << 0 << true << QList<uint>{10, 12, 3, 2, n, none};
    QTest::newRow("analogue mode current") << "analogOutputMode" << 1u << 0 << true << QList<uint>{10, 11, 0, 0, 1, none};
    QTest::newRow("0 V value, current") << "analog0V" << 100u << 1 << true << QList<uint>{3, 17, 0, 0, 1, 100};
    QTest::newRow("10 V value, voltage") << "analog10V" << 900u << 0 << true << QList<uint>{3, 18, 0, 0, 0, 900};
    QTest::newRow("intensity") << "Intensity" << 2u << 0 << true << QList<uint>{10, 17, 2, n, n, none};
    QTest::newRow("measuring rate") << "measureRate" << 3u << 0 << true << QList<uint>{10, 10, 0, 0, 3, none};
    QTest::newRow("laser") << "laser" << 1u << 0 << true << QList<uint>{10, 9, 0, 1, n, none};
    QTest::newRow("preset offset") << "presetoffsetvalue" << 0u << 0 << true << QList<uint>{11, 0, 0, 0, n, none};
    QTest::newRow("change offset") << "changeoffsetvalue" << 0u << 0 << true << QList<uint>{11, 1, 0, 0, 0, 1};
    QTest::newRow("reset offset") << "offsetvaluereset" << 0u << 0 << true << QList<uint>{11, 2, 0, 0, n, none};
    QTest::newRow("apply offset") << "applyoffsetvalue" << 0u << 0 << true << QList<uint>{11, 3, 0, 0, n, none};
    QTest::newRow("set offset back") << "setbackoffsetvalue" << 0u << 0 << true << QList<uint>{11, 5, 0, 0, n, none};
    QTest::newRow("password switch") << "passwordenable" << 1u << 0 << true << QList<uint>{10, 18, 0, 0, 0, 1};
    QTest::newRow("password entered") << "1passwordenter" << 1234u << 0 << true << QList<uint>{10, 19, 0, 0, 0, 1234};
    QTest::newRow("password changed") << "1passwordchange" << 4321u << 0 << true << QList<uint>{10, 20, 0, 0, 0, 4321};
    QTest::newRow("baud rate") << "baudrate" << 2u << 0 << true << QList<uint>{9, 2, 0, 2, n, none};
    QTest::newRow("language") << "language" << 1u << 0 << true << QList<uint>{8, 1, 1, n, n, none};
    QTest::newRow("unknown id") << "4delayOn" << 1u << 0 << false << QList<uint>{};
    QTest::newRow("no output digit") << "delayOn" << 1u << 0 << false << QList<uint>{};
}

void TestFolvarTables::writes()
{
    QFETCH(QString, id);
    QFETCH(uint, value);
    QFETCH(int, analogMode);
    QFETCH(bool, written);
    QFETCH(QList<uint>, request);
    FolvarWrites::Request out;
    QCOMPARE(FolvarWrites::bRequest(id, value, analogMode, &out), written);
    if (!written)
        return;
    QCOMPARE((QList<uint>{out.u8Command, out.u8SubCommand, out.u16P1, out.u16P2, out.u16P3, out.u32Value}), request);
}

namespace {

QList<uint> fields(const FolvarWrites::Request& out)
{
    return {out.u8Command, out.u8SubCommand, out.u16P1, out.u16P2, out.u16P3, out.u32Value};
}

} // namespace

void TestFolvarTables::outputFunctions_data()
{
    QTest::addColumn<uint>("index");
    QTest::addColumn<uint>("function");
    QTest::addColumn<bool>("earlyType3");
    QTest::addColumn<bool>("type8");
    QTest::addColumn<QList<uint>>("request");
    const uint n = 0xFFFF;
    const uint none = 0xFFFFFFFF;
    QTest::newRow("type 8, function 3 one higher") << 1u << 3u << false << true << QList<uint>{10, 16, 1, 4, n, none};
    QTest::newRow("type 8, function 2 as it is") << 0u << 2u << false << true << QList<uint>{10, 16, 0, 2, n, none};
    QTest::newRow("other type, function 3 as it is") << 1u << 3u << false << false << QList<uint>{10, 16, 1, 3, n, none};
    QTest::newRow("early type 3, third output off") << 2u << 0u << true << false << QList<uint>{10, 16, 0, 0, n, none};
    QTest::newRow("early type 3, third output on") << 2u << 2u << true << false << QList<uint>{10, 16, 2, 1, n, none};
    QTest::newRow("early type 3, first output") << 0u << 1u << true << false << QList<uint>{10, 16, 0, 1, n, none};
}

void TestFolvarTables::outputFunctions()
{
    QFETCH(uint, index);
    QFETCH(uint, function);
    QFETCH(bool, earlyType3);
    QFETCH(bool, type8);
    QFETCH(QList<uint>, request);
    QCOMPARE(fields(FolvarWrites::oOutputFunction(quint16(index), function, earlyType3, type8)), request);
}

void TestFolvarTables::teaches_data()
{
    QTest::addColumn<uint>("selection");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<uint>("subCommand");
    QTest::newRow("0") << 0u << true << 0u;
    QTest::newRow("1") << 1u << true << 1u;
    QTest::newRow("2") << 2u << true << 6u;
    QTest::newRow("3") << 3u << true << 7u;
    QTest::newRow("4") << 4u << true << 8u;
    QTest::newRow("low byte only") << 0x102u << true << 6u;
    QTest::newRow("5 sends nothing") << 5u << false << 0u;
}

void TestFolvarTables::teaches()
{
    QFETCH(uint, selection);
    QFETCH(bool, sent);
    QFETCH(uint, subCommand);
    FolvarWrites::Request out;
    QCOMPARE(FolvarWrites::bTeach(1, selection, &out), sent);
    if (sent)
        QCOMPARE(fields(out), (QList<uint>{1, subCommand, 1, 0xFFFF, 0xFFFF, 0xFFFFFFFF}));
}

void TestFolvarTables::deferredAndSkipped_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("deferred");
    QTest::addColumn<bool>("skipped");
    QTest::newRow("typed delay") << "2delayOn" << true << false;
    QTest::newRow("typed mark") << "1Upper" << true << false;
    QTest::newRow("analogue value") << "analog0V" << true << false;
    QTest::newRow("choice") << "1outputType" << false << false;
    QTest::newRow("baud rate") << "baudrate" << false << true;
    QTest::newRow("password") << "1passwordenter" << true << true;
}

void TestFolvarTables::deferredAndSkipped()
{
    QFETCH(QString, id);
    QFETCH(bool, deferred);
    QFETCH(bool, skipped);
    QCOMPARE(FolvarWrites::bDeferred(id), deferred);
    QCOMPARE(FolvarWrites::bSkippedByWriteAll(id), skipped);
}

void TestFolvarTables::models_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<std::vector<int>>("outputs");
    QTest::addColumn<double>("lowerMark");
    QTest::newRow("by name") << "FV 60-3 Pro" << "FV21" << std::vector<int>{1, 2, 3} << 1020.0;
    QTest::newRow("outputs 1 and 3") << "FV 21-3" << "FV21" << std::vector<int>{1, 3} << 1020.0;
    QTest::newRow("two outputs, low mark") << "FV 80-2" << "FV80" << std::vector<int>{1, 2} << 250.0;
    QTest::newRow("any other") << "FV 60-3" << "FV60" << std::vector<int>{1, 2, 3} << 1020.0;
}

void TestFolvarTables::models()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(std::vector<int>, outputs);
    QFETCH(double, lowerMark);
    QCOMPARE(FolvarModels::oOutputs(name, id), outputs);
    QCOMPARE(FolvarModels::dLowerMark(id), lowerMark);
    // An identified type 3 from version 4, or type 2 above version 2, offers outputs 1 and 3.
    QCOMPARE(FolvarModels::oIdentifiedOutputs({3}, 4), (std::vector<int>{1, 3}));
    QCOMPARE(FolvarModels::oIdentifiedOutputs({2}, 3), (std::vector<int>{1, 3}));
    QVERIFY(FolvarModels::oIdentifiedOutputs({3}, 3).empty());
    QVERIFY(FolvarModels::oIdentifiedOutputs({6}, 9).empty());
}

QTEST_GUILESS_MAIN(TestFolvarTables)
#include "tst_folvar_tables.moc"
