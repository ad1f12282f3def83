#pragma once

#include <QByteArray>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The request operations the IO-Link exchange runs on: a family window implements them with its
// channel (busy waiter, progress display), tests implement them on a channel directly.
class IoLinkTransport
{
public:
    virtual ~IoLinkTransport() = default;
    // One frame whose answer is not evaluated; true when it was answered without "ERROR".
    virtual bool bSendFrame(const std::string& frame, bool showUi) = 0;
    // One frame; its answer, empty when none came within timeoutMs.
    virtual QByteArray oSendFrameAndRead(const std::string& frame, double timeoutMs, bool showUi) = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
