#include "Delvo2OutputByte.h"

namespace CorvelSensorPlugin {
namespace Core {

int Delvo2OutputByte::nValue(const QVector<bool>& checked)
{
    static const int bits[Rows] = {0, 1, 3, 4, 7};
    int value = 0;
    for (int row = 0; row < Rows; ++row) {
        const bool on = row < checked.size() && checked.at(row);
        // The first row's bit is inverted.
        if (row == 0 ? !on : on)
            value |= 1 << bits[row];
    }
    return value;
}

} // namespace Core
} // namespace CorvelSensorPlugin
