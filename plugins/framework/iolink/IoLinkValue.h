#pragma once

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/core/PropertyAccess.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace CorvelSensorPlugin {
namespace Core {

// The plain conversions between a property's value and the number its parameter holds in the
// device, for families without a rule of their own for an id: bool, int and enum item as they
// are, a double through the scale its family declares (device number x scale = value), a text
// as its bytes.
class IoLinkValue
{
public:
    // The number to write for value. A double without a declared scale (scale 0), or one that is
    // no whole multiple of its scale, is refused with the reason in error (never rounded).
    static bool bToDevice(PropertyAccess::Kind kind, const QVariant& value, double scale, qint64* number,
                          QString* error);
    // The value of the device's value bytes (at most the address's value bytes, the last ones
    // when more arrived; signed for int and double).
    static QVariant oFromDevice(PropertyAccess::Kind kind, const QByteArray& bytes,
                                const IoLinkFrame::Address& address, double scale);
};

} // namespace Core
} // namespace CorvelSensorPlugin
