#pragma once

#include "plugins/IoLinkEskarfamily/EskarWriteConversion.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <functional>
#include <optional>

namespace CorvelSensorPlugin {
namespace Core {

// How the Eskar sensors' values become the numbers they store: EskarWriteConversion's numbers
// (millimetres in micrometres, the device codes of the choices, the clamped limits, the teach
// lock's bit among the device's), with the connected model's ranges and the teach lock's last
// bits from the window's context. A text or an entry without a kind carries no number: nothing
// is written. The window's tree changes of a write come from the same conversion as its number
// (oConvert): a value is converted once per write.
class EskarValueCodec : public IoLinkValueCodec
{
public:
    // The model's ranges and the device's state a conversion reads at the moment of the write.
    using Context = std::function<EskarWriteConversion::Context()>;

    EskarValueCodec(const Catalogue* catalogue, Context context);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    // The conversion of value for id of kind with the context as it is now: the number sent and
    // what the window changes in its tree. The last one is kept, and a conversion of the same
    // value with the same context is that one (the tree's changes before a write, then its number).
    EskarWriteConversion::Result oConvert(PropertyAccess::Kind kind, const QString& id, const QVariant& value) const;

private:
    struct Conversion
    {
        PropertyAccess::Kind eKind;
        QString oId;
        QVariant oValue;
        EskarWriteConversion::Context oContext;
        EskarWriteConversion::Result oResult;
    };

    Context m_fContext;
    mutable std::optional<Conversion> m_oLast;
};

} // namespace Core
} // namespace CorvelSensorPlugin
