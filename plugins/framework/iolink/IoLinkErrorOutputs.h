#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The error and warning outputs of a laser sensor ("ErrorWarning1" ... "ErrorWarning4"): each
// list item selects the status bit the output signals, and the sensor stores that bit's code.
// The chosen item's text is the tool tip of the output's process-data row.
class IoLinkErrorOutputs
{
public:
    static bool bIsErrorOutput(const QString& id) { return id.contains(QLatin1String("ErrorWarning")); }
    // The code of an item; 0 for item 0 and for items the list does not have.
    static qint64 nCode(int item);
    // The item of a code; a code no item has is kept as it is.
    static int nItem(qint64 code);
    // The process-data row that shows the tool tip of "ErrorWarning<n>" (n 1 to 4): firstRow + n - 1;
    // -1 for any other id.
    static int nToolTipRow(const QString& id, int firstRow);
    // Items above this have no tool tip when they are read.
    static constexpr int LastToolTipItem = 16;
};

} // namespace Core
} // namespace CorvelSensorPlugin
