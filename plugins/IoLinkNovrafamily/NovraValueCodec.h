#pragma once

#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <QByteArray>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the Novra family's values go to the device (NovraCodec's wire forms): fractions in
// hundredths, the pin functions and the contrast teach mode by their device codes, the
// parameterisation register with only its bit 2 changed, a teach button by its command (0 while
// the PC's values are applied), the packed records whole with the tree's other entries in them,
// a simulated component whose switch is off as 0xFFFF. Texts have no number; the tags go their
// own way.
class NovraValueCodec : public IoLinkValueCodec
{
public:
    // What the codec reads of the window (read-only).
    struct Context
    {
        // The tree's value of an id (invalid for an id it lacks).
        std::function<QVariant(const QString& id)> fTreeValue;
        // True while the PC's values are applied (the whole tree written).
        std::function<bool()> fApplyingPcSettings;
        // The parameterisation register as last read or written.
        std::function<qint64()> fParameterization;
    };

    NovraValueCodec(const Catalogue* catalogue, Context context);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    Encoded oWriteFrame(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                        QString* error) const override;

private:
    // The bytes of the packed record an edit of id goes out in: true with them in data (data
    // empty: refused, error says why); false: id is written alone.
    bool bRecord(const QString& id, const QVariant& value, const IoLinkFrame::Address& address, QByteArray* data,
                 QString* error) const;
    // The tree's value of component, value standing in for the edited id's own.
    QVariant oTreeValue(const QString& component, const QString& id, const QVariant& value) const;

    Context m_oContext;
};

} // namespace Core
} // namespace CorvelSensorPlugin
