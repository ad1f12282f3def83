#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The request frames the Eskar window sends to the USB IO-Link master. Every frame is built
// with IoLinkFrame (count byte, 0x40 | checksum, master command, data).
//
// The frames are pure functions of their arguments: the connection check, the start-up frames,
// the read request of a parameter address, the poll and fetch that collect its answer, and the
// write of a value.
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

    // A parameter address of the catalogue: "index;sub-index;count byte of the write frame".
    struct Address
    {
        int nIndex = 0;
        int nSubIndex = 0;
        int nSize = 0;  // 6, 7 or 9: a value of one, two or four bytes
    };
    // Splits the address at ";" (empty fields kept); a field that is not a number counts as 0,
    // the size is the last field.
    static Address oParseAddress(const QString& text);

    static std::string oConnectionCheckFrame();  // 03 51 12 01
    // 03 51 12 01, 04 73 11 09 03, 02 70 22, 03 70 21 03
    static std::vector<std::string> oStartUpFrames();
    static std::string oPollFrame();   // 02 70 22
    static std::string oFetchFrame();  // 02 73 27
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
