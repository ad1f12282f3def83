#pragma once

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
    double dScaleTop = 1505.0;
    double dTimelineFrom = 2.0;
    double dTimelineTo = 1510.0;
    int nValuePrecision = 0;

    // Progress lengths in steps of 10 ms.
    int nConnectProgress = 630;
    int nReadActionProgress = 600;
    int nWriteAllProgress = 270;
    int nFactoryResetProgress = 580;

    // A read: its pause, two polls and their pause, the pause before the fetch.
    int nReadPauseMs = 50;
    int nPollPauseMs = 70;
    int nFetchPauseMs = 140;
    // Before each read of a read-all; after each re-read at its end.
    int nReadAllPauseMs = 150;
    int nRetryPauseMs = 5;

    // After the read action's read of every parameter the read toggle stays checked (edits then
    // wait in the tree); otherwise the window is in write mode.
    bool bReadStaysChecked = true;
    // The window's geometry and tool-bar layout go to "<plug-in>.ini" when it closes.
    bool bSavesWindowState = false;
    // Choice entries whose device code is not the item's position.
    IoLinkCodeMap oCodes{};

    // The entry of a plug-in name; the Pirko entry for a name it does not know.
    static const PirkoGroupFamily& oFor(const QString& pluginName);
};

} // namespace Core
} // namespace CorvelSensorPlugin
