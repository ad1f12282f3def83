// The Folvarr byte protocol held to its own examples. Every request frame, written as its example
// writes it, is built by the code's request builders and sent to the simulated type-6 sensor on
// its real pseudo-terminal; each reply must begin with "$" and end with ".;", name the request it
// answers and carry the block the request reads. The replies and the example values are read by
// the family's decoders (the frame headers, the reply reader, the all-parameters layout, the
// probe's rule).
#include "RawTerminal.h"
#include "SimProcess.h"
#include "morlix/SensorBasic.h"
#include "plugins/FolvarFamily/protocol/FolvarLayout.h"
#include "plugins/framework/folvarr/FolvarrReply.h"
#include "plugins/framework/folvarr/FolvarrRequest.h"
#include "plugins/framework/serial/SerialBaudProbe.h"
#include "utils/codecs/FolvarrDataHeader.h"
#include "utils/codecs/FolvarrProtocolHeader.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

using CorvelSensorPlugin::Core::FolvarLayout;
using CorvelSensorPlugin::Core::FolvarrReply;
using CorvelSensorPlugin::Core::FolvarrRequest;
using CorvelSensorPlugin::Core::SerialBaudProbe;

namespace {

constexpr int kAnswerMs = 10000;
constexpr quint32 kNoValue = FolvarrRequest::kNoValue;
constexpr quint16 kUnused = FolvarrRequest::kUnused;

// A frame as its example writes it: comma-separated runs of hex bytes, "header" (the twelve
// bytes of the protocol header) and "<count> 00" for a run of zero bytes.
QByteArray frame(const QString& text)
{
    static const QMap<QString, int> counts{{QStringLiteral("fourteen"), 14}, {QStringLiteral("sixteen"), 16}};
    QByteArray bytes;
    for (const QString& run : text.split(QStringLiteral(", "))) {
        const QStringList words = run.split(QLatin1Char(' '));
        if (run == QLatin1String("header"))
            bytes += QByteArray::fromHex("240001002000000000000000");
        else if (words.size() == 2 && counts.contains(words.at(0)) && words.at(1) == QLatin1String("00"))
            bytes += QByteArray(counts.value(words.at(0)), '\0');
        else
            bytes += QByteArray::fromHex(run.toLatin1());
    }
    return bytes;
}

QByteArray bytesOf(const std::string& text)
{
    return QByteArray(text.data(), int(text.size()));
}

// The reply's whole text against the answer pattern; its bytes are binary, so "." stands for any.
bool bMatchesAnswerPattern(const QByteArray& reply)
{
    const QRegularExpression pattern(QString::fromLatin1(FolvarrRequest::kAnswerPattern),
                                     QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(QString::fromLatin1(reply.constData(), reply.size())).hasMatch();
}

struct Rig
{
    SimProcess sim;
    RawTerminal terminal;

    bool bStart(const QStringList& more = {})
    {
        return sim.bStart(QStringLiteral("kalvio-sim-folvarr"),
                          QStringList{QStringLiteral("--rate"), QStringLiteral("115200"), QStringLiteral("--device"),
                                      SimProcess::oDeviceFile(QStringLiteral("folvar-type6.json"))}
                              + more)
            && terminal.bOpen(sim.oFirstLine());
    }
    // The reply to request: read until it ends with ".;" and is as long as its data length says.
    QByteArray oReply(const QByteArray& request)
    {
        QByteArray reply = terminal.oExchange(request, kAnswerMs);
        while (!FolvarrReply(reply.toStdString(), true).bComplete()) {
            const QByteArray more = terminal.oExchange(QByteArray(), kAnswerMs);
            if (more.isEmpty())
                break;
            reply += more;
        }
        return reply;
    }
};

} // namespace

class TestFolvarrExamples : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void requestFrames_data();
    void requestFrames();
    void headerChecksum();
    void replies_data();
    void replies();
    void replyEndsWithItsCheckWord();
    void identificationReply();
    void processDataReply();
    void allParametersReply_data();
    void allParametersReply();
    void probeAnswerLengths_data();
    void probeAnswerLengths();
    void processDataBlocks();
    void parameterText();
    void protocolHeaderText();
    void shownPinFunction_data();
    void shownPinFunction();
    void upperFromTheCentre();
};

