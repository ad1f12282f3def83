#pragma once

#include <QByteArray>
#include <string>
#include <vector>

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

// The baud-rate probe of the RS-232 families, run by the program's probe thread of a port. It
// tries a fixed list of rate indices (Morlix::PortSettings::vSetBaudrateDefault), sends the
// probe request at each and reads what arrives until the answer is whole or the attempt's time
// (scaled as every pause, Utils::Platform::Pause) is up, woken by the port's bytes where the
// device offers a wait for input (DeviceInputWait; elsewhere it pauses the whole time and reads
// once); the first answer that passes gives a new record (group, type, for the version query the
// firmware, and the baud-rate text of the attempt it answered) the caller owns. Nothing is kept between calls; the device is left closed.
//
// Two forms:
//   - the version query: "." and then the slash-framed "0V" request, six attempts over the
//     indices 0 to 5 (the sixth repeats 57600 Bd), 1000 ms each; the answer's firmware digit,
//     group and type stand at fixed places behind its first "/". A family that listens at one
//     rate only asks at that rate a number of times, with a wait of its own;
//   - the binary request: a fixed 32-byte request, five attempts over the indices 4 down to 0
//     (57600, 19200, 115200, 38400, 9600 Bd), 3000 ms each unless the family waits otherwise; an
//     answer of 101 to 109 bytes starting with 0x24 carries the type at byte 40 and the group at
//     byte 42. It is whole once it passes and no byte follows for BinaryQuietMs (about a hundred
//     bytes' time at 9600 Bd), so that a longer one is still refused.
class SerialBaudProbe
{
public:
    static constexpr int VersionQueryWaitMs = 1000;
    static constexpr int VersionQueryGapMs = 10;
    static constexpr int BinaryRequestWaitMs = 3000;
    // Not scaled: it is the line's own timing.
    static constexpr int BinaryQuietMs = 100;
    static constexpr const char* VersionQueryDescription = "CorvelResponse";
    static constexpr const char* BinaryRequestDescription = "FolvarResponse";

    // Null for a null device or when no attempt passes.
    static Morlix::SensorBasic* poScanVersionQuery(AppCore::Communication::AbstractDevice* device);
    // waitMs: the longest wait for the answer to each request.
    static Morlix::SensorBasic* poScanBinaryRequest(AppCore::Communication::AbstractDevice* device,
                                                    int waitMs = BinaryRequestWaitMs);
    // The version query at one rate index only, `attempts` times, waiting at most waitMs for each answer.
    static Morlix::SensorBasic* poScanVersionQueryAt(AppCore::Communication::AbstractDevice* device, int rateIndex,
                                                     int attempts, int waitMs);

    // The rate indices of each form, in the order they are tried.
    static std::vector<int> oVersionQueryIndices();
    static std::vector<int> oBinaryRequestIndices();
    // The 32 bytes of the binary request.
    static QByteArray oBinaryRequest();

    // Reads a version-query answer (taken up to its first NUL) into record: false when it does
    // not pass (12 characters or fewer, no "/" before position 50, no "." before position 100)
    // or when it ends before the firmware digit and the group and type digits behind its "/".
    // A field without hexadecimal digits gives 0.
    static bool bReadVersionAnswer(const std::string& answer, Morlix::SensorBasic& record);
    // Reads a binary answer into record: false unless it is 101 to 109 bytes long and starts
    // with 0x24.
    static bool bReadBinaryAnswer(const QByteArray& answer, Morlix::SensorBasic& record);
    // The number the leading hexadecimal digits of the count characters at position give; 0
    // without any (also for a position past the text's end).
    static int nHexField(const std::string& text, std::size_t position, std::size_t count);
};

} // namespace Core
} // namespace CorvelSensorPlugin
