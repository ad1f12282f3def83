// The process-data examples of the IO-Link families, read by the families' decoders.
#include "tst_iolink_examples.h"

#include "plugins/IoLinkIskelfamily/protocol/IskelProcessData.h"
#include "plugins/IoLinkJostafamily/protocol/JostaCodec.h"
#include "plugins/IoLinkRuvelGroup/protocol/RuvelProcessData.h"
#include "plugins/IoLinkVesto2QGroup/protocol/Vesto2QProcessData.h"
#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoProcessData.h"
#include "plugins/IoLinkVesto2QGroup/vesto2p/protocol/Vesto2PProcessData.h"
#include "plugins/IoLinkVestoGroup/VestoPSLQuery.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/ultrasonic/UltrasonicProcessData.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkFrame;
using CorvelSensorPlugin::Core::IskelProcessData;
using CorvelSensorPlugin::Core::UltrasonicProcessData;
using CorvelSensorPlugin::Core::VestoPSLQuery;
using CorvelSensorPlugin::Core::JostaCodec;
using CorvelSensorPlugin::Core::RuvelProcessData;
using CorvelSensorPlugin::Core::Vesto2PProcessData;
using CorvelSensorPlugin::Core::Vesto2QProcessData;
using CorvelSensorPlugin::Core::VestoModel;
using CorvelSensorPlugin::Core::VestoProcessData;

using namespace IoLinkExamples;

void TestIoLinkExamples::processData_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("values");  // the values the example gives, as the decoder's fields
    // A poll answer whose last bytes the examples give, behind a header and filler bytes.
    const auto poll = [](const char* tail) { return hex("0A 40 A2 00 00 00 00") + hex(tail); };
    QTest::newRow("pressure 27 10 0F A1: 1.0 bar, 25.0 C, output 1 on, output 2 off, signal OK")
        << "Vesto2Q" << poll("27 10 0F A1") << "1 25 1";
    QTest::newRow("flow 00 FA 00 C5: 25.0 C, 3 cm/s, output 1 on, flow low") << "Vesto" << poll("00 FA 00 C5") << "25 3 5";
    QTest::newRow("flow FF 9C 00 00: -10.0 C, no flow, both outputs off") << "Vesto" << poll("FF 9C 00 00") << "-10 0 0";
    QTest::newRow("flow FF 9C 00 C5: -10.0 C, 3 cm/s, the bits as for a positive temperature")
        << "Vesto" << poll("FF 9C 00 C5") << "-10 3 5";
    QTest::newRow("pressure 80 00 00 05: -3.2768 bar, output 1 on, signal too low") << "Vesto2P" << poll("80 00 00 05")
                                                                                     << "-3.2768 5";
    QTest::newRow("pressure 00 64 00 00: 0.01 bar, all off") << "Vesto2P" << poll("00 64 00 00") << "0.01 0";
    QTest::newRow("a 7-byte answer from 06 ending in 80 32 00: 128, 50") << "Ruvel" << hex("06 40 A2 00 80 32 00") << "128 50 0";
    QTest::newRow("counter FF FF FF FF: 4294967295") << "Iskel"
                                                     << hex("13 40 A2 00 FF FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00")
                                                     << "4294967295";
    QTest::newRow("RGBColorRed 00 10 01 FF 03 FF: 16, 511, 1023") << "Josta" << hex("00 10 01 FF 03 FF") << "16 511 1023";
    QTest::newRow("simulation FF FF 00 64 FF FF: 65535, 100, 65535") << "Josta" << hex("FF FF 00 64 FF FF") << "65535 100 65535";
}

