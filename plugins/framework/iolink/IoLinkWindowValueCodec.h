#pragma once

#include "plugins/framework/iolink/IoLinkValueCodec.h"

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkChartWindow;

// The value codec of an IO-Link chart family that converts its values in its window (its scale,
// numbers and frames are the window's hooks, as they read the window's state): each of the codec's
// steps is the window's.
class IoLinkWindowValueCodec : public IoLinkValueCodec
{
public:
    IoLinkWindowValueCodec(IoLinkChartWindow* window, const Catalogue* catalogue);

    double dScale(const QString& id) const override;
    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    // The window's frame; the number it carried is not known here.
    Encoded oWriteFrame(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                        QString* error) const override;

private:
    IoLinkChartWindow* m_poWindow;
};

} // namespace Core
} // namespace CorvelSensorPlugin
