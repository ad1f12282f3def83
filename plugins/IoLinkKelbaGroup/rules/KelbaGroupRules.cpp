#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupRules.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

typedef KelbaGroupValues::Kind Kind;

class Rules
{
public:
    Rules(const KelbaGroupRules::Tree& tree, KelbaGroupRules::Outcome* outcome) : m_oTree(tree), m_poOutcome(outcome) {}

    int item(const QString& id) const { return m_oTree.fHas(id) ? m_oTree.fItem(id) : 0; }
    bool has(const QString& id) const { return m_oTree.fHas(id); }
    void show(const QStringList& ids, bool visible = true)
    {
        for (const QString& id : ids)
            m_poOutcome->oVisible.append({id, visible});
    }
    void hide(const QStringList& ids) { show(ids, false); }
    void enable(const QString& id, bool on) { m_poOutcome->oEnabled.append({id, on}); }
    void force(const QString& id, int choice) { m_poOutcome->oForced.append({id, choice}); }
    void noMarks(int output) { m_poOutcome->abSwitches[output - 1] = false; }

    static QStringList ids(const QStringList& names, int output)
    {
        QStringList list;
        for (const QString& name : names)
            list << name + QString::number(output);
        return list;
    }
    static QStringList switching(int output)
    {
        return ids({"NONCA", "NPNPNP", "OnDelay", "OffDelay"}, output);
    }

    // A temperature mode takes the output rows 10 to 13 (Kelba's row 11 carries no output bit)
    // and frees row 14; without one, row 14 is the one disabled.
    void temperature(Kind kind)
    {
        const bool on = item("TemperatureMode") != 0;
        show({"TemperatureValueSign"}, on);
        for (int row = 10; row <= 13; ++row) {
            if (row != 11 || kind != Kind::Kelba)
                m_poOutcome->oRowsEnabled.append({row, !on});
        }
        m_poOutcome->oRowsEnabled.append({14, on});
    }
    // Item 4 may be chosen for one of the two pins only: the other goes to 0 and is locked.
    void pinLock()
    {
        enable("PinFunctionA1", true);
        enable("PinFunctionA2", true);
        int pin1 = item("PinFunctionA1");
        if (pin1 == 4 && has("PinFunctionA2")) {
            force("PinFunctionA2", 0);
            enable("PinFunctionA2", false);
        }
        const int pin2 = pin1 == 4 ? 0 : item("PinFunctionA2");
        if (pin2 == 4 && has("PinFunctionA1")) {
            force("PinFunctionA1", 0);
            enable("PinFunctionA1", false);
        }
    }
    int pin(int output) const
    {
        // A forced choice counts as the tree's.
        const QString id = QStringLiteral("PinFunctionA") + QString::number(output);
        int value = item(id);
        for (const auto& forced : m_poOutcome->oForced) {
            if (forced.first == id)
                value = forced.second;
        }
        return value;
    }
    void outputOneDefaults()
    {
        show({"Output1Settings", "LowerThresholdA1"});
        hide(QStringList{"SwitchingThresholdA1", "InputMode1", "TEACHBUTTON1", "TEACHBUTTON12", "TEACHBUTTON13"}
             + switching(1));
    }
    void outputTwoDefaults() { hide({"TEACHBUTTON2", "TEACHBUTTON22", "TEACHBUTTON23", "SwitchingThresholdA2"}); }
    // Window mode (choice 2): the window's ends and their teach buttons; else the switching point.
    void teach(int output)
    {
        const QString n = QString::number(output);
        const QStringList window{"LowerThresholdA" + n, "UpperThresholdA" + n, "TEACHBUTTON" + n + "2",
                                 "TEACHBUTTON" + n + "3"};
        const QStringList point{"SwitchingThresholdA" + n, "TEACHBUTTON" + n};
        const bool windowMode = item("TeachInMode" + n) == 2;
        show(windowMode ? window : point);
        hide(windowMode ? point : QStringList(window.mid(0, 2)));
    }
    // Output 2 by its pin function (Kelba, Marvo): from choice 5 on neither settings nor marks;
    // below, the settings with the switching entries of choices 0 and 1, none for choice 2 (off),
    // and where typeAt3, the output type alone for choice 3.
    void outputTwoPins(int pin2, bool typeAt3)
    {
        if (pin2 >= 5) {
            hide({"Output2Settings"});
            noMarks(2);
            return;
        }
        show({"Output2Settings"});
        hide(switching(2) + QStringList{"InputMode2"});
        if (pin2 == 0 || pin2 == 1)
            show(switching(2));
        else if (pin2 == 2)
            hide({"Output2Settings"});
        else if (pin2 == 3 && typeAt3)
            show({"NPNPNP2"});
    }
    void outputThree()
    {
        const int pin3 = item("PinFunctionA3");
        show({"InputMode3", "Output3Settings"}, pin3 == 0 || pin3 == 1);
    }

private:
    const KelbaGroupRules::Tree& m_oTree;
    KelbaGroupRules::Outcome* m_poOutcome;
};

