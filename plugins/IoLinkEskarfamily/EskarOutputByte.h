#pragma once

#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The output byte the process-data dock sends to the sensor (master to device) from its four
// output rows: the first row (the laser) is on when its bit 0 is clear; the other three set
// bits 1, 3 and 4.
class EskarOutputByte
{
public:
    enum { Outputs = 4 };
    // ticked: the rows in dock order; missing rows count as not ticked.
    static int nValue(const QVector<bool>& ticked);
};

} // namespace Core
} // namespace CorvelSensorPlugin
