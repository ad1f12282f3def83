// The RFID head's decoders and records without a device: the 36-byte process-data answer (command
// copy, error code, lamps), the 19-byte tag information, the input bytes and their frame, the
// records built from the tree's values (hex texts, password, tags) and decoded from answers.
#include "protocol/OstraRecords.h"
#include "protocol/RfidProcessData.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkRecordLayout;
using CorvelSensorPlugin::Core::OstraRecords;
using CorvelSensorPlugin::Core::RfidProcessData;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QString spaced(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// A poll answer: the 4 header bytes, then the 32 output bytes starting with byte0 and byte1.
QByteArray answer(quint8 byte0, quint8 byte1)
{
    QByteArray bytes = hex("23 40 22 01") + QByteArray(32, '\x07');
    bytes[4] = char(byte0);
    bytes[5] = char(byte1);
    return bytes;
}

} // namespace

class TestRfidRecords : public QObject
{
    Q_OBJECT

private slots:
    void processAnswer_data()
    {
        QTest::addColumn<int>("byte0");
        QTest::addColumn<int>("byte1");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("lamps");  // dock rows 0..5
        QTest::newRow("UID, ready") << 0x85 << 0x00 << "UID" << "0" << "000010";
        QTest::newRow("option, both alarms") << 0x00 << 0x1B << "None" << "OptionNotSupported" << "001100";
        QTest::newRow("code 4 has no name") << 0x03 << 0x20 << "Read" << "0" << "000000";
        QTest::newRow("tag error, tag and antenna") << 0x74 << 0x78 << "Write" << "TagError" << "110001";
        QTest::newRow("TAGCommError") << 0x01 << 0xF0 << "Auto-Read" << "TAGCommError" << "000000";
        QTest::newRow("copy 6 names nothing") << 0x06 << 0x08 << "" << "CommandNotSupported" << "000000";
    }
    void processAnswer()
    {
        QFETCH(int, byte0);
        QFETCH(int, byte1);
        QFETCH(QString, command);
        QFETCH(QString, error);
        QFETCH(QString, lamps);
        const auto output = RfidProcessData::oDecodeAnswer(answer(quint8(byte0), quint8(byte1)));
        QVERIFY(output);
        QCOMPARE(RfidProcessData::oCommandName(output->nCommandCopy), command);
        QCOMPARE(RfidProcessData::oErrorName(output->nErrorCode), error);
        QString shown;
        for (bool lamp : output->abLamps)
            shown += lamp ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(shown, lamps);
        QCOMPARE(output->nRssi, 7);
        QCOMPARE(output->oData, QByteArray(28, '\x07'));
        // Only an answer of 36 bytes is process data.
        QVERIFY(!RfidProcessData::oDecodeAnswer(answer(quint8(byte0), quint8(byte1)).left(35)));
    }

