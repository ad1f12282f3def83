// The Delvo2 value codec on its own, without a window: an edit's value to the write frame the
// sensor gets (literal bytes, check octet included) for the model's ranges and analog output,
// the unit the tree shows, the teach-lock word last read and the tree's other status flags;
// fractions refused that are no whole millimetre; a read's answer to its value in the unit shown.
#include "CodecCatalogue.h"
#include "plugins/IoLinkDelvo2family/Delvo2Units.h"
#include "plugins/IoLinkDelvo2family/Delvo2ValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// The catalogue's entries the rows use, at its addresses.
CodecCatalogue delvoCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("SwitchingThresholdA1"), Kind::Double, 66, 9)
        .add(QStringLiteral("DetectionRangeNear"), Kind::Double, 72, 8)
        .add(QStringLiteral("DetectionRangeFar"), Kind::Double, 73, 8)
        .add(QStringLiteral("analog0V"), Kind::Double, 74, 9)
        .add(QStringLiteral("ErrorWarning1"), Kind::Enum, 82, 6)
        .add(QStringLiteral("SwitchOnDelay"), Kind::Int, 87, 7)
        .add(QStringLiteral("TEACHBUTTON13"), Kind::Button, 92, 6)
        .add(QStringLiteral("RESETBUTTON"), Kind::Button, 2, 6)
        .add(QStringLiteral("PinFunctionA3"), Kind::Enum, 95, 6)
        .add(QStringLiteral("SignalWarning"), Kind::Bool, 96, 9)
        .add(QStringLiteral("BOOLErrAnalogError"), Kind::Bool, 97, 9)
        .add(QStringLiteral("SimulationDistanceValue"), Kind::Enum, 141, 9)
        .add(QStringLiteral("TeachLoked"), Kind::Enum, 159, 6)
        .add(QStringLiteral("LanguageDevice"), Kind::Enum, 160, 6)
        .add(QStringLiteral("AppSpecificTag"), Kind::Text, 24, 37);
    return catalogue;
}

// The window's state the codec reads: the unit shown, the model (long range; analog model and
// output), the teach-lock word last read, the tree's flags that are checked.
struct State
{
    int nUnit = 0;
    bool bLongRange = true;
    bool bAnalog = false;
    int nTeachLockWord = 0;
    QStringList oFlags;
};

Delvo2ValueCodec::Context context(const State& state)
{
    Delvo2ValueCodec::Context made;
    made.fShownUnit = [state]() { return state.nUnit; };
    made.fAnalogModel = [state]() { return state.bAnalog; };
    made.fAnalogOutput = [state]() { return state.bAnalog; };
    made.fRanges = [state]() { return Delvo2Model::oRanges(state.bLongRange); };
    made.fTeachLockWord = [state]() { return state.nTeachLockWord; };
    made.fFlag = [state](const QString& id) { return state.oFlags.contains(id); };
    return made;
}

State inches()
{
    State state;
    state.nUnit = Delvo2Units::Inch;
    return state;
}

State shortRange()
{
    State state;
    state.bLongRange = false;
    return state;
}

State analog()
{
    State state;
    state.bAnalog = true;
    return state;
}

State teachLockWord(int word)
{
    State state;
    state.nTeachLockWord = word;
    return state;
}

State flags(const QStringList& checked)
{
    State state;
    state.oFlags = checked;
    return state;
}

} // namespace

Q_DECLARE_METATYPE(State)

