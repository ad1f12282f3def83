#pragma once

#include "plugins/framework/iolink/IoLinkFrame.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Eskar sensor's own parameter indexes beyond its catalogue: the identity, the object-info
// services, the signal profile, the calibration values, the exposure time and the linearity
// record. Every frame is built by the kit (IoLinkFrame, IoLinkExchange).
struct EskarFrames
{
    enum Index {
        ProductNameIndex = 18,
        ObjectInfoSelectIndex = 4624,
        ObjectInfoResetIndex = 4626,
        ProfileIndex = 4628,
        CalibrationIndex = 9820,  // V1; V2 to V4 follow
        ExposureTimeIndex = 9872,
        LinearityIndex = 9999
    };

    using Address = IoLinkFrame::Address;
};

} // namespace Core
} // namespace CorvelSensorPlugin
