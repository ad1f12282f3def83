// The Eskar protocol layer: request frames, answer decoding, the read rules, the query
// schedule and the model options, table-driven; then end to end against the simulated Eskar
// sensor on a real pseudo-terminal through the program's channel.
#include "SimIoLinkMaster.h"

#include "app/communication/CommunicationThread.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkTransport.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarModelOptions.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarQuerySchedule.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarReadRule.h"
#include "utils/platform/Pause.h"

#include <QEventLoop>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace CorvelSensorPlugin::Core;
using AppCore::Communication::CommunicationThread;
using Kind = EskarReadRule::Kind;
using CorvelSensorPlugin::Core::IoLinkAnswer;

Q_DECLARE_METATYPE(EskarReadRule::Kind)
Q_DECLARE_METATYPE(EskarDecoder::Distance)

namespace {

QByteArray bytes(const char* spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

QString spaced(const std::string& frame)
{
    return QString::fromLatin1(QByteArray(frame.data(), int(frame.size())).toHex(' ').toUpper());
}

// Packs 12-bit values as the sensor does: (b1 & 0x0F) * 256 + b0, then b2 * 16 + (b1 >> 4).
QByteArray pack12(const QVector<int>& values)
{
    QByteArray out;
    for (int i = 0; i < values.size(); i += 2) {
        const int a = values[i] & 0xFFF;
        const int b = i + 1 < values.size() ? values[i + 1] & 0xFFF : 0;
        out.append(char(a & 0xFF));
        out.append(char((a >> 8) | ((b & 0x0F) << 4)));
        if (i + 1 < values.size())
            out.append(char(b >> 4));
    }
    return out;
}

// The calibration values of tools/sim/devices/eskar-laser.json.
const quint64 SimV1 = 214748364800000000ull;
const qint32 SimV2 = 1052101662;
const qint64 SimV3 = 8589934592ll;
const qint32 SimV4 = -1;

// The simulator with a channel open on its pseudo-terminal and the Eskar exchange on it.
struct SimulatedSensor : SimIoLinkMaster
{
    std::unique_ptr<IoLinkExchange> exchange;

    bool bStart(const QString& model = QString())
    {
        if (!SimIoLinkMaster::bStart(QStringLiteral("eskar-laser.json"),
                                     model.isEmpty() ? QStringList() : QStringList{"--model", model}))
            return false;
        exchange.reset(new IoLinkExchange(transport.get(), EskarQuerySchedule::oExchangeSchedule()));
        return true;
    }
    ~SimulatedSensor() { exchange.reset(); }
};

// The window's read of one parameter: the exchange, then the Eskar rules.
EskarReadRule::Reading readParameter(IoLinkExchange& exchange, Kind kind, const QString& id, const QString& address)
{
    IoLinkFrame::Address parsed;
    if (!ParameterAddress::bParse(address, &parsed))
        return EskarReadRule::Reading();
    return EskarReadRule::oDecode(kind, id, parsed, exchange.oRead(parsed, false), 660.0, true);
}

// The product name as the window identifies the sensor; empty when it was not read.
QString readProductName(IoLinkExchange& exchange)
{
    const IoLinkAnswer::Fetched fetched = exchange.oReadProductName(2005.0);
    QString name;
    return fetched.bOk() && EskarDecoder::bProductName(fetched.oValue, &name) ? name : QString();
}

// The calibration values V1 to V4 as the window reads them; false when one was not answered.
bool readCalibrationTable(IoLinkExchange& exchange, QVector<double>* table)
{
    qint64 values[4] = {0, 0, 0, 0};
    bool complete = true;
    for (int v = 0; v < 4; ++v) {
        const IoLinkAnswer::Fetched fetched = exchange.oRead({EskarFrames::CalibrationIndex + v, 0, 0}, false);
        complete = complete && fetched.bOk();
        if (fetched.bOk())
            values[v] = EskarDecoder::nCalibrationValue(fetched.oValue, v);
    }
    *table = EskarDecoder::oCalibrationTable(quint64(values[0]), qint32(values[1]), values[2], qint32(values[3]));
    return complete;
}

QVector<EskarModelOptions::RangeEntry> catalogueSensors()
{
    return {{"0", "80", "30"}, {"1", "240", "40"}, {"2", "350", "50"}, {"3", "660", "60"}, {"4", "1000", "150"}};
}

// The visibility a list of show/hide steps leaves for id: -1 untouched, 0 hidden, 1 shown.
int finalVisibility(const EskarModelOptions::Options& options, const QString& id)
{
    int visible = -1;
    for (const auto& step : options.oVisibility)
        if (step.first == id)
            visible = step.second ? 1 : 0;
    return visible;
}

} // namespace

class TestEskarProtocol : public QObject
{
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
    void writeFrameRefusesValuesThatDoNotFit();
    void addresses();
    void stripAnswer_data();
    void stripAnswer();
    void productName_data();
    void productName();
    void processData_data();
    void processData();
    void exposureTime();
    void wordListAndLinearity();
    void calibrationTable();
    void signalProfile();
    void readRule_data();
    void readRule();
    void scheduleRequests_data();
    void scheduleRequests();
    void scheduleAnswers();
    void modelOptions_data();
    void modelOptions();
    void modelOptionsKeepPreviousWhenUnrecognised();
    void editingLimits();

