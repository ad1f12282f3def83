#pragma once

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

// The serial probe of the USB IO-Link master: finds out whether a port leads to the master and,
// if so, what sits behind it, either an IO-Link device (group, type and firmware bytes) or a
// device the master names in a text. The level-sensor families export it as their probe:
//
//   extern "C" Q_DECL_EXPORT Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* d)
//   {
//       return CorvelSensorPlugin::Core::IoLinkMasterProbe::poScanForSensor(d);
//   }
//
// It runs on the program's probe thread of a port, possibly on several ports at once. Its only
// shared state is one atomic identification flag per plug-in library (this file is linked into
// every family plug-in): while one port's probe identifies its device, the attempts of a probe
// that begin then are skipped and count as failed. Every request is followed by a fixed wait of
// 100 ms (Utils::Platform::Pause) and one read of what has arrived.
class IoLinkMasterProbe
{
public:
    static constexpr int Attempts = 3;
    static constexpr int WaitMs = 100;
    static constexpr int BaudRate = 115200;
    static constexpr int TextGroup = 10001;
    static constexpr int HeaderBytes = 3;
    // The identifier of a text answer that names one of the ultrasonic models.
    static constexpr const char* UltrasonicIdentifier = "Pirko";
    // Parts of the ultrasonic model designations, tested in this order.
    static const char* const ModelFragments[2];
    static constexpr const char* IoLinkDescription = "ioLinkResponse";
    static constexpr const char* TextDescription = "CorvelResponse";

    // Null for a null device (left untouched), a port without the master, a master that leaves
    // the device-bytes request unanswered (hung up or silent after the connection check), or a
    // port probed while another probe (of any plug-in) identifies; otherwise a new record the
    // caller owns. The device is left closed.
    static Morlix::SensorBasic* poScanForSensor(AppCore::Communication::AbstractDevice* device);
    // The same probe keeping its state per call: no attempt is skipped for another port's
    // identification, so ports probed at once are each found in one search.
    static Morlix::SensorBasic* poScanForSensorPerCall(AppCore::Communication::AbstractDevice* device);

    // Request 1: the connection check.
    static std::string oConnectionCheckRequest();
    // Requests 2 to 8: the identification; the answer to the last one classifies the device.
    static std::vector<std::string> oIdentificationRequests();
    // Requests 9 and 10, for an IO-Link device; the answer to the second gives its bytes.
    static std::vector<std::string> oDeviceInfoRequests();

    // The master answers the connection check with exactly 4 bytes, one of them 0x03.
    static bool bIsMasterAnswer(const std::string& answer);
    // The answer without its NUL bytes.
    static std::string oCleaned(const std::string& answer);
    // True when the answer to the identification names the device in a text (then in text):
    // more than 3 bytes are left once the cleaned answer loses its 3 header bytes.
    static bool bTextAnswer(const std::string& answer, std::string* text);
    // The record of a device the master named in a text.
    static Morlix::SensorBasic oTextRecord(const std::string& text);
    // The record of an IO-Link device from the answer to request 10: group, type and firmware
    // are its last three bytes as they arrived (missing leading bytes count as 0).
    static Morlix::SensorBasic oIoLinkRecord(const std::string& answer);

    // The probe by a step table, for families that name their devices by the product ID: every
    // frame is followed by its own wait and one read. Four start frames (one of the two connection
    // checks finds the master, its answer to the last is 3 to 49 bytes; a port without the master
    // gets the two checks only), ten up to the product ID's fetch (index 0x13), and for a device
    // without a text the two frames of its device bytes. A text the device gave (a value answer,
    // not an error) is named by the family's rules (a text none of them knows is its own
    // identifier); the device bytes are read as they arrived, and an answer without three of them
    // names nothing. Its state is the call's own.
    struct Step
    {
        std::string oFrame;
        int nWaitMs;
    };
    // One rule of a family's text answers: the text contains the fragment (case-sensitive); a rule
    // with a test names the device pcIdentifier when the character holds the test, else
    // pcOtherwise; a rule without one always pcIdentifier.
    struct TextRule
    {
        enum class Test { None, LastDiffers, AtEquals };
        const char* pcFragment;
        const char* pcIdentifier;
        Test eTest = Test::None;
        int nPosition = 0;  // AtEquals: the character's position, from 0
        char cDigit = '0';
        const char* pcOtherwise = "";
    };
    static constexpr int MasterAnswerShortest = 3;
    static constexpr int MasterAnswerLongest = 49;
    static const std::vector<Step>& oTableStart();
    static const std::vector<Step>& oTableRead();
    static const std::vector<Step>& oTableDeviceBytes();
    // The identifier of the first rule whose fragment the text contains; the text itself when none does.
    static std::string oRuleIdentifier(const std::vector<TextRule>& rules, const std::string& text);
    static Morlix::SensorBasic* poScanByTable(AppCore::Communication::AbstractDevice* device,
                                             const std::vector<TextRule>& rules);

private:
    static Morlix::SensorBasic oNamedRecord(const std::string& identifier);
    static std::string oExchange(AppCore::Communication::AbstractDevice* device, const Step& step);
    static Morlix::SensorBasic* poScan(AppCore::Communication::AbstractDevice* device, bool shareFlag);
    static std::string oExchange(AppCore::Communication::AbstractDevice* device, const std::string& request);
};

} // namespace Core
} // namespace CorvelSensorPlugin