void TestFolvarrExamples::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-folvarr"))).isExecutable(), "simulator not built");
}

void TestFolvarrExamples::requestFrames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("p1");
    QTest::addColumn<int>("p2");
    QTest::addColumn<int>("p3");
    QTest::addColumn<quint32>("value");
    const auto read = [](const char* name, const char* text, int command, int sub) {
        QTest::newRow(name) << frame(QString::fromLatin1(text)) << command << sub << 0 << 0 << 0 << quint32(0);
    };
    read("identification", "24 00 01 00 20 00 00 00 00 00 00 00, sixteen 00, 05 00 2E 3B", 0x00, 0x00);
    read("process data", "header, 0A 00, fourteen 00, 0F 00 2E 3B", 0x0A, 0x00);
    read("all parameters", "header, 0A 01, fourteen 00, 0E 00 2E 3B", 0x0A, 0x01);
    read("analog outputs", "header, 0A 05, fourteen 00, 0A 00 2E 3B", 0x0A, 0x05);
    read("parameters configuration", "header, 0A 07, fourteen 00, 08 00 2E 3B", 0x0A, 0x07);
    read("read-all request 10/1/0/0/0/0",
         "24 00 01 00 20 00 00 00 00 00 00 00 0A 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 0E 00 2E 3B", 10, 1);
    QTest::newRow("write 1/6/0/65535/65535 without a value")
        << frame("24 00 01 00 20 00 00 00 00 00 00 00 01 06 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 02 00 2E 3B")
        << 1 << 6 << 0 << 65535 << 65535 << kNoValue;
    QTest::newRow("write 3/5/1/0/0/300")
        << frame("24 00 01 00 20 00 00 00 00 00 00 00 03 05 01 00 00 00 00 00 2C 01 00 00 00 00 00 00 2F 00 2E 3B")
        << 3 << 5 << 1 << 0 << 0 << quint32(300);
    QTest::newRow("factory reset 2/1/-/-/-/-")
        << frame("24 00 01 00 20 00 00 00 00 00 00 00 02 01 FF FF FF FF FF FF 00 00 00 00 00 00 00 00 06 00 2E 3B")
        << 2 << 1 << int(kUnused) << int(kUnused) << int(kUnused) << kNoValue;
}

void TestFolvarrExamples::requestFrames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, command);
    QFETCH(int, sub);
    QFETCH(int, p1);
    QFETCH(int, p2);
    QFETCH(int, p3);
    QFETCH(quint32, value);
    QCOMPARE(bytes.size(), 32);
    const FolvarrRequest request = FolvarrRequest::oWrite(quint8(command), quint8(sub), quint16(p1), quint16(p2),
                                                          quint16(p3), value, 1000);
    QCOMPARE(bytesOf(request.frame()), bytes);
    if (value == 0 && p1 == 0 && p2 == 0 && p3 == 0)
        QCOMPARE(bytesOf(FolvarrRequest::oRead(quint8(command), quint8(sub), 1000).frame()), bytes);
    // The shared library's frame header builds the same bytes.
    Utils::FolvarrDataHeader header{std::string()};
    header.vSetCommand0(quint8(command));
    header.vSetCommand1(quint8(sub));
    header.vSetParameter1(quint16(p1));
    header.vSetParameter2(quint16(p2));
    header.vSetParameter3(quint16(p3));
    header.vSetParameter4(value == kNoValue ? 0 : value);
    QCOMPARE(bytesOf(header.encode()), bytes);
    if (command == 0 && sub == 0)
        QCOMPARE(SerialBaudProbe::oBinaryRequest(), bytes);
}