    void endToEndIdentification_data();
    void endToEndIdentification();
    void endToEndPollsAndReads();
    void endToEndQueryCycle();
};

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

void TestEskarProtocol::scheduleRequests_data()
{
    QTest::addColumn<bool>("linearity");
    QTest::addColumn<bool>("exposure");
    QTest::addColumn<int>("objectInfo");
    QTest::addColumn<QStringList>("expected");  // "selector:frame[:wait]" of every request that is not a poll
    QTest::addColumn<int>("restart");

    const QStringList profile{"25:05 51 26 14 12 00", "22:02 73 27:200", "20:05 40 26 14 12 01", "17:02 73 27:200",
                              "15:05 70 26 14 12 02", "12:02 73 27:200", "10:05 61 26 14 12 03", "7:02 73 27:200",
                              "5:05 43 26 14 12 04",  "2:02 73 27:200"};
    QTest::newRow("everything") << true << true << 1
                                << (QStringList{"60:05 64 26 0F 27 00", "57:02 73 27:250", "45:05 49 26 90 26 00",
                                                "43:02 73 27", "35:06 43 24 12 12 00 00", "32:02 73 27",
                                                "30:06 73 24 10 12 00 01", "28:02 73 27"}
                                    + profile)
                                << 65;
    QTest::newRow("nothing requested") << false << false << 0 << profile << 0;
    QTest::newRow("object info only") << false << false << 1
                                      << (QStringList{"35:06 43 24 12 12 00 00", "32:02 73 27",
                                                      "30:06 73 24 10 12 00 01", "28:02 73 27"}
                                          + profile)
                                      << 40;
}

void TestEskarProtocol::scheduleRequests()
{
    QFETCH(bool, linearity);
    QFETCH(bool, exposure);
    QFETCH(int, objectInfo);
    QFETCH(QStringList, expected);
    QFETCH(int, restart);
    EskarQuerySchedule schedule;
    schedule.vSetLinearityRequest(linearity);
    schedule.vSetExposureTimeWindow(exposure);
    schedule.vSetObjectInfo(objectInfo);
    QCOMPARE(schedule.nSelector(), 105);
    QStringList requests;
    for (int cycle = 0; cycle < 105; ++cycle) {
        const int selector = schedule.nSelector();
        const EskarQuerySchedule::Request request = schedule.oNextRequest();
        QVERIFY(request.bPostSendPause);
        QCOMPARE(schedule.nSelector(), selector - 1);
        if (request.oFrame == IoLinkExchange::oPollFrame())
            continue;
        QString line = QString::number(selector) + ":" + spaced(request.oFrame);
        if (request.nWaitBeforeMs)
            line += ":" + QString::number(request.nWaitBeforeMs);
        requests << line;
    }
    QCOMPARE(requests, expected);
    // At 0 the cycle sends a poll without pause and restarts the countdown without counting.
    QCOMPARE(schedule.nSelector(), 0);
    const EskarQuerySchedule::Request restartPoll = schedule.oNextRequest();
    QCOMPARE(spaced(restartPoll.oFrame), QString("02 70 22"));
    QVERIFY(!restartPoll.bPostSendPause);
    QCOMPARE(schedule.nSelector(), restart);
}

void TestEskarProtocol::scheduleAnswers()
{
    EskarQuerySchedule schedule;
    schedule.vSetObjectInfo(1);
    const QByteArray poll = bytes("0A 70 22 01 00 00 03 E8 00 03");
    auto at = [&schedule](int selector, const QByteArray& answer) {
        schedule.vSetSelector(selector);
        return schedule.oTakeAnswer(answer);
    };
    // Poll answers are shown except where a fetch answer is expected.
    QVERIFY(at(100, poll).bProcessData);
    for (int selector : {1, 27, 32, 42})
        QVERIFY2(!at(selector, poll).bProcessData, qPrintable(QString::number(selector)));
    QVERIFY(!at(100, poll.left(9)).bProcessData);
    // The exposure answer only at 42 with 8 bytes.
    QVERIFY(at(42, bytes("0A 5C 27 01 00 00 04 B0")).bExposureTime);
    QVERIFY(!at(41, bytes("0A 5C 27 01 00 00 04 B0")).bExposureTime);
    // The linearity read clears the request, also when its answer is too short.
    schedule.vSetLinearityRequest(true);
    const EskarQuerySchedule::Answer shortLinearity = at(56, bytes("02 73 27"));
    QVERIFY(shortLinearity.bLinearityDone);
    QVERIFY(shortLinearity.oLinearity.isEmpty());
    QVERIFY(!schedule.bLinearityRequest());

    // Five profile chunks; the header of 4 bytes of each is dropped; short chunks are skipped.
    QString expected;
    for (int selector : {21, 16, 11, 6, 1}) {
        const QByteArray chunk = bytes("E8 40 27") + QByteArray(1, char(selector)) + QByteArray(228, char(selector));
        if (selector == 16)
            QVERIFY(!at(selector, chunk.left(230)).bProfileReady);  // too short: skipped
        const EskarQuerySchedule::Answer answer = at(selector, chunk);
        expected += EskarDecoder::oHexText(chunk.mid(4));
        QCOMPARE(answer.bProfileReady, selector == 1);
        if (answer.bProfileReady)
            QCOMPARE(answer.oProfile, expected);
    }
    // Without object info 1 the chunks are not collected.
    schedule.vSetObjectInfo(0);
    QVERIFY(!at(1, bytes("E8 40 27 04") + QByteArray(228, 'x')).bProfileReady);

    // A read or write of "ObjectInfo" restarts the countdown by the same rule.
    schedule.vApplyObjectInfo(1);
    QCOMPARE(schedule.nSelector(), 50);
    schedule.vSetExposureTimeWindow(false);
    schedule.vApplyObjectInfo(1);
    QCOMPARE(schedule.nSelector(), 40);
    schedule.vApplyObjectInfo(0);
    QCOMPARE(schedule.nSelector(), 0);
}

void TestEskarProtocol::modelOptions_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<bool>("recognised");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("jumpMaximum");
    QTest::addColumn<double>("jumpMinimum");
    QTest::addColumn<double>("resolution");
    QTest::addColumn<bool>("wordList");
    QTest::addColumn<bool>("analogOutput");
    QTest::addColumn<bool>("laserClass");
    QTest::newRow("ESL 320-M12") << "ESL 320-M12" << true << "320" << 660.0 << 60.0 << 600.0 << 0.008 << 0.005
                                 << false << false << true;
    QTest::newRow("ESL 310-M12") << "ESL 310-M12" << true << "310" << 660.0 << 60.0 << 600.0 << 0.008 << 0.005
                                 << true << true << true;
    QTest::newRow("ESC 140-M08") << "ESC 140-M08" << true << "140" << 240.0 << 40.0 << 200.0 << 0.005 << 0.003
                                 << true << true << false;
    QTest::newRow("seven characters") << "ESL0410" << true << "410" << 1000.0 << 150.0 << 850.0 << 0.008 << 0.005
                                      << true << true << true;
    QTest::newRow("line 1 variant 8") << "ESL 280-M12" << true << "280" << 350.0 << 50.0 << 300.0 << 0.006
                                      << 0.004 << true << true << true;
    QTest::newRow("too short") << "ESL 32" << false << "" << 1010.0 << 50.0 << 10001.0 << 0.0 << 0.002 << false
                               << false << false;
    QTest::newRow("no matching child") << "ESL 920-M12" << false << "" << 1010.0 << 50.0 << 10001.0 << 0.0
                                       << 0.002 << false << false << false;
}