void TestIoLinkExamples::processData()
{
    QFETCH(QString, decoder);
    QFETCH(QByteArray, answer);
    QFETCH(QString, values);
    QStringList got;
    if (decoder == QLatin1String("Vesto2Q")) {
        const Vesto2QProcessData::Reading reading = Vesto2QProcessData::oDecode(answer);
        QVERIFY(reading.bValid);
        got << QString::number(reading.dPressureBar) << QString::number(reading.dTemperatureCelsius)
            << QString::number(reading.nBits);
    } else if (decoder == QLatin1String("Vesto")) {
        const VestoProcessData::Reading reading = VestoProcessData::oDecode(VestoModel::Flow, answer);
        QVERIFY(reading.bValid && reading.bHasFlow);
        got << QString::number(reading.dTemperatureCelsius) << QString::number(reading.nFlow) << QString::number(reading.nBits);
    } else if (decoder == QLatin1String("Vesto2P")) {
        const Vesto2PProcessData::Reading reading = Vesto2PProcessData::oDecode(answer);
        QVERIFY(reading.bValid);
        got << QString::number(reading.dPressureBar) << QString::number(reading.nBits);
    } else if (decoder == QLatin1String("Ruvel")) {
        const RuvelProcessData::Reading reading = RuvelProcessData::oDecode(answer, RuvelProcessData::Reading());
        QVERIFY(reading.bValid);
        got << QString::number(reading.nSignal) << QString::number(reading.nSwitchingPoint) << QString::number(reading.nBits);
    } else if (decoder == QLatin1String("Iskel")) {
        IskelProcessData::Reading reading;
        QVERIFY(IskelProcessData::bDecode(answer, &reading));
        got << QString::number(reading.anCounters[0]);
    } else {
        QVector<int> words;
        QVERIFY(JostaCodec::bWords(answer, &words));
        for (int word : words)
            got << QString::number(word);
    }
    QCOMPARE(got.join(QLatin1Char(' ')), values);
}

namespace {

// An answer example whose check octet is written "xx": the checksum over byte 2 and the data.
QByteArray checked(const char* text)
{
    QByteArray answer = hex(QByteArray(text).replace("xx", "00").constData());
    answer[1] = char(0x40 | IoLinkFrame::nChecksum(quint8(answer.at(2)), answer.constData() + 3, answer.size() - 3));
    return answer;
}

} // namespace

void TestIoLinkExamples::ultrasonicAnswers()
{
    // Bytes 4-7 80 08 00 00: the too-close code, read as 0, charted as 32776.
    UltrasonicProcessData::Reading reading;
    QVERIFY(UltrasonicProcessData::bDecode(hex("07 40 A2 00 80 08 00 00"), false, &reading));
    QCOMPARE(reading.eKind, UltrasonicProcessData::Kind::TooClose);
    QCOMPARE(int(reading.nDistance), 0);
    QCOMPARE(UltrasonicProcessData::dChartValue(reading), 32776.0);
    // Bytes 4 to 7 00 64 xx xx: 100 in the millimetre mode, 10 in the inch mode.
    QVERIFY(UltrasonicProcessData::bDecode(hex("07 40 A2 00 00 64 00 00"), false, &reading));
    QCOMPARE(reading.dValue, 100.0);
    QVERIFY(UltrasonicProcessData::bDecode(hex("07 40 A2 00 00 64 00 00"), true, &reading));
    QCOMPARE(reading.dValue, 10.0);
}

void TestIoLinkExamples::levelAnswers()
{
    // The level sensor's poll: 04 xx A2 00 05 carries the bits 5 (output 1 on, signal not OK),
    // 04 xx A2 01 00 none (the high byte is ignored).
    VestoPSLQuery query;
    query.oNextRequest(true);
    VestoPSLQuery::Answer answer = query.oTakeAnswer(checked("04 xx A2 00 05"));
    QVERIFY(answer.bProcessData);
    QCOMPARE(int(answer.nBits), 5);
    query.oNextRequest(true);
    answer = query.oTakeAnswer(checked("04 xx A2 01 00"));
    QVERIFY(answer.bProcessData);
    QCOMPARE(int(answer.nBits), 0);
    // Four answers 04 xx A7 xx xx in a row: the fourth asks for every parameter again.
    QList<bool> readAll;
    for (int i = 0; i < 4; ++i) {
        query.oNextRequest(true);
        readAll << query.oTakeAnswer(checked("04 xx A7 00 00")).bReadAll;
    }
    QCOMPARE(readAll, (QList<bool>{false, false, false, true}));
}
