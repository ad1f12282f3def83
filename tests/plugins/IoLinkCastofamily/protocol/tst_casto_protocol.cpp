// The Casto process-data layouts with their special values, the exposure time, the query
// countdown with its restart values and answer routing, the variant rules of product codes, and
// the raw values of writes and reads (item remaps, buttons, scales).
#include "plugins/IoLinkCastofamily/protocol/CastoDecoder.h"
#include "plugins/IoLinkCastofamily/protocol/CastoItemLists.h"
#include "plugins/IoLinkCastofamily/protocol/CastoOutputRules.h"
#include "plugins/IoLinkCastofamily/protocol/CastoQuerySchedule.h"
#include "plugins/IoLinkCastofamily/protocol/CastoRawValue.h"
#include "plugins/IoLinkCastofamily/protocol/CastoVariant.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using Layout = CastoDecoder::Layout;
using Kind = CastoDecoder::Kind;

Q_DECLARE_METATYPE(CastoDecoder::Layout)
Q_DECLARE_METATYPE(CastoDecoder::Kind)

class TestCastoProtocol : public QObject
{
    Q_OBJECT

private slots:
    void decodesLayouts_data();
    void decodesLayouts();
    void refusesMalformedAnswers_data();
    void refusesMalformedAnswers();
    void readsStatusAsUnsignedByte();
    void picksLayoutByVariantAndUnit_data();
    void picksLayoutByVariantAndUnit();
    void decodesExposureTime_data();
    void decodesExposureTime();
    void countsDownWithTheTable_data();
    void countsDownWithTheTable();
    void restartsFromTheSwitches_data();
    void restartsFromTheSwitches();
    void routesAnswersBySelector_data();
    void routesAnswersBySelector();
    void collectsTheCurveParts();
    void resolvesVariants_data();
    void resolvesVariants();
    void remapsItems_data();
    void remapsItems();
    void givesButtonValuesAndCommands_data();
    void givesButtonValuesAndCommands();
    void declaresScales_data();
    void declaresScales();
    void keepsFractionsNotSet_data();
    void keepsFractionsNotSet();
    void showsReadDecimals_data();
    void showsReadDecimals();
    void addsPollsForSlowParameters_data();
    void addsPollsForSlowParameters();
    void takesTheDesiredValueWhole();
    void keepsTheTeachLockWord();
    void acceptsOnlyWholeValueFrames();
    void showsTheEntriesOfTheModes_data();
    void showsTheEntriesOfTheModes();
    void followsTheVariantsItemLists_data();
    void followsTheVariantsItemLists();
};

void TestCastoProtocol::decodesLayouts_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("sample");
    QTest::addColumn<bool>("second");
    QTest::addColumn<uint>("secondValue");

    QTest::newRow("distance 1234.567 mm") << "000000000012d687ff03" << Layout::Distance32 << Kind::Value << 1234.567 << false << 0u;
    QTest::newRow("distance no data") << "000000007ffffffc0000" << Layout::Distance32 << Kind::NoData << 32764999999.0 << false << 0u;
    QTest::newRow("distance no data, second code") << "00000000800003000000" << Layout::Distance32 << Kind::NoData << 32764999999.0 << false << 0u;
    QTest::newRow("distance too close") << "00000000800000080000" << Layout::Distance32 << Kind::TooClose << 32776999999.0 << false << 0u;
    QTest::newRow("distance too far") << "000000007ffffff80000" << Layout::Distance32 << Kind::TooFar << 32760999999.0 << false << 0u;
    QTest::newRow("upper-case text") << "000000007FFFFFF80000" << Layout::Distance32 << Kind::TooFar << 32760999999.0 << false << 0u;
    // A distance beyond 2^31 um is a number, not a negative one.
    QTest::newRow("distance top bit") << "00000000900000000000" << Layout::Distance32 << Kind::Value << 2415919.104 << false << 0u;
    QTest::newRow("signal") << "00000000000004d20000" << Layout::Signal << Kind::Value << 1234.0 << false << 0u;
    QTest::newRow("signal: second code is a number") << "00000000800003000000" << Layout::Signal << Kind::Value << -2147482880.0 << false << 0u;
    QTest::newRow("signal no data") << "000000007ffffffc0000" << Layout::Signal << Kind::NoData << 32764999999.0 << false << 0u;
    QTest::newRow("signal too close") << "00000000800000080000" << Layout::Signal << Kind::TooClose << 32776999999.0 << false << 0u;
    QTest::newRow("24 bit with second value") << "0000000012d687ff0100" << Layout::Distance24 << Kind::Value << 1234.567 << true << 0xff01u;
    QTest::newRow("24 bit no data") << "000000007ffffc000500" << Layout::Distance24 << Kind::NoData << 32764999999.0 << true << 0x0005u;
    QTest::newRow("24 bit too close") << "00000000800008000000" << Layout::Distance24 << Kind::TooClose << 32776999999.0 << true << 0u;
    QTest::newRow("24 bit too far") << "000000007ffff8000000" << Layout::Distance24 << Kind::TooFar << 32760999999.0 << true << 0u;
    QTest::newRow("24 bit: wide code is a number") << "000000007ffffffc0000" << Layout::Distance24 << Kind::Value << 8388.607 << true << 0xfc00u;
}

