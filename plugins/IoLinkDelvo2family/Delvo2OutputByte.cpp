#include "Delvo2OutputByte.h"

#include "plugins/framework/iolink/IoLinkOutputByte.h"

namespace CorvelSensorPlugin {
namespace Core {

int Delvo2OutputByte::nValue(const QVector<bool>& checked)
{
    // Bits 0 (set while the first row is NOT checked), 1, 3, 4 and 7.
    static const IoLinkOutputByte outputs({{0, true}, {1, false}, {3, false}, {4, false}, {7, false}});
    return outputs.nValue(checked);
}

} // namespace Core
} // namespace CorvelSensorPlugin
