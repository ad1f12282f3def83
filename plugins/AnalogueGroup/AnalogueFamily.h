#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// What tells the three analogue families of the window apart: one record per plug-in.
struct AnalogueFamily
{
    QString oPluginName;
    // The status poll: its payload, the hex run of its answer behind "0D" (payload digits and
    // checksum), where its fields stand in the answer frame (distance from "/") and how many
    // characters the value has.
    std::string oStatusPayload = "0D";
    int nStatusDigits = 14;
    int nValueAt = 5;
    int nValueDigits = 4;
    int nOutputAt = 13;
    // The output lamp is on above this state (read as a decimal number).
    int nLampAbove = 0;
    // Between two status polls (ms).
    int nPollIntervalMs = 50;
    // The chart's switch-on marker: its range and where it stands before the first read.
    double dMarkerLow = -2;
    double dMarkerHigh = 1006;
    double dMarkerStart = 1000;
    // The chart marker keeps to values of 0 and above; the timeline's value scale is the
    // catalogue's chart range (else the chart's own).
    bool bNonNegativeMarker = false;
    bool bTimelineScale = false;
    // The identity check: the pause before it (ms), the version query's time-out (ms) and
    // whether its bytes go out with the catalogue's character delay.
    int nIdentifyPauseMs = 200;
    int nVersionTimeoutMs = 3000;
    bool bVersionCharacterDelay = false;
    // The parameter-set read ("0g"): the pause before it (ms) and its layout, the threshold's
    // hex digits (4: type, teach mode and both delays follow; 2: a state, type = state / 2 and
    // teach mode = state mod 2, and both delays follow).
    int nReadPauseMs = 150;
    int nThresholdDigits = 4;
    // Readings of everything make the markers moveable unless the catalogue's thresholds are
    // read-only (false: the markers' moveability stays as it is).
    bool bMarkersFollowReadOnly = true;
    // The teach buttons of the tree with their output type and teach mode as the "0g" answer
    // names the teach that is done.
    std::vector<std::pair<const char*, std::pair<int, int>>> oTeachButtons;
    // A teach button's request carries 2 x teach mode + output type (else its place in the table).
    bool bTeachByTypeAndMode = false;
    // The hex run of the teach answer behind "0MT".
    int nTeachAnswerDigits = 10;

    // The parameter-block write ("0G"): the pause before it (ms), its tries, and the firmware
    // versions whose block ends in 6 zeros (others 14; a family with the 2-digit layout has no
    // tail).
    int nBlockPauseMs = 200;
    int nBlockTries = 1;
    int nShortTailLowest = 0;
    int nShortTailHighest = 1;
    // The threshold write ("0S"): the pause before it (ms), its time-out (ms) and whether its
    // answer must be the sensor's "0MS" (else any frame).
    int nThresholdPauseMs = 200;
    int nThresholdTimeoutMs = 3000;
    bool bThresholdConfirmed = true;
    // A threshold dragged on the chart: live data rests around its write, with this pause (ms)
    // before and after it (0: live data goes on).
    int nMarkerPauseMs = 0;
    // After a confirmed factory reset: the sensor's restart (ms) before everything is read again.
    int nRestartWaitMs = 0;

    // The record of a plug-in; an unknown name gets the first family's.
    static const AnalogueFamily& oFor(const QString& pluginName);
};

} // namespace Core
} // namespace CorvelSensorPlugin
