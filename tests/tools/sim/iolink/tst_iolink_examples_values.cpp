// The IO-Link examples the framework reads and writes: the worked frames of the frame builder,
// the value and tag frames, the answers as a master gives them, the value bytes of a fetch, the
// texts, and the identification bytes of the probes.
#include "tst_iolink_examples.h"

#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkMasterProbe.h"
#include "plugins/framework/iolink/IoLinkNamingProbe.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkAnswer;
using CorvelSensorPlugin::Core::IoLinkFrame;
using CorvelSensorPlugin::Core::IoLinkMasterProbe;
using CorvelSensorPlugin::Core::IoLinkNamingProbe;
using CorvelSensorPlugin::Core::IoLinkServiceFrames;
using CorvelSensorPlugin::Core::IoLinkValue;
using CorvelSensorPlugin::Core::IoLinkValueCodec;
using CorvelSensorPlugin::Core::PropertyAccess;

using namespace IoLinkExamples;

namespace {

QByteArray bytes(const std::string& text)
{
    return QByteArray(text.data(), int(text.size()));
}

// An answer example whose check octet is written "xx": the checksum over byte 2 and the data.
QByteArray withChecksum(const char* text)
{
    QByteArray answer = hex(QByteArray(text).replace("xx", "00").constData());
    if (QByteArray(text).split(' ').value(1) == "xx")
        answer[1] = char(0x40 | IoLinkFrame::nChecksum(quint8(answer.at(2)), answer.constData() + 3, answer.size() - 3));
    return answer;
}

IoLinkFrame::Address address(int index, int subIndex, int size)
{
    IoLinkFrame::Address place;
    place.nIndex = index;
    place.nSubIndex = subIndex;
    place.nSize = size;
    return place;
}

} // namespace

