// The IO-Link families' worked decoder examples, one table per decoder kind: the colour sensor's
// process data, the RFID head's command byte, output bytes and tag information, the distance
// sensor's process data and linearity record, the laser sensors' status words, the output byte
// of the Master-to-Device rows, the record sensors' write frame and the fluid sensors' process
// word. Each row holds the example's bytes as they stand and the values it gives.
#include "plugins/IoLinkAdrel1family/protocol/Adrel1PollCycle.h"
#include "plugins/IoLinkAdrel2family/protocol/Adrel2ProcessData.h"
#include "plugins/IoLinkBrenafamily/BrenaStatus.h"
#include "plugins/IoLinkCastofamily/protocol/CastoDecoder.h"
#include "plugins/IoLinkCastofamily/protocol/CastoRawValue.h"
#include "plugins/IoLinkDelvo2family/Delvo2OutputByte.h"
#include "plugins/IoLinkHobraGroup/protocol/HobraProcessData.h"
#include "plugins/IoLinkIskelfamily/protocol/IskelProcessData.h"
#include "plugins/IoLinkObrelfamily/protocol/ObrelProcessData.h"
#include "plugins/IoLinkPirkoGroup/protocol/PirkoProcessWord.h"
#include "plugins/IoLinkQuennaGroup/protocol/QuennaGroupFamily.h"
#include "plugins/IoLinkRuvelGroup/protocol/RuvelProcessData.h"
#include "plugins/IoLinkSelvafamily/protocol/SelvaProcessData.h"
#include "plugins/IoLinkVestoGroup/VestoxLQuery.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"
#include "plugins/IoLinkNovrafamily/protocol/NovraProcessData.h"
#include "plugins/IoLinkOstraGroup/protocol/RfidProcessData.h"
#include "plugins/framework/fluid/FluidProcessWord.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkMasterSequences.h"
#include "plugins/framework/iolink/IoLinkStatusWords.h"
#include "plugins/framework/recordwindow/RecordImageDecoder.h"
#include "plugins/framework/recordwindow/RecordImageWriter.h"
#include "plugins/framework/recordwindow/RecordStatusWord.h"
#include "plugins/framework/recordwindow/RecordWindowFamily.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QString spaced(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString lamps(const bool (&on)[6])
{
    QString text;
    for (bool lamp : on)
        text += lamp ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// The 36-byte poll answer of the RFID head: four header bytes, then the 32 output bytes of
// which the example gives the first ones.
QByteArray rfidAnswer(const char* outputBytes)
{
    QByteArray answer = hex("24 40 A2 00") + hex(outputBytes);
    answer.append(QByteArray(RfidProcessData::AnswerBytes - answer.size(), '\0'));
    return answer;
}

// Two 12-bit values to every three bytes, as the linearity read's answer packs them.
QByteArray packed(const QVector<int>& values)
{
    QByteArray bytes;
    for (int i = 0; i + 1 < values.size(); i += 2) {
        const int first = values.at(i) & 0xFFF;
        const int second = values.at(i + 1) & 0xFFF;
        bytes.append(char(first & 0xFF));
        bytes.append(char((first >> 8) | ((second & 0x0F) << 4)));
        bytes.append(char(second >> 4));
    }
    return bytes;
}

} // namespace

class TestIoLinkExampleDecoders : public QObject
{
    Q_OBJECT
private slots:
    void colourProcessData_data();
    void colourProcessData();
    void rfidCommandByte();
    void rfidOutput_data();
    void rfidOutput();
    void rfidTagInformation();
    void distanceProcessData_data();
    void distanceProcessData();
    void linearityRecord();
    void statusWords_data();
    void statusWords();
    void outputByte_data();
    void outputByte();
    void recordWriteFrame();
    void fluidProcessWord();
    void statusRows_data();
    void statusRows();
    void distanceStatus_data();
    void distanceStatus();
    void stateTexts();
    void simulationCodes();
    void switchingStates();
    void levelProcessData();
    void subUnitStates();
    void teachStatusBits_data();
    void teachStatusBits();
    void recordWord();
    void recordSerial();
};

