#pragma once

namespace CorvelSensorPlugin {
namespace Core {

// The choice of a sensor's simulated distance: item 0 switches the simulation of the distance
// off, which the sensor stores as 0xFFFF; item 1 holds the distance the window showed last. A
// stored distance of any other number reads back as item 1.
class IoLinkSimulatedDistance
{
public:
    enum { OffCode = 0xFFFF, OffItem = 0, LastDistanceItem = 1 };

    static int nItem(int code) { return code == OffCode ? OffItem : LastDistanceItem; }
    // Items other than the two stand for themselves.
    static int nCode(int item, int lastDistance)
    {
        return item == OffItem ? OffCode : item == LastDistanceItem ? lastDistance : item;
    }
};

} // namespace Core
} // namespace CorvelSensorPlugin
