#pragma once

#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the Josta family's values go to the device (JostaCodec's wire forms, laid out by the
// frame's size): fractions in hundredths; a colour triple, the simulation triple and the eight
// test outputs whole, with the tree's other entries of the parameter in them (a simulated
// component whose switch is off as 0xFFFF); the pin functions by their device values, the
// parameterisation register with only its shown bit changed, a teach button by its channel.
// Texts and the other buttons have no number.
class JostaValueCodec : public IoLinkValueCodec
{
public:
    // What the codec reads of the window (read-only).
    struct Context
    {
        // The tree's number of an id (0 for an id it lacks).
        std::function<int(const QString& id)> fTreeNumber;
        // The parameterisation register as last read or written.
        std::function<int()> fParameterization;
    };

    JostaValueCodec(const Catalogue* catalogue, Context context);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    Encoded oWriteFrame(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                        QString* error) const override;

private:
    // The tree's number of component, value standing in for the edited id's own.
    int nTreeNumber(const QString& component, const QString& id, const QVariant& value) const;

    Context m_oContext;
};

} // namespace Core
} // namespace CorvelSensorPlugin
