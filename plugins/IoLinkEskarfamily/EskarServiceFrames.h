#pragma once

#include <QString>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The Eskar frames outside the parameter path: the factory reset, the tag writes and the
// output-state (check-state) frames of the process-data dock.
class EskarServiceFrames
{
public:
    enum { TagBytes = 32 };

    // 06 6B 24 02 00 00 82: the IO-Link system command 130, restore factory settings.
    static std::string oFactoryResetFrame();
    // 02 52 25, sent before a tag.
    static std::string oTagPrepareFrame();
    // 25 [check] 24 [index] 00 00 [text as UTF-8, zero-filled to 32 bytes]; the index is 0x19
    // for "FunctionTag", 0x1A for "LocationTag" and 0x18 for "AppSpecificTag". Empty, with the
    // reason in error, for a text longer than 32 bytes in UTF-8 or an id that is no tag.
    static std::string oTagFrame(const QString& id, const QString& text, QString* error = nullptr);
    static bool bIsTag(const QString& id);
    // 03 [check] 23 [value]: the output byte of the process-data dock.
    static std::string oCheckStateFrame(int value);
    // 06 4C 24 00 00 01 98: the master command that takes the output byte over.
    static std::string oCheckStateCommitFrame();
};

} // namespace Core
} // namespace CorvelSensorPlugin
