#pragma once

#include <functional>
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

// The master probe of a family that names the device behind a USB IO-Link master by its vendor
// name and product name (or, without a product name, by its identification bytes), for a family
// whose own probe tries another kind of device on the same port when no master answers:
//
//   bool master = false;
//   std::unique_ptr<Morlix::SensorBasic> found(IoLinkNamingProbe::poScan(device, rows, &master));
//   if (!master) ... the port's next kind of device ...
//
// At 115200 Bd: the connection check, which the master answers as IoLinkMasterProbe expects, a
// second start frame and a third the master answers with 3 to 49 bytes; then the
// master's set-up, the vendor name (0x10), the product name (0x12, read once more when it ends
// in a blank) and, without one, the identification bytes. Every frame is followed by its own fixed
// wait and one read of what arrived (Utils::Platform::Pause). The call keeps its state to itself
// and leaves the device closed.
class IoLinkNamingProbe
{
public:
    static constexpr int BaudRate = 115200;
    static constexpr int TextGroup = 10001;
    static constexpr int HeaderBytes = 3;
    static constexpr int MasterAnswerShortest = 3;
    static constexpr int MasterAnswerLongest = 49;
    static constexpr const char* Description = "ioLinkResponse";
    static constexpr const char* MakerText = "varnholt";
    static constexpr const char* MakerFlag = "VARNHOLT SENSOR";
    static constexpr const char* OtherMakerFlag = "UNKNOWN SENSOR";
    static constexpr int MakerVendorByte = 0x57;
    // The group and type of an identification the bytes do not make.
    static constexpr int UnknownGroup = 99;
    static constexpr int UnknownType = 88;

    // How a row of the product-name table picks its identifier.
    enum class Refinement {
        None,             // its one identifier
        LastIsFour,       // the first unless the name's last character is "4", then the second
        FifthCharacter,   // by the name's fifth character: "0", "1" or "2"; any other: none
        ProductIdBelowFour // the first when the product ID's last two digits are below 4, else the second
    };
    struct NameRow
    {
        const char* pcPattern;  // a row matches a name that contains it (case-sensitive)
        std::vector<std::string> oIdentifiers;
        Refinement eRefinement = Refinement::None;
    };
    struct Step
    {
        std::string oFrame;
        int nWaitMs;
    };

    // Null for a null device, a port without the master (*master false) or a master whose device
    // neither names itself nor gives identification bytes; otherwise a new record the caller
    // owns. master may be null.
    static Morlix::SensorBasic* poScan(AppCore::Communication::AbstractDevice* device, const std::vector<NameRow>& rows,
                                       bool* master);

    // One pass over the bytes that drops a NUL and keeps the byte behind it unexamined (of two
    // NUL bytes in a row one stays).
    static std::string oWithoutNul(const std::string& bytes);
    // The text of a name answer: NUL bytes dropped as above, then up to the first NUL left.
    static std::string oText(const std::string& answer);
    // The identifier for a product name: the first row that matches decides (its refinement may
    // give none, ""); without one the name itself. productId is asked only by a row that needs it.
    static std::string oIdentifier(const std::vector<NameRow>& rows, const std::string& name,
                                   const std::function<std::string()>& productId);
    // The record of a device without a product name, from the answers to the two identification
    // requests as they arrived: group, type and firmware are the last three bytes of the second
    // (its bytes 4 to 6 as one number with group 99 and type 88 when the group byte is 0 and the
    // type is none of the types a group of 0 may carry); the maker by the first's fourth byte.
    static Morlix::SensorBasic oBytesRecord(const std::string& vendorAnswer, const std::string& bytesAnswer);

    // The frames, in the order they are sent.
    static const std::vector<Step>& oStart();
    static const std::vector<Step>& oSetUp();
    static std::vector<Step> oNameRead(int index, int requestWaitMs);
    static const std::vector<Step>& oNameReadAgain();
    static const std::vector<Step>& oProductIdRead();
    static const std::vector<Step>& oIdentificationBytes();
    // The types a device with the group byte 0 reports as they are.
    static const std::vector<int>& oTypesOfGroupZero();
};

} // namespace Core
} // namespace CorvelSensorPlugin