void TestFolvarrExamples::headerChecksum()
{
    // The default bytes: 0x24 ^ 0x01 ^ 0x20 = 0x05; with 10 and 1 in bytes 12 and 13: 0x0E.
    Utils::FolvarrDataHeader header{std::string()};
    QCOMPARE(quint8(header.encode().at(28)), quint8(0x05));
    header.vSetCommand0(10);
    header.vSetCommand1(1);
    QCOMPARE(quint8(header.encode().at(28)), quint8(0x0E));
    QCOMPARE(quint8(header.encode().at(29)), quint8(0x00));
}

void TestFolvarrExamples::replies_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("dataLength");  // -1: any
    QTest::newRow("identification") << frame("24 00 01 00 20 00 00 00 00 00 00 00, sixteen 00, 05 00 2E 3B") << -1;
    QTest::newRow("process data: the 32-byte block") << frame("header, 0A 00, fourteen 00, 0F 00 2E 3B") << 32;
    QTest::newRow("all parameters") << frame("header, 0A 01, fourteen 00, 0E 00 2E 3B") << -1;
    QTest::newRow("analog outputs: the 52-byte block") << frame("header, 0A 05, fourteen 00, 0A 00 2E 3B") << 52;
    QTest::newRow("parameters configuration: six blocks of 16 bytes")
        << frame("header, 0A 07, fourteen 00, 08 00 2E 3B") << 96;
    QTest::newRow("write 3/5/1/0/0/300")
        << frame("24 00 01 00 20 00 00 00 00 00 00 00 03 05 01 00 00 00 00 00 2C 01 00 00 00 00 00 00 2F 00 2E 3B") << 0;
    QTest::newRow("factory reset")
        << frame("24 00 01 00 20 00 00 00 00 00 00 00 02 01 FF FF FF FF FF FF 00 00 00 00 00 00 00 00 06 00 2E 3B") << 0;
}

void TestFolvarrExamples::replies()
{
    QFETCH(QByteArray, request);
    QFETCH(int, dataLength);
    Rig rig;
    QVERIFY(rig.bStart());
    const QByteArray got = rig.oReply(request);
    QVERIFY2(bMatchesAnswerPattern(got), got.toHex(' ').constData());
    const FolvarrReply reply(got.toStdString(), true);
    QVERIFY(reply.bComplete());
    // Bytes 12 and 13 name the request answered; the data block begins at byte 28.
    QCOMPARE(reply.command(), quint8(request.at(12)));
    QCOMPARE(reply.subCommand(), quint8(request.at(13)));
    QVERIFY(got.size() >= 28 + int(reply.dataLength()) + 2);
    if (dataLength >= 0)
        QCOMPARE(int(reply.dataLength()), dataLength);
}

void TestFolvarrExamples::replyEndsWithItsCheckWord()
{
    // A sensor that ends its replies as a request ends: after its data the check word (the XOR
    // byte and 00), then ".;". The reply is still whole at its first ".;" past its stated length.
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--check-word")}));
    const QByteArray got = rig.oReply(frame("header, 0A 00, fourteen 00, 0F 00 2E 3B"));
    const FolvarrReply reply(got.toStdString(), true);
    QVERIFY(reply.bComplete());
    const int end = 28 + int(reply.dataLength());
    QCOMPARE(got.size(), end + 4);
    QCOMPARE(got.mid(end + 1), QByteArray("\0.;", 3));
}

void TestFolvarrExamples::identificationReply()
{
    Rig rig;
    QVERIFY(rig.bStart());
    const QByteArray got = rig.oReply(frame("24 00 01 00 20 00 00 00 00 00 00 00, sixteen 00, 05 00 2E 3B"));
    const FolvarrReply reply(got.toStdString(), true);
    // Type, group, version and revision words at 40, 42, 46 and 48 (the device file's 6, 7, 4, 0).
    QCOMPARE(int(reply.u16At(40)), 6);
    QCOMPARE(int(reply.u16At(42)), 7);
    QCOMPARE(int(reply.u16At(46)), 4);
    QCOMPARE(int(reply.u16At(48)), 0);
    // The probe's answer: more than 100 and fewer than 110 bytes from "$", group byte 42, type byte 40.
    Morlix::SensorBasic found;
    QVERIFY2(SerialBaudProbe::bReadBinaryAnswer(got, found), qPrintable(QString::number(got.size())));
    QCOMPARE(found.group(), 7);
}

