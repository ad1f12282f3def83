#pragma once

#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiRequest.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <string>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The family's read commands, one row each: the request, its reply pattern and time-out, and
// what a checked reply gives, as (id, value) pairs. Ids of the tree are set there; the ids
// beginning with "@" are the window's own state: "@teach1"/"@teach2" the switching type of an
// output, "@low"/"@high" the analogue points, "@filter" the filter depth to look up among the
// "filter" choice's texts.
class KemoReads
{
public:
    using Values = QList<QPair<QString, QVariant>>;

    struct Row
    {
        QString oName;
        AsciiRequest oRequest;
        // What a reply whose frame passed its check gives (nothing for one that did not).
        std::function<Values(const AsciiAnswer& answer)> fApply;
    };

    // The read of one row by name ("1type", "delay3", "exposerTime", "1switchingType",
    // "1windowwidth" (selector 5, 6 for output 2), "filterFunction", "low", "high",
    // "analogoutput", "operatesensor", "optimizeExposureTime"); chartMin is the entry's chart
    // minimum. An unknown name gives a row without request.
    static Row oRow(const QString& name, double chartMin);
    // The window width's read of a selector ("0WC<selector>"): selector 5 gives "1windowwidth",
    // 6 "2windowwidth", (digits + 1) hundredths; the answer to any other selector gives nothing.
    static Row oWindowWidth(int selector);
    // The switching point of an output: "0WC<n>" (type not 0, the switching-on point) or
    // "0WD<n>" (type 0, the switching-off point), the value (digits + 1) hundredths above the
    // chart minimum, as "@point".
    static Row oThreshold(int output, int switchingType, double chartMin);
    // The window centre of an output ("0WC<n+2>"), digits hundredths above the chart minimum,
    // as "@centre".
    static Row oWindowCentre(int output, double chartMin);

    // The reads of a read-all, in order, for a digital or an analogue model; the switching
    // types and the window widths, the thresholds and the exposure optimisation are the
    // window's (they depend on what was read).
    static QStringList oDigitalSequence();
    static QStringList oAnalogSequence();
};

} // namespace Core
} // namespace CorvelSensorPlugin
