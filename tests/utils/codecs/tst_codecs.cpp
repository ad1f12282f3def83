#include "utils/codecs/DovData.h"
#include "utils/codecs/DovEncoderDecoder.h"
#include "utils/codecs/FolvarrDataHeader.h"
#include "utils/codecs/FolvarrProtocolHeader.h"

#include <QTest>
#include <QtEndian>
#include <cstring>
#include <thread>


namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += char(quint8(v));
    return s;
}

// A reply: 28 header bytes with type, sub-command and data length, then the block.
std::string reply(quint8 type, quint8 subCommand, quint32 dataLength, const std::string& block)
{
    std::string r(28, '\0');
    r[0] = '$';
    r[12] = char(type);
    r[13] = char(subCommand);
    for (int i = 0; i < 4; ++i)
        r[24 + i] = char((dataLength >> (8 * i)) & 0xFF);
    return r + block;
}

// A block of n bytes counting up from first.
std::string counting(int n, int first)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += char(quint8(first + i));
    return s;
}

QByteArray raw(const void* data, int size)
{
    return QByteArray(static_cast<const char*>(data), size);
}

} // namespace

class TestCodecs : public QObject
{
    Q_OBJECT

private slots:

    // Codecs
    void folvarrEncode_data();
    void folvarrEncode();
    void folvarrDecode_data();
    void folvarrDecode();
    void folvarrParameterText();
    void folvarrProtocolHeader_data();
    void folvarrProtocolHeader();
    void dovChecksum_data();
    void dovChecksum();
    void dovData();
};

// ---------------------------------------------------------------------------------------------
// Codecs

void TestCodecs::folvarrEncode_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QByteArray>("frame");
    const QByteArray zeros16(16, '\0');
    QTest::newRow("defaults") << 0
                              << QByteArray::fromHex("240001002000000000000000") + zeros16
                                     + QByteArray::fromHex("05002E3B");
    QTest::newRow("read all parameters") << 1
                                         << QByteArray::fromHex("2400010020000000000000000A01") + QByteArray(14, '\0')
                                                + QByteArray::fromHex("0E002E3B");
    QTest::newRow("every field") << 2
                                 << QByteArray::fromHex("2400070020000000000000000A07"
                                                        "3412" "7856" "BC9A" "44332211" "20000000")
                                        + QByteArray(1, char(0x24 ^ 0x07 ^ 0x20 ^ 0x0A ^ 0x07 ^ 0x34 ^ 0x12 ^ 0x78
                                                             ^ 0x56 ^ 0xBC ^ 0x9A ^ 0x44 ^ 0x33 ^ 0x22 ^ 0x11 ^ 0x20))
                                        + QByteArray::fromHex("002E3B");
}

void TestCodecs::folvarrEncode()
{
    QFETCH(int, setup);
    QFETCH(QByteArray, frame);
    Utils::FolvarrDataHeader header;
    if (setup == 1) {
        header.vSetCommand0(10);
        header.vSetCommand1(1);
    } else if (setup == 2) {
        header.vSetMsgID(7);
        header.vSetCommand0(10);
        header.vSetCommand1(7);
        header.vSetParameter1(0x1234);
        header.vSetParameter2(0x5678);
        header.vSetParameter3(0x9ABC);
        header.vSetParameter4(0x11223344);
        header.vSetDataLenght(32);
    }
    const std::string encoded = header.encode();
    QCOMPARE(encoded.size(), std::size_t(32));
    QCOMPARE(QByteArray(encoded.data(), int(encoded.size())).toHex(), frame.toHex());
    header.vInitMembers();
    QCOMPARE(QByteArray::fromStdString(header.encode()).toHex(),
             QByteArray::fromStdString(Utils::FolvarrDataHeader().encode()).toHex());
}

