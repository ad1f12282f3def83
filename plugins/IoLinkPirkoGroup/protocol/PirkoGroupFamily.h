#pragma once

#include "plugins/IoLinkPirkoGroup/protocol/PirkoProcessWord.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// What tells the Pirko, Tervik and Urdon windows apart: one entry per plug-in, found by the
// plug-in's name. Everything else of the three windows is the same.
struct PirkoGroupFamily
{
    // How the product name the sensor tells (index 0x12) is matched with the catalogue's id.
    enum class Identity {
        SkippingSecond,   // characters 1, 3 and 4 (the second names a variant)
        FourNotFifthOne,  // the first four, the fifth not "1", one designation refused
        ThirdAndFourth,   // characters 3 and 4 only
    };
    // Which output rules the window follows.
    enum class Rules {
        TwoOutputs,   // two switching outputs with pin functions and a test group
        OneWindow,    // one output whose window teach shows absolute limits
    };

    QString oPluginName;
    Identity eIdentity = Identity::SkippingSecond;
    // A product name the family refuses whatever the rule says (empty: none).
    QString oRefusedName;
    Rules eRules = Rules::TwoOutputs;

    // The chart: the top of the value scale, the time line, the decimals of the current value.
    struct Chart
    {
        double dScaleTop = 1505.0;
        double dTimelineFrom = 2.0;
        double dTimelineTo = 1510.0;
        int nValuePrecision = 0;
    };
    Chart oChart;

    // Progress lengths in steps of 10 ms: a connect, the read action, a write-all (and a loaded
    // settings file), a factory reset.
    struct Progress
    {
        int nConnect = 630;
        int nReadAction = 600;
        int nWriteAll = 270;
        int nFactoryReset = 580;
    };
    Progress oProgress;

    // A read: its pause, two polls and their pause, the pause before the fetch. Before each read
    // of a read-all; after each re-read at its end.
    struct Pauses
    {
        int nReadMs = 50;
        int nPollMs = 70;
        int nFetchMs = 140;
        int nReadAllMs = 150;
        int nRetryMs = 5;
    };
    Pauses oPauses;

    // After the read action's read of every parameter the read toggle stays checked (edits then
    // wait in the tree); otherwise the window is in write mode.
    bool bReadStaysChecked = true;
    // The chart's docks live in a main window of their own inside the window, and the output
    // choice stands on the file tool bar; otherwise the chart's docks are the window's own and
    // the output choice stands on the outputs' tool bar.
    bool bChartInInnerWindow = false;
    // The window's geometry and tool-bar layout go to "<plug-in>.ini" when it closes.
    bool bSavesWindowState = false;
    // Open Settings stays usable while connected (the file then goes to the sensor after the
    // question); otherwise a connect greys it until the window is offline.
    bool bOpenSettingsConnected = true;
    // The process-data word's layout and the largest distance it shows (0: the sensor's range).
    PirkoProcessWord::Layout eWord = PirkoProcessWord::Layout::TwelveBits;
    double dValueCap = 0.0;
    // After a write of the process data type this many answers update the state rows only.
    int nSkipsAfterTypeWrite = 0;
    // After the identification the catalogue's "sensors" entry whose ID3 ends the product name
    // sets the thresholds' range, the hysteresis limits and the NPN/PNP choice.
    bool bAppliesSensorRanges = false;

    // Teach: the buttons' ids found by containment (else by equality); a teach of output 2
    // turns the live data on afterwards (as one of output 1 does); a test write reads the test
    // memory back (else it identifies and turns the live data on, like a teach).
    struct Teach
    {
        bool bButtonsContained = false;
        bool bResumesAfterOutput2 = true;
        bool bReadsTestMemory = true;
    };
    Teach oTeach;

    // The largest threshold the window check and a drag leave (0: the sensor's range).
    int nThresholdLimit = 0;
    // The one-window family's drags put its limits where the marks are, between these.
    int nDragFrom = 80;
    int nDragTo = 400;

    // Choice entries whose device code is not the item's position.
    IoLinkCodeMap oCodes{};

    // The entry of a plug-in name; the Pirko entry for a name it does not know.
    static const PirkoGroupFamily& oFor(const QString& pluginName);
};

} // namespace Core
} // namespace CorvelSensorPlugin