void TestEskarProtocol::modelOptions()
{
    QFETCH(QString, productName);
    QFETCH(bool, recognised);
    QFETCH(QString, code);
    QFETCH(double, maximum);
    QFETCH(double, minimum);
    QFETCH(double, jumpMaximum);
    QFETCH(double, jumpMinimum);
    QFETCH(double, resolution);
    QFETCH(bool, wordList);
    QFETCH(bool, analogOutput);
    QFETCH(bool, laserClass);
    bool known = false;
    const EskarModelOptions::Options o =
        EskarModelOptions::oApplied(productName, catalogueSensors(), EskarModelOptions::Options(), &known);
    QCOMPARE(known, recognised);
    QCOMPARE(o.oModelCode, code);
    QCOMPARE(o.dMaximumRange, maximum);
    QCOMPARE(o.dMinimumRange, minimum);
    QCOMPARE(o.dJumpMaximum, jumpMaximum);
    QCOMPARE(o.dThirdLimit, recognised ? jumpMaximum : 1000.0);
    QCOMPARE(o.dJumpMinimum, jumpMinimum);
    QCOMPARE(o.dResolution, resolution);
    QCOMPARE(o.dWindowMinimum, resolution);
    QCOMPARE(o.bWordList, wordList);
    QCOMPARE(o.bAnalogOutput, analogOutput);
    QCOMPARE(o.bLaserClass, laserClass);
    if (!recognised)
        return;
    QCOMPARE(o.nPdfAction, wordList ? 1 : 0);
    QCOMPARE(finalVisibility(o, "AnalogMode"), analogOutput ? 1 : 0);
    QCOMPARE(finalVisibility(o, "PinFunctionA2"), analogOutput ? 0 : 1);
    QCOMPARE(finalVisibility(o, "LaserClass"), laserClass ? 1 : 0);
    const bool variant8 = code.mid(1, 1) == "8";
    QCOMPARE(finalVisibility(o, "Bluetooth"), variant8 ? 0 : -1);
    QCOMPARE(o.bBluetooth, !variant8);
}

