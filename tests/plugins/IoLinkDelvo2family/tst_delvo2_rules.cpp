// The Delvo2 value rules without a window: the encodings of the error/warning selections, the
// device language, the simulated distance and the teach lock, and the pacing of the device
// commands.
#include "Delvo2Teach.h"
#include "Delvo2Encodings.h"
#include "SensorWindow.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using System = IoLinkServiceFrames::SystemCommand;

Q_DECLARE_METATYPE(IoLinkServiceFrames::SystemCommand)
Q_DECLARE_METATYPE(IoLinkDeviceCommand::Send)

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
        QTest::newRow("device reset") << System::DeviceReset << "15/10" << true << Send::FetchedAndAnswered
                                      << QList<int>{70, 500, 500, 500};
        QTest::newRow("application reset") << System::ApplicationReset << "10/10" << true
                                           << Send::FetchedAndAnswered << QList<int>{70, 500, 500, 500};
        QTest::newRow("back to box") << System::BackToBox << "5/5" << true << Send::Answered
                                     << QList<int>{70, 0, 500, 500};
        // Two polls 100 ms long after the command.
        QTest::newRow("factory reset") << System::FactoryReset << "0/2" << false << Send::FetchedAndAnswered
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
        const QStringList first{"ThresholdA1", "SwitchingThresholdA1", "LowerThresholdA1", "UpperThresholdA1"};
        const QStringList second{"ThresholdA2", "SwitchingThresholdA2", "LowerThresholdA2", "UpperThresholdA2"};
        QTest::newRow("teach 1") << "TEACHBUTTON1" << 1 << first;
        QTest::newRow("teach 2") << "TEACHBUTTON2" << 1 << second;
        QTest::newRow("teach 13") << "TEACHBUTTON13" << 2 << first;
        QTest::newRow("teach 22") << "TEACHBUTTON22" << 2 << second;
        QTest::newRow("teach 14") << "TEACHBUTTON14" << 3 << first;
        QTest::newRow("teach 23") << "TEACHBUTTON23" << 3 << second;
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
};

QTEST_GUILESS_MAIN(TestDelvo2Rules)
#include "tst_delvo2_rules.moc"