void TestCastoProtocol::decodesLayouts()
{
    QFETCH(QString, hex);
    QFETCH(Layout, layout);
    QFETCH(Kind, kind);
    QFETCH(double, sample);
    QFETCH(bool, second);
    QFETCH(uint, secondValue);
    CastoDecoder::Reading reading;
    QVERIFY(CastoDecoder::bDecode(hex, layout, &reading));
    QCOMPARE(reading.eKind, kind);
    QCOMPARE(reading.dSample, sample);
    QCOMPARE(reading.bSecond, second);
    QCOMPARE(uint(reading.nSecond), secondValue);
    QCOMPARE(CastoDecoder::oMarkerText(kind).isEmpty(), kind == Kind::Value);
}

void TestCastoProtocol::refusesMalformedAnswers_data()
{
    QTest::addColumn<QString>("hex");
    QTest::newRow("empty") << QString();
    QTest::newRow("8-byte answer") << "0000000000012d68";
    QTest::newRow("11-byte answer") << "0000000000012d687f0300";
    QTest::newRow("not hex") << "00000000zz012d687f03";
    QTest::newRow("status not hex") << "0000000000012d687fxx";
}

void TestCastoProtocol::refusesMalformedAnswers()
{
    QFETCH(QString, hex);
    CastoDecoder::Reading reading;
    for (Layout layout : {Layout::Signal, Layout::Distance32, Layout::Distance24})
        QVERIFY(!CastoDecoder::bDecode(hex, layout, &reading));
}

void TestCastoProtocol::readsStatusAsUnsignedByte()
{
    CastoDecoder::Reading reading;
    QVERIFY(CastoDecoder::bDecode(QStringLiteral("0000000000000001ff83"), Layout::Distance32, &reading));
    QCOMPARE(int(reading.nStatus), 0x83);
    QVERIFY(CastoDecoder::bDecode(QStringLiteral("0000000000000001ff10"), Layout::Distance32, &reading));
    QCOMPARE(int(reading.nStatus), 0x10);
}

void TestCastoProtocol::picksLayoutByVariantAndUnit_data()
{
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<int>("unit");
    QTest::addColumn<Layout>("layout");
    QTest::newRow("unit 0") << false << 0 << Layout::Distance32;
    QTest::newRow("unit 1") << false << 1 << Layout::Distance32;
    QTest::newRow("unit 2") << false << 2 << Layout::Distance24;
    QTest::newRow("unit 3") << false << 3 << Layout::Distance24;
    QTest::newRow("reduced") << true << 3 << Layout::Signal;
}

void TestCastoProtocol::picksLayoutByVariantAndUnit()
{
    QFETCH(bool, reduced);
    QFETCH(int, unit);
    QFETCH(Layout, layout);
    QCOMPARE(CastoDecoder::eLayout(reduced, unit), layout);
}

void TestCastoProtocol::decodesExposureTime_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("microseconds");
    QTest::newRow("six") << "0000000000000006" << true << 1.0;
    QTest::newRow("600") << "0100000000000258" << true << 100.0;
    // A value with the top bit set is a large exposure, not 0.
    QTest::newRow("top bit") << "0000000080000000" << true << 2147483648.0 / 6.0;
    QTest::newRow("short") << "00000000000006" << false << 0.0;
    QTest::newRow("not hex") << "00000000zz000006" << false << 0.0;
}

void TestCastoProtocol::decodesExposureTime()
{
    QFETCH(QString, hex);
    QFETCH(bool, ok);
    QFETCH(double, microseconds);
    double value = 0.0;
    QCOMPARE(CastoDecoder::bExposureTime(hex, &value), ok);
    if (ok)
        QCOMPARE(value, microseconds);
}