void TestIoLinkExampleDecoders::colourProcessData_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("colour");  // red, green, blue, lightness
    QTest::addColumn<QString>("state");   // empty: the state text stays as it is
    QTest::addColumn<QString>("bits");    // bits 3 (teach input), 2, 1, 0
    const auto poll = [](const char* data) { return hex("0C 40 A2 00") + hex(data); };
    QTest::newRow("status byte 0xF5: the state text kept, bits 2 and 0 on, 3 and 1 off")
        << poll("00 10 01 FF 03 FF 00 64 F5") << "16 511 1023 100" << QString() << "0101";
    QTest::newRow("status byte 0x08: Red / Low, the teach input set")
        << poll("00 00 00 00 00 00 00 00 08") << "0 0 0 0" << "Red / Low" << "1000";
    QTest::newRow("status byte 0xE2: Color / High, bit 1 on") << poll("FF FF 00 01 80 00 12 34 E2") << "65535 1 32768 4660"
                                                             << "Color / High" << "0010";
}

void TestIoLinkExampleDecoders::colourProcessData()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, colour);
    QFETCH(QString, state);
    QFETCH(QString, bits);
    NovraProcessData::Sample sample;
    QVERIFY(NovraProcessData::bDecode(answer, &sample));
    QStringList values;
    for (int value : sample.anColour)
        values << QString::number(value);
    QCOMPARE(values.join(QLatin1Char(' ')), colour);
    QCOMPARE(NovraProcessData::oStateText(sample.nStateCode()), state);
    QString got;
    for (int bit = 3; bit >= 0; --bit)
        got += sample.bBit(bit) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, bits);
    // Only the 13-byte answer is process data.
    QVERIFY(!NovraProcessData::bDecode(answer.left(12), &sample));
}

void TestIoLinkExampleDecoders::rfidCommandByte()
{
    // START on, the antenna off and the command Write: 0x94; the write frame begins 22 4F 23 94.
    const quint8 command = RfidProcessData::nCommandByte(true, true, RfidProcessData::oCommandNames().indexOf("Write"));
    QCOMPARE(int(command), 0x94);
    const std::string frame = RfidProcessData::oInputFrame(RfidProcessData::oInput(command, 0, 0, QByteArray()));
    QCOMPARE(spaced(QByteArray(frame.data(), int(frame.size())).left(4)), spaced(hex("22 4F 23 94")));
}

void TestIoLinkExampleDecoders::rfidOutput_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("rows");  // the dock's lamps, rows 0 to 5
    QTest::newRow("output byte 0 0x85: UID, row 4 on, rows 5, 0 and 1 off") << rfidAnswer("85 00") << "UID" << "0"
                                                                           << "000010";
    QTest::newRow("output byte 1 0x1B: OptionNotSupported, rows 2 and 3 on") << rfidAnswer("00 1B") << "None"
                                                                            << "OptionNotSupported" << "001100";
    QTest::newRow("output byte 1 0x20: code 4 shows 0") << rfidAnswer("00 20") << "None" << "0" << "000000";
}

void TestIoLinkExampleDecoders::rfidOutput()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, command);
    QFETCH(QString, error);
    QFETCH(QString, rows);
    const std::optional<RfidProcessData::Output> output = RfidProcessData::oDecodeAnswer(answer);
    QVERIFY(output.has_value());
    QCOMPARE(RfidProcessData::oCommandName(output->nCommandCopy), command);
    QCOMPARE(RfidProcessData::oErrorName(output->nErrorCode), error);
    QCOMPARE(lamps(output->abLamps), rows);
}

void TestIoLinkExampleDecoders::rfidTagInformation()
{
    // The UID bytes e0 04 01 00 12 34 56 78 show as that text and one blank, a DSFID 0x0A as 10.
    const QByteArray answer = hex("12 40 A7 00 e0 04 01 00 12 34 56 78 0A 00 00 00 00 00 00");
    QCOMPARE(answer.size(), int(RfidProcessData::TagInformationBytes));
    const std::optional<RfidProcessData::TagInformation> tag = RfidProcessData::oDecodeTagInformation(answer);
    QVERIFY(tag.has_value());
    QCOMPARE(tag->oUid, QStringLiteral("E0 04 01 00 12 34 56 78 "));
    QCOMPARE(tag->nDsfid, 10);
    // A 19-byte answer whose first byte is not 0x12 is no tag information.
    QVERIFY(!RfidProcessData::oDecodeTagInformation(hex("13") + answer.mid(1)).has_value());
}

void TestIoLinkExampleDecoders::distanceProcessData_data()
{
    QTest::addColumn<QString>("hexText");  // the answer as the query gives it
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("status");
    QTest::newRow("distance 00 00 03 E8: 1.000 mm") << "0a40a200000003e80003" << 1.0 << 0x03;
    QTest::newRow("distance FF FF FF FF: -0.001 mm") << "0a40a200ffffffff0000" << -0.001 << 0x00;
}

