// The Selva family's rules without a window: the status cycle's requests and what their answers
// are, the encoded choices, the teach's steps and watch, and the entries the tree shows.
#include "plugins/IoLinkSelvafamily/protocol/SelvaEncodings.h"
#include "plugins/IoLinkSelvafamily/protocol/SelvaProcessData.h"
#include "plugins/IoLinkSelvafamily/protocol/SelvaStatusCycle.h"
#include "plugins/IoLinkSelvafamily/protocol/SelvaTeach.h"
#include "plugins/IoLinkSelvafamily/protocol/SelvaTreeRules.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

QString hex(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' ').toUpper());
}

// The requests of `count` turns of the cycle.
QStringList turns(SelvaStatusCycle& cycle, int count)
{
    QStringList frames;
    for (int i = 0; i < count; ++i)
        frames << hex(cycle.oNext().oFrame);
    return frames;
}

QMap<QString, bool> shown(const SelvaTreeRules::Visibility& rules)
{
    QMap<QString, bool> last;
    for (const auto& rule : rules)
        last[rule.first] = rule.second;
    return last;
}

} // namespace

class TestSelvaRules : public QObject
{
    Q_OBJECT

private slots:
    // After a connect the first round runs 39 turns, then every round 28: in each one read of the
    // teach status (or, in the print-jump mode, the signal jump) with its fetch, and one of the
    // configuration mode with its fetch (none in the print-jump mode); the rest are polls.
    void cycleRounds_data()
    {
        QTest::addColumn<bool>("printJump");
        QTest::addColumn<QStringList>("reads");
        QTest::newRow("teach status") << false << QStringList{"05 73 26 F0 01 00", "05 5B 26 40 02 00"};
        QTest::newRow("print jump") << true << QStringList{"05 4F 26 AF 02 00"};
    }
    void cycleRounds()
    {
        QFETCH(bool, printJump);
        QFETCH(QStringList, reads);
        SelvaStatusCycle cycle;
        cycle.vSetPrintJumpMode(printJump);
        const QStringList first = turns(cycle, 39);
        for (const QStringList& round : {first, turns(cycle, 28), turns(cycle, 28)}) {
            QStringList own;
            for (const QString& frame : round) {
                if (frame != QLatin1String("02 70 22"))
                    own << frame;
            }
            QStringList expected;
            for (const QString& read : reads)
                expected << read << "02 73 27";
            QCOMPARE(own, expected);
        }
        // Read, polls, fetch: the fetch four turns after its read.
        QCOMPARE(first.indexOf(reads.first()) + 4, first.indexOf(QStringLiteral("02 73 27")));
    }

    // What an answer is, by the request it answers and its length.
    void answersClassified_data()
    {
        QTest::addColumn<int>("turnsBefore");  // turns after a connect before the request answered
        QTest::addColumn<bool>("printJump");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("kind");
        using A = SelvaStatusCycle::Answer;
        QTest::newRow("poll") << 0 << false << 7 << int(A::ProcessData);
        QTest::newRow("7 bytes to the status read") << 20 << false << 7 << int(A::ProcessData);
        QTest::newRow("7 bytes to the status fetch") << 24 << false << 7 << int(A::None);
        QTest::newRow("teach status") << 24 << false << 5 << int(A::TeachStatus);
        QTest::newRow("signal jump") << 24 << true << 8 << int(A::SignalJump);
        QTest::newRow("8 bytes outside the jump mode") << 24 << false << 8 << int(A::None);
        QTest::newRow("configuration mode") << 32 << false << 5 << int(A::ConfigurationMode);
        QTest::newRow("no mode in the jump mode") << 32 << true << 5 << int(A::None);
    }
    void answersClassified()
    {
        QFETCH(int, turnsBefore);
        QFETCH(bool, printJump);
        QFETCH(int, bytes);
        QFETCH(int, kind);
        SelvaStatusCycle cycle;
        cycle.vSetPrintJumpMode(printJump);
        turns(cycle, turnsBefore);
        cycle.oNext();
        QCOMPARE(int(cycle.eClassify(QByteArray(bytes, '\x04'))), kind);
    }

    void processData()
    {
        const SelvaProcessData::Reading reading =
            SelvaProcessData::oDecode(QByteArray::fromHex("06 40 A2 00 03 E8 0A"));
        QVERIFY(reading.bValid);
        QCOMPARE(reading.nValue, 1000);
        QCOMPARE(reading.nStatus, quint8(0x0A));
        QVERIFY(reading.bSwitched());
        QVERIFY(!SelvaProcessData::oDecode(QByteArray::fromHex("05 40 A2 03 E8 0A")).bValid);
    }