void TestIoLinkExamples::builtFrames_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("frame");
    // The worked frames: the checksum of MC and data, with 0x40 added.
    QTest::newRow("MC 0x22 without data: 02 70 22") << bytes(IoLinkFrame::oBuild(0x22)) << hex("02 70 22");
    QTest::newRow("MC 0x27: 02 73 27") << bytes(IoLinkFrame::oBuild(0x27)) << hex("02 73 27");
    QTest::newRow("MC 0x12 with 01: 03 51 12 01") << bytes(IoLinkFrame::oBuild(0x12, "\x01")) << hex("03 51 12 01");
    QTest::newRow("MC 0x24 with 00 00 01 98") << bytes(IoLinkFrame::oBuild(0x24, std::string("\0\0\x01\x98", 4)))
                                              << hex("06 4C 24 00 00 01 98");
    QTest::newRow("MC 0x24 over 02 00 00 82: check octet 0x6B") << bytes(IoLinkServiceFrames::oFactoryResetFrame())
                                                                << hex("06 6B 24 02 00 00 82");
    QTest::newRow("the output byte taken over: 06 4C 24 00 00 01 98") << bytes(IoLinkServiceFrames::oCheckStateCommitFrame())
                                                                      << hex("06 4C 24 00 00 01 98");
    QTest::newRow("before a tag: 02 52 25") << bytes(IoLinkServiceFrames::oTagPrepareFrame()) << hex("02 52 25");
    using Command = IoLinkServiceFrames::SystemCommand;
    QTest::newRow("ParamDownloadStart") << bytes(IoLinkServiceFrames::oSystemCommandFrame(Command::ParameterDownloadStart))
                                        << hex("06 52 24 02 00 00 03");
    QTest::newRow("ParamDownloadEnd") << bytes(IoLinkServiceFrames::oSystemCommandFrame(Command::ParameterDownloadEnd))
                                      << hex("06 70 24 02 00 00 04");
    QTest::newRow("ParamDownloadStore") << bytes(IoLinkServiceFrames::oSystemCommandFrame(Command::ParameterDownloadStore))
                                        << hex("06 61 24 02 00 00 05");
    QTest::newRow("restore factory settings") << bytes(IoLinkServiceFrames::oSystemCommandFrame(Command::FactoryReset))
                                              << hex("06 6B 24 02 00 00 82");
    // Reads: 05, check, 26, index low, index high, sub-index.
    QTest::newRow("read of index 1234") << bytes(IoLinkFrame::oReadParameter(1234, 0)) << hex("05 75 26 D2 04 00");
    QTest::newRow("read of index 18") << bytes(IoLinkFrame::oReadParameter(18, 0)) << hex("05 57 26 12 00 00");
    QTest::newRow("read of index 64") << bytes(IoLinkFrame::oReadParameter(64, 0)) << hex("05 7A 26 40 00 00");
    QTest::newRow("read of index 60") << bytes(IoLinkFrame::oReadParameter(60, 0)) << hex("05 62 26 3C 00 00");
    QTest::newRow("read of index 30, whatever its size") << bytes(IoLinkFrame::oReadParameter(address(30, 0, 9)))
                                                         << hex("05 67 26 1E 00 00");
    QTest::newRow("read of index 70") << bytes(IoLinkFrame::oReadParameter(70, 0)) << hex("05 49 26 46 00 00");
    QTest::newRow("read of index 18, size 7: 05 (0x40 + checksum) 26 12 00 00")
        << bytes(IoLinkFrame::oReadParameter(address(18, 0, 7))) << hex("05 57 26 12 00 00");
    // Writes: N is the size, the value most significant byte first.
    QTest::newRow("index 0x41, size 6, value 1") << bytes(IoLinkFrame::oWriteParameter(0x41, 0, 6, 1)) << hex("06 5B 24 41 00 00 01");
    QTest::newRow("index 0x41, size 6, value 2") << bytes(IoLinkFrame::oWriteParameter(0x41, 0, 6, 2)) << hex("06 6B 24 41 00 00 02");
    QTest::newRow("index 64, size 6, value 0") << bytes(IoLinkFrame::oWriteParameter(64, 0, 6, 0)) << hex("06 5B 24 40 00 00 00");
    QTest::newRow("index 0x41, size 6, value 0") << bytes(IoLinkFrame::oWriteParameter(0x41, 0, 6, 0)) << hex("06 4A 24 41 00 00 00");
    QTest::newRow("index 60, size 7, value 300") << bytes(IoLinkFrame::oWriteParameter(60, 0, 7, 300))
                                                 << hex("07 46 24 3C 00 00 01 2C");
    QTest::newRow("index 60, size 6, value 5") << bytes(IoLinkFrame::oWriteParameter(60, 0, 6, 5)) << hex("06 40 24 3C 00 00 05");
    QTest::newRow("index 60, size 6, value 3") << bytes(IoLinkFrame::oWriteParameter(60, 0, 6, 3)) << hex("06 73 24 3C 00 00 03");
    QTest::newRow("index 61, size 9, value 12345") << bytes(IoLinkFrame::oWriteParameter(61, 0, 9, 12345))
                                                   << hex("09 61 24 3D 00 00 00 00 30 39");
    QTest::newRow("index 61, size 9, value 12500") << bytes(IoLinkFrame::oWriteParameter(61, 0, 9, 12500))
                                                   << hex("09 54 24 3D 00 00 00 00 30 D4");
    QTest::newRow("index 30, size 7, value 1000: the checksum 0, the check octet 0x40")
        << bytes(IoLinkFrame::oWriteParameter(30, 0, 7, 1000)) << hex("07 40 24 1E 00 00 03 E8");
    QTest::newRow("zero write to index 90") << bytes(IoLinkFrame::oWriteParameter(90, 0, 6, 0)) << hex("06 4C 24 5A 00 00 00");
    QTest::newRow("zero write to index 544") << bytes(IoLinkFrame::oWriteParameter(544, 0, 6, 0)) << hex("06 46 24 20 02 00 00");
    QTest::newRow("1 to index 0x0270, size 6") << bytes(IoLinkFrame::oWriteParameter(0x270, 0, 6, 1))
                                               << hex("06 5B 24 70 02 00 01");
    QTest::newRow("0x0102 to index 0x0271, size 7") << bytes(IoLinkFrame::oWriteParameter(0x271, 0, 7, 0x0102))
                                                    << hex("07 6B 24 71 02 00 01 02");
    QTest::newRow("300 to index 70, size 7") << bytes(IoLinkFrame::oWriteParameter(70, 0, 7, 300)) << hex("07 6D 24 46 00 00 01 2C");
    QTest::newRow("frequency window 1: 10 and 90 at 64;0;7") << bytes(IoLinkFrame::oWriteParameter(64, 0, 7, 0x0A5A))
                                                             << hex("07 57 24 40 00 00 0A 5A");
    QTest::newRow("1 to index 0x102E") << bytes(IoLinkFrame::oWriteParameter(0x102E, 0, 6, 1)) << hex("06 73 24 2E 10 00 01");
    QTest::newRow("0x98 to index 0, sub-index 1") << bytes(IoLinkFrame::oWriteParameter(0, 1, 6, 0x98)) << hex("06 4C 24 00 00 01 98");
    QTest::newRow("0x99 to index 0, sub-index 1") << bytes(IoLinkFrame::oWriteParameter(0, 1, 6, 0x99)) << hex("06 5D 24 00 00 01 99");
    // 300 to index 0x41: size 7 gives 07, 0x40 | c, 24, 41, 00, 00, 01, 2C, size 9 four value bytes.
    QTest::newRow("300 to index 0x41, size 7") << bytes(IoLinkFrame::oWriteParameter(0x41, 0, 7, 300))
                                               << bytes(IoLinkFrame::oBuild(0x24, std::string("\x41\0\0\x01\x2C", 5)));
    QTest::newRow("300 to index 0x41, size 9") << bytes(IoLinkFrame::oWriteParameter(0x41, 0, 9, 300))
                                               << bytes(IoLinkFrame::oBuild(0x24, std::string("\x41\0\0\0\0\x01\x2C", 7)));
}