// The frame sent at each selector value of the first cycle (105 down to 1).
void TestCastoProtocol::countsDownWithTheTable_data()
{
    QTest::addColumn<bool>("exposure");
    QTest::addColumn<int>("objectInfo");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("waitMs");

    const QByteArray poll = QByteArray::fromStdString(IoLinkExchange::oPollFrame());
    const QByteArray fetch = QByteArray::fromStdString(IoLinkExchange::oFetchFrame());
    QTest::newRow("first poll") << true << 0 << 105 << poll << 0;
    QTest::newRow("exposure read") << true << 0 << 45 << QByteArray::fromHex("054926902600") << 0;
    QTest::newRow("exposure fetch") << true << 0 << 43 << fetch << 0;
    QTest::newRow("no exposure window") << false << 0 << 45 << poll << 0;
    QTest::newRow("curve off: set-up is a poll") << true << 0 << 35 << poll << 0;
    QTest::newRow("curve set-up 1") << true << 1 << 35 << QByteArray::fromHex("06432412120000") << 0;
    QTest::newRow("curve set-up 2") << true << 1 << 30 << QByteArray::fromHex("06732410120001") << 0;
    QTest::newRow("set-up fetch") << true << 1 << 32 << fetch << 0;
    QTest::newRow("part 0") << true << 1 << 25 << QByteArray::fromHex("055126141200") << 0;
    QTest::newRow("part 0 fetch") << true << 1 << 22 << fetch << 200;
    QTest::newRow("part 1") << true << 1 << 20 << QByteArray::fromHex("054026141201") << 0;
    QTest::newRow("part 2") << true << 1 << 15 << QByteArray::fromHex("057026141202") << 0;
    QTest::newRow("part 3") << true << 1 << 10 << QByteArray::fromHex("056126141203") << 0;
    QTest::newRow("part 4") << true << 1 << 5 << QByteArray::fromHex("054326141204") << 0;
    QTest::newRow("part 4 fetch") << true << 1 << 2 << fetch << 200;
    QTest::newRow("step 60 polls") << true << 1 << 60 << poll << 0;
    QTest::newRow("step 57 polls") << true << 1 << 57 << poll << 0;
}

void TestCastoProtocol::countsDownWithTheTable()
{
    QFETCH(bool, exposure);
    QFETCH(int, objectInfo);
    QFETCH(int, selector);
    QFETCH(QByteArray, frame);
    QFETCH(int, waitMs);
    CastoQuerySchedule schedule;
    schedule.vSetExposureWindow(exposure);
    schedule.vSetObjectInfo(objectInfo);
    schedule.vSetSelector(selector);
    const IoLinkQueryCycle::Request request = schedule.oNextRequest();
    QCOMPARE(QByteArray::fromStdString(request.oFrame).toHex(), frame.toHex());
    QCOMPARE(request.nWaitBeforeMs, waitMs);
    QCOMPARE(schedule.nSelector(), selector - 1);
}

void TestCastoProtocol::restartsFromTheSwitches_data()
{
    QTest::addColumn<bool>("longCycle");
    QTest::addColumn<bool>("exposure");
    QTest::addColumn<int>("objectInfo");
    QTest::addColumn<int>("restart");
    QTest::newRow("long cycle") << true << true << 1 << 65;
    QTest::newRow("exposure window") << false << true << 0 << 50;
    QTest::newRow("exposure window, curve on") << false << true << 1 << 50;
    QTest::newRow("curve on") << false << false << 1 << 40;
    QTest::newRow("polls only") << false << false << 0 << 0;
}

void TestCastoProtocol::restartsFromTheSwitches()
{
    QFETCH(bool, longCycle);
    QFETCH(bool, exposure);
    QFETCH(int, objectInfo);
    QFETCH(int, restart);
    CastoQuerySchedule schedule;
    schedule.vSetLongCycle(longCycle);
    schedule.vSetExposureWindow(exposure);
    schedule.vSetObjectInfo(objectInfo);
    schedule.vSetSelector(0);
    const IoLinkQueryCycle::Request request = schedule.oNextRequest();
    QCOMPARE(request.oFrame, IoLinkExchange::oPollFrame());
    QCOMPARE(schedule.nSelector(), restart);
}

void TestCastoProtocol::routesAnswersBySelector_data()
{
    QTest::addColumn<int>("selector");  // after the decrement
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("processData");
    QTest::addColumn<bool>("exposure");
    QTest::newRow("poll answer") << 100 << 10 << true << false;
    QTest::newRow("poll answer, other length") << 100 << 9 << false << false;
    QTest::newRow("exposure answer") << 42 << 8 << false << true;
    QTest::newRow("10 bytes at the exposure step") << 42 << 10 << false << false;
    QTest::newRow("set-up fetch") << 32 << 10 << false << false;
    QTest::newRow("step 27") << 27 << 10 << false << false;
    QTest::newRow("last part") << 1 << 10 << false << false;
}

void TestCastoProtocol::routesAnswersBySelector()
{
    QFETCH(int, selector);
    QFETCH(int, length);
    QFETCH(bool, processData);
    QFETCH(bool, exposure);
    CastoQuerySchedule schedule;
    schedule.vSetSelector(selector);
    const CastoQuerySchedule::Answer answer = schedule.oTakeAnswer(QByteArray(length, '\x01'));
    QCOMPARE(answer.bProcessData, processData);
    QCOMPARE(answer.bExposureTime, exposure);
    QCOMPARE(answer.oHex.size(), 2 * length);
}

