// The Delvo2 value rules without a window: the encodings of the error/warning selections, the
// device language, the simulated distance, the teach lock, pin 3, the teach-in modes and the jump
// directions; the distances the sensor gets; what the outputs' settings show and which marks the
// distance plot draws; and the pacing of the device commands.
#include "Delvo2Encodings.h"
#include "Delvo2OutputRules.h"
#include "Delvo2Teach.h"
#include "Delvo2UnitRanges.h"
#include "Delvo2Units.h"
#include "SensorWindow.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using System = IoLinkServiceFrames::SystemCommand;

Q_DECLARE_METATYPE(IoLinkServiceFrames::SystemCommand)
Q_DECLARE_METATYPE(IoLinkDeviceCommand::Send)

namespace {

// Each "+id" of expected is shown, each "-id" hidden.
void vCheckShown(const QMap<QString, bool>& shown, const QString& expected)
{
    for (const QString& entry : expected.split(QLatin1Char(' '))) {
        const QString id = entry.mid(1);
        QVERIFY2(shown.contains(id), qPrintable(id));
        QVERIFY2(shown.value(id) == entry.startsWith(QLatin1Char('+')), qPrintable(entry));
    }
}

} // namespace

class TestDelvo2Rules : public QObject
{
    Q_OBJECT

private slots:
    void errorWarningEncoding_data()
    {
        QTest::addColumn<bool>("analog");
        QTest::addColumn<QList<int>>("deviceValues");  // for the indexes 0 to 16
        QTest::newRow("617/618") << true << QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 17, 18, 19, 20, 21, 22, 28, 29, 31};
        QTest::newRow("other models") << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 17, 18, 19, 20, 22, 28, 29, 31, 0};
    }

    void errorWarningEncoding()
    {
        QFETCH(bool, analog);
        QFETCH(QList<int>, deviceValues);
        for (int index = 0; index < deviceValues.size(); ++index) {
            QCOMPARE(Delvo2Encodings::nErrorWarningToDevice(index, analog), deviceValues.at(index));
            // Every index that has a value of its own comes back from it.
            if (index < 7 || deviceValues.at(index) != 0)
                QCOMPARE(Delvo2Encodings::nErrorWarningFromDevice(deviceValues.at(index), analog), index);
        }
        QCOMPARE(Delvo2Encodings::nErrorWarningToDevice(17, analog), 0);
        QCOMPARE(Delvo2Encodings::nErrorWarningFromDevice(7, analog), 7);
        QCOMPARE(Delvo2Encodings::nErrorWarningFromDevice(23, analog), 23);
        QCOMPARE(Delvo2Encodings::bAnalogModel(QStringLiteral("617")), true);
        QCOMPARE(Delvo2Encodings::bAnalogModel(QStringLiteral("610")), false);
    }

    void otherEncodings()
    {
        QCOMPARE(Delvo2Encodings::nLanguageToDevice(2), 5);
        QCOMPARE(Delvo2Encodings::nLanguageToDevice(1), 1);
        QCOMPARE(Delvo2Encodings::nLanguageFromDevice(5), 2);
        QCOMPARE(Delvo2Encodings::nLanguageFromDevice(3), 3);
        QCOMPARE(Delvo2Encodings::nSimulationToDevice(0), 65536);
        QCOMPARE(Delvo2Encodings::nSimulationToDevice(1), 500);
        QCOMPARE(Delvo2Encodings::nSimulationFromDevice(65536), 0);
        QCOMPARE(Delvo2Encodings::nSimulationFromDevice(500), 1);
        QCOMPARE(Delvo2Encodings::nSimulationFromDevice(7), 1);
    }

    // Enumerations with an encoding of their own, by id: item index -> device value -> index.
    void encodingsById_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("device");
        QTest::newRow("pin 3 input") << "PinFunctionA3" << 0 << 3;
        QTest::newRow("pin 3 teach input") << "PinFunctionA3" << 1 << 4;
        QTest::newRow("pin 3 off") << "PinFunctionA3" << 2 << 5;
        QTest::newRow("teach-in mode jump") << "TeachInMode1" << 3 << 5;
        QTest::newRow("teach-in mode window") << "TeachInMode2" << 2 << 2;
        QTest::newRow("teach-in mode intensity") << "TeachInMode2" << 4 << 4;
        QTest::newRow("jump direction 1") << "SSC1JumpDirection" << 0 << 1;
        QTest::newRow("jump direction 2") << "SSC2JumpDirection" << 2 << 3;
        QTest::newRow("error/warning") << "ErrorWarning2" << 12 << 22;
        QTest::newRow("language") << "LanguageDevice" << 2 << 5;
        QTest::newRow("plain pin function") << "PinFunctionA1" << 4 << 4;
    }
    void encodingsById()
    {
        QFETCH(QString, id);
        QFETCH(int, index);
        QFETCH(int, device);
        QCOMPARE(Delvo2Encodings::nToDevice(id, index, false), device);
        QCOMPARE(Delvo2Encodings::nFromDevice(id, device, false), index);
        QCOMPARE(Delvo2Encodings::bEncoded(id), id != QLatin1String("PinFunctionA1"));
    }

    // The millimetres a distance goes to the sensor with, by model range.
    void distancesToTheSensor_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("longRange");
        QTest::addColumn<bool>("analog");
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("sent");
        QTest::newRow("far end at the long range's end") << "DetectionRangeFar" << true << false << 100001 << 130000;
        QTest::newRow("far end inside the long range") << "DetectionRangeFar" << true << false << 100000 << 100000;
        QTest::newRow("far end at the short range's end") << "DetectionRangeFar" << false << false << 10001 << 30000;
        QTest::newRow("far end inside the short range") << "DetectionRangeFar" << false << false << 10000 << 10000;
        QTest::newRow("near end below the object range") << "DetectionRangeNear" << true << false << 20 << 200;
        QTest::newRow("near end below the short object range") << "DetectionRangeNear" << false << false << 20 << 50;
        QTest::newRow("analog point below") << "analog0V" << true << true << 10 << 200;
        QTest::newRow("analog point above") << "analog10V" << false << true << 20000 << 10000;
        QTest::newRow("analog point without analog output") << "analog10V" << false << false << 20000 << 20000;
        QTest::newRow("switching point") << "SwitchingThresholdA1" << true << false << 20 << 20;
    }
    void distancesToTheSensor()
    {
        QFETCH(QString, id);
        QFETCH(bool, longRange);
        QFETCH(bool, analog);
        QFETCH(int, entered);
        QFETCH(int, sent);
        QCOMPARE(Delvo2UnitRanges::nToDevice(id, entered, Delvo2Model::oRanges(longRange), analog), qint64(sent));
    }

    void unitCaptions()
    {
        QCOMPARE(Delvo2Units::oCaption(QStringLiteral("Switching point 1 (mm)"), true),
                 QStringLiteral("Switching point 1 (inch)"));
        QCOMPARE(Delvo2Units::oCaption(QStringLiteral("Switching point 1 (inch)"), false),
                 QStringLiteral("Switching point 1 (mm)"));
        QCOMPARE(Delvo2Units::oCaption(QStringLiteral("Schaltpunkt 1 (mm)"), false), QStringLiteral("Schaltpunkt 1 (mm)"));
    }

    // What the outputs' settings show, by teach-in mode and pin function ("+id" shown, "-id"
    // hidden; ids not named are not checked).
    void outputVisibility_data()
    {
        QTest::addColumn<QList<int>>("modes");  // teach-in mode 1, 2, pin function 1, 2, 3, analog
        QTest::addColumn<QString>("expected");
        QTest::newRow("switching points") << QList<int>{0, 1, 0, 0, 0, 0}
                                          << "+SwitchingThresholdA1 +HysteresisA1 +TEACHBUTTON1 -LowerThresholdA1 "
                                             "-UpperThresholdA1 -SSC1JumpHeightMin -IntensitySCC1 +NONCA1 +OffDelay1 "
                                             "-InputMode1 +Output2Settings +SwitchingThresholdA2 -LowerThresholdA2 "
                                             "+InputMode3 +Output3Settings";
        QTest::newRow("window and jump") << QList<int>{2, 3, 3, 1, 2, 0}
                                         << "+LowerThresholdA1 +UpperThresholdA1 +TEACHBUTTON1 +HysteresisA1 "
                                            "+SwitchingThresholdA1 -SwitchingThresholdA2 -LowerThresholdA2 "
                                            "+SSC2JumpHeightMin +SSC2JumpHeightMax +SSC2JumpDirection +SSC2CycleOffset "
                                            "+SSC2JumpImpulse -TEACHBUTTON2 -HysteresisA2 -NONCA1 +InputMode1 "
                                            "+NONCA2 -InputMode3 -Output3Settings";
        QTest::newRow("intensity, analog model") << QList<int>{4, 4, 5, 6, 1, 1}
                                                 << "+IntensitySCC1 +SSC1DistanceWindow +SSC1IntensitySwitchPoint "
                                                    "+SSC1IntensityWindow +SSC1IntensityHysteresis -LowerThresholdA1 "
                                                    "+HysteresisA1 +IntensitySCC2 -Output1Settings -Output2Settings "
                                                    "-NPNPNP2 +InputMode3";
        QTest::newRow("pin function 6 without analog output") << QList<int>{1, 1, 6, 0, 0, 0}
                                                              << "+Output1Settings +NPNPNP1 -NONCA1 -InputMode1";
    }
    void outputVisibility()
    {
        QFETCH(QList<int>, modes);
        QFETCH(QString, expected);
        Delvo2OutputRules::State state;
        state.first.nTeachInMode = modes.at(0);
        state.second.nTeachInMode = modes.at(1);
        state.first.nPinFunction = modes.at(2);
        state.second.nPinFunction = modes.at(3);
        state.nPinFunction3 = modes.at(4);
        state.bAnalogOutput = modes.at(5) != 0;
        vCheckShown(Delvo2OutputRules::oVisibility(state), expected);
    }

    // The test mode's entries: the simulated distance's value only while it is on, the analog
    // output's simulation only on a model with one.
    void testModeVisibility_data()
    {
        QTest::addColumn<QList<int>>("state");  // test mode, simulated distance, analog
        QTest::addColumn<QString>("expected");
        QTest::newRow("off") << QList<int>{0, 1, 1}
                             << "-SimulationDistanceValue -SimulationMeasurementValue -TestA1 -SimulationAnalogOutput "
                                "-SimulationAccelerationSensor";
        QTest::newRow("on") << QList<int>{1, 0, 0}
                            << "+SimulationDistanceValue -SimulationMeasurementValue +TestA1 +TestA2 "
                               "-SimulaionAnalogVoltage +SimulationWarning +SimulatioContaminationRange";
        QTest::newRow("on, simulated distance, analog") << QList<int>{1, 1, 1}
                                                        << "+SimulationMeasurementValue +SimulaionAnalogVoltage "
                                                           "+SimulaionAnalogCurrent +SimulationAnalogOutput";
    }
    void testModeVisibility()
    {
        QFETCH(QList<int>, state);
        QFETCH(QString, expected);
        Delvo2OutputRules::State rules;
        rules.nTestMode = state.at(0);
        rules.nSimulationDistance = state.at(1);
        rules.bAnalogOutput = state.at(2) != 0;
        vCheckShown(Delvo2OutputRules::oVisibility(rules), expected);
    }

    // The distance plot's marks: only the selected output's, the window's marks as absolute
    // positions around the switching point.
    void outputMarks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("marks");  // middle/band, lower-upper/band, or "none"
        QTest::newRow("window") << 2 << 0 << "500/0 480-530/15";
        QTest::newRow("switching point") << 1 << 0 << "500/15";
        QTest::newRow("intensity") << 4 << 0 << "500/15";
        QTest::newRow("jump") << 3 << 0 << "none";
        QTest::newRow("other output selected") << 2 << 1 << "2000/8";
    }
    void outputMarks()
    {
        QFETCH(int, mode);
        QFETCH(int, selected);
        QFETCH(QString, marks);
        Delvo2OutputRules::State state;
        state.first = {0, mode, 500.0, 20.7, 30.2, 15.9};
        state.second = {0, 1, 2000.0, 10.0, 10.0, 8.0};
        state.nSelected = selected;
        const Delvo2OutputRules::Marks drawn = Delvo2OutputRules::oMarks(state);
        QString text = QStringLiteral("none");
        if (drawn.bMiddle)
            text = QStringLiteral("%1/%2").arg(drawn.dMiddle).arg(drawn.nMiddleNoise);
        if (drawn.bWindow)
            text += QStringLiteral(" %1-%2/%3").arg(drawn.dLower).arg(drawn.dUpper).arg(drawn.nNoise);
        QCOMPARE(text, marks);
    }

    void teachLock_data()
    {
        QTest::addColumn<int>("lastWord");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("written");
        QTest::newRow("lock on a clear word") << 0 << 1 << 4;
        QTest::newRow("unlock keeps other bits") << 0x0f << 0 << 0x0b;
        QTest::newRow("any index but 0 locks") << 0x03 << 2 << 0x07;
        QTest::newRow("upper bits dropped") << 0x1f3 << 1 << 0x07;
    }

    void teachLock()
    {
        QFETCH(int, lastWord);
        QFETCH(int, index);
        QFETCH(int, written);
        QCOMPARE(Delvo2Encodings::nTeachLockToDevice(index, lastWord), written);
        QCOMPARE(Delvo2Encodings::nTeachLockFromDevice(written), index != 0 ? 1 : 0);
    }

    // The pacing of each device command: polls before and after, the closing frame, how the
    // command goes out, and the pauses after a poll, before and after the command and after
    // the closing frame.
    void deviceCommandPacing_data()
    {
        using Send = IoLinkDeviceCommand::Send;
        QTest::addColumn<System>("command");
        QTest::addColumn<QString>("polls");  // before/after
        QTest::addColumn<bool>("closing");
        QTest::addColumn<Send>("send");
        QTest::addColumn<QList<int>>("pauses");
        QTest::newRow("device reset") << System::DeviceReset << "15/10" << true << Send::Confirmed
                                      << QList<int>{70, 500, 500, 500};
        QTest::newRow("application reset") << System::ApplicationReset << "10/10" << true
                                           << Send::Confirmed << QList<int>{70, 500, 500, 500};
        QTest::newRow("back to box") << System::BackToBox << "5/5" << true << Send::Confirmed
                                     << QList<int>{70, 0, 500, 500};
        // Two polls 100 ms long after the command.
        QTest::newRow("factory reset") << System::FactoryReset << "0/2" << false << Send::Confirmed
                                       << QList<int>{50, 0, 0, 0};
    }
    void deviceCommandPacing()
    {
        QFETCH(System, command);
        QFETCH(QString, polls);
        QFETCH(bool, closing);
        QFETCH(IoLinkDeviceCommand::Send, send);
        QFETCH(QList<int>, pauses);
        const IoLinkDeviceCommand::Pacing pacing = SensorWindow::oCommandPacing(command);
        QCOMPARE(QStringLiteral("%1/%2").arg(pacing.nPollsBefore).arg(pacing.nPollsAfter), polls);
        QCOMPARE(pacing.bClosing, closing);
        QCOMPARE(pacing.eSend, send);
        QCOMPARE((QList<int>{pacing.nPollPauseMs, pacing.nPauseBeforeMs, pacing.nPauseAfterMs, pacing.nClosingPauseMs}),
                 pauses);
    }

    void buttonValues_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("readBack");
        const QStringList first{"SwitchingThresholdA1", "UpperThresholdA1", "LowerThresholdA1"};
        const QStringList second{"SwitchingThresholdA2", "UpperThresholdA2", "LowerThresholdA2"};
        QTest::newRow("teach 1") << "TEACHBUTTON1" << 1 << first;
        QTest::newRow("teach 2") << "TEACHBUTTON2" << 1 << second;
        // The further teach buttons send their number and read nothing back.
        QTest::newRow("teach 13") << "TEACHBUTTON13" << 2 << QStringList();
        QTest::newRow("teach 22") << "TEACHBUTTON22" << 2 << QStringList();
        QTest::newRow("teach 14") << "TEACHBUTTON14" << 3 << QStringList();
        QTest::newRow("teach 23") << "TEACHBUTTON23" << 3 << QStringList();
        QTest::newRow("analog 0 V") << "ANALOGTEACHBUTTON1" << 1 << QStringList{"analog0V"};
        QTest::newRow("analog 10 V") << "ANALOGTEACHBUTTON2" << 2 << QStringList{"analog10V"};
        QTest::newRow("device command") << "DEVICEBUTTON" << 0 << QStringList();
        QTest::newRow("other button") << "RESETBUTTON" << 0 << QStringList();
    }
    void buttonValues()
    {
        QFETCH(QString, id);
        QFETCH(int, value);
        QFETCH(QStringList, readBack);
        QCOMPARE(Delvo2Teach::nButtonValue(id), value);
        QCOMPARE(Delvo2Teach::oReadBackIds(id), readBack);
    }

    void exclusivePins_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("result");  // first, second, then E/L (editable, locked) of each
        QTest::newRow("both switching") << 1 << 2 << "1 2 EE";
        QTest::newRow("teach input on 1") << 4 << 3 << "4 0 EL";
        QTest::newRow("teach input on 2") << 1 << 4 << "0 4 LE";
        // Both teach inputs: output 1 gives way first, then output 2 turns output 1 off.
        QTest::newRow("teach input on both") << 4 << 4 << "4 0 EL";
    }
    void exclusivePins()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, result);
        const Delvo2Teach::Pins pins = Delvo2Teach::oExclusivePins(first, second);
        QCOMPARE(QStringLiteral("%1 %2 %3%4")
                     .arg(pins.nFirst)
                     .arg(pins.nSecond)
                     .arg(pins.bFirstEditable ? 'E' : 'L')
                     .arg(pins.bSecondEditable ? 'E' : 'L'),
                 result);
    }

    // After a teach the taught window's three limits: 1 (the switching point minRange) to maxRange
    // in millimetres, 0.039 to maxRange in inches for all three.
    void teachLimits_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("inches");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        const double inchMax = 10000 * Delvo2Units::InchPerMm;
        QTest::newRow("switching mm") << "SwitchingThresholdA1" << false << 50.0 << 10000.0;
        QTest::newRow("lower mm") << "LowerThresholdA2" << false << 1.0 << 10000.0;
        QTest::newRow("upper mm") << "UpperThresholdA1" << false << 1.0 << 10000.0;
        QTest::newRow("switching inch") << "SwitchingThresholdA2" << true << 0.039 << inchMax;
        QTest::newRow("lower inch") << "LowerThresholdA1" << true << 0.039 << inchMax;
        QTest::newRow("upper inch") << "UpperThresholdA2" << true << 0.039 << inchMax;
    }

    void teachLimits()
    {
        QFETCH(QString, id);
        QFETCH(bool, inches);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        const Delvo2UnitRanges::Limits limits = Delvo2UnitRanges::oTeachLimits(id, Delvo2Model::oRanges(false), inches);
        QCOMPARE(limits.dMinimum, minimum);
        QCOMPARE(limits.dMaximum, maximum);
    }
};

QTEST_GUILESS_MAIN(TestDelvo2Rules)
#include "tst_delvo2_rules.moc"