void TestIoLinkExamples::builtFrames()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, frame);
    QCOMPARE(spaced(built), spaced(frame));
}

void TestIoLinkExamples::valueFrames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("frame");  // empty: refused, nothing is sent
    // A value that fits its bytes goes out whole: the example's "00 00 11 70 (only the low 16
    // bits)" for 70000 on a four-byte parameter would write 4464 in its place, so the program
    // sends the four bytes of 70000.
    QTest::newRow("70000 on a four-byte parameter goes out whole") << 61 << 9 << qint64(70000)
                                                                    << bytes(IoLinkFrame::oBuild(0x24, std::string("\x3D\0\0\0\x01\x11\x70", 7)));
    // A value that does not fit is refused and nothing is sent: the example's "only the low byte
    // goes out" (06 52 24 1E 00 00 2C for 300 at size 6) would write 44.
    QTest::newRow("300 at size 6 is refused, not cut to 2C") << 30 << 6 << qint64(300) << QByteArray();
    QTest::newRow("-999999 x 1000 on four bytes: C4 65 39 E8") << 61 << 9 << qint64(-999999000)
                                                               << bytes(IoLinkFrame::oBuild(0x24, std::string("\x3D\0\0\xC4\x65\x39\xE8", 7)));
    QTest::newRow("all bits set on four bytes: FF FF FF FF") << 61 << 9 << qint64(0xFFFFFFFF)
                                                             << bytes(IoLinkFrame::oBuild(0x24, std::string("\x3D\0\0\xFF\xFF\xFF\xFF", 7)));
}

void TestIoLinkExamples::valueFrames()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(qint64, value);
    QFETCH(QByteArray, frame);
    QString error;
    const QByteArray built = bytes(IoLinkFrame::oWriteParameter(index, 0, size, value, &error));
    QCOMPARE(spaced(built), spaced(frame));
    QCOMPARE(error.isEmpty(), !frame.isEmpty());
}

