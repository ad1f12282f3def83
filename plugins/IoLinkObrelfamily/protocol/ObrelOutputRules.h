#pragma once

#include "plugins/framework/core/IoLinkAnalogPoints.h"

#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// What the Obrel tree and chart show for the pin functions, teach modes, analogue output, chart
// display, test mode and expert menu: the entries shown (the rest of the output, test and expert
// sets hidden), the threshold marks and their limits, and the state of the distance plot. A plan
// of the values; it sends nothing.
class ObrelOutputRules
{
public:
    // Pin functions: 0 switching output; output 2's 3 is the analogue output.
    enum { SwitchingOutput = 0, AnalogueOutput = 3, WindowTeach = 2 };
    enum { LeftFrom = 50, LeftTo = 3050 };

    struct Values
    {
        int nPinFunction1 = 0;
        int nTeach1 = 0;
        int nPinFunction2 = 0;
        int nTeach2 = 0;
        int nAnalogMode = 0;    // 0 voltage, otherwise current
        int nDisplayMode = 0;   // 1: the right marker and the analogue labels
        int nTestMode = 0;
        int nExpertMenu = 0;    // 0: the expert groups shown
        int nPage = 0;          // the output combo: 0 "Output 1", 1 "Output 2"
        int nLowerEndPoint = 0; // analog0V, analog10V
        int nUpperEndPoint = 0;
    };

    struct Plan
    {
        QStringList oHidden;  // hidden first, then shown
        QStringList oShown;
        // The threshold widget: its marks, their limits (ids of the tree; empty: unchanged) and
        // the window size between them.
        bool bMarks = false;
        bool bWindowSize = false;
        QString oUpperId;
        QString oLowerId;
        // The distance plot: the analogue output's right axis (from .. to, step 2) with its
        // custom labels, the left axis, the right marker and the plain title "Distance  (mm)".
        bool bRightAxis = false;
        int nRightFrom = 0;
        int nRightTo = 10;
        bool bCustomLabels = false;
        // The analogue output's signal: its axis label and the end points' captions.
        IoLinkAnalogPoints::Signal eSignal = IoLinkAnalogPoints::Signal::Voltage;
        bool bRightMarker = false;
        bool bDistanceTitle = true;
        double dLeftFrom = LeftFrom;
        double dLeftTo = LeftTo;
    };

    static Plan oPlan(const Values& values);
    // Every entry the rules show or hide.
    static QStringList oRuledIds();

private:
    static QStringList oOutputSet(char output);
};

} // namespace Core
} // namespace CorvelSensorPlugin
