// The output rules of the five windows: what the pin functions allow each other, per plug-in's
// variant, and which entries of the two outputs and of the test group show; the decoding of the
// status poll's answer into the dock's rows; the plug-ins' watchdog periods.
#include "SensorWindow.h"
#include "plugins/IoLinkRuvelGroup/protocol/RuvelGroupFamily.h"
#include "plugins/IoLinkRuvelGroup/protocol/RuvelOutputRules.h"
#include "plugins/IoLinkRuvelGroup/protocol/RuvelProcessData.h"

#include <QMap>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using Variant = RuvelOutputRules::Variant;

Q_DECLARE_METATYPE(Variant)

namespace {

// The state each id ends in once the plan's shows and hides are applied in order.
QMap<QString, bool> finalState(const QList<QPair<QString, bool>>& visibility)
{
    QMap<QString, bool> state;
    for (const auto& entry : visibility)
        state.insert(entry.first, entry.second);
    return state;
}

} // namespace

class tst_ruvelgroup_rules : public QObject
{
    Q_OBJECT
private slots:
    void pinFunctions_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("pin1");
        QTest::addColumn<int>("pin2");
        QTest::addColumn<int>("pin1After");
        QTest::addColumn<int>("pin2After");
        QTest::addColumn<bool>("pin1Enabled");
        QTest::addColumn<bool>("pin2Enabled");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("Ruvel input frees output 2") << Variant::Ruvel << false << 3 << 3 << 3 << 0 << true << false
                                                   << QStringList{"InputMode1", "SwitchingThresholdA2", "NONCA2"}
                                                   << QStringList{"NONCA1", "SwitchingThresholdA1", "InputMode2"};
        QTest::newRow("Ruvel output 2 takes output 1") << Variant::Ruvel << false << 1 << 2 << 0 << 2 << false << true
                                                      << QStringList{"SwitchingThresholdA1", "NONCA1", "InputMode2"}
                                                      << QStringList{"NONCA2", "SwitchingThresholdA2", "InputMode1"};
        QTest::newRow("Ruvel fixed model") << Variant::Ruvel << true << 0 << 2 << 0 << 2 << false << false
                                          << QStringList{"SwitchingThresholdA1", "A1TeachInPercentage"}
                                          << QStringList{"NONCA1", "TeachInMode1", "PNPNPN1", "HysteresisA1"};
        QTest::newRow("Kivra of the Ruvel line") << Variant::Kivra << true << 3 << 3 << 3 << 3 << true << false
                                                << QStringList{"InputMode1", "PNPNPN2"}
                                                << QStringList{"NONCA2", "SwitchingThresholdA2"};
        QTest::newRow("Kivra output 1 at 0") << Variant::Kivra << false << 0 << 0 << 0 << 0 << true << true
                                            << QStringList{"NONCA1", "TeachInMode1", "PNPNPN1", "SwitchingThresholdA2"}
                                            << QStringList{"InputMode1", "InputMode2"};
        QTest::newRow("five items, item 3 keeps output 1") << Variant::Five << false << 1 << 3 << 1 << 3 << true << true
                                                          << QStringList{"NONCA1", "OnDelay1"}
                                                          << QStringList{"Output2Settings", "SwitchingThresholdA1"};
        QTest::newRow("five items, item 2 takes output 1") << Variant::Five << false << 1 << 2 << 0 << 2 << false << true
                                                          << QStringList{"InputMode2", "Output2Settings"}
                                                          << QStringList{"NONCA2"};
        QTest::newRow("five items, item 4 its output type only") << Variant::Five << false << 0 << 4 << 0 << 4 << true << true
                                                                << QStringList{"PNPNPN2"} << QStringList{"NONCA2", "InputMode2"};
    }
    void pinFunctions()
    {
        QFETCH(Variant, variant);
        QFETCH(bool, fixed);
        QFETCH(int, pin1);
        QFETCH(int, pin2);
        QFETCH(int, pin1After);
        QFETCH(int, pin2After);
        QFETCH(bool, pin1Enabled);
        QFETCH(bool, pin2Enabled);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        RuvelOutputRules::Values values;
        values.eVariant = variant;
        values.bFixed = fixed;
        values.nPinFunction1 = pin1;
        values.nPinFunction2 = pin2;
        const RuvelOutputRules::Plan plan = RuvelOutputRules::oPlan(values);
        QCOMPARE(plan.nPinFunction1, pin1After);
        QCOMPARE(plan.nPinFunction2, pin2After);
        QCOMPARE(plan.bPin1Enabled, pin1Enabled);
        QCOMPARE(plan.bPin2Enabled, pin2Enabled);
        QCOMPARE(plan.bOutput1Led, pin1After == 0);
        const QMap<QString, bool> state = finalState(plan.oVisibility);
        for (const QString& id : shown)
            QVERIFY2(state.value(id, false), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!state.value(id, true), qPrintable(id));
    }

    // The test entries can be used only while a test mode runs.
    void testGroup_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("off") << 0 << false;
        QTest::newRow("output 1 on") << 1 << true;
    }
    void testGroup()
    {
        QFETCH(int, mode);
        QFETCH(bool, enabled);
        RuvelOutputRules::Values values;
        values.nTestMode = mode;
        QCOMPARE(RuvelOutputRules::oPlan(values).bTestsEnabled, enabled);
    }

    // The status poll's answer: its last three bytes; a complete answer's count byte with another
    // length repeats the last status, fewer than six bytes show nothing.
    void statusDecode_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("switchingPoint");
        QTest::addColumn<int>("bits");
        QTest::newRow("complete") << QByteArray::fromHex("06332200803200") << true << 128 << 50 << 0x00;
        QTest::newRow("bits") << QByteArray::fromHex("06332200803242") << true << 128 << 50 << 0x42;
        QTest::newRow("count byte 06, one byte short: the last") << QByteArray::fromHex("063322001122") << true << 1 << 2 << 3;
        QTest::newRow("another count byte, longer") << QByteArray::fromHex("0733220000FF1001") << true << 255 << 16 << 1;
        QTest::newRow("five bytes") << QByteArray::fromHex("0433221122") << false << 0 << 0 << 0;
    }
    void statusDecode()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, valid);
        QFETCH(int, signal);
        QFETCH(int, switchingPoint);
        QFETCH(int, bits);
        RuvelProcessData::Reading last;
        last.bValid = true;
        last.nSignal = 1;
        last.nSwitchingPoint = 2;
        last.nBits = 3;
        const RuvelProcessData::Reading reading = RuvelProcessData::oDecode(answer, last);
        QCOMPARE(reading.bValid, valid);
        QCOMPARE(reading.nSignal, signal);
        QCOMPARE(reading.nSwitchingPoint, switchingPoint);
        QCOMPARE(reading.nBits, bits);
    }

    // The state rows of the status bits, in the order they are shown; output 1's row tells its
    // state only while its LED follows the sensor.
    void stateRows_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("outputLed");
        QTest::addColumn<QStringList>("texts");  // rows 6, 5, 4, 2, 3
        QTest::addColumn<QString>("output1Icon");
        QTest::newRow("nothing") << 0x00 << true << QStringList{"OK", "No", "OK", "Off", "Off"}
                                 << ":/newPrefix/icons/led_state_1_1.svg";
        QTest::newRow("too hot, signal low") << 0x42 << true << QStringList{"Too high", "No", "Signal too low", "Off", "On"}
                                             << ":/newPrefix/icons/led_state_1_1.svg";
        QTest::newRow("yes, output on") << 0x11 << true << QStringList{"OK", "Yes", "OK", "On", "On"}
                                        << ":/newPrefix/icons/led_state_2_1.svg";
        QTest::newRow("unused bits") << 0xAC << true << QStringList{"OK", "No", "OK", "Off", "Off"}
                                     << ":/newPrefix/icons/led_state_1_1.svg";
        QTest::newRow("output 1 not an output") << 0x01 << false << QStringList{"OK", "No", "OK", " ", "Off"}
                                                << ":/newPrefix/icons/led_state_0.svg";
    }
    void stateRows()
    {
        QFETCH(int, bits);
        QFETCH(bool, outputLed);
        QFETCH(QStringList, texts);
        QStringList shown;
        QList<int> rows;
        QString output1Icon;
        for (const RuvelProcessData::RowState& state : RuvelProcessData::oStateRows(bits, outputLed)) {
            shown << QString::fromLatin1(state.pcText);
            rows << state.nRow;
            if (state.nRow == RuvelProcessData::Output1Row)
                output1Icon = QString::fromLatin1(state.pcIcon);
        }
        QCOMPARE(rows, (QList<int>{6, 5, 4, 2, 3}));
        QCOMPARE(shown, texts);
        QTEST(output1Icon, "output1Icon");
    }

    // The identity watchdog of each plug-in: its period, eleven identifications per check.
    void watchdog_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<int>("periodMs");
        QTest::newRow("Ruvel") << "IoLinkRuvelfamily" << 25000;
        QTest::newRow("Kivra") << "IoLinkKivrafamily" << 25000;
        QTest::newRow("Mokra") << "IoLinkMokrafamily" << 24000;
        QTest::newRow("Nirvo") << "IoLinkNirvofamily" << 24000;
        QTest::newRow("Pakso") << "IoLinkPaksofamily" << 25000;
    }
    void watchdog()
    {
        QFETCH(QString, plugin);
        QFETCH(int, periodMs);
        const IoLinkChartWindow::Policy policy = SensorWindow::oWindowPolicy(RuvelGroupFamily::oFor(plugin));
        QCOMPARE(policy.oTiming.nWatchdogMs, periodMs);
        QCOMPARE(policy.oTiming.nWatchdogIdentifications, 11);
    }
};

QTEST_MAIN(tst_ruvelgroup_rules)
#include "tst_ruvelgroup_rules.moc"