void TestFolvarrExamples::processDataReply()
{
    Rig rig;
    QVERIFY(rig.bStart());
    rig.sim.vWrite("sample -250 01000100");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD sample -250 01000100 OK")));
    const FolvarrReply reply(rig.oReply(frame("header, 0A 00, fourteen 00, 0F 00 2E 3B")).toStdString(), true);
    QCOMPARE(int(reply.dataLength()), 32);
    // The measured value: the signed 32-bit number at block bytes 8-11; the LEDs: block bytes 28-31.
    QCOMPARE(reply.s32At(FolvarrReply::kBlockAt + 8), -250);
    QCOMPARE(int(reply.u8At(FolvarrReply::kBlockAt + 28)), 1);
    QCOMPARE(int(reply.u8At(FolvarrReply::kBlockAt + 29)), 0);
    QCOMPARE(int(reply.u8At(FolvarrReply::kBlockAt + 30)), 1);
    QCOMPARE(int(reply.u8At(FolvarrReply::kBlockAt + 31)), 0);
}

void TestFolvarrExamples::allParametersReply_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("teachMode");
    QTest::addColumn<int>("value");
    // The type-6 sensor's file holds f4 01 at position 280: output 1's centre 500.
    QTest::newRow("output 1 centre: f4 01 at 280 gives 500") << "1CenterValue" << 2 << 500;
    QTest::newRow("output 1 lower") << "1Lower" << 2 << 450;
    QTest::newRow("output 1 upper") << "1Upper" << 2 << 550;
    QTest::newRow("output 1 upper at teach mode 1: its centre") << "1Upper" << 1 << 500;
    QTest::newRow("output 2 centre") << "2CenterValue" << 2 << 1000;
    QTest::newRow("output 1 delay on") << "1delayOn" << 2 << 10;
    QTest::newRow("error output type") << "erroroutputType" << 2 << 1;
}

void TestFolvarrExamples::allParametersReply()
{
    QFETCH(QString, id);
    QFETCH(int, teachMode);
    QFETCH(int, value);
    Rig rig;
    QVERIFY(rig.bStart());
    const FolvarrReply reply(rig.oReply(frame("header, 0A 01, fourteen 00, 0E 00 2E 3B")).toStdString(), true);
    QVERIFY(reply.bComplete());
    const std::optional<FolvarLayout> layout = FolvarLayout::oChoose({6}, 4);
    QVERIFY(layout.has_value());
    QCOMPARE(layout->eKind(), FolvarLayout::Kind::Standard);
    const std::optional<FolvarLayout::Field> field = layout->oField(id, teachMode);
    QVERIFY(field.has_value());
    QCOMPARE(int(FolvarrReply::nHexAt(reply.hexText(), field->nPosition, field->nChars)), value);
}

void TestFolvarrExamples::probeAnswerLengths_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("taken");
    QTest::newRow("100 bytes") << 100 << false;
    QTest::newRow("101 bytes") << 101 << true;
    QTest::newRow("109 bytes") << 109 << true;
    QTest::newRow("110 bytes") << 110 << false;
}

void TestFolvarrExamples::probeAnswerLengths()
{
    QFETCH(int, size);
    QFETCH(bool, taken);
    QByteArray answer(size, '\0');
    answer[0] = 0x24;
    answer[40] = 3;
    answer[42] = 9;
    Morlix::SensorBasic found;
    QCOMPARE(SerialBaudProbe::bReadBinaryAnswer(answer, found), taken);
    if (taken) {
        QCOMPARE(found.group(), 9);
        QCOMPARE(found.type(), std::vector<int>{3});
    }
}