void TestEskarProtocol::modelOptionsKeepPreviousWhenUnrecognised()
{
    EskarModelOptions::Options previous =
        EskarModelOptions::oApplied("ESL 310-M12", catalogueSensors(), EskarModelOptions::Options());
    QVERIFY(previous.bAnalogOutput);
    // 8 or 9 characters: an empty code, which matches a child without "ID3" only.
    bool known = true;
    EskarModelOptions::Options next = EskarModelOptions::oApplied("ESL 3201", catalogueSensors(), previous, &known);
    QVERIFY(!known);
    QCOMPARE(next.oModelCode, QString("310"));
    QCOMPARE(next.dMaximumRange, 660.0);
    QVERIFY(!next.bAnalogOutput);  // cleared in any case
    QVERIFY(next.bWordList);

    QVector<EskarModelOptions::RangeEntry> withEmpty = catalogueSensors();
    withEmpty.append({QString(), QString(), "10"});
    next = EskarModelOptions::oApplied("ESL 3201", withEmpty, previous, &known);
    QVERIFY(known);
    QCOMPARE(next.oModelCode, QString());
    QCOMPARE(next.dMaximumRange, 0.0);  // no "maxRange"
    QCOMPARE(next.dMinimumRange, 10.0);
    QCOMPARE(next.dJumpMaximum, previous.dJumpMaximum);  // constants unchanged
}

void TestEskarProtocol::editingLimits()
{
    const EskarModelOptions::Options o =
        EskarModelOptions::oApplied("ESC 140-M08", catalogueSensors(), EskarModelOptions::Options());
    const QVector<EskarModelOptions::Limit> limits = EskarModelOptions::oEditingLimits(o);
    QCOMPARE(limits.size(), 17);
    auto find = [&limits](const QString& id) {
        for (const EskarModelOptions::Limit& limit : limits)
            if (limit.oId == id)
                return limit;
        return EskarModelOptions::Limit{QString(), -1, -1, false};
    };
    QCOMPARE(find("HysteresisA2").dMinimum, 0.003);
    QCOMPARE(find("HysteresisA2").dMaximum, 200.0);
    QCOMPARE(find("UpperThresholdA1").dMaximum, 200.0);
    QCOMPARE(find("SwitchingThresholdA1").dMinimum, 40.0);
    QCOMPARE(find("SwitchingThresholdA2").dMaximum, 240.0);
    QCOMPARE(find("SSC2JumpHeightMin").dMinimum, 0.005);
    QCOMPARE(find("SSC1DistanceWindow").dMaximum, 10.0);
    QVERIFY(find("SSC1IntensitySwitchPoint").bInt);
    QCOMPARE(find("SSC1IntensitySwitchPoint").dMaximum, 1000000.0);
    QCOMPARE(find("DesiredValue").dMaximum, 240.0);
}

