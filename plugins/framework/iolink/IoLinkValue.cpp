#include "plugins/framework/iolink/IoLinkValue.h"

#include "plugins/framework/iolink/IoLinkAnswer.h"

#include <QCoreApplication>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
using Kind = PropertyAccess::Kind;
// A scaled value converts exactly when it lies this close to a whole number of steps (the
// binary fraction of a decimal input).
constexpr double StepTolerance = 1e-9;

QString tr(const char* text)
{
    return QCoreApplication::translate("IoLinkValue", text);
}
} // namespace

bool IoLinkValue::bToDevice(Kind kind, const QVariant& value, double scale, qint64* number, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    bool ok = true;
    qint64 result = 0;
    switch (kind) {
    case Kind::Bool:
        result = value.toBool() ? 1 : 0;
        break;
    case Kind::Int:
    case Kind::Enum:
        result = value.toLongLong(&ok);
        // A fraction is never rounded into a whole number.
        if (ok && value.userType() == QMetaType::Double && double(result) != value.toDouble())
            ok = false;
        break;
    case Kind::Double: {
        if (!(scale > 0.0))
            return fail(tr("No scale is declared for this fractional value: it cannot be written."));
        const double steps = value.toDouble(&ok) / scale;
        const double whole = std::round(steps);
        if (!ok || !std::isfinite(steps) || std::fabs(whole) > 9.0e15)
            return fail(tr("The value %1 cannot be written.").arg(value.toDouble()));
        if (std::fabs(steps - whole) > StepTolerance * qMax(1.0, std::fabs(whole)))
            return fail(tr("The value %1 is not a multiple of %2 and cannot be written exactly.")
                            .arg(value.toDouble())
                            .arg(scale));
        result = qint64(whole);
        break;
    }
    default:
        return fail(tr("This value is not written as a number."));
    }
    if (!ok)
        return fail(tr("The value %1 is not a whole number.").arg(value.toString()));
    if (number)
        *number = result;
    return true;
}

QVariant IoLinkValue::oFromDevice(Kind kind, const QByteArray& bytes, const IoLinkFrame::Address& address,
                                  double scale)
{
    const int width = address.nValueBytes();
    switch (kind) {
    case Kind::Bool:
        return IoLinkAnswer::nNumber(bytes, width, false) != 0;
    case Kind::Int:
        return int(IoLinkAnswer::nNumber(bytes, width, width >= 4));
    case Kind::Enum:
        return int(IoLinkAnswer::nNumber(bytes, width, false));
    case Kind::Double:
        return double(IoLinkAnswer::nNumber(bytes, width, true)) * (scale > 0.0 ? scale : 1.0);
    case Kind::Text:
        return IoLinkAnswer::oText(bytes);
    default:
        return QVariant();
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
