// The slash-framed ASCII frame: writing, the checksum and reading, with the refusals.
#include "plugins/framework/ascii/AsciiFrame.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestAsciiFrame : public QObject
{
    Q_OBJECT
private slots:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void roundTrip();
};

void TestAsciiFrame::encode_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("version query") << QByteArray("0V") << QByteArray("/000V49.");
    QTest::newRow("read") << QByteArray("0R") << QByteArray("/000R4D.");
    QTest::newRow("one character behind the head") << QByteArray("0M0") << QByteArray("/010M063.");
    QTest::newRow("checksum with leading zero") << QByteArray("@`") << QByteArray("/00@`0F.");
    QTest::newRow("longest payload") << QByteArray(257, 'A')
                                     << QByteArray("/FF") + QByteArray(257, 'A') + "6E.";
    QTest::newRow("status read") << QByteArray("0D0e") << QByteArray("/020D0e0C.");
    QTest::newRow("length and checksum with leading zeros") << QByteArray("0D00") << QByteArray("/020D0059.");
    QTest::newRow("query with a question mark") << QByteArray("0?BR2") << QByteArray("/030?BR201.");
    QTest::newRow("one character refused") << QByteArray("0") << QByteArray();
    QTest::newRow("empty refused") << QByteArray() << QByteArray();
    QTest::newRow("258 characters refused") << QByteArray(258, 'A') << QByteArray();
}

void TestAsciiFrame::encode()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    QCOMPARE(QByteArray::fromStdString(AsciiFrame::oEncode(payload.toStdString())), frame);
}

void TestAsciiFrame::decode_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("version answer") << QByteArray("/000V49.") << QByteArray("0V");
    QTest::newRow("wrong checksum") << QByteArray("/000V4A.") << QByteArray();
    QTest::newRow("seven characters") << QByteArray("/000V49") << QByteArray();
    QTest::newRow("lower-case checksum") << QByteArray("/000R4d.") << QByteArray();
    QTest::newRow("byte in front") << QByteArray("x/000V49.") << QByteArray();
    QTest::newRow("length digits not checked") << QByteArray("/990V") + QByteArray::fromStdString(AsciiFrame::oChecksum("/990V")) + "."
                                               << QByteArray("0V");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("end character ignored") << QByteArray("/000V49X") << QByteArray("0V");
    QTest::newRow("equal length digits cancel out") << QByteArray("/990V49.") << QByteArray("0V");
    QTest::newRow("blank in front") << QByteArray(" /000V49.") << QByteArray();
    QTest::newRow("mode answer") << QByteArray("/010M063.") << QByteArray("0M0");
    QTest::newRow("reset answer") << QByteArray("/000R4D.") << QByteArray("0R");
    QTest::newRow("settings answer") << QByteArray("/120g012C00C8020102030072.")
                                     << QByteArray("0g012C00C80201020300");
    QTest::newRow("status answer") << QByteArray("/0C0D0FA0000005002A.") << QByteArray("0D0FA000000500");
    QTest::newRow("short status answer") << QByteArray("/060D7F00012D.") << QByteArray("0D7F0001");
    QTest::newRow("teach answer") << QByteArray("/020T034A.") << QByteArray("0T03");
    QTest::newRow("version answer with fields") << QByteArray("/070V83:0A1F79.") << QByteArray("0V83:0A1F");
    QTest::newRow("lower-case letter in the payload") << QByteArray("/020D0e0C.") << QByteArray("0D0e");
    QTest::newRow("lower-case command letter") << QByteArray("/000v49.") << QByteArray();
    QTest::newRow("lower-case checksum of a status") << QByteArray("/020D0e0c.") << QByteArray();
    QTest::newRow("neither slash nor dot") << QByteArray("X000V3E!") << QByteArray("0V");
    QTest::newRow("wrong length, matching checksum") << QByteArray("/050V4C.") << QByteArray("0V");
    QTest::newRow("only the length changed") << QByteArray("/010V49.") << QByteArray();
    QTest::newRow("long status answer") << QByteArray("/100D02A000000000010028.")
                                        << QByteArray("0D02A0000000000100");
}

void TestAsciiFrame::decode()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, payload);
    QCOMPARE(QByteArray::fromStdString(AsciiFrame::oDecode(text.toStdString())), payload);
}

void TestAsciiFrame::roundTrip()
{
    const std::string payload("0W\x01\xFF\x80 text", 10);
    QCOMPARE(AsciiFrame::oDecode(AsciiFrame::oEncode(payload)), payload);
}

QTEST_GUILESS_MAIN(TestAsciiFrame)
#include "tst_ascii_frame.moc"