void TestCodecs::folvarrDecode_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("filled");  // which record takes the block, or "none"
    auto row = [](const char* name, const std::string& r, const char* filled) {
        QTest::newRow(name) << QByteArray::fromStdString(r) << QString::fromLatin1(filled);
    };
    row("identification", reply(0, 0, 30, counting(30, 1)), "identification");
    row("identification, one byte short", reply(0, 0, 30, counting(29, 1)), "none");
    row("process data, length 32", reply(10, 0, 32, counting(32, 1)), "process");
    row("process data, length 32, short", reply(10, 0, 32, counting(31, 1)), "none");
    row("Obrel process data, length 36", reply(10, 0, 36, counting(36, 1)), "obrel");
    row("Obrel process data, one byte short", reply(10, 0, 36, counting(35, 1)), "none");
    row("digital outputs", reply(10, 3, 16, counting(16, 1)), "digital");
    row("digital outputs, short", reply(10, 3, 16, counting(15, 1)), "none");
    row("analog outputs", reply(10, 5, 52, counting(52, 1)), "analog");
    row("analog outputs, short", reply(10, 5, 52, counting(51, 1)), "none");
    row("parameter configuration", reply(10, 7, 96, counting(96, 1)), "config");
    row("parameter configuration, short", reply(10, 7, 96, counting(95, 1)), "none");
    row("unknown sub-command", reply(10, 9, 16, counting(96, 1)), "none");
    row("unknown type", reply(3, 0, 32, counting(96, 1)), "none");
    row("header only", std::string(12, '\0'), "none");
    row("empty", std::string(), "none");
}

void TestCodecs::folvarrDecode()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, filled);
    Utils::FolvarrDataHeader header;
    // A heap copy of exactly the reply's length, so reading past it is caught by sanitizers.
    const std::string r = reply.toStdString();
    header.decode(r);

    const QByteArray block = reply.mid(28);
    auto check = [&](const QString& name, const QByteArray& stored) {
        const QByteArray expected = filled == name ? block.left(stored.size()) : QByteArray(stored.size(), '\0');
        QCOMPARE(stored.toHex(), expected.toHex());
    };
    const Utils::IdentificationData id = header.readOutIdentificationData();
    check("identification", raw(id.au8Part16, 16) + raw(id.au8Part8, 8) + raw(id.au8Part4, 4) + raw(id.au8Part2, 2));
    const Utils::ReadOutProcessData pd = header.readOutProcessData();
    check("process", raw(pd.au8Data, 32));
    const Utils::ReadOutProcessDataObrel ob = header.readOutProcessDataObrel();
    quint8 obValue[4];
    qToLittleEndian(ob.u32Value, obValue);
    check("obrel", raw(ob.au8Data, 32) + raw(obValue, 4));
    const Utils::ReadOutDigitalOutputs dig = header.readDigitalOutputs();
    check("digital", raw(dig.au8Data, 16));
    const Utils::ReadOutAnalogOutputs an = header.readAnalogOutputs();
    quint8 anValue[4];
    qToLittleEndian(an.u32Value, anValue);
    check("analog", raw(an.au8Data, 48) + raw(anValue, 4));
    const Utils::ReadOutParametersConfiguration cfg = header.readParametersConfiguration();
    check("config", raw(cfg.au8Blocks, 96));
    QVERIFY(header.hexReadAllParameters().isEmpty());
    // Replies never change the request.
    QCOMPARE(QByteArray::fromStdString(header.encode()),
             QByteArray::fromStdString(Utils::FolvarrDataHeader().encode()));
}

void TestCodecs::folvarrParameterText()
{
    Utils::FolvarrDataHeader header;
    header.decode(reply(10, 0, 32, counting(32, 0x40)));
    const std::string all = reply(10, 1, 3, bytes({0xC8, 0x00, 0x0F}));
    header.decode(all);
    QCOMPARE(header.hexReadAllParameters(), QString::fromLatin1(QByteArray::fromStdString(all).toHex()));
    QVERIFY(header.hexReadAllParameters().endsWith(QStringLiteral("c8000f")));
    QCOMPARE(header.hexReadAllParameters().left(4), QStringLiteral("2400"));

    // The process data of the earlier reply stays; copies carry every block and the text.
    header.decode(reply(10, 0, 36, counting(36, 0x80)));
    Utils::FolvarrDataHeader copy(header);
    QCOMPARE(copy.readOutProcessData().au8Data[0], quint8(0x40));
    QCOMPARE(copy.readOutProcessDataObrel().au8Data[0], quint8(0x80));
    QCOMPARE(copy.readOutProcessDataObrel().u32Value, quint32(0xA3A2A1A0));
    QCOMPARE(copy.hexReadAllParameters(), header.hexReadAllParameters());
    Utils::FolvarrDataHeader assigned;
    assigned = header;
    QCOMPARE(assigned.hexReadAllParameters(), header.hexReadAllParameters());
    header.vInitMembers();
    QCOMPARE(header.readOutProcessData().au8Data[0], quint8(0));
}