void TestCastoProtocol::collectsTheCurveParts()
{
    CastoQuerySchedule schedule;
    schedule.vSetObjectInfo(1);
    const auto part = [](char fill, int size) { return QByteArray(4, '\x7f') + QByteArray(size - 4, fill); };
    const struct
    {
        int selector;
        QByteArray answer;
    } steps[] = {{21, part('\x01', 231)}, {16, part('\x02', 231)}, {11, part('\x03', 221)},
                 {6, part('\x04', 230)} /* not longer than 230: skipped */, {1, part('\x05', 231)}};
    CastoQuerySchedule::Answer answer;
    for (const auto& step : steps) {
        schedule.vSetSelector(step.selector);
        answer = schedule.oTakeAnswer(step.answer);
        QCOMPARE(answer.bCurveReady, step.selector == 1);
    }
    QCOMPARE(answer.oCurve.size(), 2 * (227 + 227 + 217 + 227));
    QVERIFY(answer.oCurve.startsWith(QLatin1String("0101")));
    QVERIFY(!answer.oCurve.contains(QLatin1String("7f")));
    QVERIFY(!answer.oCurve.contains(QLatin1String("04")));

    // A new first part starts the curve again.
    schedule.vSetSelector(21);
    schedule.oTakeAnswer(part('\x09', 231));
    schedule.vSetSelector(1);
    answer = schedule.oTakeAnswer(part('\x05', 231));
    QCOMPARE(answer.oCurve.size(), 2 * (227 + 227));
}

void TestCastoProtocol::resolvesVariants_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("analog");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<double>("maxRange");
    QTest::addColumn<double>("thresholdMax");

    QTest::newRow("7 characters") << "CLP3300" << true << "300" << false << false << false << 650.0 << 600.0;
    QTest::newRow("10 characters") << "CLP-1300XY" << true << "130" << false << false << false << 230.0 << 200.0;
    QTest::newRow("analogue") << "CLP3310" << true << "310" << true << false << false << 650.0 << 600.0;
    QTest::newRow("analogue current") << "CLP4311" << true << "311" << true << true << false << 650.0 << 600.0;
    QTest::newRow("reduced") << "CLP3380" << true << "380" << false << false << true << 1000.0 << 1000.0;
    QTest::newRow("no P: base state") << "CLX3380" << true << "380" << false << false << false << 650.0 << 600.0;
    QTest::newRow("8 characters: empty code") << "CLP33000" << true << "" << false << false << false << 0.0 << 0.0;
    QTest::newRow("too short") << "CLP330" << false << "" << false << false << false << 1010.0 << 0.0;
    QTest::newRow("no entry") << "CLP3900" << false << "900" << false << false << false << 1010.0 << 0.0;
}

void TestCastoProtocol::resolvesVariants()
{
    QFETCH(QString, product);
    QFETCH(bool, matched);
    QFETCH(QString, code);
    QFETCH(bool, analog);
    QFETCH(bool, current);
    QFETCH(bool, reduced);
    QFETCH(double, maxRange);
    QFETCH(double, thresholdMax);
    // The entries as the catalogue lists them; the last one has no ID3 (matches the empty code).
    const QList<CastoVariant::Entry> entries = {{"1", "230", "30"}, {"3", "650", "50"}, {"4", "950", "100"},
                                                {"", "x", ""}};
    const CastoVariant::Result result = CastoVariant::oResolve(product, entries);
    QCOMPARE(result.bMatched, matched);
    if (matched)
        QCOMPARE(result.oCode, code);
    QCOMPARE(result.bAnalog, analog);
    QCOMPARE(result.bAnalogCurrent, current);
    QCOMPARE(result.bReduced, reduced);
    QCOMPARE(result.dMaxRange, maxRange);
    QCOMPARE(result.oLimits.dThresholdMax, thresholdMax);
}