void TestIoLinkExamples::tagFrames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("head");  // 25, the check octet, 24, the tag's index, 00 00
    QTest::addColumn<QByteArray>("textBytes");
    QTest::newRow("LocationTag ABC, 29 zero bytes after it") << "LocationTag" << "ABC" << QByteArray() << hex("41 42 43");
    QTest::newRow("FunctionTag AB: 25 54 24 19 00 00 41 42, thirty zero bytes")
        << "FunctionTag" << "AB" << hex("25 54 24 19 00 00") << hex("41 42");
    QTest::newRow("LocationTag L, i, n, e, blank, 4: 25 67 24 1A 00 00 4C 69 6E 65 20 34")
        << "LocationTag" << "Line 4" << hex("25 67 24 1A 00 00") << hex("4C 69 6E 65 20 34");
    QTest::newRow("AppSpecificTag: 25 xx 24 18 00 00 and 32 data bytes") << "AppSpecificTag" << "T" << QByteArray()
                                                                         << hex("54");
}

void TestIoLinkExamples::tagFrames()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, textBytes);
    const QByteArray frame = bytes(IoLinkServiceFrames::oTagFrame(id, text));
    QCOMPARE(frame.size(), 0x25 + 1);
    QCOMPARE(quint8(frame.at(0)), quint8(0x25));
    QCOMPARE(quint8(frame.at(2)), quint8(0x24));
    if (!head.isEmpty())
        QCOMPARE(spaced(frame.left(6)), spaced(head));
    QCOMPARE(spaced(frame.mid(6, textBytes.size())), spaced(textBytes));
    QCOMPARE(frame.mid(6 + textBytes.size()), QByteArray(32 - textBytes.size(), '\0'));
    // The check octet covers index, sub-index and all 32 text bytes.
    QCOMPARE(spaced(frame), spaced(bytes(IoLinkFrame::oBuild(0x24, frame.mid(3).toStdString()))));
}

void TestIoLinkExamples::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("error");  // the device error of a fetch; 0: a value, -1: no fetch
    // Both forms of byte 2 are normal answers; the check octet carries the checksum over byte 2
    // and the data.
    QTest::newRow("04 57 A7 80 20: a refused read") << hex("04 57 A7 80 20") << 0x27 << true << 0x8020;
    QTest::newRow("04 xx A2 00 05: process data") << withChecksum("04 xx A2 00 05") << 0x22 << true << -1;
    QTest::newRow("04 xx 22 00 05: process data, plain form") << withChecksum("04 xx 22 00 05") << 0x22 << true << -1;
    QTest::newRow("04 xx A2 01 00") << withChecksum("04 xx A2 01 00") << 0x22 << true << -1;
    QTest::newRow("04 xx A7 00 07: a fetched value") << withChecksum("04 xx A7 00 07") << 0x27 << true << 0;
    QTest::newRow("03 xx 92 00: the connection check") << withChecksum("03 xx 92 00") << 0x12 << true << -1;
    QTest::newRow("02 xx A6: a read acknowledged") << withChecksum("02 xx A6") << 0x26 << true << -1;
    QTest::newRow("a wrong check octet is a missed answer") << hex("04 56 A7 80 20") << 0x27 << false << -1;
    QTest::newRow("another command is a missed answer") << withChecksum("04 xx A2 00 05") << 0x27 << false << -1;
    QTest::newRow("a count that does not fit is a missed answer") << hex("05 57 A7 80 20") << 0x27 << false << -1;
}

void TestIoLinkExamples::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, command);
    QFETCH(bool, fits);
    QFETCH(int, error);
    QCOMPARE(IoLinkAnswer::bFits(answer, command), fits);
    if (error < 0)
        return;
    const IoLinkAnswer::Fetched fetched = IoLinkAnswer::oFetched(answer);
    QCOMPARE(fetched.bOk(), error == 0);
    QCOMPARE(fetched.nErrorCode, error);
}