void TestEskarProtocol::endToEndIdentification_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<double>("maximumRange");
    QTest::newRow("ESL 320-M12") << "ESL 320-M12" << "ESL 320-M12" << 660.0;
    QTest::newRow("ESL 310-M12") << "ESL 310-M12" << "ESL 310-M12" << 660.0;
    QTest::newRow("ESC 140-M08") << "ESC 140-M08" << "ESC 140-M08" << 240.0;
}

void TestEskarProtocol::endToEndIdentification()
{
    QFETCH(QString, model);
    QFETCH(QString, identifier);
    QFETCH(double, maximumRange);
    SimulatedSensor sim;
    QVERIFY(sim.bStart(model));
    QVERIFY(sim.exchange->bCheckConnection());

    QString name = readProductName(*sim.exchange);
    QCOMPARE(name, model);
    QVERIFY(EskarDecoder::bIdentityMatches(name, identifier));
    // The frames went out in the order of the identity check. The simulator logs each one on
    // its own output, which may reach this process after the answer: await the last one.
    QTRY_VERIFY(sim.process.oLines("RX ").size() >= 9 && sim.process.oLines("RX ").constLast() == "RX 02 73 27 OK");
    const QStringList received = sim.process.oLines("RX ");
    QCOMPARE(received.mid(received.size() - 9),
             (QStringList{"RX 03 51 12 01 OK", "RX 03 51 12 01 OK", "RX 04 73 11 09 03 OK", "RX 02 70 22 OK",
                          "RX 03 70 21 03 OK", "RX 05 57 26 12 00 00 OK", "RX 02 70 22 OK", "RX 02 70 22 OK",
                          "RX 02 73 27 OK"}));
    bool known = false;
    const EskarModelOptions::Options options =
        EskarModelOptions::oApplied(name, catalogueSensors(), EskarModelOptions::Options(), &known);
    QVERIFY(known);
    QCOMPARE(options.dMaximumRange, maximumRange);

    // Another catalogue sensor: the name is still read, the identity check fails.
    name = readProductName(*sim.exchange);
    QCOMPARE(name, model);
    QVERIFY(!EskarDecoder::bIdentityMatches(name, "XY123"));

    QVector<double> table;
    QVERIFY(readCalibrationTable(*sim.exchange, &table));
    QCOMPARE(table, EskarDecoder::oCalibrationTable(SimV1, SimV2, SimV3, SimV4));
}

void TestEskarProtocol::endToEndPollsAndReads()
{
    SimulatedSensor sim;
    QVERIFY(sim.bStart());
    ChannelTransport& transport = *sim.transport;

    // A poll decoded: distance, special code and status bits as the simulator sends them.
    QVERIFY(sim.bCommand("distance 000003E8"));
    QVERIFY(sim.bCommand("status 03"));
    EskarDecoder::ProcessData data;
    QByteArray answer = transport.oSendFrameAndRead(IoLinkExchange::oPollFrame(), ".*");
    QCOMPARE(answer.size(), 10);
    QVERIFY(EskarDecoder::bDecodeProcessData(EskarDecoder::oHexText(answer), &data));
    QCOMPARE(data.eKind, EskarDecoder::Distance::Value);
    QCOMPARE(QString::number(data.dDistance, 'f', 3), QString("1.000"));
    QCOMPARE(int(data.nStatus), 3);
    QVERIFY(sim.bCommand("distance 7ffffffc"));
    answer = transport.oSendFrameAndRead(IoLinkExchange::oPollFrame(), ".*");
    QVERIFY(EskarDecoder::bDecodeProcessData(EskarDecoder::oHexText(answer), &data));
    QCOMPARE(data.eKind, EskarDecoder::Distance::NoData);

    // Parameter reads: a four-byte double, a two-byte double, an enum, texts.
    EskarReadRule::Reading reading =
        readParameter(*sim.exchange, Kind::Double, "SwitchingThresholdA1", "61;0;9");
    QVERIFY(reading.bOk);
    QCOMPARE(reading.oValue.toDouble(), 200.0);
    reading = readParameter(*sim.exchange, Kind::Double, "DetectionRangeFar", "70;0;7");
    QVERIFY(reading.bOk);
    QCOMPARE(reading.oValue.toDouble(), 30000.0);
    reading = readParameter(*sim.exchange, Kind::Enum, "Sensitivity", "71;0;6");
    QCOMPARE(reading.oValue.toInt(), 1);  // device 2 is item 1
    reading = readParameter(*sim.exchange, Kind::Text, "SerialNumberReadOnly", "21;0;6");
    QCOMPARE(reading.oValue.toString(), QString("26041700"));
    QCOMPARE(reading.nIdentification, 2);
    // A negative four-byte value is two's complement.
    QVERIFY(sim.bCommand("set 85 0 FF FF FF FE"));
    reading = readParameter(*sim.exchange, Kind::Double, "SensorOffset", "85;0;9");
    QVERIFY(std::fabs(reading.oValue.toDouble() + 0.002) < 1e-9);

    // A failed read keeps the previous value and reports failure.
    double property = 200.0;
    QVERIFY(sim.bCommand("set 61 0 00 04 93 E0"));
    QVERIFY(sim.bCommand("readerror 61 0 20"));
    reading = readParameter(*sim.exchange, Kind::Double, "SwitchingThresholdA1", "61;0;9");
    QVERIFY(!reading.bOk);
    QCOMPARE(reading.nErrorCode, 0x8020);
    if (reading.bOk)
        property = reading.oValue.toDouble();
    QCOMPARE(property, 200.0);
    reading = readParameter(*sim.exchange, Kind::Double, "SwitchingThresholdA1", "61;0;9");
    QVERIFY(reading.bOk);
    QCOMPARE(reading.oValue.toDouble(), 300.0);  // the next read gets the new value
    // A temporary error on a checked text: kept and queued for the second pass.
    QVERIFY(sim.bCommand("readerror 21 0 11"));
    reading = readParameter(*sim.exchange, Kind::Text, "SerialNumberReadOnly", "21;0;6");
    QVERIFY(!reading.bOk);
    QVERIFY(reading.bRetry);
    // A silent sensor: no answer, no value.
    QVERIFY(sim.bCommand("silent 1"));
    QVERIFY(!sim.exchange->bCheckConnection());
    reading = readParameter(*sim.exchange, Kind::Double, "SwitchingThresholdA1", "61;0;9");
    QVERIFY(!reading.bOk);
    QVERIFY(!reading.oValue.isValid());
}