void TestCastoProtocol::remapsItems_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<int>("item");
    QTest::addColumn<qint64>("code");
    QTest::addColumn<int>("readBack");  // the item the code reads as
    QTest::newRow("pin 1 plain") << "PinFunctionA1" << false << 3 << qint64(3) << 3;
    QTest::newRow("pin 1 item 5") << "PinFunctionA1" << false << 5 << qint64(7) << 5;
    QTest::newRow("pin 1 item 6") << "PinFunctionA1" << false << 6 << qint64(8) << 6;
    QTest::newRow("pin 1 reduced") << "PinFunctionA1" << true << 5 << qint64(5) << 5;
    QTest::newRow("pin 2 reduced 0") << "PinFunctionA2" << true << 0 << qint64(1) << 0;
    QTest::newRow("pin 2 reduced 4") << "PinFunctionA2" << true << 4 << qint64(6) << 4;
    QTest::newRow("pin 2 full 1") << "PinFunctionA2" << false << 1 << qint64(1) << 1;
    QTest::newRow("pin 2 full 6") << "PinFunctionA2" << false << 6 << qint64(8) << 6;
    QTest::newRow("pin 3 full 0") << "PinFunctionA3" << false << 0 << qint64(8) << 3;
    QTest::newRow("pin 3 full 2") << "PinFunctionA3" << false << 2 << qint64(5) << 2;
    QTest::newRow("pin 3 reduced 2") << "PinFunctionA3" << true << 2 << qint64(4) << 1;
    QTest::newRow("error output 13") << "ErrorWarning3" << false << 13 << qint64(29) << 13;
    QTest::newRow("error output 6") << "ErrorWarning1" << false << 6 << qint64(8) << 6;
    QTest::newRow("error output none") << "ErrorWarning2" << false << 0 << qint64(0) << 0;
    QTest::newRow("simulated no data") << "SimulationDistanceValue" << false << 3 << qint64(0x7FFFFFFC) << 3;
    QTest::newRow("simulated too close") << "SimulationDistanceValue" << false << 1 << qint64(0x80000008) << 1;
    QTest::newRow("simulated value") << "SimulationDistanceValue" << false << 0 << qint64(0x7FFFFFFF) << 0;
    QTest::newRow("device language") << "LanguageDevice" << false << 2 << qint64(0) << 0;
    QTest::newRow("no rule") << "MesurementUnit" << false << 2 << qint64(2) << 2;
}

void TestCastoProtocol::remapsItems()
{
    QFETCH(QString, id);
    QFETCH(bool, reduced);
    QFETCH(int, item);
    QFETCH(qint64, code);
    QFETCH(int, readBack);
    QCOMPARE(CastoRawValue::nItemToDevice(id, item, reduced), code);
    QCOMPARE(CastoRawValue::nItemFromDevice(id, code, reduced), readBack);
}

void TestCastoProtocol::givesButtonValuesAndCommands_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("teach");
    QTest::newRow("teach 1") << "TEACHBUTTON1" << qint64(1) << true;
    QTest::newRow("teach 13") << "TEACHBUTTON13" << qint64(2) << true;
    QTest::newRow("analogue teach 3") << "ANALOGTEACHBUTTON3" << qint64(3) << true;
    QTest::newRow("desired") << "DesiredBUTTON" << qint64(1) << true;
    QTest::newRow("counter") << "CounterdBUTTON" << qint64(1) << false;
    QTest::newRow("device") << "DEVICEBUTTON" << qint64(0) << false;
    QTest::newRow("locator on") << "LOCATORSTARTBUTTON" << qint64(0) << false;
}

void TestCastoProtocol::givesButtonValuesAndCommands()
{
    QFETCH(QString, id);
    QFETCH(qint64, value);
    QFETCH(bool, teach);
    QCOMPARE(CastoRawValue::nButtonValue(id), value);
    QCOMPARE(CastoRawValue::bIsTeachButton(id), teach);
}

void TestCastoProtocol::declaresScales_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<double>("scale");
    QTest::newRow("threshold") << "SwitchingThresholdA2" << false << 0.001;
    QTest::newRow("threshold reduced") << "SwitchingThresholdA2" << true << 1.0;
    QTest::newRow("hysteresis reduced") << "HysteresisA1" << true << 1.0;
    QTest::newRow("detection range") << "DetectionRangeFar" << false << 1.0;
    QTest::newRow("simulated current") << "SimulaionAnalogCurrent" << false << 0.1;
    QTest::newRow("simulated analogue") << "SimulaionAnalogVoltage" << false << 1.0;
    QTest::newRow("jump height") << "SSC1JumpHeightMax" << true << 0.001;
    QTest::newRow("analogue point reduced") << "analog5V" << true << 1.0;
    QTest::newRow("analogue point") << "analog5V" << false << 0.001;
    QTest::newRow("simulated measurement reduced") << "SimulationMeasurementValue" << true << 1.0;
}

void TestCastoProtocol::keepsFractionsNotSet_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<quint64>("raw");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<bool>("kept");
    QTest::newRow("not set") << "SwitchingThresholdA2" << quint64(0xFFFF) << false << true;
    QTest::newRow("value") << "SwitchingThresholdA2" << quint64(0x30D4) << false << false;
    QTest::newRow("all ones is a value") << "SwitchingThresholdA2" << quint64(0xFFFFFFFF) << false << false;
    QTest::newRow("delay not set") << "OnDelay1" << quint64(0xFFFF) << false << true;
    QTest::newRow("delay reduced") << "OnDelay1" << quint64(12) << true << false;
    QTest::newRow("threshold reduced") << "LowerThresholdA1" << quint64(12) << true << false;
    QTest::newRow("hysteresis reduced not set") << "HysteresisA1" << quint64(0xFFFF) << true << true;
    QTest::newRow("other reduced") << "analog5V" << quint64(12) << true << true;
    QTest::newRow("coupled") << "CoupledThresholdA1" << quint64(12) << false << true;
}