void TestIoLinkExamples::values_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("size");  // the address's size: 5 + value bytes
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<qint64>("number");
    // Value bytes are the bytes after the three header bytes, at most as many as the address
    // declares (the last ones when more arrived); the lead byte is never read as a decimal count.
    QTest::newRow("07 00 00 4E 20: 20000") << hex("07 00 00 4E 20") << 7 << false << qint64(20000);
    QTest::newRow("04 00 00 4E 20: 20000, not the lead-number reading's 32") << hex("04 00 00 4E 20") << 7 << false
                                                                             << qint64(20000);
    // The lead-number reading takes the four bytes FF FF FF FE of 09 00 FF FF FF FE (4294967.294
    // and -0.002 at the scale 0.001); the value bytes after the header are FF FF FE.
    QTest::newRow("09 00 FF FF FF FE unsigned: the bytes after the header, FF FF FE") << hex("09 00 FF FF FF FE") << 9 << false
                                                                                     << qint64(0xFFFFFE);
    QTest::newRow("09 00 FF FF FF FE signed: -2") << hex("09 00 FF FF FF FE") << 9 << true << qint64(-2);
    QTest::newRow("07 00 00 FF FF: all ones") << hex("07 00 00 FF FF") << 7 << false << qint64(0xFFFF);
    QTest::newRow("jump 07 00 00 00 00 00 12 34: 4660") << hex("07 00 00 00 00 00 12 34") << 7 << false << qint64(4660);
    QTest::newRow("06 xx xx 01 F4: 500") << hex("06 00 00 01 F4") << 7 << false << qint64(500);
    QTest::newRow("0A xx xx 01 F4: 500, not the lead-number reading's 244") << hex("0A 00 00 01 F4") << 7 << false
                                                                             << qint64(500);
    QTest::newRow("distance 00 00 03 E8: 1000") << hex("07 00 00 00 00 03 E8") << 9 << true << qint64(1000);
    QTest::newRow("distance FF FF FF FF: -1") << hex("07 00 00 FF FF FF FF") << 9 << true << qint64(-1);
    QTest::newRow("SelfReadOnly 00 00 0E 10: 3600") << hex("07 00 00 00 00 0E 10") << 9 << false << qint64(3600);
}

void TestIoLinkExamples::values()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, size);
    QFETCH(bool, isSigned);
    QFETCH(qint64, number);
    const QByteArray valueBytes = answer.mid(IoLinkAnswer::HeaderBytes);
    QVERIFY(!valueBytes.isEmpty());
    QCOMPARE(IoLinkAnswer::nNumber(valueBytes, size - 5, isSigned), number);
    const QVariant value = IoLinkValue::oFromDevice(isSigned ? PropertyAccess::Kind::Int : PropertyAccess::Kind::Enum,
                                                    valueBytes, address(1, 0, size), 0.0);
    if (isSigned || size < 9)
        QCOMPARE(value.toLongLong(), number);
}

void TestIoLinkExamples::noValue()
{
    // "04 xx 07 yields 7" reads the lead as a count of what follows. A fetch's three header bytes
    // are no value: a fetch that carries nothing after them is an unusable read, and the property
    // keeps its value.
    struct Catalogue : IoLinkValueCodec::Catalogue
    {
        IoLinkFrame::Address place = address(1, 0, 6);
        const IoLinkFrame::Address* poAddress(const QString&) const override { return &place; }
        PropertyAccess::Kind eKind(const QString&) const override { return PropertyAccess::Kind::Int; }
    } catalogue;
    const IoLinkValueCodec codec(&catalogue);
    QVariant value(42);
    QVERIFY(!codec.bTakeReading(QStringLiteral("id"), catalogue.place, IoLinkAnswer::oFetched(withChecksum("02 xx A7")), &value));
    QCOMPARE(value.toInt(), 42);
    QVERIFY(codec.bTakeReading(QStringLiteral("id"), catalogue.place, IoLinkAnswer::oFetched(withChecksum("03 xx A7 07")), &value));
    QCOMPARE(value.toInt(), 7);
}

