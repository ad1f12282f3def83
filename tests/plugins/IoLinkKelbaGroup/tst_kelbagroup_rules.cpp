// The Kelba, Lumma and Marvo rules as tables: the device numbers of choices, buttons and the
// teach lock, the choices a read gives back (a value read and written back stays the sensor's),
// and the entries the tree's values show, hide, enable and force, with the outputs whose marks
// the chart draws.
#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupRules.h"
#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupUnitLimits.h"
#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupValues.h"

#include <QMap>
#include <QtTest>

using CorvelSensorPlugin::Core::KelbaGroupRules;
using CorvelSensorPlugin::Core::KelbaGroupUnitLimits;
using CorvelSensorPlugin::Core::KelbaGroupValues;
using Kind = KelbaGroupValues::Kind;
typedef QMap<QString, int> Choices;

Q_DECLARE_METATYPE(KelbaGroupValues::Kind)

namespace {

// A tree with the given choices; every id of `present` exists (choice 0 unless given).
KelbaGroupRules::Tree tree(const Choices& choices, const QStringList& present)
{
    KelbaGroupRules::Tree tree;
    tree.fHas = [choices, present](const QString& id) { return choices.contains(id) || present.contains(id); };
    tree.fItem = [choices](const QString& id) { return choices.value(id, 0); };
    return tree;
}

constexpr double InchPerMm = 0.03937007874015748;

const QStringList Everything{"PinFunctionA1", "PinFunctionA2", "PinFunctionA3", "TeachInMode1", "TeachInMode2",
                             "OperatingMode", "TestMode", "SimulationDistanceValue", "TemperatureMode"};

} // namespace

