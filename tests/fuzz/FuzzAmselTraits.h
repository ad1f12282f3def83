#pragma once

#include "plugins/amselsensors/protocol/AmselTraits.h"

#include <cstdint>

// The register sensor's catalogue switches chosen by one input byte; the two lowest bits give the
// response delay's cycle (5, 10 or 15, and noCycle for none).
inline AmselSensorPlugin::Core::AmselTraits oAmselTraits(uint8_t kind, int noCycle)
{
    AmselSensorPlugin::Core::AmselTraits traits;
    traits.nCycle = kind & 0x03 ? int(kind & 0x03) * 5 : noCycle;
    traits.bWindowMode = kind & 0x04;
    traits.bThreshold = kind & 0x08;
    traits.bFilter = kind & 0x10;
    traits.bExtendedTeach = kind & 0x20;
    traits.bTimeTeach = kind & 0x40;
    traits.bOwnTeachPath = kind & 0x80;
    traits.bDefaultsEndWithTeach = kind & 0x01;
    traits.bAllowOverlapping = kind & 0x02;
    return traits;
}