void kelba(Rules& r, bool secondOutput)
{
    r.pinLock();
    r.outputOneDefaults();
    r.teach(1);
    const int pin1 = r.pin(1);
    if (pin1 == 0 || pin1 == 1)
        r.show(Rules::switching(1));
    else if (pin1 == 2)
        r.hide({"Output1Settings"});
    if (secondOutput) {
        r.outputTwoDefaults();
        r.teach(2);
        r.outputTwoPins(r.pin(2), true);
    } else {
        r.hide({"PinFunctionA2", "Output2Settings", "SSC2Settings"});
        r.noMarks(2);
    }
    r.outputThree();
}

void lumma(Rules& r)
{
    r.pinLock();
    const int mode = r.item("OperatingMode");
    r.outputOneDefaults();
    if (mode < 3)
        r.teach(1);
    const int pin1 = r.pin(1);
    if (pin1 >= 0 && pin1 <= 2)
        r.show(Rules::switching(1));
    else if (pin1 == 3 || pin1 == 4)
        r.show({"InputMode1"});
    else if (pin1 == 5)
        r.hide({"Output1Settings"});
    r.outputTwoDefaults();
    if (mode < 3)
        r.teach(2);
    const int pin2 = r.pin(2);
    if (pin2 < 7) {
        r.show({"Output2Settings"});
        r.hide(Rules::switching(2) + QStringList{"InputMode2"});
        if (pin2 >= 0 && pin2 <= 2)
            r.show(Rules::switching(2));
        else if (pin2 == 3 || pin2 == 4)
            r.show({"InputMode2"});
        else if (pin2 == 5)
            r.hide({"Output2Settings"});
        else if (pin2 == 6)
            r.show({"NPNPNP2"});
    } else {
        r.noMarks(2);
    }
    r.outputThree();
    if (!r.has("TestMode"))
        return;
    if (mode == 0) {
        r.show({"SSC1Settings", "SSC2Settings", "PinFunctionA3"});
    } else if (mode == 1 || mode == 2) {
        r.show({"SSC1Settings", "SSC2Settings"});
        r.hide({"InputMode3", "Output3Settings", "PinFunctionA3"});
    } else if (mode == 3 || mode == 4) {
        r.hide({"SSC1Settings", "SSC2Settings"});
        r.show({"PinFunctionA3"});
        r.noMarks(1);
        r.noMarks(2);
    }
}

