#include "tst_eskar_protocol.h"

void TestEskarProtocol::frames_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("expected");
    const std::vector<std::string> startUp = IoLinkExchange::oStartUpFrames();
    QTest::newRow("connection check") << spaced(IoLinkExchange::oConnectionCheckFrame()) << "03 51 12 01";
    QTest::newRow("start-up count") << QString::number(startUp.size()) << "4";
    QTest::newRow("start-up 1") << spaced(startUp.at(0)) << "03 51 12 01";
    QTest::newRow("start-up 2") << spaced(startUp.at(1)) << "04 73 11 09 03";
    QTest::newRow("start-up 3") << spaced(startUp.at(2)) << "02 70 22";
    QTest::newRow("start-up 4") << spaced(startUp.at(3)) << "03 70 21 03";
    QTest::newRow("poll") << spaced(IoLinkExchange::oPollFrame()) << "02 70 22";
    QTest::newRow("fetch") << spaced(IoLinkExchange::oFetchFrame()) << "02 73 27";
    QTest::newRow("product name") << spaced(IoLinkFrame::oReadParameter(EskarFrames::ProductNameIndex, 0)) << "05 57 26 12 00 00";
    QTest::newRow("V1") << spaced(IoLinkFrame::oReadParameter(EskarFrames::CalibrationIndex + 0, 0)) << "05 49 26 5C 26 00";
    QTest::newRow("V2") << spaced(IoLinkFrame::oReadParameter(EskarFrames::CalibrationIndex + 1, 0)) << "05 58 26 5D 26 00";
    QTest::newRow("V3") << spaced(IoLinkFrame::oReadParameter(EskarFrames::CalibrationIndex + 2, 0)) << "05 68 26 5E 26 00";
    QTest::newRow("V4") << spaced(IoLinkFrame::oReadParameter(EskarFrames::CalibrationIndex + 3, 0)) << "05 79 26 5F 26 00";
    QTest::newRow("index 1234") << spaced(IoLinkFrame::oReadParameter(1234, 0)) << "05 75 26 D2 04 00";
    QTest::newRow("address") << spaced(IoLinkFrame::oReadParameter(EskarFrames::Address{18, 0, 6}))
                             << "05 57 26 12 00 00";
    QTest::newRow("one-byte write")
        << spaced(IoLinkFrame::oWriteParameter({4626, 0, 6}, 0)) << "06 43 24 12 12 00 00";
}

void TestEskarProtocol::frames()
{
    QFETCH(QString, frame);
    QFETCH(QString, expected);
    QCOMPARE(frame, expected);
}

void TestEskarProtocol::writeFrameRefusesValuesThatDoNotFit()
{
    QString error;
    QVERIFY(IoLinkFrame::oWriteParameter({61, 0, 6}, 256, &error).empty());
    QVERIFY(!error.isEmpty());
    error.clear();
    QCOMPARE(spaced(IoLinkFrame::oWriteParameter({61, 0, 9}, -2, &error)).right(11), QString("FF FF FF FE"));
    QVERIFY(error.isEmpty());
}

void TestEskarProtocol::addresses()
{
    // Catalogue addresses go through the one strict parser: an incomplete one is no address.
    EskarFrames::Address a;
    QVERIFY(ParameterAddress::bParse(QStringLiteral("60;0;7"), &a));
    QCOMPARE(a.nIndex, 60);
    QCOMPARE(a.nSubIndex, 0);
    QCOMPARE(a.nSize, 7);
    QCOMPARE(a.nValueBytes(), 2);
    EskarFrames::Address b;
    QVERIFY(!ParameterAddress::bParse(QStringLiteral("x;3;;9"), &b));
    QVERIFY(!ParameterAddress::bParse(QStringLiteral("60;0"), &b));
    QVERIFY(!ParameterAddress::bParse(QStringLiteral("60;0;"), &b));
}

