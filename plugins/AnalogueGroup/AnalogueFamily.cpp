#include "AnalogueFamily.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const std::vector<std::pair<const char*, std::pair<int, int>>> kTwoTeachButtons = {
    {"1teachBackground", {0, 0}},
    {"1teachForeground", {0, 1}},
    {"2teachBackground", {1, 0}},
    {"2teachForeground", {1, 1}}};

AnalogueFamily oOrvan()
{
    AnalogueFamily family;
    family.oPluginName = QStringLiteral("Orvanfamily");
    family.nLampAbove = 2;
    family.nPollIntervalMs = 70;
    family.dMarkerLow = 0;
    family.dMarkerHigh = 3000;
    family.dMarkerStart = 90;
    family.bNonNegativeMarker = true;
    family.bTimelineScale = true;
    family.nIdentifyPauseMs = 100;
    family.nVersionTimeoutMs = 5000;
    family.nReadPauseMs = 450;
    family.bTeachByTypeAndMode = true;
    family.nRestartWaitMs = 5000;
    family.nBlockPauseMs = 250;
    family.nBlockTries = 3;
    family.nShortTailLowest = 1;
    family.nThresholdPauseMs = 450;
    family.nThresholdTimeoutMs = 2000;
    family.nMarkerPauseMs = 300;
    // Type 0 for the buttons ending in "no", 1 for "nc"; teach modes normal, minimal, maximal.
    family.oTeachButtons = {{"teachnormalno", {0, 0}},  {"teachnormalnc", {1, 0}},  {"teachminimalno", {0, 1}},
                            {"teachminimalnc", {1, 1}}, {"teachmaximalno", {0, 2}}, {"teachmaximalnc", {1, 2}}};
    return family;
}

AnalogueFamily oHulmo()
{
    AnalogueFamily family;
    family.oPluginName = QStringLiteral("Hulmofamily");
    family.nStatusDigits = 8;
    family.nValueDigits = 2;
    family.nOutputAt = 9;
    family.dMarkerHigh = 190;
    family.dMarkerStart = 128;
    family.nIdentifyPauseMs = 150;
    family.nThresholdDigits = 2;
    family.nTeachAnswerDigits = 8;
    family.nBlockPauseMs = 100;
    family.nThresholdPauseMs = 320;
    family.bThresholdConfirmed = false;
    family.oTeachButtons = kTwoTeachButtons;
    return family;
}

AnalogueFamily oHyvra()
{
    AnalogueFamily family;
    family.oPluginName = QStringLiteral("Hyvrafamily");
    family.oStatusPayload = "0D00";
    family.bVersionCharacterDelay = true;
    family.bMarkersFollowReadOnly = false;
    family.oTeachButtons = kTwoTeachButtons;
    return family;
}

} // namespace

const AnalogueFamily& AnalogueFamily::oFor(const QString& pluginName)
{
    static const AnalogueFamily orvan = oOrvan();
    static const AnalogueFamily hulmo = oHulmo();
    static const AnalogueFamily hyvra = oHyvra();
    if (pluginName == hulmo.oPluginName)
        return hulmo;
    if (pluginName == hyvra.oPluginName)
        return hyvra;
    return orvan;
}

} // namespace Core
} // namespace CorvelSensorPlugin
