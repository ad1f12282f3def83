#pragma once

#include "plugins/framework/catalogue/ParameterAddress.h"

#include <QString>
#include <QtGlobal>
#include <QByteArray>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The request frame of the serial IO-Link master:
//   N (bytes that follow) | 0x40 | checksum | master command | data bytes ...
class IoLinkFrame
{
public:
    enum MasterCommand {
        MasterStartUp1 = 0x11,  // the two further frames of the master's start-up
        MasterStartUp2 = 0x21,
        ConnectionCheck = 0x12,
        Prepare = 0x22,
        FamilyRequest = 0x23,
        WriteParameter = 0x24,
        ReadParameter = 0x26,
        FamilyQuery = 0x27
    };

    // The 6-bit IO-Link checksum over the master command, the check/type octet (0x40 with its
    // checksum bits still 0) and the data bytes; the count byte is not covered.
    static int nChecksum(int masterCommand, const char* data, int length);
    // A whole frame: count byte, check/type octet, master command, data. Data the count byte
    // cannot count (more than 253 bytes) gives an empty frame: nothing is to be sent then.
    static std::string oBuild(int masterCommand, const std::string& data = std::string());

    // Writes value into the parameter at index/sub-index. frameSize is the count byte N of the
    // write frame (5 + number of value bytes, 6 to 9). A value that does not fit the value bytes,
    // or a frame size outside 6..9, gives an empty frame and the reason in error.
    static std::string oWriteParameter(int index, int subIndex, int frameSize, qint64 value,
                                       QString* error = nullptr);
    static std::string oReadParameter(int index, int subIndex);

    // A parameter's place in the device, as the catalogue gives it.
    typedef ParameterAddress Address;

    static std::string oWriteParameter(const Address& address, qint64 value, QString* error = nullptr);
    static std::string oReadParameter(const Address& address);
    // Writes the bytes of a whole record (several values in one index) at the address's index
    // and sub-index; the count byte is 5 + the record's bytes.
    static std::string oWriteRecord(const Address& address, const QByteArray& record);
};

} // namespace Core
} // namespace CorvelSensorPlugin