void TestEskarProtocol::stripAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("header");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("leading NULs, then the header") << bytes("00 00 10 40 27 41 42") << 3 << bytes("41 42");
    QTest::newRow("one byte stays, even NUL") << bytes("00") << 3 << bytes("00");
    QTest::newRow("3 bytes left keep their header") << bytes("41 00 42 43") << 3 << bytes("41 42 43");
    QTest::newRow("no header") << bytes("05 00 27 41") << 0 << bytes("05 27 41");
}

void TestEskarProtocol::stripAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, header);
    QFETCH(QByteArray, expected);
    QCOMPARE(EskarDecoder::oStripAnswer(answer.toStdString(), header), expected);
}

void TestEskarProtocol::productName_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");  // against "ESL 320-M12"
    QTest::newRow("simulated") << (bytes("10 6B 27") + "ESL 320-M12") << true << "ESL 320-M12" << true;
    QTest::newRow("other letters follow") << (bytes("10 6B 27") + "ESX") << true << "ESX" << true;
    QTest::newRow("other sensor") << (bytes("10 6B 27") + "EXL 320") << true << "EXL 320" << false;
    // The header is taken as it arrived: a NUL in it does not shift the name.
    QTest::newRow("NUL in the header") << (bytes("10 00 27") + QByteArray("ES\0L", 4)) << true << "ESL" << true;
    QTest::newRow("too short") << (bytes("10 6B 27") + "ES") << false << "" << false;
    QTest::newRow("header only") << bytes("02 73 27") << false << "" << false;
}

void TestEskarProtocol::productName()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, read);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QString decoded;
    QCOMPARE(EskarDecoder::bProductName(answer.mid(3), &decoded), read);
    QCOMPARE(decoded, name);
    QCOMPARE(read && EskarDecoder::bIdentityMatches(decoded, "ESL 320-M12"), matches);
}

void TestEskarProtocol::processData_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<EskarDecoder::Distance>("kind");
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("status");
    QTest::newRow("1.000 mm") << bytes("0A 70 22 01 00 00 03 E8 00 00") << true << EskarDecoder::Distance::Value
                              << 1.0 << 0;
    QTest::newRow("-0.001 mm") << bytes("0A 70 22 01 FF FF FF FF 00 83") << true << EskarDecoder::Distance::Value
                               << -0.001 << 0x83;
    QTest::newRow("no data") << bytes("0A 70 22 01 7F FF FF FC 00 03") << true << EskarDecoder::Distance::NoData
                             << 32764999999.0 << 3;
    QTest::newRow("too close") << bytes("0A 70 22 01 80 00 00 08 00 00") << true
                               << EskarDecoder::Distance::TooClose << 32776999999.0 << 0;
    QTest::newRow("too far") << bytes("0A 70 22 01 7F FF FF F8 00 00") << true << EskarDecoder::Distance::TooFar
                             << 32760999999.0 << 0;
    QTest::newRow("short") << bytes("0A 70 22 01 00 00 03 E8 00") << false << EskarDecoder::Distance::Value
                           << 0.0 << 0;
}

void TestEskarProtocol::processData()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, decoded);
    QFETCH(EskarDecoder::Distance, kind);
    QFETCH(double, distance);
    QFETCH(int, status);
    EskarDecoder::ProcessData data;
    QCOMPARE(EskarDecoder::bDecodeProcessData(EskarDecoder::oHexText(answer), &data), decoded);
    if (!decoded)
        return;
    QCOMPARE(data.eKind, kind);
    QCOMPARE(data.dDistance, distance);
    QCOMPARE(int(data.nStatus), status);
    if (kind == EskarDecoder::Distance::Value)
        QCOMPARE(QString::number(data.dDistance, 'f', 3), QString::number(distance, 'f', 3));
}