void TestIoLinkExamples::texts_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("error");
    QTest::newRow("05 C1 26 41 00 00 42: the NUL bytes out, AB") << hex("05 C1 26 41 00 00 42") << "AB" << false;
    QTest::newRow("08 01 02 41 42 00 00 00: AB") << hex("08 01 02 41 42 00 00 00") << "AB" << false;
    QTest::newRow("07 5C 27 41 42 00 00: AB") << hex("07 5C 27 41 42 00 00") << "AB" << false;
    QTest::newRow("07 5C 27 00 00 41 42: AB") << hex("07 5C 27 00 00 41 42") << "AB" << false;
    QTest::newRow("04 10 20 41 00 42: AB") << hex("04 10 20 41 00 42") << "AB" << false;
    QTest::newRow("04 10 20 00 00 41: A") << hex("04 10 20 00 00 41") << "A" << false;
    QTest::newRow("05 01 02 80 11: no text, the tag unavailable") << hex("05 01 02 80 11") << QString() << true;
}

void TestIoLinkExamples::texts()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, text);
    QFETCH(bool, error);
    const QByteArray valueBytes = answer.mid(IoLinkAnswer::HeaderBytes);
    QCOMPARE(IoLinkAnswer::bErrorText(valueBytes), error);
    if (!error)
        QCOMPARE(IoLinkAnswer::oText(valueBytes), text);
}

void TestIoLinkExamples::identificationBytes()
{
    // The master probe: an answer to request 10 ending in 05 0A 03 gives group 5, type [10] and
    // firmware [3]; one of two bytes gives group 0.
    const Morlix::SensorBasic device = IoLinkMasterProbe::oIoLinkRecord(hex("04 40 A1 05 0A 03").toStdString());
    QCOMPARE(device.group(), 5);
    QCOMPARE(device.type(), std::vector<int>{10});
    QCOMPARE(IoLinkMasterProbe::oIoLinkRecord(hex("0A 03").toStdString()).group(), 0);
    // The bytes 41 00 00 42 are cleaned to 41 42; 00 41 00 to 41.
    QCOMPARE(bytes(IoLinkMasterProbe::oCleaned(hex("41 00 00 42").toStdString())), hex("41 42"));
    QCOMPARE(bytes(IoLinkMasterProbe::oCleaned(hex("00 41 00").toStdString())), hex("41"));
    // The register sensors' probe: the identification bytes are numbers, read as they arrived (a
    // zero byte is a value; only texts lose their NUL bytes). More than 5 bytes ending in 00 00 05
    // and a further byte: group 99 and type 88; ending in 00 00 04 and z: group 0, type 4,
    // firmware z. A single 00 before the 05 is read as the group byte 0 too (the example removes
    // it and takes the byte before it as the group): group 99, type 88.
    const std::string vendor = hex("04 40 B3 57").toStdString();
    const Morlix::SensorBasic unknown = IoLinkNamingProbe::oBytesRecord(vendor, hex("08 40 B4 11 22 00 00 05 07").toStdString());
    QCOMPARE(unknown.group(), 99);
    QCOMPARE(unknown.type(), std::vector<int>{88});
    const Morlix::SensorBasic typed = IoLinkNamingProbe::oBytesRecord(vendor, hex("08 40 B4 11 22 00 00 04 07").toStdString());
    QCOMPARE(typed.group(), 0);
    QCOMPARE(typed.type(), std::vector<int>{4});
    QCOMPARE(typed.firmwareVersion(), std::vector<int>{7});
    const Morlix::SensorBasic grouped = IoLinkNamingProbe::oBytesRecord(vendor, hex("08 40 B4 11 22 33 00 05 07").toStdString());
    QCOMPARE(grouped.group(), 99);
    QCOMPARE(grouped.type(), std::vector<int>{88});
    QCOMPARE(bytes(IoLinkNamingProbe::oWithoutNul(hex("11 00 00 05").toStdString())), hex("11 00 05"));
}