void TestIoLinkExampleDecoders::distanceProcessData()
{
    QFETCH(QString, hexText);
    QFETCH(double, distance);
    QFETCH(int, status);
    EskarDecoder::ProcessData data;
    QVERIFY(EskarDecoder::bDecodeProcessData(hexText, &data));
    QCOMPARE(data.eKind, EskarDecoder::Distance::Value);
    QCOMPARE(data.dDistance, distance);
    // Status byte 0x03: items 2 and 3 on (bits 0 and 1), the others off.
    QCOMPARE(int(data.nStatus), status);
}

void TestIoLinkExampleDecoders::linearityRecord()
{
    // The 12-bit value 0xFFF (-1) stays -1, -2048 becomes 2048, -2001 becomes 2095 and -2000
    // stays; 2002 ends the record and is not stored.
    QVector<int> values{0xFFF, -2048, -2001, -2000, 2002, 7};
    QByteArray answer = hex("E1 40 A7 00") + packed(values);
    answer.append(QByteArray(240 - answer.size(), '\0'));
    QCOMPARE(EskarDecoder::oLinearityRecord(answer), (QVector<short>{-1, 2048, 2095, -2000}));
}

void TestIoLinkExampleDecoders::statusWords_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("word");  // 0: the warning word, 1: the error word
    QTest::addColumn<quint32>("value");
    QTest::newRow("BOOLErrTooFar alone: the error word 0x00000020") << "BOOLErrTooFar" << 1 << quint32(0x20);
    QTest::newRow("BOOLErrTooClose alone: the error word 0x00000010") << "BOOLErrTooClose" << 1 << quint32(0x10);
    QTest::newRow("SignalWarning alone: the warning word 0x00000001") << "SignalWarning" << 0 << quint32(0x01);
}

void TestIoLinkExampleDecoders::statusWords()
{
    QFETCH(QString, flag);
    QFETCH(int, word);
    QFETCH(quint32, value);
    const IoLinkStatusWords::Word which = word ? IoLinkStatusWords::Word::Error : IoLinkStatusWords::Word::Warning;
    QCOMPARE(IoLinkStatusWords::eWordOf(flag), which);
    QCOMPARE(IoLinkStatusWords::nCompose(which, [&](const QString& id) { return id == flag; }), value);
    // And back: the word read gives that flag alone.
    for (const auto& state : IoLinkStatusWords::oSplit(which, value))
        QCOMPARE(state.second, state.first == flag);
}

void TestIoLinkExampleDecoders::outputByte_data()
{
    QTest::addColumn<QVector<bool>>("checked");  // the five Master-to-Device rows in order
    QTest::addColumn<int>("value");
    QTest::newRow("the initial rows (the first checked): 0x00") << QVector<bool>{true, false, false, false, false} << 0x00;
    QTest::newRow("the first row unchecked: 0x01") << QVector<bool>{false, false, false, false, false} << 0x01;
    QTest::newRow("the first unchecked, the second and the fifth checked: 0x83")
        << QVector<bool>{false, true, false, false, true} << 0x83;
}

void TestIoLinkExampleDecoders::outputByte()
{
    QFETCH(QVector<bool>, checked);
    QFETCH(int, value);
    QCOMPARE(Delvo2OutputByte::nValue(checked), value);
}

void TestIoLinkExampleDecoders::recordWriteFrame()
{
    // The write checksum over 01 00 and 17 zero octets is 0x12; the frame's check octet 0x52.
    const QByteArray data = hex("01 00") + QByteArray(17, '\0');
    QCOMPARE(IoLinkMasterSequences::nCalculateIoLinkWriteChecksum(data.constData(), data.size()), 0x12);
    const QByteArray image = hex("13") + QByteArray(RecordImageWriter::RecordOctets - 1, '\0');
    const QByteArray frame = RecordImageWriter::oWriteFrame(image);
    QCOMPARE(spaced(frame.left(3)), spaced(hex("15 52 24")));
    QCOMPARE(spaced(frame.mid(3)), spaced(data));
}