void TestEskarProtocol::exposureTime()
{
    double value = -1;
    QVERIFY(EskarDecoder::bDecodeExposureTime(EskarDecoder::oHexText(bytes("0A 5C 27 01 00 00 04 B0")), &value));
    QCOMPARE(QString::number(value, 'f', 3), QString("200.000"));
    QVERIFY(EskarDecoder::bDecodeExposureTime(EskarDecoder::oHexText(bytes("0A 5C 27 01 80 00 00 00")), &value));
    QCOMPARE(value, 0.0);  // does not fit a signed 32-bit number
    QVERIFY(!EskarDecoder::bDecodeExposureTime(EskarDecoder::oHexText(bytes("0A 5C 27 01 00")), &value));
}

void TestEskarProtocol::wordListAndLinearity()
{
    const QVector<int> words{0, 1, -1, 2047, -2048, 100, -7};
    QCOMPARE(EskarDecoder::oDecodeWordList(pack12(words)), words);  // odd count: third byte missing
    QCOMPARE(EskarDecoder::oDecodeWordList(bytes("FF 0F")).size(), 1);

    // 0xFFF stays -1, -2048 becomes 2048, -2001 becomes 2095, -2000 stays; 2002 ends the record.
    QVector<int> record{-1, -2048, -2001, -2000, 5};
    while (record.size() < 160)
        record.append(record.size());
    record.append(2002);
    record.append(7);
    const QByteArray answer = bytes("E8 40 27 01") + pack12(record);
    QVERIFY(answer.size() > 220);
    const QVector<short> linearity = EskarDecoder::oLinearityRecord(answer);
    QCOMPARE(linearity.size(), 160);
    QCOMPARE(linearity.mid(0, 5), (QVector<short>{-1, 2048, 2095, -2000, 5}));
    QVERIFY(EskarDecoder::oLinearityRecord(answer.left(220)).isEmpty());
}

void TestEskarProtocol::calibrationTable()
{
    const QVector<double> flat = EskarDecoder::oCalibrationTable(123, 5, 0, 0);
    QCOMPARE(flat.size(), 1024);
    QCOMPARE(flat.count(-1.0), 1024);

    // T[i] = i: V2 = 10^6, V3 = 2^22; non-positive denominators first repeat -1.0, then the last entry.
    const QVector<double> linear = EskarDecoder::oCalibrationTable(0, 1000000, 4194304, 0);
    QCOMPARE(linear.at(0), 0.0);
    QCOMPARE(linear.at(1023), 1023.0);
    const QVector<double> late = EskarDecoder::oCalibrationTable(0, 1000000, -5 * 4194304ll, 1);
    QCOMPARE(late.mid(0, 6), QVector<double>(6, -1.0));
    QCOMPARE(late.at(6), 6.0);
    const QVector<double> falling = EskarDecoder::oCalibrationTable(0, 1000000, 1000 * 4194304ll, -1);
    QCOMPARE(falling.at(999), 999.0);
    QCOMPARE(falling.at(1000), 999.0);  // denominator 0 and below: the previous entry
    QCOMPARE(falling.at(1023), 999.0);

    // Values from the fetch answers: the last 8 or 4 bytes, V1 unsigned, the others signed.
    QCOMPARE(EskarDecoder::nCalibrationValue(bytes("0D 00 27 FF FF FF FF FF FF FF FE"), 0), qint64(-2));
    QCOMPARE(quint64(EskarDecoder::nCalibrationValue(bytes("0D 00 27 FF FF FF FF FF FF FF FE"), 0)),
             0xFFFFFFFFFFFFFFFEull);
    QCOMPARE(EskarDecoder::nCalibrationValue(bytes("0D 00 27 FF FF FF FF FF FF FF FE"), 2), qint64(-2));
    QCOMPARE(EskarDecoder::nCalibrationValue(bytes("09 00 27 FF FF FF FF"), 3), qint64(-1));
    QCOMPARE(EskarDecoder::nCalibrationValue(QByteArray(), 1), qint64(0));
}

