#pragma once

#include "plugins/IoLinkEskarfamily/EskarWriteConversion.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the Eskar sensors' values become the numbers they store: EskarWriteConversion's numbers
// (millimetres in micrometres, the device codes of the choices, the clamped limits, the teach
// lock's bit among the device's), with the connected model's ranges and the teach lock's last
// bits from the window's context. A text or an entry without a kind carries no number: nothing
// is written.
class EskarValueCodec : public IoLinkValueCodec
{
public:
    // The model's ranges and the device's state a conversion reads at the moment of the write.
    using Context = std::function<EskarWriteConversion::Context()>;

    EskarValueCodec(const Catalogue* catalogue, Context context);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;

private:
    Context m_fContext;
};

} // namespace Core
} // namespace CorvelSensorPlugin