void TestIoLinkExampleDecoders::fluidProcessWord()
{
    // An answer ending in 03 E8 0F A5 at 1000 steps to the bar: 1.0 bar, 25.0 C (0x0FA = 250),
    // output 1 on (bit 0 of 5), output 2 off, the signal too low (bit 2).
    const FluidProcessWord::Reading reading = FluidProcessWord::oDecode(hex("0A 40 A2 00 00 00 00 03 E8 0F A5"), 0.001);
    QVERIFY(reading.bValid);
    QCOMPARE(reading.dPressureBar, 1.0);
    QCOMPARE(reading.dTemperatureCelsius, 25.0);
    QCOMPARE(int(reading.nBits), 5);
}

void TestIoLinkExampleDecoders::statusRows_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rows");  // "row=text;..." of the rows the example names
    QTest::newRow("word 0x0005: 0, output 1 on, output 2 off, signal too low, no-signal OK")
        << "Obrel" << hex("05 40 A2 00 00 05") << "0" << "1=On;2=Off;3=Signal too low;4=OK";
    QTest::newRow("word 0xFFF0: 4095 limited to 3050") << "Obrel" << hex("05 40 A2 00 FF F0") << "3050" << "";
    QTest::newRow("word 0x3E81 as distance and status, range 1000: 1000, output 1 on, OK, OK")
        << "Pirko" << hex("3E 81") << "1000" << "1=On;2=Off;3=OK;4=OK";
    QTest::newRow("word 0x000C: 0, both outputs off, signal too low, no signal")
        << "Pirko" << hex("00 0C") << "0" << "1=Off;2=Off;3=Signal too low;4=No signal";
    QTest::newRow("word 0x3E81 as distance alone: min(16001, range), no state rows") << "PirkoDistance" << hex("3E 81")
                                                                                     << "1000" << "";
    QTest::newRow("value 0x03E8, status 0x0A: 1000, rows 1 and 3 on, rows 2 and 4 off")
        << "Selva" << hex("06 40 A2 00 03 E8 0A") << "1000" << "1=On;2=Off;3=On;4=Off";
    QTest::newRow("last byte 0x1F: rows 3, 4, 6 and 7 on, signal too low")
        << "Iskel" << hex("13 40 A2 00") + QByteArray(15, '\0') + hex("1F") << ""
        << "3=On;4=On;5=Signal too low;6=On;7=On";
    QTest::newRow("last byte 0x00: rows 3, 4, 6 and 7 off, OK") << "Iskel" << hex("13 40 A2 00") + QByteArray(16, '\0') << ""
                                                                << "3=Off;4=Off;5=OK;6=Off;7=Off";
    QTest::newRow("ending in 0x2A 0x11: 42, output 1 on, fault Yes, the warning row on")
        << "Hobra" << hex("05 40 A2 00 2A 11") << "42" << "1=On;2=Off;3=OK;4=On;5=OK;6=OK;7=Yes;8=OK;9=Off";
    QTest::newRow("ending in 01 F4 A2: 500, rows 9 and 5 active, the warning row on, bit 7 ignored")
        << "Nessa" << hex("06 40 A2 00 01 F4 A2") << "500" << "1=Off;2=Off;4=On;5=Signal too low;6=OK;7=No;8=OK;9=Error";
    QTest::newRow("ending in 01 F4 A2: 244, the states as above") << "Mehlo" << hex("06 40 A2 01 F4 A2") << "244"
                                                                  << "1=Off;2=Off;4=On;5=Signal too low;9=Error";
}