void TestEskarProtocol::signalProfile()
{
    const QVector<double> table = EskarDecoder::oCalibrationTable(0, 1000000, 4194304, 0);  // T[i] = i
    QString hex = QString(24, QLatin1Char('0'));
    for (int i = 0; i < 1024; ++i)
        hex += EskarDecoder::oHexText(QByteArray(1, char(i % 256)));

    // Near 0, far beyond 10000: every entry between 0 and the maximum range is a point.
    const QVector<QPointF> wide = EskarDecoder::oSignalProfile(hex, table, 0.0, 30000.0, 500.0);
    QCOMPARE(wide.size(), 499);  // T = 1 ... 499
    QCOMPARE(wide.first(), QPointF(1, 1));
    QCOMPARE(wide.at(200), QPointF(201, -55));  // 0xC9 as a signed byte
    // Near set: the previous entry must have reached it.
    QCOMPARE(EskarDecoder::oSignalProfile(hex, table, 100.0, 30000.0, 500.0).first(), QPointF(101, 101));
    // Far within 10000: samples one after the other, one per point.
    const QVector<QPointF> narrow = EskarDecoder::oSignalProfile(hex, table, 10.0, 20.0, 500.0);
    QCOMPARE(narrow.size(), 8);  // i = 11 (T[i-1] >= 10) ... 18 (T[i+1] < 20)
    QCOMPARE(narrow.first(), QPointF(11, 0));
    QCOMPARE(narrow.last(), QPointF(18, 7));

    // Short profiles and incomplete tables are dropped.
    QVERIFY(EskarDecoder::oSignalProfile(hex.left(24 + 2 * 1000), table, 0.0, 30000.0, 500.0).isEmpty());
    QVERIFY(EskarDecoder::oSignalProfile(hex, table.mid(0, 1000), 0.0, 30000.0, 500.0).isEmpty());
    QVERIFY(EskarDecoder::oSignalProfile(hex.left(24 + 2 * 5), table, 10.0, 20.0, 500.0).isEmpty());
}

