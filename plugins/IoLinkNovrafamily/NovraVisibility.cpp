#include "plugins/IoLinkNovrafamily/NovraVisibility.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

enum Mode { PrintMark = 0, Contrast = 1, Colour = 2 };
enum TeachMode { TwoPoint = 0, Dynamic = 1, Jump = 2 };

// An output's settings and the pin item that makes the pin an input.
struct OutputRule
{
    const char* settings;
    const char* pin;
    int inputItem;
};
const OutputRule kOutputs[] = {{"Output1Settings", "PinFunctionA1", 3},
                               {"Output2Settings", "PinFunctionA2", 2},
                               {"Output3Settings", "PinFunctionA3", 2}};

const char* const kModeGroups[] = {"SSC1ChannelPrintMark", "SSC1ChannelContrastMode", "SSC1ChannelColorMode",
                                   "SSC1ChannelPrintMarkJump", "SSC1ChannelContrastJump"};
const char* const kPrintTeachEntries[] = {"DynamicTeachDuration", "DynamicTeachStrategy", "TEACHBUTTON1",
                                          "TEACHBUTTON2", "TEACHBUTTON3", "SensitivityID"};

const char* const kTestSwitches[] = {"SimulationDistanceValueRED",     "SimulationDistanceValueGREEN",
                                     "SimulationDistanceValueBLUE",    "SimulationDistanceValueLIGHT",
                                     "TestA1",                         "SimulationContamination",
                                     "SimulationFatalError",           "SimulationTemperatureError",
                                     "SimulationTemperatureWarningHigh", "SimulationTemperatureWarningLow",
                                     "SimulationUndervoltage",         "SimulationShortCircuit",
                                     "SimulationPowerFault"};
// Each simulated value shows while its switch is 1.
const char* const kSimulated[][2] = {{"SimulationMeasurementValueR", "SimulationDistanceValueRED"},
                                     {"SimulationMeasurementValueG", "SimulationDistanceValueGREEN"},
                                     {"SimulationMeasurementValueB", "SimulationDistanceValueBLUE"},
                                     {"SimulationMeasurementValueL", "SimulationDistanceValueLIGHT"}};

// The colour window edges: mark, threshold.
const struct
{
    int colour;
    const char* threshold;
} kColourMarks[] = {{5, "WindowThresholdsREDLowReadOnly"},   {4, "WindowThresholdsREDHighReadOnly"},
                    {7, "WindowThresholdsGREENLowReadOnly"}, {6, "WindowThresholdsGREENHighReadOnly"},
                    {9, "WindowThresholdsBLUENLowReadOnly"}, {8, "WindowThresholdsBLUEHighReadOnly"}};

class Rules
{
public:
    Rules(const NovraVisibility::Value& value, NovraVisibility::Result* result)
        : m_oValue(value)
        , m_poResult(result)
    {
    }
    void show(const char* id, bool shown = true) { m_poResult->oShown.insert(QLatin1String(id), shown); }
    void hide(const char* id) { show(id, false); }
    int value(const char* id) const { return m_oValue(QLatin1String(id)); }
    void mark(int widget, int colour, bool shown) { m_poResult->oMarks.append({widget, colour, shown, 0.0, false}); }
    void place(int widget, int colour, const char* threshold)
    {
        m_poResult->oMarks.append({widget, colour, true, double(value(threshold)), true});
    }

private:
    const NovraVisibility::Value& m_oValue;
    NovraVisibility::Result* m_poResult;
};

void vChannelMark(Rules& rules, NovraVisibility::Result* result)
{
    const int channel = rules.value("SelectedChannel");
    if (channel < 0 || channel > 2)
        return;
    result->bMarksEditable = true;
    rules.place(0, channel, "SwitchingPoint");
}

void vPrintMark(Rules& rules, NovraVisibility::Result* result)
{
    rules.show("SSC1TeachValues");
    rules.show("SSC1ChannelPrintMark");
    for (const char* id : kPrintTeachEntries)
        rules.hide(id);
    const int teachMode = rules.value("SSC1TeachMode");
    const bool sensitivity = rules.value("ConfigurationModePintReadOnly") == 0;
    if (teachMode == TwoPoint || teachMode == Dynamic) {
        rules.show("TeachStatusReadOnly");
        if (teachMode == TwoPoint) {
            rules.show("TEACHBUTTON3");
        } else {
            for (const char* id : {"DynamicTeachDuration", "DynamicTeachStrategy", "TEACHBUTTON1", "TEACHBUTTON2"})
                rules.show(id);
        }
        if (sensitivity)
            rules.show("SensitivityID");
        vChannelMark(rules, result);
        return;
    }
    // A print-mark jump mode; with a mark (above 2) the switching point shows too.
    result->bJumpMode = true;
    rules.hide("SSC1TeachValues");
    rules.show("SSC1ChannelPrintMarkJump");
    if (teachMode > Jump)
        vChannelMark(rules, result);
}

void vContrast(Rules& rules, NovraVisibility::Result* result)
{
    rules.show("SSC1ChannelContrastMode");
    rules.hide("SSC1ChannelContrastTeachSettings");
    rules.hide("SSC1ChannelContrastJump");
    if (rules.value("SSC1TeachModeContrast") != 0) {
        rules.show("TeachStatusReadOnly");
        rules.show("SSC1ChannelContrastTeachSettings");
        rules.place(1, 11, "WindowThresholdsContrastLowReadOnly");
        rules.place(1, 10, "WindowThresholdsContrastHighReadOnly");
        return;
    }
    result->bJumpMode = true;
    rules.show("SSC1ChannelContrastJump");
}

void vColour(Rules& rules)
{
    rules.show("TeachStatusReadOnly");
    rules.show("SSC1ChannelColorMode");
    for (const auto& mark : kColourMarks)
        rules.place(0, mark.colour, mark.threshold);
}

} // namespace

const NovraVisibility::Mark* NovraVisibility::Result::poMark(int widget, int colour) const
{
    for (int k = oMarks.size() - 1; k >= 0; --k) {
        if (oMarks.at(k).nWidget == widget && oMarks.at(k).nColour == colour)
            return &oMarks.at(k);
    }
    return nullptr;
}

QStringList NovraVisibility::oTestSwitches()
{
    QStringList ids;
    for (const char* id : kTestSwitches)
        ids << QLatin1String(id);
    return ids;
}

NovraVisibility::Result NovraVisibility::oCompute(const Value& value, const Has& has)
{
    Result result;
    Rules rules(value, &result);
    for (const OutputRule& output : kOutputs)
        rules.show(output.settings, value(QLatin1String(output.pin)) != output.inputItem);
    rules.hide("TeachStatusReadOnly");
    if (has(QStringLiteral("SensorOperatingMode"))) {
        for (const char* id : kModeGroups)
            rules.hide(id);
        // Every mark hidden and fixed first; the mode shows its own.
        for (int colour : {10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
            rules.mark(0, colour, false);
        for (int colour : {10, 11, 3})
            rules.mark(1, colour, false);
        switch (value(QStringLiteral("SensorOperatingMode"))) {
        case PrintMark:
            vPrintMark(rules, &result);
            break;
        case Contrast:
            vContrast(rules, &result);
            break;
        case Colour:
            vColour(rules);
            break;
        default:
            break;
        }
    }
    const bool testMode = value(QStringLiteral("TestMode")) != 0;
    for (const char* id : kTestSwitches)
        rules.show(id, testMode);
    for (const auto& simulated : kSimulated)
        rules.show(simulated[0], value(QLatin1String(simulated[1])) == 1);
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin
