#pragma once

#include "plugins/IoLinkDelvo2family/Delvo2Model.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the Delvo2 family's values go to the device and come back: distances as whole millimetres
// (one shown in inches as the nearest, the detection range's ends and the analog points as the
// model's ranges hold them), other fractions as they are; a flag of a status word as the whole
// word with the tree's other flags; the enumerations with an encoding of their own by it (the
// teach lock with the other bits of the word last read); a push button by its number. Texts have
// their own frame.
class Delvo2ValueCodec : public IoLinkValueCodec
{
public:
    // What the codec reads of the window (read-only).
    struct Context
    {
        // The unit the tree shows ("MesurementUnit").
        std::function<int()> fShownUnit;
        // A model with the analog output's error/warning list ("617", "618").
        std::function<bool()> fAnalogModel;
        // The model has an analog output.
        std::function<bool()> fAnalogOutput;
        // The model's ranges.
        std::function<Delvo2Model::Ranges()> fRanges;
        // The teach-lock word last read.
        std::function<int()> fTeachLockWord;
        // A flag of the tree (false for one it lacks).
        std::function<bool(const QString& id)> fFlag;
    };

    Delvo2ValueCodec(const Catalogue* catalogue, Context context);

    // A fraction as it is, a distance shown in inches by the inch per millimetre.
    double dScale(const QString& id) const override;
    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;

private:
    bool bInches() const;

    Context m_oContext;
};

} // namespace Core
} // namespace CorvelSensorPlugin
