#pragma once

#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The output byte of the Delvo2 "Master to Device" rows (process-data rows 11 to 15, in order):
// bits 0 (set while the first row is NOT checked), 1, 3, 4 and 7; bits 2, 5 and 6 stay 0.
class Delvo2OutputByte
{
public:
    enum { FirstRow = 11, Rows = 5 };
    static int nValue(const QVector<bool>& checked);
};

} // namespace Core
} // namespace CorvelSensorPlugin