void TestCastoProtocol::keepsFractionsNotSet()
{
    QFETCH(QString, id);
    QFETCH(quint64, raw);
    QFETCH(bool, reduced);
    QFETCH(bool, kept);
    QCOMPARE(CastoRawValue::bKeepsFraction(id, raw, reduced), kept);
}

void TestCastoProtocol::showsReadDecimals_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<quint64>("raw");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<int>("decimals");
    QTest::newRow("threshold reduced") << "SwitchingThresholdA2" << quint64(12) << true << 0;
    QTest::newRow("hysteresis reduced") << "HysteresisA1" << quint64(2) << true << 0;
    QTest::newRow("threshold reduced not set") << "LowerThresholdA1" << quint64(0xFFFF) << true << 0;
    QTest::newRow("other reduced") << "analog5V" << quint64(12) << true << -1;
    QTest::newRow("threshold full") << "SwitchingThresholdA2" << quint64(0x30D4) << false << 3;
    QTest::newRow("threshold full not set") << "SwitchingThresholdA2" << quint64(0xFFFF) << false << -1;
    QTest::newRow("simulated current") << "SimulaionAnalogCurrent" << quint64(40) << false << 1;
    QTest::newRow("delay") << "OnDelay1" << quint64(12) << true << -1;
    QTest::newRow("coupled") << "CoupledThresholdA1" << quint64(12) << false << -1;
}

void TestCastoProtocol::showsReadDecimals()
{
    QFETCH(QString, id);
    QFETCH(quint64, raw);
    QFETCH(bool, reduced);
    QFETCH(int, decimals);
    QCOMPARE(CastoRawValue::nReadDecimals(id, raw, reduced), decimals);
}

void TestCastoProtocol::addsPollsForSlowParameters_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("polls");
    QTest::newRow("counter threshold") << "CounterThreshold" << 3;
    QTest::newRow("only contains the counter threshold") << "CounterThreshold2" << 0;
    QTest::newRow("tag") << "FunctionTag" << 2;
    QTest::newRow("firmware") << "FirmwareRevisionReadOnly" << 2;
    QTest::newRow("hardware") << "HardwareRevisionReadOnly" << 2;
    QTest::newRow("threshold") << "SwitchingThresholdA1" << 0;
}

void TestCastoProtocol::addsPollsForSlowParameters()
{
    QFETCH(QString, id);
    QFETCH(int, polls);
    QCOMPARE(CastoRawValue::nExtraPolls(id), polls);
}

void TestCastoProtocol::acceptsOnlyWholeValueFrames()
{
    // One, two or four value bytes; a frame of three (size 8) or more is refused, never cut.
    for (int size = 0; size < 12; ++size)
        QCOMPARE(CastoRawValue::bWritableFrameSize(size), size == 6 || size == 7 || size == 9);
}

void TestCastoProtocol::takesTheDesiredValueWhole()
{
    // Whole millimetres inside the measuring range 50 ... 650; 0 stays 0.
    QCOMPARE(CastoRawValue::dDesiredValue(123.9, 50.0, 650.0), 123.0);
    QCOMPARE(CastoRawValue::dDesiredValue(20.5, 50.5, 650.0), 50.0);
    QCOMPARE(CastoRawValue::dDesiredValue(700.2, 50.0, 650.7), 650.0);
    QCOMPARE(CastoRawValue::dDesiredValue(0.4, 50.0, 650.0), 0.0);
}

void TestCastoProtocol::keepsTheTeachLockWord()
{
    // The lock is bit 2; the word's other low bits stay, higher ones are dropped.
    QCOMPARE(CastoRawValue::nTeachLockWord(0xF, false), qint64(0xB));
    QCOMPARE(CastoRawValue::nTeachLockWord(0x13, true), qint64(0x7));
    QCOMPARE(CastoRawValue::nItemFromDevice(QStringLiteral("TeachLoked"), 4, false), 1);
    QCOMPARE(CastoRawValue::nItemFromDevice(QStringLiteral("TeachLoked"), 3, false), 0);
}

void TestCastoProtocol::declaresScales()
{
    QFETCH(QString, id);
    QFETCH(bool, reduced);
    QFETCH(double, scale);
    QCOMPARE(CastoRawValue::dScale(id, reduced), scale);
    QVERIFY(!CastoRawValue::bMissingOnReduced(QStringLiteral("SwitchingThresholdA1")));
    QVERIFY(CastoRawValue::bMissingOnReduced(QStringLiteral("DisplayMode")));
}

using Values = QHash<QString, int>;
Q_DECLARE_METATYPE(Values)