void TestCodecs::folvarrProtocolHeader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");  // text form afterwards, starting from 2401...
    const QString start = QStringLiteral("FF0203040506070809AABBCC");
    QTest::newRow("worked example") << "240100002000000001000000" << true << "240100002000000001000000";
    QTest::newRow("lower case, longer text") << "240100002000000001000000ffff" << true
                                             << "240100002000000001000000";
    QTest::newRow("too short") << "2401" << false << start;
    QTest::newRow("empty clears") << "" << false << "000000000000000000000000";
    QTest::newRow("not hexadecimal") << "24010000200000000100G000" << false << start;
    QTest::newRow("sign in a pair") << "24010000200000000100-100" << false << start;
}

void TestCodecs::folvarrProtocolHeader()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, after);
    Utils::FolvarrProtocolHeader header(std::string("FF0203040506070809AABBCC"));
    QCOMPARE(header.u16ProtocolLenght(), quint16(0x0605));
    QCOMPARE(header.u32Adress(), quint32(0xCCBBAA09));
    QCOMPARE(header.bSetFromString(text.toStdString()), accepted);
    QCOMPARE(QString::fromStdString(header.oToString()), after);
    if (QTest::currentDataTag() == QByteArray("worked example")) {
        QCOMPARE(header.u8Start(), quint8(0x24));
        QCOMPARE(header.u8Version(), quint8(1));
        QCOMPARE(header.u8MessageId(), quint8(0));
        QCOMPARE(header.u8Repeat(), quint8(0));
        QCOMPARE(header.u16ProtocolLenght(), quint16(32));
        QCOMPARE(header.u8MessageType(), quint8(0));
        QCOMPARE(header.u8Dummy(), quint8(0));
        QCOMPARE(header.u32Adress(), quint32(1));
        Utils::FolvarrProtocolHeader built;
        built.vSetStart(0x24);
        built.vSetVersion(1);
        built.vSetMessageId(2);
        built.vSetRepeat(3);
        built.vSetProtocolLenght(0x0102);
        built.vSetMessageType(4);
        built.vSetDummy(5);
        built.vSetAdress(0x0A0B0C0D);
        QCOMPARE(QString::fromStdString(built.oToString()), QStringLiteral("24010203020104050D0C0B0A"));
        built = header;
        QCOMPARE(built.oToString(), header.oToString());
        built.vInitMembers();
        QCOMPARE(QString::fromStdString(built.oToString()), QString(24, QLatin1Char('0')));
    }
}

void TestCodecs::dovChecksum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("checksum");
    QTest::newRow("worked example") << "0A0B" << "0100";
    QTest::newRow("one pair") << "FF" << "FF00";
    QTest::newRow("single digit") << "A" << "0A00";
    QTest::newRow("odd length") << "ABC" << "A700";
    QTest::newRow("lower case") << "0a0b" << "0100";
    QTest::newRow("cancelling") << "5A5A" << "0000";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("not hexadecimal") << "0G" << "";
}

void TestCodecs::dovChecksum()
{
    QFETCH(QString, text);
    QFETCH(QString, checksum);
    const Utils::DovEncoderDecoder codec;
    QCOMPARE(QString::fromStdString(codec.oCalculateChecksum(text.toStdString())), checksum);
    QCOMPARE(codec.u16LastError(), quint16(0));
}

void TestCodecs::dovData()
{
    const Utils::DovData zero;
    auto isZero = [](const Utils::DovData& d) {
        const Utils::DovData z;
        return std::memcmp(d.au8Blocks, z.au8Blocks, sizeof z.au8Blocks) == 0 && d.u32First == 0 && d.u64Value == 0
            && d.u32Second == 0 && d.u16Value == 0 && std::memcmp(d.au8Tail, z.au8Tail, sizeof z.au8Tail) == 0;
    };
    Utils::DovData data;
    std::string packet(995, '1');
    QVERIFY(!data.setFromString(packet));
    QVERIFY(isZero(data));
    packet += '1';
    packet[74] = 'Z';
    QVERIFY(!data.setFromString(packet));
    QCOMPARE(data.au8Blocks[4][12], quint8('Z'));
    Utils::DovData copy(data);
    QCOMPARE(copy.au8Blocks[4][12], quint8('Z'));
    std::string out = "x";
    QVERIFY(!data.toString(out));
    QVERIFY(out.empty());
    data.initMembers();
    QVERIFY(isZero(data));

    Utils::DovEncoderDecoder codec;
    QVERIFY(codec.oEncode(copy).empty());
    QVERIFY(isZero(codec.oDecodeString(packet)));
    QVERIFY(isZero(zero));
}

QTEST_MAIN(TestCodecs)
#include "tst_codecs.moc"
