#pragma once

#include <string>

namespace AppCore {
namespace Communication {
class AbstractDevice;
}
}
namespace Morlix {
class SensorBasic;
}

namespace CorvelSensorPlugin {
namespace Core {

// The serial probe of the USB NFC reader: whether a reader sits on the port and, when a tag lies
// on it, the group and type its register 11 tells. It tries the rates of the sweep in turn; each
// request is followed by a fixed wait and one read of what has arrived. It runs on the program's
// probe thread of a port and keeps no state of its own.
class NfcReaderProbe
{
public:
    static constexpr int WaitMs = 200;
    static constexpr std::size_t MinimumIdentifyBytes = 13;

    // A new description (group and type of the tag, firmware [0], custom description "NFC", the
    // baud-rate text of the rate the reader answered at), or null: no device, no reader or no tag at any rate. The device is closed on return.
    static Morlix::SensorBasic* poScanForSensor(AppCore::Communication::AbstractDevice* device);

    // Whether an identify answer is the reader's (longer than 12 bytes, the maker's text in it).
    static bool bIsReaderAnswer(const std::string& answer);
    // Group and type from a register-11 answer: the two hexadecimal digits behind its first ":"
    // (standing above index 3), and the two after those; false when there is no such ":" or
    // fewer than four characters follow it.
    static bool bParseTagIdentity(const std::string& answer, int* group, int* type);
};

} // namespace Core
} // namespace CorvelSensorPlugin