class tst_kelbagroup_rules : public QObject
{
    Q_OBJECT

private slots:
    void writesDeviceNumbers_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("item");
        QTest::addColumn<qint64>("wire");
        QTest::newRow("Kelba window teach mode") << Kind::Kelba << "TeachInMode1" << 2 << qint64(3);
        QTest::newRow("Kelba switching point mode") << Kind::Kelba << "TeachInMode2" << 1 << qint64(1);
        QTest::newRow("error/warning 6 (output 3)") << Kind::Kelba << "ErrorWarning3" << 6 << qint64(28);
        QTest::newRow("error/warning beyond the table") << Kind::Lumma << "ErrorWarning1" << 9 << qint64(0);
        QTest::newRow("Kelba simulation off sends 0") << Kind::Kelba << "SimulationDistanceValue" << 0 << qint64(0);
        QTest::newRow("Kelba simulation value") << Kind::Kelba << "SimulationDistanceValue" << 1 << qint64(500);
        QTest::newRow("Kelba pin 3 item 0") << Kind::Kelba << "PinFunctionA3" << 0 << qint64(10);
        QTest::newRow("Kelba pin 3 item 3") << Kind::Kelba << "PinFunctionA3" << 3 << qint64(10);
        QTest::newRow("Kelba pin 1 item 2") << Kind::Kelba << "PinFunctionA1" << 2 << qint64(5);
        QTest::newRow("Kelba pin 2 item 3") << Kind::Kelba << "PinFunctionA2" << 3 << qint64(6);
        QTest::newRow("Kelba operating mode 2") << Kind::Kelba << "OperatingMode" << 2 << qint64(5);
        QTest::newRow("Lumma operating mode 3") << Kind::Lumma << "OperatingMode" << 3 << qint64(4);
        QTest::newRow("Lumma operating mode 4") << Kind::Lumma << "OperatingMode" << 4 << qint64(5);
        QTest::newRow("Lumma pin 3 item 0") << Kind::Lumma << "PinFunctionA3" << 0 << qint64(3);
        QTest::newRow("Marvo operating mode 5") << Kind::Marvo << "OperatingMode" << 5 << qint64(6);
        QTest::newRow("Marvo operating mode 1") << Kind::Marvo << "OperatingMode" << 1 << qint64(1);
        QTest::newRow("Marvo pin 2 item 3") << Kind::Marvo << "PinFunctionA2" << 3 << qint64(10);
        QTest::newRow("Marvo pin 3 item 2") << Kind::Marvo << "PinFunctionA3" << 2 << qint64(5);
        QTest::newRow("Marvo pin 3 item 0") << Kind::Marvo << "PinFunctionA3" << 0 << qint64(0);
        QTest::newRow("Marvo simulation 0") << Kind::Marvo << "SimulationDistanceValue" << 0 << qint64(10001);
        QTest::newRow("Marvo simulation 1") << Kind::Marvo << "SimulationDistanceValue" << 1 << qint64(10002);
        QTest::newRow("Marvo simulation off sends 0") << Kind::Marvo << "SimulationDistanceValue" << 2 << qint64(0);
        QTest::newRow("Marvo simulation value") << Kind::Marvo << "SimulationDistanceValue" << 3 << qint64(500);
    }
    void writesDeviceNumbers()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, id);
        QFETCH(int, item);
        QFETCH(qint64, wire);
        qint64 written = -1;
        QVERIFY(KelbaGroupValues::bToWire(kind, id, item, &written));
        QCOMPARE(written, wire);
    }

    void readsChoices_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("wire");
        QTest::addColumn<int>("item");
        QTest::newRow("teach mode above 2") << Kind::Lumma << "TeachInMode1" << qint64(7) << 2;
        QTest::newRow("error/warning 28") << Kind::Kelba << "ErrorWarning2" << qint64(28) << 6;
        QTest::newRow("Kelba pin 3 value 10 shows item 3") << Kind::Kelba << "PinFunctionA3" << qint64(10) << 3;
        QTest::newRow("Kelba simulation 0 shows off") << Kind::Kelba << "SimulationDistanceValue" << qint64(0) << 0;
        QTest::newRow("Lumma operating mode 5") << Kind::Lumma << "OperatingMode" << qint64(5) << 4;
        QTest::newRow("Lumma operating mode 2") << Kind::Lumma << "OperatingMode" << qint64(2) << 2;
        QTest::newRow("Lumma pin 3 value 3") << Kind::Lumma << "PinFunctionA3" << qint64(3) << 0;
        QTest::newRow("Marvo operating mode 6") << Kind::Marvo << "OperatingMode" << qint64(6) << 5;
        QTest::newRow("Marvo pin 2 value 3") << Kind::Marvo << "PinFunctionA2" << qint64(3) << 0;
        QTest::newRow("Marvo pin 2 value 4") << Kind::Marvo << "PinFunctionA2" << qint64(4) << 1;
        QTest::newRow("Marvo pin 2 value 5") << Kind::Marvo << "PinFunctionA2" << qint64(5) << 2;
        QTest::newRow("Marvo pin 2 value 10") << Kind::Marvo << "PinFunctionA2" << qint64(10) << 3;
        QTest::newRow("Marvo simulation 10002") << Kind::Marvo << "SimulationDistanceValue" << qint64(10002) << 1;
        QTest::newRow("Marvo simulation 0") << Kind::Marvo << "SimulationDistanceValue" << qint64(0) << 2;
        QTest::newRow("Marvo simulation 65536") << Kind::Marvo << "SimulationDistanceValue" << qint64(65536) << 2;
        QTest::newRow("Marvo simulation 500") << Kind::Marvo << "SimulationDistanceValue" << qint64(500) << 3;
    }
    void readsChoices()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, id);
        QFETCH(qint64, wire);
        QFETCH(int, item);
        int read = -1;
        QVERIFY(KelbaGroupValues::bToTree(kind, id, wire, &read));
        QCOMPARE(read, item);
    }

    // Every choice of a table read back from the number it writes is the choice again, but for
    // Kelba's pin 3 choice 0, which stores the 10 of choice 3 (the device value is kept).
    void readBackKeepsChoices_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("choices");
        QTest::newRow("Kelba pin 1") << Kind::Kelba << "PinFunctionA1" << 5;
        QTest::newRow("Kelba pin 2") << Kind::Kelba << "PinFunctionA2" << 5;
        QTest::newRow("Kelba pin 3") << Kind::Kelba << "PinFunctionA3" << 4;
        QTest::newRow("Kelba modes") << Kind::Kelba << "OperatingMode" << 3;
        QTest::newRow("Lumma pin 3") << Kind::Lumma << "PinFunctionA3" << 3;
        QTest::newRow("Lumma modes") << Kind::Lumma << "OperatingMode" << 5;
        QTest::newRow("Marvo pin 2") << Kind::Marvo << "PinFunctionA2" << 4;
        QTest::newRow("Marvo pin 3") << Kind::Marvo << "PinFunctionA3" << 3;
        QTest::newRow("Marvo modes") << Kind::Marvo << "OperatingMode" << 6;
        QTest::newRow("Marvo simulation") << Kind::Marvo << "SimulationDistanceValue" << 4;
        QTest::newRow("error/warning") << Kind::Lumma << "ErrorWarning1" << 9;
    }
    void readBackKeepsChoices()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, id);
        QFETCH(int, choices);
        for (int item = 0; item < choices; ++item) {
            qint64 wire = -1;
            int read = -1;
            QVERIFY(KelbaGroupValues::bToWire(kind, id, item, &wire));
            QVERIFY(KelbaGroupValues::bToTree(kind, id, wire, &read));
            qint64 again = -1;
            QVERIFY(KelbaGroupValues::bToWire(kind, id, read, &again));
            QCOMPARE(again, wire);  // read-all then write-all keeps the sensor's value
            if (!(kind == Kind::Kelba && id == QLatin1String("PinFunctionA3") && item == 0))
                QCOMPARE(read, item);
        }
    }

    void withoutTable()
    {
        qint64 wire = 0;
        int item = 0;
        QVERIFY(!KelbaGroupValues::bToWire(Kind::Lumma, QStringLiteral("PinFunctionA1"), 2, &wire));
        QVERIFY(!KelbaGroupValues::bToTree(Kind::Marvo, QStringLiteral("PinFunctionA1"), 2, &item));
        QVERIFY(!KelbaGroupValues::bToWire(Kind::Kelba, QStringLiteral("SonicCone"), 1, &wire));
    }

    void buttons_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<qint64>("wire");
        QTest::newRow("switching point") << Kind::Kelba << "TEACHBUTTON1" << true << true << qint64(1);
        QTest::newRow("window point 1") << Kind::Kelba << "TEACHBUTTON22" << true << true << qint64(3);
        QTest::newRow("window point 2") << Kind::Lumma << "TEACHBUTTON13" << true << true << qint64(2);
        QTest::newRow("analog point 2") << Kind::Kelba << "ANALOGTEACHBUTTON2" << true << true << qint64(2);
        QTest::newRow("Lumma has no analog teach") << Kind::Lumma << "ANALOGTEACHBUTTON1" << true << false << qint64(0);
        QTest::newRow("inside a write-all") << Kind::Kelba << "TEACHBUTTON1" << false << true << qint64(0);
        QTest::newRow("Lumma crash counter reset") << Kind::Lumma << "RESETBUTTON" << true << true << qint64(0);
        QTest::newRow("Marvo crash counter reset") << Kind::Marvo << "RESETBUTTON" << true << true << qint64(0);
        QTest::newRow("other button") << Kind::Kelba << "OTHERBUTTON" << true << false << qint64(0);
    }
    void buttons()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, id);
        QFETCH(bool, single);
        QFETCH(bool, writes);
        QFETCH(qint64, wire);
        qint64 written = -1;
        QCOMPARE(KelbaGroupValues::bButtonValue(kind, id, single, &written), writes);
        if (writes)
            QCOMPARE(written, wire);
    }

    // Lumma's teach lock: bit 2 of the word last read; a write keeps bits 0, 1 and 3 and drops
    // every higher one. Only the choices 0 and 1 are written.
    void teachLock_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qint64>("wire");
        QTest::newRow("27, locked") << 27 << 1 << true << qint64(15);
        QTest::newRow("27, unlocked") << 27 << 0 << true << qint64(11);
        QTest::newRow("4, unlocked") << 4 << 0 << true << qint64(0);
        QTest::newRow("choice 2 refused") << 27 << 2 << false << qint64(-1);
        QTest::newRow("choice 10 refused") << 0 << 10 << false << qint64(-1);
    }
    void teachLock()
    {
        QFETCH(int, stored);
        QFETCH(int, item);
        QFETCH(bool, fits);
        QFETCH(qint64, wire);
        qint64 written = -1;
        QCOMPARE(KelbaGroupValues::bTeachLockWord(stored, item, &written), fits);
        QCOMPARE(written, wire);
        QCOMPARE(KelbaGroupValues::nTeachLockItem(27), 0);
        QCOMPARE(KelbaGroupValues::nTeachLockItem(4), 1);
        QVERIFY(KelbaGroupValues::bTeachLock(Kind::Lumma, QStringLiteral("TeachLoked")));
        QVERIFY(!KelbaGroupValues::bTeachLock(Kind::Kelba, QStringLiteral("TeachLoked")));
    }

    // The entries the tree's choices show (shown), hide (hidden), enable or disable, the choices
    // they force and the outputs without marks.
    void visibility_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Choices>("choices");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<Choices>("forced");
        QTest::addColumn<QList<int>>("unmarked");
        QTest::newRow("Kelba switching points")
            << Kind::Kelba << Choices{}
            << QStringList{"SwitchingThresholdA1", "TEACHBUTTON1", "NONCA1", "SwitchingThresholdA2", "InputMode3"}
            << QStringList{"LowerThresholdA1", "UpperThresholdA1", "TEACHBUTTON12", "TemperatureValueSign",
                           "SimulationDistanceValue", "TestA1"}
            << QStringList{} << Choices{} << QList<int>{};
        QTest::newRow("Kelba window mode on output 1")
            << Kind::Kelba << Choices{{"TeachInMode1", 2}}
            << QStringList{"LowerThresholdA1", "UpperThresholdA1", "TEACHBUTTON12", "TEACHBUTTON13"}
            << QStringList{"SwitchingThresholdA1", "TEACHBUTTON1"} << QStringList{} << Choices{} << QList<int>{};
        QTest::newRow("Kelba pin 1 item 4 locks pin 2")
            << Kind::Kelba << Choices{{"PinFunctionA1", 4}, {"PinFunctionA2", 4}} << QStringList{} << QStringList{}
            << QStringList{"PinFunctionA2"} << Choices{{"PinFunctionA2", 0}} << QList<int>{};
        QTest::newRow("Kelba pin 2 item 4 locks pin 1")
            << Kind::Kelba << Choices{{"PinFunctionA2", 4}} << QStringList{} << QStringList{}
            << QStringList{"PinFunctionA1"} << Choices{{"PinFunctionA1", 0}} << QList<int>{};
        QTest::newRow("Kelba output 2 off")
            << Kind::Kelba << Choices{{"PinFunctionA2", 5}, {"PinFunctionA1", 2}} << QStringList{}
            << QStringList{"Output2Settings", "Output1Settings"} << QStringList{} << Choices{} << QList<int>{2};
        QTest::newRow("Kelba test mode with a simulated value")
            << Kind::Kelba << Choices{{"TestMode", 1}, {"SimulationDistanceValue", 1}, {"TemperatureMode", 1}}
            << QStringList{"SimulationDistanceValue", "SimulationMeasurementValue", "TestA1", "TemperatureValueSign"}
            << QStringList{} << QStringList{} << Choices{} << QList<int>{};
        QTest::newRow("Lumma operating mode 3")
            << Kind::Lumma << Choices{{"OperatingMode", 3}, {"TeachInMode1", 2}}
            << QStringList{"PinFunctionA3", "LowerThresholdA1"}
            << QStringList{"SSC1Settings", "SSC2Settings", "SwitchingThresholdA1", "TEACHBUTTON1", "TEACHBUTTON12",
                           "SwitchingThresholdA2"}
            << QStringList{} << Choices{} << QList<int>{1, 2};
        QTest::newRow("Lumma operating mode 1")
            << Kind::Lumma << Choices{{"OperatingMode", 1}} << QStringList{"SSC1Settings", "SwitchingThresholdA1"}
            << QStringList{"InputMode3", "Output3Settings", "PinFunctionA3"} << QStringList{} << Choices{}
            << QList<int>{};
        QTest::newRow("Lumma inputs and NPN output")
            << Kind::Lumma << Choices{{"PinFunctionA1", 3}, {"PinFunctionA2", 6}} << QStringList{"InputMode1", "NPNPNP2"}
            << QStringList{"NONCA1", "NONCA2", "InputMode2"} << QStringList{} << Choices{} << QList<int>{};
        QTest::newRow("Lumma output 2 beyond its pins") << Kind::Lumma << Choices{{"PinFunctionA2", 7}} << QStringList{}
                                                        << QStringList{} << QStringList{} << Choices{} << QList<int>{2};
        QTest::newRow("Marvo multiplex address")
            << Kind::Marvo << Choices{{"OperatingMode", 5}} << QStringList{"MultiplexAddress", "SwitchingThresholdA1"}
            << QStringList{"MultiplexDevices"} << QStringList{} << Choices{} << QList<int>{};
        QTest::newRow("Marvo multiplex devices")
            << Kind::Marvo << Choices{{"OperatingMode", 4}} << QStringList{"MultiplexDevices"}
            << QStringList{"MultiplexAddress"} << QStringList{} << Choices{} << QList<int>{};
        QTest::newRow("Marvo operating mode 2")
            << Kind::Marvo << Choices{{"OperatingMode", 2}} << QStringList{"EmittedLight"}
            << QStringList{"TemperatureMode", "PinFunction", "PinFunctionA1", "FilterSettings", "SonicCone",
                           "MesurementUnit", "MultiplexAddress", "SSC1Settings", "Output1Settings", "Output3Settings"}
            << QStringList{} << Choices{} << QList<int>{1, 2};
        QTest::newRow("Marvo operating mode 3, pin 1 input")
            << Kind::Marvo << Choices{{"OperatingMode", 3}, {"PinFunctionA1", 3}} << QStringList{"InputMode1"}
            << QStringList{"EmittedLight", "TemperatureMode", "MultiplexDevices", "SSC2Settings", "NONCA1", "OffDelay1"}
            << QStringList{} << Choices{} << QList<int>{1, 2};
        QTest::newRow("Marvo no pin lock")
            << Kind::Marvo << Choices{{"PinFunctionA1", 4}} << QStringList{"Output1Settings", "PinFunctionA2"}
            << QStringList{}
            << QStringList{} << Choices{} << QList<int>{};
        QTest::newRow("Marvo simulated value only at choice 3")
            << Kind::Marvo << Choices{{"TestMode", 1}, {"SimulationDistanceValue", 1}}
            << QStringList{"SimulationDistanceValue"} << QStringList{"SimulationMeasurementValue"} << QStringList{}
            << Choices{} << QList<int>{};
    }
    void visibility()
    {
        QFETCH(Kind, kind);
        QFETCH(Choices, choices);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, disabled);
        QFETCH(Choices, forced);
        QFETCH(QList<int>, unmarked);
        const KelbaGroupRules::Outcome outcome = KelbaGroupRules::oApply(kind, tree(choices, Everything), true);
        for (const QString& id : shown)
            QVERIFY2(outcome.bVisible(id, false), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!outcome.bVisible(id, true), qPrintable(id));
        for (const char* id : {"PinFunctionA1", "PinFunctionA2"})
            QCOMPARE(outcome.bEnabled(id, true), !disabled.contains(id));
        Choices made;
        for (const auto& entry : outcome.oForced)
            made.insert(entry.first, entry.second);
        QCOMPARE(made, forced);
        for (int output : {1, 2})
            QCOMPARE(outcome.abSwitches[output - 1], !unmarked.contains(output));
    }

    // The temperature mode disables the output rows it takes (Kelba's row 11 carries no output
    // bit and is left alone); without it, row 14 is the one disabled.
    void temperatureRows_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("rows");  // the rows the rules set
        QTest::addColumn<QList<int>>("disabled");
        QTest::newRow("Kelba without") << Kind::Kelba << 0 << QList<int>{10, 12, 13, 14} << QList<int>{14};
        QTest::newRow("Kelba with") << Kind::Kelba << 1 << QList<int>{10, 12, 13, 14} << QList<int>{10, 12, 13};
        QTest::newRow("Lumma with") << Kind::Lumma << 1 << QList<int>{10, 11, 12, 13, 14} << QList<int>{10, 11, 12, 13};
        QTest::newRow("Marvo without") << Kind::Marvo << 0 << QList<int>{10, 11, 12, 13, 14} << QList<int>{14};
        QTest::newRow("Marvo, another mode") << Kind::Marvo << 2 << QList<int>{10, 11, 12, 13, 14}
                                             << QList<int>{10, 11, 12, 13};
    }
    void temperatureRows()
    {
        QFETCH(Kind, kind);
        QFETCH(int, mode);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, disabled);
        const KelbaGroupRules::Outcome outcome =
            KelbaGroupRules::oApply(kind, tree({{"TemperatureMode", mode}}, Everything), true);
        QList<int> set;
        QList<int> off;
        for (const auto& row : outcome.oRowsEnabled) {
            set << row.first;
            if (!row.second)
                off << row.first;
        }
        QCOMPARE(set, rows);
        QCOMPARE(off, disabled);
    }

    // The simulated distance a written distance simulation shows, in millimetres.
    void simulatedDistance_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("set");
        QTest::addColumn<double>("millimetres");
        QTest::newRow("Kelba: the range end") << Kind::Kelba << 1 << true << 1300.0;
        QTest::newRow("Kelba off too") << Kind::Kelba << 0 << true << 1300.0;
        QTest::newRow("Lumma") << Kind::Lumma << 1 << true << 1200.0;
        QTest::newRow("Marvo off") << Kind::Marvo << 2 << true << 1900.0;
        QTest::newRow("Marvo value") << Kind::Marvo << 3 << true << 500.0;
        QTest::newRow("Marvo choice 0 leaves it") << Kind::Marvo << 0 << false << -1.0;
        QTest::newRow("Marvo choice 1 leaves it") << Kind::Marvo << 1 << false << -1.0;
    }
    void simulatedDistance()
    {
        QFETCH(Kind, kind);
        QFETCH(int, choice);
        QFETCH(bool, set);
        QFETCH(double, millimetres);
        double made = -1.0;
        QCOMPARE(KelbaGroupValues::bSimulatedDistance(kind, choice, 1300.0, &made), set);
        QCOMPARE(made, millimetres);
    }

    // Kelba's model without a second switching output: its entries hidden, no marks.
    void kelbaWithoutSecondOutput()
    {
        const KelbaGroupRules::Outcome outcome = KelbaGroupRules::oApply(Kind::Kelba, tree({}, Everything), false);
        for (const char* id : {"PinFunctionA2", "Output2Settings", "SSC2Settings"})
            QVERIFY2(!outcome.bVisible(QLatin1String(id), true), id);
        QVERIFY(!outcome.bVisible(QStringLiteral("SwitchingThresholdA2"), false));
        QVERIFY(!outcome.abSwitches[1]);
    }

    // The distances' editing limits in the unit shown, per family and unit: millimetres keep the
    // model's; Kelba's inch thresholds start at the rounded lower limit, its hysteresis bounds are
    // rounded; Lumma and Marvo allow 4 inch and more for a threshold and up to 20 inch of
    // hysteresis (Marvo only 8 right after a conversion); other distances are converted.
    void unitLimits_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("low");   // the limits in millimetres
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<double>("minimum");  // as shown
        QTest::addColumn<double>("maximum");
        for (Kind kind : {Kind::Kelba, Kind::Lumma, Kind::Marvo}) {
            const QByteArray name = kind == Kind::Kelba ? "Kelba" : kind == Kind::Lumma ? "Lumma" : "Marvo";
            QTest::newRow(name + " mm threshold") << kind << "LowerThresholdA2" << 30.0 << 1300.0 << 0 << false
                                                  << 30.0 << 1300.0;
            QTest::newRow(name + " mm hysteresis") << kind << "HysteresisA1" << 5.0 << 200.0 << 0 << true << 5.0
                                                   << 200.0;
            QTest::newRow(name + " inch simulated distance")
                << kind << "SimulationMeasurementValue" << 0.0 << 1000.0 << 1 << false << 0.0 << 1000.0 * InchPerMm;
        }
        QTest::newRow("Kelba inch switching point")
            << Kind::Kelba << "SwitchingThresholdA1" << 30.0 << 1300.0 << 1 << false << 1.0 << 1300.0 * InchPerMm;
        QTest::newRow("Kelba inch window end") << Kind::Kelba << "UpperThresholdA2" << 50.0 << 2500.0 << 1 << true
                                               << 2.0 << 2500.0 * InchPerMm;
        QTest::newRow("Kelba inch hysteresis 5-200")
            << Kind::Kelba << "HysteresisA1" << 5.0 << 200.0 << 1 << false << 0.0 << 8.0;
        QTest::newRow("Kelba inch hysteresis 10-500")
            << Kind::Kelba << "HysteresisA2" << 10.0 << 500.0 << 1 << true << 0.0 << 20.0;
        QTest::newRow("Kelba inch analog point")
            << Kind::Kelba << "analog10V" << 30.0 << 1300.0 << 1 << true << 30.0 * InchPerMm << 1300.0 * InchPerMm;
        QTest::newRow("Lumma inch threshold") << Kind::Lumma << "SwitchingThresholdA2" << 150.0 << 3500.0 << 1
                                              << false << 4.0 << 3500.0 * InchPerMm;
        QTest::newRow("Lumma inch hysteresis") << Kind::Lumma << "HysteresisA1" << 0.0 << 500.0 << 1 << false << 0.0
                                               << 20.0;
        QTest::newRow("Lumma inch hysteresis converted")
            << Kind::Lumma << "HysteresisA2" << 0.0 << 500.0 << 1 << true << 0.0 << 20.0;
        QTest::newRow("Marvo inch window end") << Kind::Marvo << "LowerThresholdA1" << 100.0 << 1900.0 << 1 << false
                                               << 4.0 << 1900.0 * InchPerMm;
        QTest::newRow("Marvo inch hysteresis") << Kind::Marvo << "HysteresisA1" << 0.0 << 200.0 << 1 << false << 0.0
                                               << 20.0;
        QTest::newRow("Marvo inch hysteresis converted")
            << Kind::Marvo << "HysteresisA2" << 0.0 << 200.0 << 1 << true << 0.0 << 8.0;
    }
    void unitLimits()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, id);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, unit);
        QFETCH(bool, converted);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        const QPair<double, double> shown = KelbaGroupUnitLimits::oShown(kind, id, {low, high}, unit, converted);
        QVERIFY2(qFuzzyCompare(1.0 + shown.first, 1.0 + minimum), qPrintable(QString::number(shown.first)));
        QVERIFY2(qFuzzyCompare(1.0 + shown.second, 1.0 + maximum), qPrintable(QString::number(shown.second)));
    }

    // A converted analog point below 50 mm (2 inch) is raised to it; others stay.
    void convertedAnalogPoint_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("taken");
        QTest::newRow("25 mm") << 25.0 << 0 << 50.0;
        QTest::newRow("300 mm") << 300.0 << 0 << 300.0;
        QTest::newRow("1.2 inch") << 1.2 << 1 << 2.0;
        QTest::newRow("9.84 inch") << 9.84 << 1 << 9.84;
    }
    void convertedAnalogPoint()
    {
        QFETCH(double, value);
        QFETCH(int, unit);
        QFETCH(double, taken);
        QCOMPARE(KelbaGroupUnitLimits::dConvertedAnalogPoint(value, unit), taken);
        QVERIFY(KelbaGroupUnitLimits::bAnalogPoint(QStringLiteral("analog0V")));
        QVERIFY(!KelbaGroupUnitLimits::bAnalogPoint(QStringLiteral("SwitchingThresholdA1")));
    }

    // The distance chart's scales per family and unit: Kelba's value axis and timeline follow the
    // model's range (in inches converted and rounded); Lumma's and Marvo's timeline is fixed and
    // their inch scales are; right after a conversion into millimetres Lumma's axis ends at
    // 1200 and Marvo's at 1900 with its timeline at 1950, whatever the model's range.
    void chartScales_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<double>("maxRange");
        QTest::addColumn<double>("signalEnd");    // the value axis runs from 0
        QTest::addColumn<double>("timelineEnd");  // the timeline from 2
        for (bool converted : {false, true}) {
            const QByteArray how = converted ? " converted" : " read";
            QTest::newRow("Kelba mm" + how) << Kind::Kelba << 0 << converted << 1000.0 << 1000.0 << 1000.0;
            QTest::newRow("Kelba mm 2500" + how) << Kind::Kelba << 0 << converted << 2500.0 << 2500.0 << 2500.0;
            // 1300 mm are 51.18 inch, 1000 mm 39.37 inch.
            QTest::newRow("Kelba inch" + how) << Kind::Kelba << 1 << converted << 1300.0 << 51.0 << 51.0;
            QTest::newRow("Kelba inch 1000" + how) << Kind::Kelba << 1 << converted << 1000.0 << 39.0 << 39.0;
            QTest::newRow("Lumma inch" + how) << Kind::Lumma << 1 << converted << 3500.0 << 50.0 << 50.0;
            QTest::newRow("Marvo inch" + how) << Kind::Marvo << 1 << converted << 6000.0 << 75.0 << 75.0;
        }
        QTest::newRow("Lumma mm read") << Kind::Lumma << 0 << false << 3500.0 << 3500.0 << 1250.0;
        QTest::newRow("Lumma mm converted") << Kind::Lumma << 0 << true << 3500.0 << 1200.0 << 1250.0;
        QTest::newRow("Marvo mm read") << Kind::Marvo << 0 << false << 6000.0 << 6000.0 << 1250.0;
        QTest::newRow("Marvo mm converted") << Kind::Marvo << 0 << true << 6000.0 << 1900.0 << 1950.0;
    }
    void chartScales()
    {
        QFETCH(Kind, kind);
        QFETCH(int, unit);
        QFETCH(bool, converted);
        QFETCH(double, maxRange);
        QFETCH(double, signalEnd);
        QFETCH(double, timelineEnd);
        const KelbaGroupUnitLimits::ChartScales scales =
            KelbaGroupUnitLimits::oChartScales(kind, unit, converted, maxRange);
        QCOMPARE(scales.oSignal, qMakePair(0.0, signalEnd));
        QCOMPARE(scales.oTimeline, qMakePair(2.0, timelineEnd));
    }

    // Only Marvo's factory restore leaves fixed scales: 0 to 1900 and a timeline of 2 to 1950.
    void factoryScales()
    {
        KelbaGroupUnitLimits::ChartScales scales;
        QVERIFY(!KelbaGroupUnitLimits::bFactoryScales(Kind::Kelba, &scales));
        QVERIFY(!KelbaGroupUnitLimits::bFactoryScales(Kind::Lumma, &scales));
        QVERIFY(KelbaGroupUnitLimits::bFactoryScales(Kind::Marvo, &scales));
        QCOMPARE(scales.oSignal, qMakePair(0.0, 1900.0));
        QCOMPARE(scales.oTimeline, qMakePair(2.0, 1950.0));
    }
};

QTEST_MAIN(tst_kelbagroup_rules)
#include "tst_kelbagroup_rules.moc"