void TestEskarProtocol::readRule_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("fetched");  // the value bytes of the fetch
    QTest::addColumn<int>("error");           // 0: value bytes, -1: missed, else the device's 80 xx
    QTest::addColumn<bool>("readStrings");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("retry");

    const QVariant none;
    // Value bytes: at most as many as the address declares, the last ones when more arrived.
    QTest::newRow("one-byte enum") << Kind::Enum << "SensorMode" << "60;0;6" << bytes("02") << 0 << true << true
                                   << false << QVariant(2) << false;
    QTest::newRow("DetectionRangeFar beyond the range") << Kind::Double << "DetectionRangeFar" << "70;0;7"
                                                        << bytes("4E 20") << 0 << true << true << false
                                                        << QVariant(30000.0) << false;
    QTest::newRow("other double 20000 -> 20.0") << Kind::Double << "DesiredValue" << "86;0;7" << bytes("4E 20") << 0
                                                << true << true << false << QVariant(20.0) << false;
    QTest::newRow("more bytes than the address") << Kind::Double << "DesiredValue" << "86;0;7"
                                                 << bytes("01 02 00 14") << 0 << true << true << false
                                                 << QVariant(0.02) << false;
    QTest::newRow("SensorDistanceCoupled unsigned") << Kind::Double << "SensorDistanceCoupled" << "90;0;9"
                                                    << bytes("FF FF FF FE") << 0 << true << true << false
                                                    << QVariant(4294967.294) << false;
    QTest::newRow("SensorOffsetCoupled signed") << Kind::Double << "SensorOffsetCoupled" << "91;0;9"
                                                << bytes("FF FF FF FE") << 0 << true << true << false
                                                << QVariant(-0.002) << false;
    // A four-byte value above 0x7FFFFFFF is two's complement, not 0.
    QTest::newRow("signed four-byte double") << Kind::Double << "SensorOffset" << "85;0;9" << bytes("FF FF FF FE")
                                             << 0 << true << true << false << QVariant(-0.002) << false;
    QTest::newRow("four-byte threshold") << Kind::Double << "SwitchingThresholdA1" << "61;0;9"
                                         << bytes("00 03 0D 40") << 0 << true << true << false << QVariant(200.0)
                                         << false;
    // A four-byte double answered with two bytes is those two bytes, never a header byte.
    QTest::newRow("four-byte double in two bytes") << Kind::Double << "SensorOffset" << "85;0;9" << bytes("07 D0")
                                                   << 0 << true << true << false << QVariant(2.0) << false;
    QTest::newRow("Delay 65535 keeps") << Kind::Double << "SwitchOnDelay" << "72;0;7" << bytes("FF FF") << 0 << true
                                       << true << true << none << false;
    QTest::newRow("Delay unscaled") << Kind::Double << "SwitchOnDelay" << "72;0;7" << bytes("01 F4") << 0 << true
                                    << true << false << QVariant(500.0) << false;
    QTest::newRow("bool one byte 0") << Kind::Bool << "Analog" << "90;0;6" << bytes("00") << 0 << true << true
                                     << false << QVariant(false) << false;
    QTest::newRow("bool two bytes") << Kind::Bool << "Analog" << "90;0;7" << bytes("01 00") << 0 << true << true
                                    << false << QVariant(true) << false;
    QTest::newRow("IntensitySwitchPoint four bytes") << Kind::Int << "SSC1IntensitySwitchPoint" << "144;0;9"
                                                     << bytes("00 01 86 A0") << 0 << true << true << false
                                                     << QVariant(100000) << false;
    QTest::newRow("two-byte int, three arrived") << Kind::Int << "Level" << "95;0;7" << bytes("01 86 A0") << 0
                                                 << true << true << false << QVariant(0x86A0) << false;
    // Enum rows.
    QTest::newRow("NoLimit 65535 -> 0") << Kind::Enum << "SSC1JumpHeightMaxNoLimit" << "143;0;7" << bytes("FF FF")
                                        << 0 << true << true << false << QVariant(0) << false;
    QTest::newRow("NoLimit other -> 1") << Kind::Enum << "SSC1JumpHeightMaxNoLimit" << "143;0;7" << bytes("00 05")
                                        << 0 << true << true << false << QVariant(1) << false;
    QTest::newRow("Sensitivity 4 -> 2") << Kind::Enum << "Sensitivity" << "71;0;6" << bytes("04") << 0 << true
                                        << true << false << QVariant(2) << false;
    QTest::newRow("PinFunctionA3 5 -> 2") << Kind::Enum << "PinFunctionA3" << "66;0;6" << bytes("05") << 0 << true
                                          << true << false << QVariant(2) << false;
    QTest::newRow("LanguageDevice 5 -> 2") << Kind::Enum << "LanguageDevice" << "76;0;6" << bytes("05") << 0 << true
                                           << true << false << QVariant(2) << false;
    QTest::newRow("ErrorWarning2 17 -> 7") << Kind::Enum << "ErrorWarning2" << "75;0;6" << bytes("11") << 0 << true
                                           << true << false << QVariant(7) << false;
    QTest::newRow("Simulation no data") << Kind::Enum << "SimulationDistanceValue" << "84;0;9"
                                        << bytes("7F FF FF FC") << 0 << true << true << false << QVariant(3)
                                        << false;
    QTest::newRow("Simulation too close") << Kind::Enum << "SimulationDistanceValue" << "84;0;9"
                                          << bytes("80 00 00 08") << 0 << true << true << false << QVariant(1)
                                          << false;
    QTest::newRow("Simulation other") << Kind::Enum << "SimulationDistanceValue" << "84;0;9"
                                      << bytes("7F FF FF FF") << 0 << true << true << false << QVariant(0) << false;
    QTest::newRow("TeachLoked bit 2") << Kind::Enum << "TeachLoked" << "82;0;6" << bytes("06") << 0 << true << true
                                      << false << QVariant(1) << false;
    // Strings.
    QTest::newRow("tag without NULs") << Kind::Text << "FunctionTag" << "25;0;6" << bytes("41 00 00 42") << 0
                                      << false << true << false << QVariant("AB") << false;
    QTest::newRow("string not read now") << Kind::Text << "VendorNameReadOnly" << "16;0;6" << QByteArray("Eskar")
                                         << 0 << false << true << true << none << false;
    QTest::newRow("string read") << Kind::Text << "VendorNameReadOnly" << "16;0;6" << QByteArray("Eskar") << 0
                                 << true << true << false << QVariant("Eskar") << false;
    QTest::newRow("SelfReadOnly signed") << Kind::Text << "HoursSelfReadOnly" << "30;0;9" << bytes("FF FF FF FF")
                                         << 0 << true << true << false << QVariant("-1") << false;
    // Failures keep the previous value; any device error queues the id for the second pass.
    QTest::newRow("serial number 80 11") << Kind::Text << "SerialNumberReadOnly" << "21;0;6" << QByteArray()
                                         << 0x8011 << true << false << false << none << true;
    QTest::newRow("tag 80 20") << Kind::Text << "LocationTag" << "26;0;6" << QByteArray() << 0x8020 << false
                               << false << false << none << true;
    QTest::newRow("double 80 20") << Kind::Double << "SwitchingThresholdA1" << "61;0;9" << QByteArray() << 0x8020
                                  << true << false << false << none << true;
    QTest::newRow("double 80 23") << Kind::Double << "SwitchingThresholdA1" << "61;0;9" << QByteArray() << 0x8023
                                  << true << false << false << none << true;
    QTest::newRow("no answer") << Kind::Double << "SwitchingThresholdA1" << "61;0;9" << QByteArray() << -1 << true
                               << false << false << none << false;
    QTest::newRow("acknowledgement only") << Kind::Enum << "Sensitivity" << "71;0;6" << QByteArray() << 0 << true
                                          << false << false << none << false;
}

