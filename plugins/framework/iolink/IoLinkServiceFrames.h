#pragma once

#include <QString>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The IO-Link frames outside the parameter path: the system commands (written to index 2,
// sub-index 0), the tag writes and the output byte the process-data dock sends.
class IoLinkServiceFrames
{
public:
    enum { TagBytes = 32 };

    enum class SystemCommand {
        ParameterDownloadStart = 0x03,  // the writes that follow belong to one download
        ParameterDownloadEnd = 0x04,    // the download ends: the device takes it over as it is
        ParameterDownloadStore = 0x05,  // the download ends: the device stores it
        LocatorStart = 0x7E,
        LocatorStop = 0x7F,
        DeviceReset = 0x80,
        ApplicationReset = 0x81,
        FactoryReset = 0x82,  // restore factory settings
        BackToBox = 0x83,
    };

    // 06 [check] 24 02 00 00 [command].
    static std::string oSystemCommandFrame(SystemCommand command);
    // 06 6B 24 02 00 00 82: the system command "restore factory settings".
    static std::string oFactoryResetFrame();
    // 02 52 25, sent before a tag.
    static std::string oTagPrepareFrame();
    // 25 [check] 24 [index] 00 00 [text as UTF-8, zero-filled to 32 bytes]; the index is 24 (0x18)
    // for "AppSpecificTag", 25 (0x19) for "FunctionTag", 26 (0x1A) for "LocationTag" and 0x0401
    // (low byte first) for "MemBankName", the memory bank's name. Empty,
    // with the reason in error, for a text longer than 32 bytes in UTF-8 (never cut) or an id
    // that is no tag.
    static std::string oTagFrame(const QString& id, const QString& text, QString* error = nullptr);
    static bool bIsTag(const QString& id);
    // 03 [check] 23 [value]: the output byte of the process-data dock.
    static std::string oCheckStateFrame(int value);
    // 06 4C 24 00 00 01 98: the master command that takes the output byte over.
    static std::string oCheckStateCommitFrame();
};

} // namespace Core
} // namespace CorvelSensorPlugin