void TestIoLinkExampleDecoders::statusRows()
{
    QFETCH(QString, decoder);
    QFETCH(QByteArray, answer);
    QFETCH(QString, value);
    QFETCH(QString, rows);
    QString got;
    QVector<IoLinkStatusRows::Bit> table;
    int status = 0;
    int summaryRow = -1;
    if (decoder == QLatin1String("Obrel")) {
        const ObrelProcessData::Reading reading = ObrelProcessData::oDecode(answer);
        QVERIFY(reading.bValid);
        got = QString::number(reading.nValue);
        table = ObrelProcessData::oStatusTable();
        status = reading.nBits;
    } else if (decoder.startsWith(QLatin1String("Pirko"))) {
        const int type = decoder == QLatin1String("Pirko") ? int(PirkoProcessWord::StatusType) : 1;
        const quint16 word = quint16(quint8(answer.at(0)) << 8 | quint8(answer.at(1)));
        const PirkoProcessWord::Reading reading = PirkoProcessWord::oDecode(word, type, PirkoProcessWord::Layout::TwelveBits, 1000);
        got = QString::number(reading.dValue);
        QCOMPARE(reading.bStatus, type == PirkoProcessWord::StatusType);
        if (reading.bStatus)
            table = PirkoProcessWord::oRows(PirkoProcessWord::Layout::TwelveBits);
        status = reading.nBits;
    } else if (decoder == QLatin1String("Selva")) {
        const SelvaProcessData::Reading reading = SelvaProcessData::oDecode(answer);
        QVERIFY(reading.bValid);
        got = QString::number(reading.nValue);
        table = SelvaProcessData::oStatusTable();
        status = reading.nStatus;
    } else if (decoder == QLatin1String("Iskel")) {
        IskelProcessData::Reading reading;
        QVERIFY(IskelProcessData::bDecode(answer, &reading));
        table = IskelProcessData::oStateTable();
        status = reading.nStates;
    } else {
        const HobraProcessData::Layout layout = decoder == QLatin1String("Hobra")   ? HobraProcessData::Layout::Hobra
                                                : decoder == QLatin1String("Nessa") ? HobraProcessData::Layout::Nessa
                                                                                    : HobraProcessData::Layout::Mehlo;
        QVERIFY(HobraProcessData::bFits(layout, answer.size()));
        const HobraProcessData::Reading reading = HobraProcessData::oDecode(layout, answer);
        QVERIFY(reading.bValid);
        got = QString::number(reading.nValue);
        table = HobraProcessData::oOutputTable() + HobraProcessData::oWarningTable(layout);
        status = reading.nStatus;
        summaryRow = HobraProcessData::WarningRow;
    }
    QCOMPARE(got, value);
    QMap<int, QString> shown;
    bool fault = false;
    for (const IoLinkStatusRows::Bit& bit : table) {
        const bool on = (status >> bit.nBit) & 1;
        shown[bit.nRow] = QString::fromLatin1(on ? bit.pcOnText : bit.pcOffText);
        fault = fault || (on && bit.bFault);
    }
    if (summaryRow >= 0)
        shown[summaryRow] = fault ? QStringLiteral("On") : QStringLiteral("Off");
    QStringList named;
    for (const QString& pair : rows.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int row = pair.section(QLatin1Char('='), 0, 0).toInt();
        named << QStringLiteral("%1=%2").arg(row).arg(shown.value(row, QStringLiteral("(none)")));
    }
    QCOMPARE(named.join(QLatin1Char(';')), rows);
}

void TestIoLinkExampleDecoders::distanceStatus_data()
{
    QTest::addColumn<QString>("hexText");
    QTest::addColumn<int>("status");  // bit k drives status row 4 + k
    QTest::newRow("status byte 0x03: rows 4 and 5 on, 6 to 11 off") << "0a40a20000000bb80003" << 0x03;
    QTest::newRow("status byte 0x10: row 8 alone") << "0a40a20000000bb80010" << 0x10;
}

void TestIoLinkExampleDecoders::distanceStatus()
{
    QFETCH(QString, hexText);
    QFETCH(int, status);
    CastoDecoder::Reading reading;
    QVERIFY(CastoDecoder::bDecode(hexText, CastoDecoder::Layout::Distance32, &reading));
    QCOMPARE(int(reading.nStatus), status);
    QCOMPARE(reading.dValue, 3.0);
}

void TestIoLinkExampleDecoders::stateTexts()
{
    // State 0x0A shows E010, 0x64 E100; 0x31 (49) and 0xA6 (166) leave the row as it is.
    QCOMPARE(BrenaStatus::oErrorText(0x0A), QStringLiteral("E010"));
    QCOMPARE(BrenaStatus::oErrorText(0x64), QStringLiteral("E100"));
    QCOMPARE(BrenaStatus::oErrorText(0x31), QString());
    QCOMPARE(BrenaStatus::oErrorText(0xA6), QString());
}

void TestIoLinkExampleDecoders::simulationCodes()
{
    // The simulated distance's raw value 0x7FFFFFFC gives item 3, 0x80000008 item 1.
    QCOMPARE(CastoRawValue::nSimulationItem(0x7FFFFFFCu), 3);
    QCOMPARE(CastoRawValue::nSimulationItem(0x80000008u), 1);
}