void TestCastoProtocol::showsTheEntriesOfTheModes_data()
{
    QTest::addColumn<Values>("values");  // the tree's entries; others are missing
    QTest::addColumn<bool>("analog");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("untouched");  // no rule applies: the tree keeps them as they are
    QTest::newRow("switching point")
        << Values{{"TeachInMode1", 0}, {"HysteresisMode1", 1}} << false << false
        << QStringList{"SwitchingThresholdA1", "HysteresisA1", "Output1Settings"}
        << QStringList{"LowerThresholdA1", "UpperThresholdA1", "SSC1JumpHeightMax", "AnalogMode"}
        << QStringList{"SwitchingThresholdA2", "HysteresisA2"};
    QTest::newRow("switching window, automatic hysteresis")
        << Values{{"TeachInMode1", 2}, {"HysteresisMode1", 0}} << false << false
        << QStringList{"SwitchingThresholdA1", "LowerThresholdA1", "UpperThresholdA1"}
        << QStringList{"HysteresisA1"} << QStringList{};
    QTest::newRow("jump detection with a maximum")
        << Values{{"TeachInMode2", 3}, {"SSC2JumpHeightMaxNoLimit", 1}, {"SSC2JumpHeightMinNoLimit", 0}} << false
        << false << QStringList{"SwitchingThresholdA2", "SSC2JumpHeightMax", "SSC2JumpHeightMinNoLimit", "SSC2CycleOffset"}
        << QStringList{"SSC2JumpHeightMin", "LowerThresholdA2"} << QStringList{"Output1Settings"};
    QTest::newRow("pin 1 teach input") << Values{{"PinFunctionA1", 3}} << false << false
                                       << QStringList{"InputMode1"} << QStringList{} << QStringList{"NONCA1"};
    QTest::newRow("pin 1 off the output") << Values{{"PinFunctionA1", 5}} << false << false << QStringList{}
                                          << QStringList{"Output1Settings"} << QStringList{};
    QTest::newRow("pin 2 switching") << Values{{"PinFunctionA2", 1}} << false << false
                                     << QStringList{"Output2Settings", "PinFunctionA2", "NONCA2", "OffDelay2"}
                                     << QStringList{"InputMode2"} << QStringList{};
    QTest::newRow("pin 2 analogue variant") << Values{{"PinFunctionA2", 1}} << true << false
                                            << QStringList{"AnalogMode", "AnalogPointsDistance"}
                                            << QStringList{"Output2Settings", "PinFunctionA2"} << QStringList{};
    QTest::newRow("pin 2 item 4 reduced") << Values{{"PinFunctionA2", 4}} << false << true
                                          << QStringList{"NPNPNP2", "MaximumExposureTime"}
                                          << QStringList{"InputMode2", "NONCA2", "FixedExposureTime"} << QStringList{};
    QTest::newRow("pin 2 off the output") << Values{{"PinFunctionA2", 5}} << false << false << QStringList{}
                                          << QStringList{"Output2Settings"} << QStringList{"PinFunctionA2"};
    QTest::newRow("fixed exposure") << Values{{"CaptureMode", 1}} << false << false
                                    << QStringList{"FixedExposureTime"} << QStringList{"MaximumExposureTime"}
                                    << QStringList{};
    QTest::newRow("simulated distance")
        << Values{{"TestMode", 1}, {"SimulationDistanceValue", 0}} << false << false
        << QStringList{"SimulationDistanceValue", "SimulationMeasurementValue", "TestA1", "SimulaionCounter"}
        << QStringList{} << QStringList{"SimulaionAnalogCurrent"};
    QTest::newRow("simulation off") << Values{{"TestMode", 0}, {"SimulationDistanceValue", 2}} << false << true
                                    << QStringList{} << QStringList{"SimulationDistanceValue", "TestA2", "SimulaionCounter"}
                                    << QStringList{};
}

void TestCastoProtocol::showsTheEntriesOfTheModes()
{
    QFETCH(Values, values);
    QFETCH(bool, analog);
    QFETCH(bool, reduced);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, untouched);
    CastoOutputRules::Context context;
    context.bAnalog = analog;
    context.bReduced = reduced;
    const QHash<QString, bool> final = CastoOutputRules::oFinal(
        CastoOutputRules::oVisibility([&](const QString& id) { return values.value(id, -1); }, context));
    for (const QString& id : shown)
        QVERIFY2(final.value(id, false), qPrintable(id));
    for (const QString& id : hidden)
        QVERIFY2(final.contains(id) && !final.value(id), qPrintable(id));
    for (const QString& id : untouched)
        QVERIFY2(!final.contains(id), qPrintable(id));
}

QTEST_GUILESS_MAIN(TestCastoProtocol)
#include "tst_casto_protocol.moc"