void TestEskarProtocol::readRule()
{
    QFETCH(Kind, kind);
    QFETCH(QString, id);
    QFETCH(QString, address);
    QFETCH(QByteArray, fetched);
    QFETCH(int, error);
    QFETCH(bool, readStrings);
    QFETCH(bool, ok);
    QFETCH(bool, keep);
    QFETCH(QVariant, value);
    QFETCH(bool, retry);
    IoLinkFrame::Address parsed;
    QVERIFY(ParameterAddress::bParse(address, &parsed));
    IoLinkAnswer::Fetched answer;
    answer.eStatus = error < 0 ? IoLinkAnswer::Status::Missed
                               : error > 0 ? IoLinkAnswer::Status::DeviceError : IoLinkAnswer::Status::Value;
    answer.nErrorCode = qMax(error, 0);
    answer.oValue = fetched;
    const EskarReadRule::Reading reading = EskarReadRule::oDecode(kind, id, parsed, answer, 1010.0, readStrings);
    QCOMPARE(reading.bOk, ok);
    QCOMPARE(reading.bKeep, keep);
    QCOMPARE(reading.bRetry, retry);
    QCOMPARE(reading.nErrorCode, qMax(error, 0));
    if (!value.isValid()) {
        QVERIFY(!reading.oValue.isValid());
    } else if (value.type() == QVariant::Double) {
        QVERIFY2(std::fabs(reading.oValue.toDouble() - value.toDouble()) < 1e-9,
                 qPrintable(reading.oValue.toString()));
    } else {
        QCOMPARE(reading.oValue, value);
    }
}

QTEST_MAIN(TestEskarProtocol)