    void encodings_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("readBack");  // the item a read of code shows
        QTest::newRow("pin function 0") << "PinFunctionA2" << 0 << 1 << 0;
        QTest::newRow("pin function 2") << "PinFunctionA2" << 2 << 4 << 2;
        QTest::newRow("pin function 4") << "PinFunctionA2" << 4 << 6 << 4;
        QTest::newRow("pin function read 3") << "PinFunctionA2" << 3 << 5 << 3;
        QTest::newRow("simulated value live") << "SimulationDistanceValue" << 0 << 0xFFFF << 0;
        QTest::newRow("simulated value fixed") << "SimulationDistanceValue" << 1 << 777 << 1;
        QTest::newRow("switch live") << "SimulationWarning" << 2 << 255 << 2;
        QTest::newRow("switch on") << "SimulationWarning" << 1 << 1 << 1;
        QTest::newRow("plain") << "MarkType" << 1 << 1 << 1;
    }
    void encodings()
    {
        QFETCH(QString, id);
        QFETCH(int, item);
        QFETCH(int, code);
        QFETCH(int, readBack);
        QCOMPARE(SelvaEncodings::nCode(id, item, 777), code);
        QCOMPARE(SelvaEncodings::nItem(id, code), readBack);
    }
    void pinFunctionCodeThreeReadsAsItself() { QCOMPARE(SelvaEncodings::nItem(QStringLiteral("PinFunctionA2"), 3), 3); }

    // The two-point teach by its button: 1 with the entries locked, then 3 with the read-back.
    void twoPointButton()
    {
        SelvaTeach teach;
        SelvaTeach::Effects first = teach.oButton(QStringLiteral("TEACHBUTTON3"), 5);
        QCOMPARE(first.nValue, 1);
        QCOMPARE(first.oCaption, QString::fromLatin1(SelvaTeach::StepTwoCaption));
        QCOMPARE(first.eLock, SelvaTeach::Lock::TwoPointLocked);
        QCOMPARE(first.nReadBackMs, 0);
        QVERIFY(teach.bWatch());
        const SelvaTeach::Effects second = teach.oButton(QStringLiteral("TEACHBUTTON3"), 5);
        QCOMPARE(second.nValue, 3);
        QCOMPARE(second.oCaption, QString::fromLatin1(SelvaTeach::StepOneCaption));
        QCOMPARE(second.eLock, SelvaTeach::Lock::TwoPointFreed);
        QCOMPARE(second.nReadBackMs, int(SelvaTeach::TwoPointReadBackMs));
        QCOMPARE(teach.nStep(), 0);
    }

    // The dynamic teach: its time starts with the first button, the second ends it; a time that
    // runs out frees the entries and writes nothing.
    void dynamicButtons()
    {
        SelvaTeach teach;
        const SelvaTeach::Effects start = teach.oButton(QStringLiteral("TEACHBUTTON1"), 4);
        QCOMPARE(start.nValue, 2);
        QCOMPARE(start.nDynamicTimerMs, 4000);
        QCOMPARE(start.eLock, SelvaTeach::Lock::DynamicRunning);
        QVERIFY(teach.bDynamicRunning());
        const SelvaTeach::Effects timeout = teach.oDynamicTimeout();
        QCOMPARE(timeout.nValue, -1);
        QCOMPARE(timeout.nReadBackMs, 0);
        QCOMPARE(timeout.eLock, SelvaTeach::Lock::DynamicDone);
        QVERIFY(!teach.bDynamicRunning());
        teach.oButton(QStringLiteral("TEACHBUTTON1"), 4);
        const SelvaTeach::Effects end = teach.oButton(QStringLiteral("TEACHBUTTON2"), 4);
        QCOMPARE(end.nValue, 3);
        QCOMPARE(end.nDynamicTimerMs, -1);
        QCOMPARE(end.nReadBackMs, int(SelvaTeach::DynamicReadBackMs));
        const SelvaTeach::Effects jump = teach.oButton(QStringLiteral("TEACHBUTTONJUMPPRINT"), 4);
        QCOMPARE(jump.nValue, 1);
        QCOMPARE(jump.nReadBackMs, int(SelvaTeach::JumpReadBackMs));
        QCOMPARE(teach.oButton(QStringLiteral("OTHERBUTTON"), 4).nValue, -1);
    }

    // The armed watch lets 20 answers pass and ends the two-point teach on the first answer
    // after them that is not switched; a switched answer leaves it armed.
    void teachEndWatch()
    {
        SelvaTeach teach;
        teach.oButton(QStringLiteral("TEACHBUTTON3"), 5);
        for (int i = 0; i < SelvaTeach::WatchDelay; ++i)
            QCOMPARE(teach.oProcessData(false).eLock, SelvaTeach::Lock::None);
        QCOMPARE(teach.oProcessData(true).eLock, SelvaTeach::Lock::None);
        QVERIFY(teach.bWatch());
        const SelvaTeach::Effects end = teach.oProcessData(false);
        QCOMPARE(end.eLock, SelvaTeach::Lock::TwoPointFreed);
        QCOMPARE(end.oCaption, QString::fromLatin1(SelvaTeach::StepOneCaption));
        QVERIFY(!teach.bWatch());
        QCOMPARE(teach.nStep(), 0);
    }

    // The teach input: two presses of a two-point teach, the second on a switched output, end it
    // with the read-back; the counters are the window's own.
    void teachInputTwoPoint()
    {
        SelvaTeach teach;
        SelvaTeach other;
        QCOMPARE(teach.oTeachInput(0, false, 5).eLock, SelvaTeach::Lock::TwoPointLocked);
        QCOMPARE(teach.nStep(), 1);
        const SelvaTeach::Effects second = teach.oTeachInput(0, true, 5);
        QCOMPARE(second.eLock, SelvaTeach::Lock::TwoPointFreed);
        QCOMPARE(second.nReadBackMs, int(SelvaTeach::InputReadBackMs));
        QCOMPARE(teach.nStep(), 0);
        // Another window's first press is its first.
        QCOMPARE(other.oTeachInput(0, true, 5).eLock, SelvaTeach::Lock::TwoPointLocked);
    }

    void teachEntries_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("shownIds");
        QTest::addColumn<QStringList>("hiddenIds");
        QTest::newRow("two-point") << 0 << QStringList{"SSC1TeachValues", "SCC1TeachStatusReadOnly", "TEACHBUTTON3"}
                                   << QStringList{"TEACHBUTTON1", "SSC1ChannelPrintMarkJump", "SelectedLightIntensity1"};
        QTest::newRow("dynamic") << 1 << QStringList{"SCC1TeachStatusReadOnly", "DynamicTeachDuration", "TEACHBUTTON1", "TEACHBUTTON2"}
                                 << QStringList{"TEACHBUTTON3", "SSC1ChannelPrintMarkJump"};
        QTest::newRow("signal jump") << 2 << QStringList{"SSC1ChannelPrintMarkJump", "SelectedLightIntensity1"}
                                     << QStringList{"SCC1TeachStatusReadOnly", "SSC1TeachValues", "TEACHBUTTON3"};
    }
    void teachEntries()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, shownIds);
        QFETCH(QStringList, hiddenIds);
        const QMap<QString, bool> last = shown(SelvaTreeRules::oTeachEntries(mode));
        QVERIFY(last.value(QStringLiteral("Output1Settings")));
        for (const QString& id : shownIds)
            QVERIFY2(last.value(id, false), qPrintable(id));
        for (const QString& id : hiddenIds)
            QVERIFY2(!last.value(id, true), qPrintable(id));
    }

    void secondOutput_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("output");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("input");
        QTest::newRow("switching output") << 0 << true << true << false;
        QTest::newRow("warning output") << 1 << true << true << false;
        QTest::newRow("input") << 2 << true << false << true;
        QTest::newRow("off") << 3 << false << false << false;
        QTest::newRow("not used") << 4 << false << false << false;
    }
    void secondOutput()
    {
        QFETCH(int, item);
        QFETCH(bool, output);
        QFETCH(bool, settings);
        QFETCH(bool, input);
        const QMap<QString, bool> last = shown(SelvaTreeRules::oOutput2Entries(item));
        QCOMPARE(last.value(QStringLiteral("Output2Settings")), output);
        for (const char* id : {"NONCA2", "NPNPNP2", "OnDelay2", "OffDelay2", "Impulse2"})
            QCOMPARE(last.value(QLatin1String(id)), settings);
        QCOMPARE(last.value(QStringLiteral("InputMode2")), input);
    }

    void simulationEntries()
    {
        const QMap<QString, bool> off = shown(SelvaTreeRules::oSimulationEntries(false, true));
        QCOMPARE(off.size(), 12);
        QVERIFY(std::none_of(off.begin(), off.end(), [](bool visible) { return visible; }));
        const QMap<QString, bool> live = shown(SelvaTreeRules::oSimulationEntries(true, false));
        QVERIFY(!live.value(QStringLiteral("SimulationMeasurementValue")));
        QVERIFY(live.value(QStringLiteral("SimulationPowerFault")));
        QVERIFY(shown(SelvaTreeRules::oSimulationEntries(true, true)).value(QStringLiteral("SimulationMeasurementValue")));
    }

    // The teach status's lists: the dynamic teach's differs from its 9th item on; a two-point
    // item of 10 or more is not kept.
    void teachStatusLists()
    {
        QCOMPARE(SelvaTreeRules::oTeachStatusNames(0).size(), 10);
        QCOMPARE(SelvaTreeRules::oTeachStatusNames(1).size(), 11);
        QCOMPARE(SelvaTreeRules::oTeachStatusNames(0).at(8), QStringLiteral("Jump detection enabled"));
        QCOMPARE(SelvaTreeRules::oTeachStatusNames(1).at(8), QStringLiteral("Locked"));
        QVERIFY(!SelvaTreeRules::bKeepsTeachStatus(0, 10));
        QVERIFY(SelvaTreeRules::bKeepsTeachStatus(1, 10));
    }
};

QTEST_MAIN(TestSelvaRules)
#include "tst_selva_rules.moc"