    void tagInformation_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("values");  // empty: nothing decoded
        const QByteArray good = hex("12 40 27 00 E0 04 01 00 12 34 56 78 0A 00 04 1C 40 04 01");
        QTest::newRow("tag") << good
                             << QStringList{"E0 04 01 00 12 34 56 78 ", "10", "0", "4", "28", "64", "4", "1"};
        QByteArray other = good;
        other[0] = '\x13';
        QTest::newRow("first byte not 12") << other << QStringList();
        QTest::newRow("18 bytes") << good.left(18) << QStringList();
        QTest::newRow("20 bytes") << good + '\0' << QStringList();
    }
    void tagInformation()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, values);
        const auto information = RfidProcessData::oDecodeTagInformation(answer);
        QCOMPARE(bool(information), !values.isEmpty());
        if (!information)
            return;
        QStringList shown;
        for (const auto& entry : information->oProperties())
            shown << entry.second;
        QCOMPARE(shown, values);
        QCOMPARE(information->oProperties().first().first, QStringLiteral("UIDReadOnly"));
    }

    void inputFrame_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("antennaOff");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("frameStart");
        QTest::newRow("all empty") << false << false << 0 << 0 << "22 61 23 00 00 00 00";
        QTest::newRow("start, antenna off, write") << true << true << 4 << 0 << "22 4F 23 94 00 00 00";
        QTest::newRow("block in byte 1") << false << false << 0 << 7 << "22 43 23 00 07 00 00";
    }
    void inputFrame()
    {
        QFETCH(bool, start);
        QFETCH(bool, antennaOff);
        QFETCH(int, command);
        QFETCH(int, block);
        QFETCH(QString, frameStart);
        const QByteArray input =
            RfidProcessData::oInput(RfidProcessData::nCommandByte(start, antennaOff, command), quint8(block), 0, QByteArray());
        QCOMPARE(input.size(), 32);
        const QByteArray frame = QByteArray::fromStdString(RfidProcessData::oInputFrame(input));
        QCOMPARE(frame.size(), 35);
        QVERIFY2(spaced(frame).startsWith(frameStart), qPrintable(spaced(frame)));
        QCOMPARE(frame.mid(7), QByteArray(28, '\0'));
    }

    void pairedHex()
    {
        QCOMPARE(RfidProcessData::oPairedHexText(QStringLiteral("ABCDEF")), QStringLiteral("AB CD EF "));
        QCOMPARE(RfidProcessData::oPairedHexText(QString()), QString());
    }

    // Records from the tree's values: every member, the hex texts as numbers, the password as
    // typed; what does not fit is refused whole.
    void encode_data()
    {
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("record");  // empty: refused
        QTest::newRow("RSSI keeps 01 02 01") << "RSSI" << QVariantMap{{"RSSI", 2}} << "02 01 02 01";
        QTest::newRow("SIO") << "SIOOperatingMode"
                             << QVariantMap{{"SIOOperatingMode", 1}, {"SIOStartAddressCQ1", "0A"},
                                            {"CQ1SIODatatocompare", "12 34 "}, {"CQ1PINSIOPolarity", 1},
                                            {"DataHoldTimeOutput", 2}, {"Q2PINSIOOperatingMode", 0},
                                            {"SIOStartAddressCQ2", "05"}, {"Q2SIODatatocompare", "0A BC "},
                                            {"Q2PINSIOPolarity", 1}}
                             << "01 0A 00 00 12 34 01 02 00 05 00 00 0A BC 01";
        QTest::newRow("SIO text no hex") << "SIOOperatingMode" << QVariantMap{{"CQ1SIODatatocompare", "XY"}} << "";
        QTest::newRow("alarms") << "Alarm1Configuration"
                                << QVariantMap{{"Alarm1Configuration", 1}, {"Alarm1Threshold", 12}, {"Alarm1Source", 2},
                                               {"Alarm2Configuration", 0}, {"Alarm2Threshold", 500}, {"Alarm2Source", 1}}
                                << "01 00 00 00 0C 02 00 00 00 01 F4 01";
        QTest::newRow("threshold 12.9 refused") << "Alarm1Configuration" << QVariantMap{{"Alarm1Threshold", 12.9}} << "";
        QTest::newRow("threshold -1 refused") << "Alarm1Configuration" << QVariantMap{{"Alarm1Threshold", -1}} << "";
        QTest::newRow("password top") << "SecurityMode" << QVariantMap{{"SecurityMode", 1}, {"Password", "4294967295"}}
                                      << "01 FF FF FF FF";
        QTest::newRow("password too big") << "SecurityMode" << QVariantMap{{"Password", "4294967296"}} << "";
        QTest::newRow("password not digits") << "SecurityMode" << QVariantMap{{"Password", "1.000"}} << "";
        QTest::newRow("application tag") << "AppSpecificTag" << QVariantMap{{"AppSpecificTag", "Gate1"}}
                                         << "47 61 74 65 31" + QString(" 00").repeated(27);
        QTest::newRow("tag of 33 bytes refused") << "AppSpecificTag"
                                                 << QVariantMap{{"AppSpecificTag", QString(16, QChar(0xE4)) + "x"}} << "";
        QTest::newRow("function and location")
            << "FunctionTag" << QVariantMap{{"FunctionTag", "F"}, {"LocationTag", "L"}}
            << "46" + QString(" 00").repeated(31) + " 4C" + QString(" 00").repeated(31);
    }
    void encode()
    {
        QFETCH(QString, lead);
        QFETCH(QVariantMap, values);
        QFETCH(QString, record);
        const IoLinkRecordLayout::Record* layout = OstraRecords::poRecordOf(lead);
        QVERIFY(layout);
        QByteArray data;
        QString error;
        const bool encoded = OstraRecords::bEncode(*layout, [&](const QString& id) { return values.value(id, 0); },
                                                   &data, &error);
        QCOMPARE(encoded, !record.isEmpty());
        QCOMPARE(spaced(data), record);
        QCOMPARE(error.isEmpty(), encoded);
    }

    // Records decode only from a value of their length (after the lead byte); hex fields come
    // back as the tree shows them; the password never.
    void decode_data()
    {
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QVariantMap>("values");  // empty: nothing decoded
        QTest::newRow("SIO") << "SIOOperatingMode" << hex("00 01 0A 1A 2B 3C 4D 00 01 00 05 00 00 AB CD 01")
                             << QVariantMap{{"SIOOperatingMode", 1},      {"SIOStartAddressCQ1", "0A"},
                                            {"CQ1SIODatatocompare", "1A 2B 3C 4D "}, {"CQ1PINSIOPolarity", 0},
                                            {"DataHoldTimeOutput", 1},    {"Q2PINSIOOperatingMode", 0},
                                            {"SIOStartAddressCQ2", "05"}, {"Q2SIODatatocompare", "AB CD "},
                                            {"Q2PINSIOPolarity", 1}};
        QTest::newRow("SIO one short") << "SIOOperatingMode" << hex("00 01 0A 1A 2B 3C 4D 00 01 00 05 00 00 AB CD")
                                       << QVariantMap();
        QTest::newRow("RSSI") << "RSSI" << hex("00 03 01 02 01") << QVariantMap{{"RSSI", 3}};
        QTest::newRow("RSSI without lead") << "RSSI" << hex("03 01 02 01") << QVariantMap();
        QTest::newRow("security") << "SecurityMode" << hex("00 01 00 00 04 D2") << QVariantMap{{"SecurityMode", 1}};
        QTest::newRow("alarms unsigned") << "Alarm1Configuration" << hex("00 02 FF FF FF FF 01 00 00 00 00 10 00")
                                         << QVariantMap{{"Alarm1Configuration", 2}, {"Alarm1Threshold", 4294967295.0},
                                                        {"Alarm1Source", 1}, {"Alarm2Configuration", 0},
                                                        {"Alarm2Threshold", 16}, {"Alarm2Source", 0}};
    }
    void decode()
    {
        QFETCH(QString, lead);
        QFETCH(QByteArray, value);
        QFETCH(QVariantMap, values);
        QMap<QString, QVariant> decoded;
        QCOMPARE(OstraRecords::bDecode(*OstraRecords::poRecordOf(lead), value, &decoded), !values.isEmpty());
        QCOMPARE(decoded.keys(), values.keys());
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            QCOMPARE(decoded.value(it.key()).toString(), it.value().toString());
    }
};

QTEST_MAIN(TestRfidRecords)
#include "tst_rfid_records.moc"
