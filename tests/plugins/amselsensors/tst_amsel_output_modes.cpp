// The output modes as one table: each event of the window (a mode chosen, the live-data action,
// the fast-mode box, the mode put back after a write-all) and what is written and shown.
#include "plugins/amselsensors/protocol/AmselOutputModes.h"

#include <QtTest>
#include <functional>

using namespace AmselSensorPlugin::Core;

namespace {

using Event = std::function<AmselOutputModes::Outcome(const AmselOutputModes::State&)>;

// -1: left as it is.
int shown(const std::optional<bool>& value)
{
    return value ? int(*value) : -1;
}

} // namespace

Q_DECLARE_METATYPE(Event)

class TestAmselOutputModes : public QObject
{
    Q_OBJECT
private slots:
    void outcomes_data()
    {
        QTest::addColumn<Event>("event");
        QTest::addColumn<bool>("liveChecked");
        QTest::addColumn<bool>("operateAD");
        QTest::addColumn<bool>("suppress");
        QTest::addColumn<bool>("delayOn");
        // The mode written (-1 none), then live checked, live enabled, LED shown, box checked,
        // box enabled (-1: unchanged).
        QTest::addColumn<int>("write");
        QTest::addColumn<int>("live");
        QTest::addColumn<int>("liveEnabled");
        QTest::addColumn<int>("led");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("boxEnabled");

        const Event tick = [](const AmselOutputModes::State& s) { return AmselOutputModes::oBoxClicked(true, s); };
        const Event untick = [](const AmselOutputModes::State& s) { return AmselOutputModes::oBoxClicked(false, s); };
        const auto chosen = [](int state) {
            return Event([state](const AmselOutputModes::State& s) { return AmselOutputModes::oModeChosen(state, s); });
        };
        const auto live = [](bool on, bool box) {
            return Event(
                [on, box](const AmselOutputModes::State& s) { return AmselOutputModes::oLiveDataToggled(on, box, s); });
        };
        const auto restore = [](int mode) {
            return Event([mode](const AmselOutputModes::State& s) { return AmselOutputModes::oRestore(mode, s); });
        };

        QTest::newRow("box ticked") << tick << false << true << false << false << 2 << 1 << -1 << 0 << 1 << -1;
        QTest::newRow("box ticked, no streaming") << tick << false << false << false << false << 2 << 1 << 0 << 0 << 1 << -1;
        QTest::newRow("box unticked, live on") << untick << true << true << false << false << 3 << -1 << -1 << 1 << -1 << -1;
        QTest::newRow("box unticked, live off") << untick << false << true << false << false << 1 << -1 << -1 << 1 << -1 << -1;
        QTest::newRow("box unticked, no streaming") << untick << true << false << false << false << 1 << 0 << 0 << 1 << -1 << -1;
        QTest::newRow("box unticked, defaults running") << untick << true << true << true << false << -1 << -1 << -1 << -1 << -1 << -1;
        QTest::newRow("LED display") << chosen(1) << true << true << false << false << 1 << -1 << -1 << -1 << 0 << -1;
        QTest::newRow("LED display, defaults running") << chosen(1) << true << true << true << false << 1 << -1 << -1 << -1 << -1 << -1;
        QTest::newRow("live on, box off") << live(true, false) << true << true << false << false << 3 << -1 << -1 << 1 << 0 << -1;
        QTest::newRow("live on, box on") << live(true, true) << true << true << false << false << 2 << 1 << -1 << 0 << 1 << -1;
        QTest::newRow("live off") << live(false, true) << false << true << false << false << 1 << -1 << -1 << 1 << 0 << -1;
        QTest::newRow("restore 0, delay on") << restore(0) << true << true << false << true << 0 << 0 << 0 << 1 << 0 << 0;
        QTest::newRow("restore 0, delay off") << restore(0) << true << true << false << false << -1 << -1 << -1 << -1 << -1 << -1;
        QTest::newRow("restore 1") << restore(1) << true << true << false << false << 1 << 0 << -1 << 1 << 0 << -1;
        QTest::newRow("restore 2") << restore(2) << false << true << false << false << 2 << 1 << -1 << 0 << 1 << -1;
        QTest::newRow("restore 3") << restore(3) << false << true << false << false << 3 << 1 << -1 << 1 << 0 << -1;
        QTest::newRow("restore 3, no streaming") << restore(3) << true << false << false << false << 1 << 0 << -1 << 1 << 0 << -1;
        QTest::newRow("restore none") << restore(-1) << true << true << false << false << -1 << -1 << -1 << -1 << -1 << -1;
    }

    void outcomes()
    {
        QFETCH(Event, event);
        QFETCH(bool, liveChecked);
        QFETCH(bool, operateAD);
        QFETCH(bool, suppress);
        QFETCH(bool, delayOn);
        AmselOutputModes::State holds;
        holds.bLiveChecked = liveChecked;
        holds.bOperateSensorAD = operateAD;
        holds.bSuppress = suppress;
        holds.bDelayOn = delayOn;
        const AmselOutputModes::Outcome outcome = event(holds);
        QTEST(outcome.oWrite ? *outcome.oWrite : -1, "write");
        QTEST(shown(outcome.oLiveChecked), "live");
        QTEST(shown(outcome.oLiveEnabled), "liveEnabled");
        QTEST(shown(outcome.oLedShown), "led");
        QTEST(shown(outcome.oBoxChecked), "box");
        QTEST(shown(outcome.oBoxEnabled), "boxEnabled");
    }
};

QTEST_APPLESS_MAIN(TestAmselOutputModes)
#include "tst_amsel_output_modes.moc"
