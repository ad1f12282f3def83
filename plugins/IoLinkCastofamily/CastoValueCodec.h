#pragma once

#include "plugins/IoLinkCastofamily/protocol/CastoVariant.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the Casto sensors' values become the numbers they store (CastoRawValue): fractions at each
// parameter's scale (the reduced variant in whole units), a status flag as its whole status word
// with the other flags as the tree shows them, the jump-height switches as "no limit" or the
// variant's limit, the teach lock's bit in the device's lock word, the choices' device codes,
// the buttons' values, the desired value and the detection window inside the measuring range.
// A parameter the variant lacks writes nothing; a frame of another size than 6, 7 or 9 is
// refused. What it needs of the window it asks its context at each write.
class CastoValueCodec : public IoLinkValueCodec
{
public:
    struct Context
    {
        // The connected (or a settings file's) variant: its ranges, limits and outputs.
        std::function<const CastoVariant::Result&()> fVariant;
        // The variant has the parameter.
        std::function<bool(const QString&)> fHasParameter;
        // A status flag as the tree shows it.
        std::function<bool(const QString&)> fFlag;
        // The teach-lock word the device holds (read or written last).
        std::function<qint64()> fTeachLockWord;
    };

    CastoValueCodec(const Catalogue* catalogue, Context context);

    double dScale(const QString& id) const override;
    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    // The desired value and a detection range outside the measuring range show as they go out.
    QVariant oShownValue(const QString& id, const QVariant& value) const override;

private:
    // The desired value, or a detection range outside the measuring range, as the device takes
    // it (inside the measuring range, a range open to that side); false for any other value.
    bool bHeld(const QString& id, const QVariant& value, double* held) const;

    Context m_oContext;
};

} // namespace Core
} // namespace CorvelSensorPlugin
