#pragma once

#include "plugins/framework/iolink/IoLinkFrame.h"

#include <QCoreApplication>
#include <QString>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The write frame of a text parameter at its own address (the tags have theirs in
// IoLinkServiceFrames): index, sub-index and the text as UTF-8, zero-filled to the address's
// value bytes. A text longer than its field is refused, never cut.
class IoLinkTextFrame
{
    Q_DECLARE_TR_FUNCTIONS(IoLinkTextFrame)

public:
    // Empty, with the reason in error, for a text that does not fit or a read-only address.
    static std::string oBuild(const IoLinkFrame::Address& address, const QString& text, QString* error = nullptr);
};

} // namespace Core
} // namespace CorvelSensorPlugin
