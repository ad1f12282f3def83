// The Ubrin family's rules as tables: the models told by their designation with their item lists
// and device codes, the process-data word, the threshold pair, the window-teach refusals, the
// entries and lamps of each pin-2 function, and the width of a mark's noise band.
#include "plugins/IoLinkUbrinfamily/protocol/UbrinProcessData.h"
#include "plugins/IoLinkUbrinfamily/protocol/UbrinRules.h"
#include "plugins/IoLinkUbrinfamily/protocol/UbrinVariant.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(UbrinVariant::Kind)
Q_DECLARE_METATYPE(UbrinRules::Refusal)

namespace {

const QStringList kPinItems{"Inactive", "Synchronisation", "Multiplex", "Switching output",
                            "Alarm output", "Not used", "Teach input"};
const QStringList kAnalogPin{"Not used", "Analog"};

} // namespace

class TestUbrinRules : public QObject
{
    Q_OBJECT

private slots:
    // The last character names the model; the lists come from the catalogue's every time, so
    // applying a model twice cuts nothing twice and another model goes back.
    void modelsAndTheirItems_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<UbrinVariant::Kind>("kind");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("4: every function") << "UB10 1000-4" << UbrinVariant::Full << kPinItems;
        QTest::newRow("5: all but the last") << "UB10 1000-5" << UbrinVariant::Reduced << QStringList(kPinItems.mid(0, 6));
        QTest::newRow("6: analog") << "UB10 1000-6" << UbrinVariant::Analog << kAnalogPin;
        QTest::newRow("sensor type 6") << "6" << UbrinVariant::Analog << kAnalogPin;
        QTest::newRow("other last character") << "UB10 1000" << UbrinVariant::Reduced << QStringList(kPinItems.mid(0, 6));
    }
    void modelsAndTheirItems()
    {
        QFETCH(QString, designation);
        QFETCH(UbrinVariant::Kind, kind);
        QFETCH(QStringList, items);
        QCOMPARE(UbrinVariant::eOf(designation), kind);
        const QStringList once = UbrinVariant::oItems("PinFunctionA2", kind, kPinItems, kAnalogPin);
        QCOMPARE(once, items);
        // A second connect of the same model: the same list, not one item fewer.
        QCOMPARE(UbrinVariant::oItems("PinFunctionA2", kind, kPinItems, kAnalogPin), once);
        // Entries that do not vary keep the catalogue's list.
        QCOMPARE(UbrinVariant::oItems("NONCA1", kind, kPinItems, kAnalogPin), kPinItems);
    }

    // Device codes of the analog model's items, both ways; every other model sends the item.
    void codesOfTheItems_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<UbrinVariant::Kind>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("code");
        QTest::newRow("analog pin 2 not used") << "PinFunctionA2" << UbrinVariant::Analog << 0 << 5;
        QTest::newRow("analog pin 2 analog") << "PinFunctionA2" << UbrinVariant::Analog << 1 << 7;
        QTest::newRow("analog quiet") << "OperatingMode" << UbrinVariant::Analog << 1 << 3;
        QTest::newRow("analog barrier receiver") << "OperatingMode" << UbrinVariant::Analog << 3 << 5;
        QTest::newRow("plain pin 2") << "PinFunctionA2" << UbrinVariant::Reduced << 5 << 5;
        QTest::newRow("plain mode") << "OperatingMode" << UbrinVariant::Full << 3 << 3;
        QTest::newRow("other entry") << "NPNPNP" << UbrinVariant::Analog << 2 << 2;
    }
    void codesOfTheItems()
    {
        QFETCH(QString, id);
        QFETCH(UbrinVariant::Kind, kind);
        QFETCH(int, item);
        QFETCH(int, code);
        QCOMPARE(UbrinVariant::nCode(id, item, kind), code);
        QCOMPARE(UbrinVariant::nItem(id, code, kind), item);
    }

    // The word's bits: distance in tenths of a millimetre above two output bits, or the whole
    // word (capped) without outputs; a master without a sensor says 0x38 in the fourth byte.
    void processWord_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("noSensor");
        QTest::addColumn<double>("distance");
        QTest::addColumn<bool>("output1");
        QTest::addColumn<bool>("output2");
        QTest::newRow("250 mm, output 1") << QByteArray::fromHex("06 40 A2 00 00 27 11") << 0 << true << false << 250.0
                                          << true << false;
        QTest::newRow("output 2") << QByteArray::fromHex("06 40 A2 00 00 27 12") << 0 << true << false << 250.0
                                  << false << true;
        QTest::newRow("whole word") << QByteArray::fromHex("06 40 A2 00 00 0F A0") << 1 << true << false << 400.0
                                    << false << false;
        QTest::newRow("capped") << QByteArray::fromHex("06 40 A2 00 00 17 70") << 1 << true << false << 450.0 << false
                                << false;
        QTest::newRow("no sensor") << QByteArray::fromHex("06 40 A2 38 00 27 11") << 0 << true << true << 0.0 << false
                                   << false;
        QTest::newRow("five bytes") << QByteArray::fromHex("04 40 A2 27 11") << 0 << false << false << 0.0 << false
                                    << false;
    }
    void processWord()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, type);
        QFETCH(bool, valid);
        QFETCH(bool, noSensor);
        QFETCH(double, distance);
        QFETCH(bool, output1);
        QFETCH(bool, output2);
        const UbrinProcessData::Reading reading = UbrinProcessData::oDecode(answer, type);
        QCOMPARE(reading.bValid, valid);
        QCOMPARE(reading.bNoSensor, noSensor);
        QCOMPARE(reading.dDistanceMm, distance);
        QCOMPARE(reading.bOutput1, output1);
        QCOMPARE(reading.bOutput2, output2);
    }

    // The upper threshold stays at least one above the lower one and the other way round.
    void thresholdPair_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("sent");
        QTest::newRow("upper on lower") << "UpperThresholdA1" << 300 << 300 << 300 << 301;
        QTest::newRow("upper above") << "UpperThresholdA1" << 302 << 300 << 302 << 302;
        QTest::newRow("lower above upper") << "LowerThresholdA2" << 600 << 600 << 500 << 499;
        QTest::newRow("other id") << "SwitchingPointA1" << 300 << 300 << 300 << 300;
    }
    void thresholdPair()
    {
        QFETCH(QString, id);
        QFETCH(int, typed);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, sent);
        QCOMPARE(UbrinRules::nPairCorrected(id, typed, lower, upper), sent);
    }

    void teachRefusal_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("distance");
        QTest::addColumn<UbrinRules::Refusal>("refusal");
        QTest::newRow("far below lower") << "TEACHBUTTON13" << 1 << 250.0 << UbrinRules::Refusal::FarPoint;
        QTest::newRow("near below upper") << "TEACHBUTTON14" << 1 << 250.0 << UbrinRules::Refusal::None;
        QTest::newRow("near above upper") << "TEACHBUTTON23" << 1 << 450.0 << UbrinRules::Refusal::NearPoint;
        QTest::newRow("point mode") << "TEACHBUTTON13" << 0 << 250.0 << UbrinRules::Refusal::None;
        QTest::newRow("switching point") << "TEACHBUTTON1" << 1 << 10.0 << UbrinRules::Refusal::None;
    }
    void teachRefusal()
    {
        QFETCH(QString, button);
        QFETCH(int, mode);
        QFETCH(double, distance);
        QFETCH(UbrinRules::Refusal, refusal);
        QCOMPARE(UbrinRules::eTeachRefusal(button, mode, distance, 300, 400), refusal);
    }

    // What each pin-2 function shows: its entries, the lamps and the output choice.
    void pinTwoFunctions_data()
    {
        QTest::addColumn<bool>("analog");
        QTest::addColumn<int>("pin");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("lamp2");
        QTest::addColumn<bool>("lamp3");
        QTest::addColumn<bool>("choice");
        QTest::newRow("switching output") << false << 3 << QStringList{"Output2", "A2TeachIn"} << QStringList{"A2Voltage"}
                                          << true << false << true;
        QTest::newRow("alarm output") << false << 4 << QStringList{"Output2"} << QStringList{"A2TeachIn"} << false << true
                                      << false;
        QTest::newRow("teach input") << false << 6 << QStringList() << QStringList{"Output2", "A2TeachIn"} << false
                                     << false << false;
        QTest::newRow("not used") << false << 0 << QStringList{"A2TeachIn"} << QStringList{"Output2"} << false << false
                                  << false;
        QTest::newRow("analog output") << true << 1 << QStringList{"A2Voltage"} << QStringList{"Output2"} << false << false
                                       << false;
        QTest::newRow("analog not used") << true << 0 << QStringList() << QStringList{"Output2", "A2Voltage"} << false
                                         << false << false;
    }
    void pinTwoFunctions()
    {
        QFETCH(bool, analog);
        QFETCH(int, pin);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(bool, lamp2);
        QFETCH(bool, lamp3);
        QFETCH(bool, choice);
        UbrinRules::Values values;
        values.bAnalog = analog;
        values.nPinFunction2 = pin;
        const UbrinRules::Plan plan = UbrinRules::oPlan(values);
        for (const QString& id : shown)
            QVERIFY2(plan.oShown.contains(id) && !plan.oHidden.contains(id), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(plan.oHidden.contains(id) && !plan.oShown.contains(id), qPrintable(id));
        QCOMPARE(plan.bOutput2Lamp, lamp2);
        QCOMPARE(plan.bOutput3Lamp, lamp3);
        QCOMPARE(plan.bOutputChoice, choice);
    }

    // Synchronisation and multiplex on pin 2 need a synchronous mode.
    void synchronousPinFunctions_data()
    {
        QTest::addColumn<bool>("analog");
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("refused");
        QTest::newRow("synchronisation in normal mode") << false << 1 << 0 << true;
        QTest::newRow("multiplex in quiet mode") << false << 2 << 3 << true;
        QTest::newRow("synchronisation as master") << false << 1 << 1 << false;
        QTest::newRow("multiplex as slave") << false << 2 << 2 << false;
        QTest::newRow("switching output") << false << 3 << 0 << false;
        QTest::newRow("analog model") << true << 1 << 0 << false;
    }
    void synchronousPinFunctions()
    {
        QFETCH(bool, analog);
        QFETCH(int, pin);
        QFETCH(int, mode);
        QFETCH(bool, refused);
        QCOMPARE(UbrinRules::bNeedsSynchronousMode(pin, mode, analog), refused);
    }

    // x / 256 + h + 2.
    void noiseWidth_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("hysteresis");
        QTest::addColumn<int>("width");
        QTest::newRow("1000, 3") << 1000 << 3 << 8;
        QTest::newRow("500, 3") << 500 << 3 << 6;
        QTest::newRow("255, 0") << 255 << 0 << 2;
    }
    void noiseWidth()
    {
        QFETCH(int, position);
        QFETCH(int, hysteresis);
        QFETCH(int, width);
        QCOMPARE(UbrinRules::nNoiseWidth(position, hysteresis), width);
    }

    // The filter's maximum by the firmware text: 15 below main version 02, else the catalogue's.
    void filterMaximumByFirmware_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("maximum");
        QTest::newRow("01") << "FW 01.01.0003" << 15;
        QTest::newRow("00") << "FW 00.09.0001" << 15;
        QTest::newRow("02") << "FW 02.01.0003" << 10;
        QTest::newRow("12") << "FW 12.00.0000" << 10;
        QTest::newRow("nine characters") << "FW 01.010" << 10;
        QTest::newRow("ten characters") << "FW 01.0100" << 15;
        QTest::newRow("no dot") << "FW 01010003" << 10;
        QTest::newRow("dot first only") << ".010100003" << 10;
        QTest::newRow("empty") << "" << 10;
    }
    void filterMaximumByFirmware()
    {
        QFETCH(QString, firmware);
        QFETCH(int, maximum);
        QCOMPARE(UbrinRules::nFilterMaximum(firmware, 10), maximum);
    }
};

QTEST_GUILESS_MAIN(TestUbrinRules)
#include "tst_ubrin_rules.moc"