void marvo(Rules& r)
{
    const int mode = r.item("OperatingMode");
    const QStringList outputs{"Output1Settings", "Output2Settings", "Output3Settings"};
    const QStringList pins{"PinFunction", "PinFunctionA1", "PinFunctionA2", "PinFunctionA3"};
    r.show(QStringList{"EmittedLight", "FilterSettings", "SonicCone", "MesurementUnit", "SSC1Settings",
                       "SSC2Settings", "TemperatureMode"}
           + outputs + pins);
    // Each operating mode has its own multiplex entry.
    r.show({"MultiplexDevices"}, mode == 4);
    r.show({"MultiplexAddress"}, mode == 5);
    const QStringList multiplex{"MultiplexAddress", "MultiplexDevices"};
    if (mode == 2) {
        r.hide(QStringList{"TemperatureMode", "TemperatureValueSign", "FilterSettings", "SonicCone", "MesurementUnit",
                           "SSC1Settings", "SSC2Settings"}
               + pins + multiplex + outputs);
        r.noMarks(1);
        r.noMarks(2);
        return;
    }
    const int pin1 = r.item("PinFunctionA1");
    const int pin2 = r.item("PinFunctionA2");
    if (mode == 3) {
        r.hide(QStringList{"TemperatureMode", "TemperatureValueSign", "EmittedLight", "SSC1Settings", "SSC2Settings"}
               + multiplex);
        if (pin1 == 0 || pin1 == 1)
            r.show(Rules::switching(1));
        else if (pin1 == 2)
            r.hide(QStringList{"Output1Settings"} + Rules::switching(1));
        else if (pin1 == 3) {
            r.hide(Rules::switching(1));
            r.show({"InputMode1"});
        } else if (pin1 == 4)
            r.hide({"Output1Settings"});
        if (pin2 == 0 || pin2 == 1)
            r.show(Rules::switching(2));
        else if (pin2 == 2)
            r.hide(QStringList{"Output2Settings"} + Rules::switching(2));
        r.outputThree();
        r.noMarks(1);
        r.noMarks(2);
        return;
    }
    r.outputOneDefaults();
    r.teach(1);
    if (pin1 == 0 || pin1 == 1)
        r.show(Rules::switching(1));
    else if (pin1 == 2)
        r.hide({"Output1Settings"});
    r.outputTwoDefaults();
    r.teach(2);
    r.outputTwoPins(pin2, false);
    r.outputThree();
}

} // namespace

bool KelbaGroupRules::Outcome::bVisible(const QString& id, bool otherwise) const
{
    for (int k = oVisible.size() - 1; k >= 0; --k) {
        if (oVisible.at(k).first == id)
            return oVisible.at(k).second;
    }
    return otherwise;
}

bool KelbaGroupRules::Outcome::bEnabled(const QString& id, bool otherwise) const
{
    for (int k = oEnabled.size() - 1; k >= 0; --k) {
        if (oEnabled.at(k).first == id)
            return oEnabled.at(k).second;
    }
    return otherwise;
}

KelbaGroupRules::Outcome KelbaGroupRules::oApply(Kind kind, const Tree& tree, bool secondOutput)
{
    Outcome outcome;
    Rules rules(tree, &outcome);
    rules.temperature(kind);
    if (kind == Kind::Kelba)
        kelba(rules, secondOutput);
    else if (kind == Kind::Lumma)
        lumma(rules);
    else
        marvo(rules);
    // Marvo's modes 2 and 3 keep the test entries as they are.
    const int mode = rules.item("OperatingMode");
    if (rules.has("TestMode") && !(kind == Kind::Marvo && mode == 2))
        vTestItems(kind, tree, rules.item("TestMode") != 0, &outcome);
    return outcome;
}

void KelbaGroupRules::vTestItems(Kind kind, const Tree& tree, bool on, Outcome* outcome)
{
    Rules rules(tree, outcome);
    rules.show({"TestA1", "TestA2", "SimulationWarning", "SimulationFatalError", "SimulationUndervoltage",
                "SimulationShortCircuit"},
               on);
    if (!rules.has("SimulationDistanceValue"))
        return;
    rules.show({"SimulationDistanceValue"}, on);
    const int value = kind == Kind::Marvo ? 3 : 1;
    rules.show({"SimulationMeasurementValue"}, on && rules.item("SimulationDistanceValue") == value);
}

} // namespace Core
} // namespace CorvelSensorPlugin