void TestEskarProtocol::endToEndQueryCycle()
{
    // A whole countdown through the channel: linearity record, exposure time, the five profile
    // chunks and the polls in between, each answer evaluated as the window does.
    SimulatedSensor sim;
    QVERIFY(sim.bStart("ESL 310-M12"));
    QVector<double> table;
    QVERIFY(readCalibrationTable(*sim.exchange, &table));
    QVERIFY(sim.bCommand("distance 0004E200"));  // 320 mm
    EskarQuerySchedule schedule;
    schedule.vSetLinearityRequest(true);
    schedule.vSetObjectInfo(1);
    int polls = 0;
    QVector<short> linearity;
    double exposure = -1;
    QVector<QPointF> profile;
    while (schedule.nSelector() > 0) {
        const EskarQuerySchedule::Request request = schedule.oNextRequest();
        if (request.nWaitBeforeMs)
            Utils::Platform::Pause::sleep(request.nWaitBeforeMs);
        QByteArray answer;
        QVERIFY(sim.transport->bRun(request.oFrame, ".*", 2000, &answer, request.bPostSendPause));
        const EskarQuerySchedule::Answer use = schedule.oTakeAnswer(answer);
        EskarDecoder::ProcessData data;
        if (use.bProcessData && EskarDecoder::bDecodeProcessData(use.oHex, &data)) {
            QCOMPARE(data.dDistance, 320.0);
            ++polls;
        }
        if (use.bExposureTime)
            QVERIFY(EskarDecoder::bDecodeExposureTime(use.oHex, &exposure));
        linearity += use.oLinearity;
        if (use.bProfileReady)
            profile = EskarDecoder::oSignalProfile(use.oProfile, table, 0.0, 30000.0, 660.0);
    }
    QVERIFY(polls > 70);
    QVERIFY(!schedule.bLinearityRequest());
    QCOMPARE(linearity.size(), 150);  // the record ends before 2002
    QCOMPARE(linearity.mid(0, 4), (QVector<short>{0, 3, 6, 6}));
    QCOMPARE(exposure, 200.0);
    QVERIFY(!profile.isEmpty());
    // The simulated peak lies at the measured distance.
    QPointF peak = profile.first();
    for (const QPointF& point : profile)
        if (point.y() > peak.y())
            peak = point;
    QVERIFY2(std::fabs(peak.x() - 320.0) < 5.0, qPrintable(QString::number(peak.x())));
}

QTEST_MAIN(TestEskarProtocol)
#include "tst_eskar_protocol.moc"
