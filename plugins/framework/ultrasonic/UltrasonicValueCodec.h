#pragma once

#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the values of the ultrasonic families go to the device: frames carry one, two or four value
// bytes (sizes 6, 7 and 9; any other is refused), a teach button writes its teach value
// (UltrasonicTeach), and a fractional value goes in whole millimetres: a distance the tree shows
// in inches is converted, any other fractional value is rounded, and the tree shows it rounded.
// Other values are the kit's.
// A family whose parameters differ derives its own codec from this one.
//
// What the codec needs of its window's state it asks through the Context, at each conversion.
class UltrasonicValueCodec : public IoLinkValueCodec
{
public:
    // What a conversion reads of the window (each set by the window; none of them changes it).
    struct Context
    {
        // The unit the tree shows its distances in now (UltrasonicUnits: 0 mm, 1 inch).
        std::function<int()> fTreeUnit;
        // Whether id is one of the tree's distances (the sensor keeps them in millimetres).
        std::function<bool(const QString&)> fDistance;
        // Whether a value goes out as a change of its own (not inside write-all or a loaded file).
        std::function<bool()> fSingleChange;
    };

    UltrasonicValueCodec(const Catalogue* catalogue, Context context);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    // A millimetre value rounded on its way is shown rounded (an inch value stays as typed).
    QVariant oShownValue(const QString& id, const QVariant& value) const override;

protected:
    const Context& context() const { return m_oContext; }
    bool bSingleChange() const { return !m_oContext.fSingleChange || m_oContext.fSingleChange(); }

private:
    // A distance the tree shows in inches now.
    bool bInInches(const QString& id) const;

    Context m_oContext;
};

} // namespace Core
} // namespace CorvelSensorPlugin
