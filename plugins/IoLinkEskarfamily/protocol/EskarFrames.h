#pragma once

#include "plugins/framework/IoLinkFrame.h"

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The request frames the Eskar window sends to the USB IO-Link master. Every frame is built
// with IoLinkFrame (count byte, 0x40 | checksum, master command, data).
//
// The frames are pure functions of their arguments: the start-up frames, the read request of a
// parameter address and the write of a value. The poll, fetch and connection-check frames are
// the IO-Link exchange's (plugins/framework/iolink/).
class EskarFrames
{
public:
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

    // 05 [check] 26 [index low] [index high] [sub-index]
    static std::string oReadFrame(int index, int subIndex);
    static std::string oReadFrame(const Address& address);
    static std::string oProductNameReadFrame();  // 05 57 26 12 00 00
    // The read of calibration value V1 (value 0) to V4 (value 3).
    static std::string oCalibrationReadFrame(int value);
    // [count] [check] 24 [index low] [index high] [sub-index] [value, most significant first].
    // A value that does not fit the address's value bytes gives an empty frame and the reason
    // in error: nothing is to be sent then.
    static std::string oWriteFrame(const Address& address, qint64 value, QString* error = nullptr);
};

} // namespace Core
} // namespace CorvelSensorPlugin