void TestCastoProtocol::followsTheVariantsItemLists_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("expectedIndex");
    const QStringList pin1Full{"Off", "SSC1", "Window", "Teach", "Alarm", "Extern Teach", "Counter Output",
                               "Counter Reset Input"};
    const QStringList pin1Reduced{"Off", "SSC1", "Window", "Teach", "Alarm", "Extern Teach"};
    const QStringList pin2Full{"Switching Output SSC2", "Off", "SSC2", "Alarm", "Teach", "Counter Output",
                               "Counter Reset Input", "Extra"};
    const QStringList teachFull{"Point", "Two points", "Window", "Jump detection", "Distance + Intensity"};
    const QStringList teachReduced{"Point", "Two points", "Window"};
    QTest::newRow("pin 1 reduced keeps a low index")
        << "PinFunctionA1" << true << pin1Full << 4 << true << pin1Reduced << 4;
    QTest::newRow("pin 1 reduced drops a high index")
        << "PinFunctionA1" << true << pin1Full << 5 << true << pin1Reduced << 0;
    QTest::newRow("pin 1 reduced twice") << "PinFunctionA1" << true << pin1Reduced << 5 << false << pin1Reduced << 5;
    QTest::newRow("pin 1 short list stays reduced")
        << "PinFunctionA1" << true << QStringList{"Off", "SSC1", "Window", "Teach"} << 3 << false
        << QStringList{"Off", "SSC1", "Window", "Teach"} << 3;
    QTest::newRow("pin 1 full from a short list")
        << "PinFunctionA1" << false << QStringList{"Off", "SSC1", "Window", "Teach"} << 3 << true
        << QStringList{"Off", "SSC1", "Window", "Teach", "Extern Teach", "Counter Output", "Counter Reset Input"} << 3;
    QTest::newRow("pin 1 full list stays") << "PinFunctionA1" << false << pin1Full << 7 << false << pin1Full << 7;
    QTest::newRow("pin 2 reduced") << "PinFunctionA2" << true << pin2Full << 3 << true
                                   << QStringList{"Off", "SSC2", "Alarm", "Teach", "Antivalent"} << 3;
    QTest::newRow("pin 2 reduced drops the index beyond the list")
        << "PinFunctionA2" << true << pin2Full << 5 << true << QStringList{"Off", "SSC2", "Alarm", "Teach", "Antivalent"}
        << 0;
    QTest::newRow("pin 2 reduced twice") << "PinFunctionA2" << true
                                         << QStringList{"Off", "SSC2", "Alarm", "Teach", "Antivalent"} << 2 << false
                                         << QStringList{"Off", "SSC2", "Alarm", "Teach", "Antivalent"} << 2;
    QTest::newRow("pin 2 full") << "PinFunctionA2" << false << QStringList{"Off", "SSC2", "Alarm", "Teach", "Antivalent"}
                                << 4 << true
                                << QStringList{"Switching Output SSC2", "Off", "SSC2", "Alarm", "Teach", "Counter Output",
                                               "Counter Reset Input"}
                                << 4;
    QTest::newRow("pin 3 reduced") << "PinFunctionA3" << true << QStringList{"Off", "Teach", "Reset"} << 2 << true
                                   << QStringList{"Off", "Teach"} << 0;
    QTest::newRow("pin 3 full") << "PinFunctionA3" << false << QStringList{"Off", "Teach"} << 1 << true
                                << QStringList{"Off", "Teach", "Counter Reset Input"} << 1;
    QTest::newRow("teach 1 reduced") << "TeachInMode1" << true << teachFull << 2 << true << teachReduced << 2;
    QTest::newRow("teach 2 reduced drops jump detection")
        << "TeachInMode2" << true << teachFull << 3 << true << teachReduced << 0;
    QTest::newRow("teach 2 full") << "TeachInMode2" << false << teachReduced << 1 << true << teachFull << 1;
    QTest::newRow("teach 1 reduced twice") << "TeachInMode1" << true << teachReduced << 2 << false << teachReduced << 2;
    QTest::newRow("teach 1 full stays") << "TeachInMode1" << false << teachFull << 4 << false << teachFull << 4;
    QTest::newRow("other entry") << "CaptureMode" << true << teachFull << 4 << false << teachFull << 4;
}

void TestCastoProtocol::followsTheVariantsItemLists()
{
    QFETCH(QString, id);
    QFETCH(bool, reduced);
    QFETCH(QStringList, items);
    QFETCH(int, index);
    QFETCH(bool, changed);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedIndex);
    QCOMPARE(CastoItemLists::bApply(id, reduced, &items, &index), changed);
    QCOMPARE(items, expected);
    QCOMPARE(index, expectedIndex);
    if (changed) {
        // The list is now in the variant's form: a second pass keeps it.
        int again = index;
        QVERIFY(!CastoItemLists::bApply(id, reduced, &items, &again));
        QCOMPARE(items, expected);
        QCOMPARE(again, index);
    }
}