class TestDelvo2ValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("refusal");

        // Distances in whole millimetres; one shown in inches as the nearest.
        QTest::newRow("switching point in mm") << State() << "SwitchingThresholdA1" << QVariant(2500.0)
                                               << "09 6B 24 42 00 00 00 00 09 C4" << "";
        QTest::newRow("switching point in inches") << inches() << "SwitchingThresholdA1" << QVariant(1.0)
                                                   << "09 5D 24 42 00 00 00 00 00 19" << "";
        QTest::newRow("not a whole millimetre") << State() << "SwitchingThresholdA1" << QVariant(2500.5) << ""
                                                << "The value 2500.5 is not a multiple of 1 and cannot be written exactly.";
        // The ends of the detection range and the analog points as the model's ranges hold them.
        QTest::newRow("near end below the long object range") << State() << "DetectionRangeNear" << QVariant(20.0)
                                                               << "08 6B 24 48 00 00 00 00 C8" << "";
        QTest::newRow("near end below the short object range") << shortRange() << "DetectionRangeNear"
                                                                << QVariant(20.0) << "08 68 24 48 00 00 00 00 32" << "";
        QTest::newRow("far end as no limit") << State() << "DetectionRangeFar" << QVariant(100001.0)
                                             << "08 4F 24 49 00 00 01 FB D0" << "";
        QTest::newRow("analog point held") << analog() << "analog0V" << QVariant(10.0)
                                           << "09 4A 24 4A 00 00 00 00 00 C8" << "";
        QTest::newRow("whole number") << State() << "SwitchOnDelay" << QVariant(40) << "07 6B 24 57 00 00 00 28" << "";
        // The encoded enumerations: the event's bit by the model's list, the language, the
        // simulation, the teach lock with the other bits of the word last read, pin 3.
        QTest::newRow("error/warning, analog model") << analog() << "ErrorWarning1" << QVariant(12)
                                                     << "06 79 24 52 00 00 15" << "";
        QTest::newRow("error/warning, other model") << State() << "ErrorWarning1" << QVariant(12)
                                                    << "06 49 24 52 00 00 16" << "";
        QTest::newRow("language") << State() << "LanguageDevice" << QVariant(2) << "06 4C 24 A0 00 00 05" << "";
        QTest::newRow("simulation off") << State() << "SimulationDistanceValue" << QVariant(0)
                                        << "09 5B 24 8D 00 00 00 01 00 00" << "";
        QTest::newRow("teach lock on, bits kept") << teachLockWord(0x1A) << "TeachLoked" << QVariant(1)
                                                  << "06 6E 24 9F 00 00 0E" << "";
        QTest::newRow("teach lock off, bits kept") << teachLockWord(6) << "TeachLoked" << QVariant(0)
                                                   << "06 5E 24 9F 00 00 02" << "";
        QTest::newRow("pin 3 teach input") << State() << "PinFunctionA3" << QVariant(1) << "06 5D 24 5F 00 00 04" << "";
        // A flag as its whole word, with the tree's other flags.
        QTest::newRow("warning flag with another") << flags({QStringLiteral("BOOLShortCircuit")}) << "SignalWarning"
                                                   << QVariant(true) << "09 4A 24 60 00 00 20 00 00 01" << "";
        QTest::newRow("error flag alone") << flags({QStringLiteral("SignalWarning")}) << "BOOLErrAnalogError"
                                          << QVariant(true) << "09 4A 24 61 00 00 00 20 00 00" << "";
        // A button by its number; one without a number and texts write nothing here.
        QTest::newRow("teach button 13") << State() << "TEACHBUTTON13" << QVariant() << "06 5E 24 5C 00 00 02" << "";
        QTest::newRow("reset button") << State() << "RESETBUTTON" << QVariant() << "" << "";
        QTest::newRow("text") << State() << "AppSpecificTag" << QVariant("tag") << "" << "";
    }
    void writeFrame()
    {
        QFETCH(State, state);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = delvoCatalogue();
        const Delvo2ValueCodec codec(&catalogue, context(state));
        QString error;
        QCOMPARE(catalogue.frame(codec, id, typed, &error), frame);
        QCOMPARE(error, refusal);
    }

    void reading_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("distance in mm") << State() << "DetectionRangeNear" << QByteArray::fromHex("0000C8")
                                        << QVariant(200.0);
        QTest::newRow("distance in inches") << inches() << "DetectionRangeNear" << QByteArray::fromHex("0000C8")
                                            << QVariant(200.0 * Delvo2Units::InchPerMm);
        QTest::newRow("whole number") << inches() << "SwitchOnDelay" << QByteArray::fromHex("0028") << QVariant(40);
    }
    void reading()
    {
        QFETCH(State, state);
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = delvoCatalogue();
        const Delvo2ValueCodec codec(&catalogue, context(state));
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestDelvo2ValueCodec)
#include "tst_delvo2_value_codec.moc"
