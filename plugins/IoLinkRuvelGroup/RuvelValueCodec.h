#pragma once

#include "plugins/IoLinkRuvelGroup/protocol/RuvelGroupFamily.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the values of the Ruvel group's sensors go to the device and come back: the pin functions
// by the plug-in's device codes, the teach button of output 1 as 1 when the user pressed it (0
// while the whole tree is written, and for any other button); the rest as the kit converts it.
class RuvelValueCodec : public IoLinkValueCodec
{
public:
    // userEdits: whether the edits now written are the user's (the window's dependencies apply);
    // false while the tree is written as a whole.
    RuvelValueCodec(const Catalogue* catalogue, const RuvelGroupFamily& family, std::function<bool()> userEdits);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    // A pin function's answer is its device code.
    bool bTakeReading(const QString& id, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched,
                      QVariant* value) const override;

private:
    const RuvelGroupFamily& m_oFamily;
    std::function<bool()> m_fUserEdits;
};

} // namespace Core
} // namespace CorvelSensorPlugin