void TestFolvarrExamples::processDataBlocks()
{
    // Type 10, sub-command 0: data length 32 fills the standard block only, 36 the variant only.
    const auto reply = [](quint32 length, quint8 mark) {
        QByteArray bytes = frame("header, 0A 00, fourteen 00, 00 00 2E 3B").left(28);
        bytes[24] = char(length);
        return (bytes + QByteArray(int(length), char(mark)) + ".;").toStdString();
    };
    Utils::FolvarrDataHeader header{std::string()};
    header.decode(reply(32, 0x11));
    QCOMPARE(int(header.readOutProcessData().au8Data[0]), 0x11);
    QCOMPARE(int(header.readOutProcessDataObrel().au8Data[0]), 0);
    header.decode(reply(36, 0x22));
    QCOMPARE(int(header.readOutProcessDataObrel().au8Data[0]), 0x22);
    QCOMPARE(int(header.readOutProcessData().au8Data[0]), 0x11);
}

void TestFolvarrExamples::parameterText()
{
    // A reply of type 10, sub-command 1 that holds 0xC8 gives "c8" at its place of the text.
    QByteArray bytes = frame("header, 0A 01, fourteen 00, 00 00 2E 3B").left(28);
    bytes[24] = 4;
    bytes += QByteArray::fromHex("0102C804") + ".;";
    Utils::FolvarrDataHeader header{std::string()};
    header.decode(bytes.toStdString());
    QCOMPARE(header.hexReadAllParameters().mid(2 * 30, 2), QStringLiteral("c8"));
    QCOMPARE(FolvarrReply(bytes.toStdString(), true).hexText().mid(2 * 30, 2), QStringLiteral("c8"));
}

void TestFolvarrExamples::protocolHeaderText()
{
    // The digit pairs 24, 01, 00, 00, 20, 00, 00, 00, 01, 00, 00, 00.
    const std::string text = "240100002000000001000000";
    Utils::FolvarrProtocolHeader header(text);
    QCOMPARE(int(header.u8Start()), 0x24);
    QCOMPARE(int(header.u8Version()), 1);
    QCOMPARE(int(header.u16ProtocolLenght()), 32);
    QCOMPARE(int(header.u32Adress()), 1);
    QCOMPARE(header.oToString(), text);
    // "2401" is too short: refused, the fields stay; an empty text clears them.
    QVERIFY(!header.bSetFromString("2401"));
    QCOMPARE(header.oToString(), text);
    QVERIFY(!header.bSetFromString(std::string()));
    QCOMPARE(header.oToString(), std::string(24, '0'));
}

void TestFolvarrExamples::shownPinFunction_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    QTest::newRow("type 8, 2A value 3 shows 2") << 3 << 2;
    QTest::newRow("type 8, 2A value 2 shows 2") << 2 << 2;
    QTest::newRow("type 8, 2A value 1 shows 1") << 1 << 1;
}

void TestFolvarrExamples::shownPinFunction()
{
    QFETCH(int, value);
    QFETCH(int, shown);
    QCOMPARE(FolvarLayout::nShownPinFunction({8}, 2, value), shown);
}

void TestFolvarrExamples::upperFromTheCentre()
{
    // Output 2 at teach mode 0 or 1: its upper value is read at its centre position.
    const std::optional<FolvarLayout> layout = FolvarLayout::oChoose({6}, 4);
    QVERIFY(layout.has_value());
    for (int teach : {0, 1}) {
        const std::optional<FolvarLayout::Field> upper = layout->oField(QStringLiteral("2Upper"), teach);
        const std::optional<FolvarLayout::Field> centre = layout->oField(QStringLiteral("2CenterValue"), teach);
        QVERIFY(upper && centre);
        QCOMPARE(upper->nPosition, 560);
        QCOMPARE(upper->nPosition, centre->nPosition);
    }
    QCOMPARE(layout->oField(QStringLiteral("2Upper"), 2)->nPosition, 544);
}

QTEST_GUILESS_MAIN(TestFolvarrExamples)
#include "tst_folvarr_examples.moc"
