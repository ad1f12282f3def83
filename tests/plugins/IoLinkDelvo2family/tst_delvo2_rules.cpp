// The Delvo2 value rules without a window: the status words' bits, the encodings of the
// error/warning selections, the device language, the simulated distance and the teach lock, and
// the frame sequences of the device buttons.
#include "Delvo2DeviceCommands.h"
#include "Delvo2Teach.h"
#include "Delvo2Encodings.h"
#include "Delvo2StatusWords.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestDelvo2Rules : public QObject
{
    Q_OBJECT

private slots:
    void wordOfId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("word");
        QTest::newRow("warning bit") << "BOOLTooFar" << int(Delvo2StatusWords::Warning);
        QTest::newRow("warning bit 0") << "SignalWarning" << int(Delvo2StatusWords::Warning);
        QTest::newRow("error bit") << "BOOLErrTooFar" << int(Delvo2StatusWords::Error);
        QTest::newRow("error bit 0") << "ErrSignalWarning" << int(Delvo2StatusWords::Error);
        QTest::newRow("other") << "ThresholdA1" << int(Delvo2StatusWords::NoWord);
    }

    void wordOfId()
    {
        QFETCH(QString, id);
        QFETCH(int, word);
        QCOMPARE(int(Delvo2StatusWords::eWordOf(id)), word);
    }

    void wordsComposeAndSplit_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<quint32>("value");
        QTest::newRow("none") << int(Delvo2StatusWords::Warning) << QStringList() << 0u;
        QTest::newRow("bit 0 and 29") << int(Delvo2StatusWords::Warning)
                                      << QStringList{"SignalWarning", "BOOLShortCircuit"} << 0x20000001u;
        QTest::newRow("error word ignores warning ids") << int(Delvo2StatusWords::Error)
                                                        << QStringList{"BOOLErrTempError", "BOOLTooFar", "BOOLErrLightOff"}
                                                        << ((1u << 18) | (1u << 8));
        QTest::newRow("every used bit") << int(Delvo2StatusWords::Warning)
                                        << QStringList{"SignalWarning", "BOOLContamonatinOptic", "BOOLContamonatinRange",
                                                       "BOOLAmbientLight", "BOOLTooClose", "BOOLTooFar", "BOOLNoData",
                                                       "BOOLLightOff", "BOOLFatalError", "BOOLTempError",
                                                       "BOOLTempWarnHigh", "BOOLTempWarnLow", "BOOLAnalogError",
                                                       "BOOLSpeedMesure", "BOOLUndervoltage", "BOOLShortCircuit"}
                                        << 0x307e017fu;
    }

    void wordsComposeAndSplit()
    {
        QFETCH(int, word);
        QFETCH(QStringList, set);
        QFETCH(quint32, value);
        const auto which = Delvo2StatusWords::Word(word);
        QHash<QString, bool> values;
        for (const QString& id : set)
            values.insert(id, true);
        QCOMPARE(Delvo2StatusWords::nCompose(which, values), value);
        // Unused bits of a word read are ignored.
        const QHash<QString, bool> split = Delvo2StatusWords::oSplit(which, value | 0x80000080u);
        QCOMPARE(split.size(), Delvo2StatusWords::bits().size());
        for (auto it = split.cbegin(); it != split.cend(); ++it)
            QCOMPARE(it.value(), set.contains(it.key()));
    }

    void wordFromAnswerBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint32>("word");
        QTest::newRow("four bytes") << QByteArray::fromHex("20000011") << true << 0x20000011u;
        QTest::newRow("the last four of more") << QByteArray::fromHex("ff0000000102") << true << 0x00000102u;
        QTest::newRow("top bit unsigned") << QByteArray::fromHex("80000001") << true << 0x80000001u;
        QTest::newRow("too short") << QByteArray::fromHex("000001") << false << 0u;
    }

    void wordFromAnswerBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(quint32, word);
        quint32 value = 0;
        QCOMPARE(Delvo2StatusWords::bWordFromBytes(bytes, &value), ok);
        QCOMPARE(value, word);
    }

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

    void deviceCommandSequences_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("frames");  // "poll xN" for N polls
        QTest::newRow("device reset") << "DEVICEBUTTON"
                                      << QStringList{"poll x15", "02 73 27", "06 4A 24 02 00 00 80", "poll x10", "02 52 25"};
        QTest::newRow("application reset") << "APPBUTTON"
                                           << QStringList{"poll x10", "02 73 27", "06 5B 24 02 00 00 81", "poll x10", "02 52 25"};
        QTest::newRow("back to box") << "BACKTOBOXBUTTON"
                                     << QStringList{"poll x5", "06 7A 24 02 00 00 83", "poll x5", "02 52 25"};
        QTest::newRow("other button") << "TEACHBUTTON" << QStringList();
    }

    void deviceCommandSequences()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, frames);
        QStringList expected;
        for (const QString& frame : frames) {
            if (frame.startsWith(QLatin1String("poll x"))) {
                for (int i = frame.mid(6).toInt(); i > 0; --i)
                    expected << QStringLiteral("02 70 22");
            } else {
                expected << frame;
            }
        }
        const auto steps = Delvo2DeviceCommands::oSteps(Delvo2DeviceCommands::eCommandOf(button));
        QStringList sent;
        for (const Delvo2DeviceCommands::Step& step : steps) {
            sent << QString::fromLatin1(QByteArray::fromStdString(step.oFrame).toHex(' ').toUpper());
            // Only the command frame waits for its answer; polls pause 70 ms, the rest 500 ms.
            QCOMPARE(step.bRead, sent.last().startsWith(QLatin1String("06 ")));
            QCOMPARE(step.nPauseMs, sent.last() == QLatin1String("02 70 22") ? 70 : 500);
        }
        QCOMPARE(sent, expected);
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

    void factoryResetSequence()
    {
        QStringList sent;
        QList<int> pauses;
        for (const auto& step : Delvo2DeviceCommands::oSteps(Delvo2DeviceCommands::Command::FactoryReset)) {
            sent << QString::fromLatin1(QByteArray::fromStdString(step.oFrame).toHex(' ').toUpper());
            pauses << step.nPauseMs;
            QCOMPARE(step.bRead, sent.last().startsWith(QLatin1String("06 ")));
        }
        QCOMPARE(sent, (QStringList{"02 73 27", "06 6B 24 02 00 00 82", "02 70 22", "02 70 22"}));
        QCOMPARE(pauses, (QList<int>{0, 0, 0, 100}));
    }
};

QTEST_GUILESS_MAIN(TestDelvo2Rules)
#include "tst_delvo2_rules.moc"
