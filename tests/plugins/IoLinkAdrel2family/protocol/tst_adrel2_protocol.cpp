// The Adrel2 protocol pieces on their own: which product names and firmware revisions the window
// accepts and how, the cascade and stand-alone process-data layouts with their state rows, and
// the 28-poll cycle with its parameter reads.
#include "protocol/Adrel2Identity.h"
#include "protocol/Adrel2ItemCodes.h"
#include "protocol/Adrel2OutputRules.h"
#include "protocol/Adrel2PollCycle.h"
#include "protocol/Adrel2ProcessData.h"
#include "protocol/Adrel2UnitRules.h"
#include "plugins/framework/iolink/IoLinkFrame.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(Adrel2Identity::Firmware)
Q_DECLARE_METATYPE(Adrel2UnitRules::Teach)

namespace {

// The rows an answer shows "On".
QStringList rowsOn(const Adrel2ProcessData& data)
{
    QStringList on;
    for (const Adrel2ProcessData::StateRow& row : data.oStateRows())
        if (row.bOn)
            on << QString::number(row.nRow);
    return on;
}

QString hexOf(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' '));
}

} // namespace

class TestAdrel2Protocol : public QObject
{
    Q_OBJECT

private slots:
    void identity_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedId");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<bool>("master");
        QTest::addColumn<QString>("code");
        QTest::newRow("cascade master") << "UCS 2Ma 400" << "UCS2M" << true << true << "2Ma";
        QTest::newRow("stand-alone, 9 characters") << "UCS 2-400" << "UCS2" << true << false << "400";
        QTest::newRow("other first letter") << "XCS 2Ma 400" << "UCS2M" << false << true << "2Ma";
        QTest::newRow("fifth character not 2") << "UCS 3-400" << "UCS2" << false << false << "400";
        QTest::newRow("Ma in a name of 8") << "UCS 2Ma4" << "UCS2" << true << false << "2Ma";
        QTest::newRow("ma is not Ma") << "UCS 2ma 400" << "UCS2" << true << false << "400";
        QTest::newRow("6 characters, no code") << "UCS 2A" << "UCS2" << true << false << "";
        QTest::newRow("too short to match") << "UCS" << "UCS2" << false << false << "";
        QTest::newRow("empty expected id") << "UCS 2-400" << "" << false << false << "400";
    }
    void identity()
    {
        QFETCH(QString, name);
        QFETCH(QString, expectedId);
        QFETCH(bool, matches);
        QFETCH(bool, master);
        QFETCH(QString, code);
        QCOMPARE(Adrel2Identity::bMatches(name, expectedId), matches);
        QCOMPARE(Adrel2Identity::bCascadeMaster(name), master);
        QCOMPARE(Adrel2Identity::oSensorCode(name), code);
    }

    // Versions compare as numbers, major first: 02.00.00 is newer than 01.00.11.
    void firmware_data()
    {
        QTest::addColumn<QString>("revision");
        QTest::addColumn<Adrel2Identity::Firmware>("firmware");
        QTest::newRow("first new") << "FW-MASTER 01.00.11" << Adrel2Identity::Firmware::New;
        QTest::newRow("older patch") << "FW-MASTER 01.00.10" << Adrel2Identity::Firmware::Old;
        QTest::newRow("newer minor, lower patch") << "FW-MASTER 01.02.10" << Adrel2Identity::Firmware::New;
        QTest::newRow("newer major") << "FW-SENSOR 02.00.00" << Adrel2Identity::Firmware::New;
        QTest::newRow("older major") << "FW-SENSOR 00.09.99" << Adrel2Identity::Firmware::Old;
        QTest::newRow("two parts") << "FW-SENSOR 0100.11" << Adrel2Identity::Firmware::Unknown;
        QTest::newRow("short") << "1.0.11" << Adrel2Identity::Firmware::Unknown;
        QTest::newRow("not numbers count as 0") << "FW-SENSOR xx.yy.zz" << Adrel2Identity::Firmware::Old;
    }
    void firmware()
    {
        QFETCH(QString, revision);
        QFETCH(Adrel2Identity::Firmware, firmware);
        QCOMPARE(Adrel2Identity::eFirmware(revision), firmware);
    }

    void decode_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<bool>("cascade");
        QTest::addColumn<QList<int>>("words");
        QTest::addColumn<QStringList>("on");
        const QString header = QStringLiteral("2240") + QStringLiteral("22") + QStringLiteral("00");
        QTest::newRow("stand-alone, output 1") << header + "03e801f4025801" << false << QList<int>{1000, 500, 600}
                                               << QStringList{"48"};
        QTest::newRow("stand-alone, indications and output 2")
            << header + "000a000b000c0e" << false << QList<int>{10, 11, 12} << QStringList{"3", "4", "49"};
        const QString subUnits = QStringLiteral("0064") + "00c8" + "012c" + QString(40, QLatin1Char('0'));
        QTest::newRow("cascade, bit 24 only") << header + "04d2" + subUnits + "01000000" << true
                                              << QList<int>{1234, 100, 200, 300, 0} << QStringList{"23"};
        QTest::newRow("cascade, bits 31 to 26 and sub unit 13")
            << header + "0001" + QString(52, QLatin1Char('0')) + "fc000003" << true << QList<int>{1, 0}
            << QStringList{"3", "4", "5", "6", "48", "49", "46", "47"};
        // The layout follows the device: a stand-alone answer read as a cascade counts from its start.
        QTest::newRow("short answer in the cascade layout")
            << header + "03e801f4025801" << true << QList<int>{0x2240, 0x2200, 0x03e8, 0x01f4, 0x0258, 0} << QStringList{"3", "4", "5", "6", "49", "30", "33", "35", "36", "47"};
        QTest::newRow("not hexadecimal") << header + "zzzz01f4025801" << false << QList<int>{0, 500, 600}
                                         << QStringList{"48"};
    }
    void decode()
    {
        QFETCH(QString, hex);
        QFETCH(bool, cascade);
        QFETCH(QList<int>, words);
        QFETCH(QStringList, on);
        const Adrel2ProcessData data(hex, cascade);
        for (int k = 0; k < words.size(); ++k)
            QCOMPARE(data.nWord(k), words.at(k));
        QStringList shown = rowsOn(data);
        std::sort(shown.begin(), shown.end());
        std::sort(on.begin(), on.end());
        QCOMPARE(shown, on);
    }

    // Every state row of the cascade layout exactly once, the 26 sub-unit rows among them.
    void cascadeRowsCovered()
    {
        const Adrel2ProcessData data(QString(72, QLatin1Char('f')), true);
        QSet<int> rows;
        for (const Adrel2ProcessData::StateRow& row : data.oStateRows())
            rows.insert(row.nRow);
        QCOMPARE(data.oStateRows().size(), 32);
        QCOMPARE(rows.size(), 32);
        for (int row = 22; row <= 49; ++row)
            QVERIFY2(rows.contains(row), qPrintable(QString::number(row)));
        QCOMPARE(Adrel2ProcessData::nSubUnitOutputRow(13, 2), 47);
    }

    void memberCounts_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<bool>("usable");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("after a disconnect") << 1 << false;
        QTest::newRow("smallest") << 2 << true;
        QTest::newRow("largest") << 14 << true;
        QTest::newRow("one too many") << 15 << false;
        QTest::newRow("negative") << -3 << false;
    }
    void memberCounts()
    {
        QFETCH(int, members);
        QFETCH(bool, usable);
        QCOMPARE(Adrel2ProcessData::bUsableMembers(members), usable);
    }

    // The frame of each step for the modes of the switching channels.
    void pollFrames_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("modes");  // bits: 1 SSC1 jump, 2 SSC1 dynamic, 4 SSC2 jump, 8 SSC2 dynamic, 16 master
        QTest::addColumn<int>("subUnit");
        QTest::addColumn<QString>("frame");
        const QString poll = hexOf(Adrel2PollCycle::oProcessDataFrame());
        const QString fetch = hexOf(Adrel2PollCycle::oFetchFrame());
        QTest::newRow("no modes, 20") << 20 << 0 << 0 << poll;
        QTest::newRow("no modes, 17") << 17 << 0 << 0 << poll;
        QTest::newRow("SSC1 jump, 20") << 20 << 1 << 0 << "05 5b 26 bf 02 00";
        QTest::newRow("SSC1 jump, 17") << 17 << 1 << 0 << fetch;
        QTest::newRow("SSC1 jump, 12") << 12 << 1 << 0 << poll;
        QTest::newRow("SSC1 both on a master") << 20 << (3 | 16) << 0 << "05 49 26 78 02 00";
        QTest::newRow("SSC1 dynamic, not a master") << 20 << 2 << 0 << poll;
        QTest::newRow("SSC1 dynamic, not a master, fetch") << 17 << 2 << 0 << fetch;
        QTest::newRow("SSC1 dynamic, sub unit") << 20 << 2 << 3 << "05 51 26 2a 10 00";
        QTest::newRow("SSC2 dynamic, master") << 12 << (8 | 16) << 0 << "05 58 26 79 02 00";
        QTest::newRow("SSC2 dynamic, sub unit") << 12 << 8 << 1 << "05 40 26 2b 10 00";
        QTest::newRow("SSC2 jump, 9") << 9 << 4 << 0 << fetch;
        QTest::newRow("start step") << 30 << (15 | 16) << 2 << poll;
    }
    void pollFrames()
    {
        QFETCH(int, step);
        QFETCH(int, modes);
        QFETCH(int, subUnit);
        QFETCH(QString, frame);
        Adrel2PollCycle cycle;
        while (cycle.nStep() != step)
            cycle.vAdvance();
        Adrel2PollCycle::Modes m;
        m.bSsc1Jump = modes & 1;
        m.bSsc1Dynamic = modes & 2;
        m.bSsc2Jump = modes & 4;
        m.bSsc2Dynamic = modes & 8;
        m.bCascadeMaster = modes & 16;
        m.nSelectedSubUnit = subUnit;
        QCOMPARE(hexOf(cycle.oNextFrame(m)), frame);
    }

    // 30 once, then 29 .. 2 over and over: 28 polls a cycle with 20, 17, 12 and 9 in each.
    void cycleRuns()
    {
        Adrel2PollCycle cycle;
        QCOMPARE(cycle.nStep(), 30);
        cycle.vAdvance();
        QList<int> steps;
        for (int i = 0; i < 56; ++i) {
            steps << cycle.nStep();
            cycle.vAdvance();
        }
        QCOMPARE(steps.first(), 29);
        QCOMPARE(steps.at(27), 2);
        QCOMPARE(steps.at(28), 29);
        QCOMPARE(steps.count(20), 2);
        QCOMPARE(steps.count(30), 0);
        cycle.vRestart();
        QCOMPARE(cycle.nStep(), 30);
    }

    // The parameter answers of the special polls: their form and value.
    void parameterAnswers_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<bool>("jump");
        QTest::addColumn<bool>("threshold");
        QTest::addColumn<int>("value");
        QTest::newRow("jump 150") << "0740270000000096" << true << false << 150;
        QTest::newRow("jump negative") << "074027ffffffff9c" << true << false << -100;
        QTest::newRow("jump above 32 bits") << "07402700ffffff9c" << true << false << 0;
        QTest::newRow("jump below 32 bits") << "074027ff7fffffff" << true << false << 0;
        QTest::newRow("jump beyond 32 bits") << "0740270100000000" << true << false << 0;
        QTest::newRow("jump of another lead") << "0840270000000096" << false << false << 0;
        QTest::newRow("threshold 1000") << "0540270003e8" << false << true << 1000;
        QTest::newRow("threshold of another length") << "0540270003e800" << false << false << 0;
        QTest::newRow("threshold not hexadecimal") << "05402700zzzz" << false << false << 0;
    }
    void parameterAnswers()
    {
        QFETCH(QString, hex);
        QFETCH(bool, jump);
        QFETCH(bool, threshold);
        QFETCH(int, value);
        qint32 jumpValue = 0;
        int thresholdValue = 0;
        QCOMPARE(Adrel2PollCycle::bSignalJump(hex, &jumpValue), jump);
        QCOMPARE(Adrel2PollCycle::bDynamicThreshold(hex, &thresholdValue), threshold);
        if (jump)
            QCOMPARE(jumpValue, value);
        if (threshold)
            QCOMPARE(thresholdValue, value);
    }

    void classify_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("phase");
        QTest::newRow("cascade data") << 17 << 36 << int(Adrel2PollCycle::Answer::ProcessData) << 0;
        QTest::newRow("stand-alone data") << 25 << 11 << int(Adrel2PollCycle::Answer::ProcessData) << 0;
        QTest::newRow("jump at 17") << 17 << 8 << int(Adrel2PollCycle::Answer::SignalJump) << 1;
        QTest::newRow("threshold at 9") << 9 << 6 << int(Adrel2PollCycle::Answer::DynamicThreshold) << 2;
        QTest::newRow("threshold elsewhere") << 20 << 6 << int(Adrel2PollCycle::Answer::Ignored) << 0;
        QTest::newRow("odd length") << 17 << 5 << int(Adrel2PollCycle::Answer::Ignored) << 1;
    }
    void classify()
    {
        QFETCH(int, step);
        QFETCH(int, bytes);
        QFETCH(int, answer);
        QFETCH(int, phase);
        Adrel2PollCycle cycle;
        while (cycle.nStep() != step)
            cycle.vAdvance();
        int got = 0;
        QCOMPARE(int(cycle.eClassify(bytes, &got)), answer);
        QCOMPARE(got, phase);
    }
    // Which entries a write of all entries writes: the selected unit's and the general ones,
    // less what the firmware lacks and what is never written that way.
    void writtenByWriteAll_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("cascadeMaster");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("newFirmware");
        QTest::addColumn<bool>("written");
        QTest::newRow("general, stand-alone") << QStringLiteral("Threshold1") << false << 0 << true << true;
        QTest::newRow("master entry, stand-alone") << QStringLiteral("MasterSwitchingThresholdA1") << false << 0 << true << true;
        QTest::newRow("coupled entry, stand-alone") << QStringLiteral("CoupledSwitchingThresholdA1") << false << 0 << true << false;
        QTest::newRow("coupled entry, stand-alone with a selection") << QStringLiteral("CoupledHysteresisA1") << false << 3 << true << false;
        QTest::newRow("master entry, sub unit 2") << QStringLiteral("MasterSwitchingThresholdA1") << true << 2 << true << false;
        QTest::newRow("coupled entry, sub unit 2") << QStringLiteral("CoupledSwitchingThresholdA1") << true << 2 << true << true;
        QTest::newRow("general, sub unit 2") << QStringLiteral("CascadeSelected") << true << 2 << true << true;
        QTest::newRow("coupled entry, master selected") << QStringLiteral("CoupledSwitchingThresholdA1") << true << 0 << true << false;
        QTest::newRow("master entry, master selected") << QStringLiteral("MasterHysteresisA2") << true << 0 << true << true;
        QTest::newRow("new firmware: master cycle offset") << QStringLiteral("MasterSSC1CycleOffset") << false << 0 << true << false;
        QTest::newRow("old firmware: master cycle offset") << QStringLiteral("MasterSSC1CycleOffset") << false << 0 << false << true;
        QTest::newRow("old firmware: master jump time") << QStringLiteral("MasterSSC1JumpTimeOffset") << false << 0 << false << false;
        QTest::newRow("new firmware: master jump time") << QStringLiteral("MasterSSC1JumpTimeOffset") << false << 0 << true << true;
        QTest::newRow("old firmware: custom power") << QStringLiteral("MasterEmittingPowerNewCustm") << true << 0 << false << false;
        QTest::newRow("new firmware: coupled cycle offset") << QStringLiteral("CoupledSSC1CycleOffset") << true << 1 << true << false;
        QTest::newRow("old firmware: coupled jump time") << QStringLiteral("CoupledSSC1JumpTimeOffset") << true << 1 << false << false;
        QTest::newRow("old firmware: coupled custom power") << QStringLiteral("CoupledEmittingPowerNewCustm") << true << 1 << false << false;
        QTest::newRow("old firmware, sub unit: output strategy") << QStringLiteral("OutputStrategy") << true << 1 << false << false;
        QTest::newRow("old firmware, sub unit: display") << QStringLiteral("DisplayOrientation") << true << 1 << false << false;
        QTest::newRow("old firmware, master: display") << QStringLiteral("DisplayOrientation") << true << 0 << false << true;
        QTest::newRow("device value") << QStringLiteral("NunberOfConnectedReadOnly") << true << 0 << true << false;
        QTest::newRow("teach button") << QStringLiteral("MasterTEACHBUTTON1") << false << 0 << true << false;
        QTest::newRow("reset button") << QStringLiteral("CoupledRESETBUTTON") << true << 1 << true << false;
        QTest::newRow("input mode") << QStringLiteral("InputMode") << false << 0 << true << false;
    }
    void writtenByWriteAll()
    {
        QFETCH(QString, id);
        QFETCH(bool, cascadeMaster);
        QFETCH(int, selected);
        QFETCH(bool, newFirmware);
        Adrel2UnitRules::Cascade cascade;
        cascade.bMaster = cascadeMaster;
        cascade.nSelected = selected;
        cascade.bNewEmittingPower = newFirmware;
        QTEST(Adrel2UnitRules::bWrittenByWriteAll(id, cascade), "written");
    }

    // The teach buttons: their command values, kind and output.
    void teachButtons_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("code");
        QTest::addColumn<Adrel2UnitRules::Teach>("teach");
        QTest::addColumn<int>("output");
        using T = Adrel2UnitRules::Teach;
        QTest::newRow("master static 1") << QStringLiteral("MasterTEACHBUTTON1") << 1 << T::Static << 1;
        QTest::newRow("coupled static 2") << QStringLiteral("CoupledTEACHBUTTON2") << 1 << T::Static << 2;
        QTest::newRow("master dynamic start 1") << QStringLiteral("MasterTEACHBUTTON12") << 2 << T::DynamicStart << 1;
        QTest::newRow("coupled dynamic start 2") << QStringLiteral("CoupledTEACHBUTTON22") << 2 << T::DynamicStart << 2;
        QTest::newRow("master dynamic stop 2") << QStringLiteral("MasterTEACHBUTTON23") << 3 << T::DynamicStop << 2;
        QTest::newRow("signal jump 1") << QStringLiteral("MasterSCC1TEACHBUTTONSIGNALJUMP") << 1 << T::None << 1;
        QTest::newRow("signal jump 2") << QStringLiteral("CoupledSCC2TEACHBUTTONSIGNALJUMP") << 2 << T::None << 2;
        QTest::newRow("device button") << QStringLiteral("DEVICEBUTTON") << -1 << T::None << 0;
    }
    void teachButtons()
    {
        QFETCH(QString, id);
        QTEST(Adrel2UnitRules::nButtonCode(id), "code");
        QTEST(Adrel2UnitRules::eTeach(id), "teach");
        QTEST(Adrel2UnitRules::nOutput(id), "output");
    }

    void dynamicTeachEntries()
    {
        QCOMPARE(Adrel2UnitRules::oDynamicTeachEntries(QStringLiteral("Coupled"), 2),
                 (QStringList{"CoupledTeachInMode2", "CoupledSSC2DynamicTeachDuration", "CoupledSwitchingThresholdA2",
                              "CoupledHysteresisA2", "CoupledTEACHBUTTON22"}));
        QVERIFY(Adrel2UnitRules::oDynamicTeachEntries(QStringLiteral("Master"), 3).isEmpty());
        QCOMPARE(Adrel2UnitRules::oPrefix(0), QStringLiteral("Master"));
        QCOMPARE(Adrel2UnitRules::oPrefix(4), QStringLiteral("Coupled"));
    }

    // Items whose device codes differ: both ways.
    void itemCodes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("valueBytes");
        QTest::addColumn<qint64>("code");
        QTest::addColumn<int>("readBack");
        QTest::newRow("pin function 2") << QStringLiteral("PinFunctionA2") << 2 << 1 << qint64(2) << 2;
        QTest::newRow("pin function 3 skips code 3") << QStringLiteral("PinFunctionA2") << 3 << 1 << qint64(4) << 3;
        QTest::newRow("pin function 5") << QStringLiteral("PinFunctionA2") << 5 << 1 << qint64(6) << 5;
        QTest::newRow("distance off, two bytes") << QStringLiteral("SimulationDistanceValue") << 0 << 2 << qint64(0xFFFF) << 1;
        QTest::newRow("distance off, one byte") << QStringLiteral("SimulationDistanceValue") << 0 << 1 << qint64(0xFF) << 1;
        QTest::newRow("distance: the last signal") << QStringLiteral("SimulationDistanceValue") << 1 << 2 << qint64(1234) << 1;
        QTest::newRow("simulation normal operation") << QStringLiteral("SimulationTestA1") << 2 << 1 << qint64(0xFF) << 2;
        QTest::newRow("simulation active") << QStringLiteral("SimulationWarning") << 1 << 1 << qint64(1) << 1;
        QTest::newRow("plain entry") << QStringLiteral("NONCA2") << 1 << 1 << qint64(1) << 1;
    }
    void itemCodes()
    {
        QFETCH(QString, id);
        QFETCH(int, item);
        QFETCH(int, valueBytes);
        QFETCH(qint64, code);
        QCOMPARE(Adrel2ItemCodes::nToDevice(id, item, 1234, valueBytes), code);
        QTEST(Adrel2ItemCodes::nToItem(id, code, 6), "readBack");
    }
    void itemCodesRefuseUnknownCodes()
    {
        QCOMPARE(Adrel2ItemCodes::nToItem(QStringLiteral("PinFunctionA2"), 3, 6), -1);
        QCOMPARE(Adrel2ItemCodes::nToItem(QStringLiteral("PinFunctionA2"), 9, 6), -1);
        QCOMPARE(Adrel2ItemCodes::nToItem(QStringLiteral("SimulationTestA1"), 0x7F, 3), -1);
    }

    // The dependencies of the tree and the chart on the teach modes, pin function and layout.
    void outputRules_data()
    {
        QTest::addColumn<bool>("cascade");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("shownOutput");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("marks");  // "lower,middle,upper" or "-"
        QTest::addColumn<QString>("flags");  // jump1 dynamic1 curve1 rows
        QTest::newRow("window teach, output 1 shown")
            << false << 0 << 6 << 1 << QStringList{"MasterLowerThresholdA1", "MasterUpperThresholdA1", "SSC1Settings"}
            << QStringList{"CoupledSettings", "MasterTEACHBUTTON12"} << "450,500,580" << "0 0 0 1";
        QTest::newRow("window teach, output 2 shown") << false << 0 << 6 << 2 << QStringList{"MasterLowerThresholdA1"}
                                                     << QStringList{} << "-,500,-" << "0 0 0 1";
        QTest::newRow("dynamic threshold, stand-alone")
            << false << 0 << 3 << 1 << QStringList{"MasterSSC1TeachProcent"} << QStringList{"MasterSwitchingThresholdA1"}
            << "-" << "0 0 1 1";
        QTest::newRow("dynamic threshold, cascade, output 2 shown")
            << true << 0 << 3 << 2 << QStringList{"OutputStrategy"} << QStringList{"CoupledSettings"} << "-,500,-" << "0 1 0 0";
        QTest::newRow("signal jump, new firmware")
            << false << 0 << 1 << 1 << QStringList{"MasterSSC1JumpTimeOffset", "MasterSCC1TEACHBUTTONSIGNALJUMP"}
            << QStringList{"MasterSSC1CycleOffset", "MasterSwitchingThresholdA1"} << "-" << "1 0 0 1";
        QTest::newRow("dynamic teach") << false << 0 << 4 << 1
                                       << QStringList{"MasterSSC1DynamicTeachDuration", "MasterTEACHBUTTON12", "MasterTEACHBUTTON13"}
                                       << QStringList{"MasterTEACHBUTTON1"} << "-,500,-" << "0 0 0 1";
        QTest::newRow("sub unit selected") << true << 3 << 0 << 1
                                           << QStringList{"CoupledSettings", "CoupledSwitchingThresholdA1", "OutputStrategy"}
                                           << QStringList{"SSC1Settings", "DeviceSettings"}
                                           << "-,600,-" << "0 0 0 0";
    }
    void outputRules()
    {
        QFETCH(bool, cascade);
        QFETCH(int, selected);
        QFETCH(int, mode);
        QFETCH(int, shownOutput);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QString, marks);
        QFETCH(QString, flags);
        Adrel2OutputRules::Tree tree;
        tree.item = [&](const QString& id) {
            if (id == QLatin1String("CascadeSelected"))
                return selected;
            if (id.contains(QLatin1String("TeachInMode1")))
                return mode;
            if (id.contains(QLatin1String("TeachInMode2")))
                return 0;
            return -1;
        };
        tree.value = [](const QString& id) {
            if (id.startsWith(QLatin1String("Coupled")) && id.contains(QLatin1String("SwitchingThreshold")))
                return 600.0;
            if (id.contains(QLatin1String("SwitchingThreshold")))
                return 500.0;
            return id.contains(QLatin1String("Lower")) ? 50.0 : id.contains(QLatin1String("Upper")) ? 80.0 : 0.0;
        };
        Adrel2OutputRules::State state;
        state.bCascadeMaster = cascade;
        state.nShownOutput = shownOutput;
        const Adrel2OutputRules::Result result = Adrel2OutputRules::oEvaluate(tree, state);
        for (const QString& id : shown)
            QVERIFY2(result.nShown(id) == 1, qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(result.nShown(id) == 0, qPrintable(id));
        const Adrel2OutputRules::Marks& m = result.oMarks;
        auto mark = [](bool on, double value) { return on ? QString::number(value) : QStringLiteral("-"); };
        const QString drawn = m.bLower || m.bMiddle || m.bUpper
                                  ? mark(m.bLower, m.dLower) + ',' + mark(m.bMiddle, m.dMiddle) + ',' + mark(m.bUpper, m.dUpper)
                                  : QStringLiteral("-");
        QCOMPARE(drawn, marks);
        QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                     .arg(int(result.abJump[0]))
                     .arg(int(result.abDynamic[0]))
                     .arg(int(result.abCurve[0]))
                     .arg(result.nThresholdRows),
                 flags);
    }

    void pinFunctionAndPower_data()
    {
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("power");
        QTest::addColumn<bool>("newFirmware");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("switching output") << 0 << 0 << true << QStringList{"Output2Settings", "OnDelay2", "NONCA2"}
                                          << QStringList{"InputMode2", "MasterEmittingPowerNewCustm"};
        QTest::newRow("pulse output") << 2 << 3 << true << QStringList{"NPNPNP2", "MasterEmittingPowerNewCustm"}
                                      << QStringList{"OnDelay2", "Impulse2"};
        QTest::newRow("input") << 3 << 0 << true << QStringList{"InputMode2"} << QStringList{"NONCA2", "OnDelay2"};
        QTest::newRow("off") << 4 << 3 << false << QStringList{} << QStringList{"Output2Settings", "MasterEmittingPowerNewCustm"};
        QTest::newRow("diagnostics") << 5 << 0 << true << QStringList{} << QStringList{"Output2Settings"};
    }
    void pinFunctionAndPower()
    {
        QFETCH(int, pin);
        QFETCH(int, power);
        QFETCH(bool, newFirmware);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        Adrel2OutputRules::Tree tree;
        tree.item = [&](const QString& id) {
            if (id == QLatin1String("PinFunctionA2"))
                return pin;
            if (id == QLatin1String("MasterEmittingPowerNew"))
                return power;
            return id.contains(QLatin1String("TeachInMode")) ? 0 : -1;
        };
        tree.value = [](const QString&) { return 0.0; };
        Adrel2OutputRules::State state;
        state.bNewEmittingPower = newFirmware;
        const Adrel2OutputRules::Result result = Adrel2OutputRules::oEvaluate(tree, state);
        for (const QString& id : shown)
            QVERIFY2(result.nShown(id) == 1, qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(result.nShown(id) == 0, qPrintable(id));
    }

    void testModeEntries()
    {
        const auto on = Adrel2OutputRules::oTestModeVisibility(true, false, 1);
        QVERIFY(on.contains({QStringLiteral("SimulationMeasurementValue"), true}));
        QVERIFY(on.contains({QStringLiteral("SimulationTestA1"), true}));
        QVERIFY(on.contains({QStringLiteral("SimulationBasicError"), false}));
        QVERIFY(Adrel2OutputRules::oTestModeVisibility(true, true, 0).contains({QStringLiteral("SimulationBasicError"), true}));
        QVERIFY(Adrel2OutputRules::oTestModeVisibility(true, true, 0).contains({QStringLiteral("SimulationMeasurementValue"), false}));
        const QStringList resets = Adrel2OutputRules::oTestModeResets(false);
        QVERIFY(resets.contains(QStringLiteral("SimulationTestA2")));
        QVERIFY(!resets.contains(QStringLiteral("SimulationContamination")));
        QVERIFY(!resets.contains(QStringLiteral("SimulationBasicError")));
        QVERIFY(Adrel2OutputRules::oTestModeResets(true).contains(QStringLiteral("SimulationGeneralError")));
    }
};

QTEST_GUILESS_MAIN(TestAdrel2Protocol)
#include "tst_adrel2_protocol.moc"
