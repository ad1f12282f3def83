#include "plugins/IoLinkEskarfamily/EskarOutputByte.h"

namespace CorvelSensorPlugin {
namespace Core {

int EskarOutputByte::nValue(const QVector<bool>& ticked)
{
    static const int kBits[Outputs] = {0, 1, 3, 4};
    int value = 0;
    for (int row = 0; row < Outputs; ++row) {
        const bool on = row < ticked.size() && ticked.at(row);
        // The laser row works the other way round: its bit switches the laser off.
        if (row == 0 ? !on : on)
            value |= 1 << kBits[row];
    }
    return value;
}

} // namespace Core
} // namespace CorvelSensorPlugin