void TestIoLinkExampleDecoders::switchingStates()
{
    // A third status byte 0x42 (bits 6 and 1): "Too high", "Signal too low" and the warning row
    // on with its large picture.
    QStringList shown;
    bool warningLarge = false;
    for (const RuvelProcessData::RowState& row : RuvelProcessData::oStateRows(0x42, true)) {
        shown << QString::fromLatin1(row.pcText);
        if (row.nRow == RuvelProcessData::Output2Row)
            warningLarge = row.bLarge;
    }
    QVERIFY2(shown.contains(QStringLiteral("Too high")), qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY2(shown.contains(QStringLiteral("Signal too low")), qPrintable(shown.join(QLatin1Char('|'))));
    QCOMPARE(shown.last(), QStringLiteral("On"));
    QVERIFY(warningLarge);
}

void TestIoLinkExampleDecoders::levelProcessData()
{
    // Measured value bytes 0x03 0xE8: 100.0 (tenths of a per cent).
    QByteArray answer = hex("06 00 A2 00 03 E8 00");
    answer[1] = char(0x40 | IoLinkFrame::nChecksum(0xA2, answer.constData() + 3, answer.size() - 3));
    double level = 0.0;
    quint8 bits = 0xFF;
    QVERIFY(VestoxLQuery::bProcessData(answer, &level, &bits));
    QCOMPARE(level, 100.0);
    QCOMPARE(int(bits), 0);
    // A sample byte 0x80 or above is the value 100.
    QByteArray sweep = hex("81 40 A7 00") + QByteArray(VestoxLQuery::HalfSamples, char(0x90));
    const QVector<QPointF> samples = VestoxLQuery::oSweepHalf(sweep, false);
    QVERIFY(!samples.isEmpty());
    QCOMPARE(samples.first().y(), 100.0);
}

void TestIoLinkExampleDecoders::subUnitStates()
{
    // A stand-alone answer with the state byte 0x01: output 1 (row 48) on, output 2 (row 49) off,
    // the indication rows 3 and 4 off.
    const Adrel2ProcessData data(QStringLiteral("0a40a20001230045006701"), false);
    QStringList rows;
    for (const Adrel2ProcessData::StateRow& row : data.oStateRows())
        rows << QStringLiteral("%1=%2").arg(row.nRow).arg(row.bOn ? 1 : 0);
    QCOMPARE(rows.join(QLatin1Char(' ')), QStringLiteral("3=0 4=0 49=0 48=1"));
}

void TestIoLinkExampleDecoders::teachStatusBits_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("shown");  // bits 0-3, the rows 3 to 6
    QTest::newRow("status byte 0x0F: all four rows on") << 0x0F << 0x0F;
    QTest::newRow("status byte 0xF0: all four rows off") << 0xF0 << 0x00;
}

void TestIoLinkExampleDecoders::teachStatusBits()
{
    QFETCH(int, status);
    QFETCH(int, shown);
    QByteArray answer = hex("0A 40 A2 00 01 F4 00 64 00 C8") + QByteArray(1, char(status));
    Adrel1PollCycle::ProcessData data;
    QVERIFY(Adrel1PollCycle::bDecode(answer, &data));
    QCOMPARE(data.nStatus & 0x0F, shown);
}

void TestIoLinkExampleDecoders::recordWord()
{
    // The last two bytes 0x7F 0x40 (a value present): 127 in row 0, row 7 "Too high"; with the
    // pin-2 function 1 row 3 shows "On".
    const RecordWindowFamily& family = QuennaGroupFamily::oFor(QStringLiteral("IoLinkQuennafamily"));
    QVERIFY(family.bValueByte);
    const int word = RecordStatusWord::nWord(hex("06 40 A2 00 7F 40"));
    QCOMPARE(word >> 8, 127);
    bool warning = false;
    QString row7;
    for (const RecordStatusWord::Row& row : RecordStatusWord::oRows(word, family.oStatusBits, &warning)) {
        if (row.nRow == 7)
            row7 = row.oText;
    }
    QCOMPARE(row7, QStringLiteral("Too high"));
    QCOMPARE(RecordStatusWord::oPinA2Row(1, warning).oText, QStringLiteral("On"));
}

void TestIoLinkExampleDecoders::recordSerial()
{
    // A record image that starts with 0x13 and ends in 00 00 30 39 and one further octet: the
    // serial number 12345.
    const QByteArray image = hex("13") + QByteArray(14, '\0') + hex("00 00 30 39 07");
    const RecordImageDecoder decoder(RecordLayout(), {}, {});
    const RecordImageDecoder::Result result = decoder.oDecode(image, false);
    QVERIFY(result.bDecoded);
    QCOMPARE(result.oValues.value(QStringLiteral("SerialNumber")).toString(), QStringLiteral("12345"));
}

QTEST_GUILESS_MAIN(TestIoLinkExampleDecoders)
#include "tst_iolink_examples_decoders.moc"
