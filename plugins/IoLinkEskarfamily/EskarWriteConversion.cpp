#include "plugins/IoLinkEskarfamily/EskarWriteConversion.h"

#include "plugins/IoLinkEskarfamily/EskarOutputRules.h"
#include "plugins/IoLinkEskarfamily/EskarTeach.h"
#include "plugins/framework/iolink/IoLinkErrorOutputs.h"

#include <QMap>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr double LowestValue = -999999.0;
constexpr double Micrometres = 1000.0;  // per millimetre
constexpr qint64 NoJumpLimit = 0xFFFFFFFFLL;

bool has(const QString& id, const char* part)
{
    return id.contains(QLatin1String(part));
}

bool is(const QString& id, const char* a, const char* b = nullptr)
{
    return id == QLatin1String(a) || (b && id == QLatin1String(b));
}

qint64 mapped(qint64 v, const QMap<qint64, qint64>& codes)
{
    return codes.value(v, v);
}

} // namespace

qint64 EskarWriteConversion::nTruncated(double x)
{
    const double whole = std::round(x);
    return qint64(std::fabs(x - whole) < 1e-6 ? whole : std::trunc(x));
}

EskarWriteConversion::Result EskarWriteConversion::oConvert(Kind kind, const QString& id, const QVariant& value,
                                                            const Context& context)
{
    Result result;
    switch (kind) {
    case Kind::Double:
        vConvertDouble(id, value.toDouble(), context, &result);
        break;
    case Kind::Bool:
        vConvertItem(id, value.toBool() ? 1 : 0, context, &result);
        break;
    case Kind::Int:
        result.nValue = value.toLongLong();
        break;
    case Kind::Enum:
        vConvertItem(id, value.toLongLong(), context, &result);
        break;
    case Kind::Button:
        result.nValue = EskarTeach::nButtonValue(id);
        break;
    default:
        // Texts go through the tag writer; a string is never written as a number.
        result.bSend = false;
        return result;
    }

    return result;
}

void EskarWriteConversion::vConvertDouble(const QString& id, double d, const Context& context, Result* result)
{
    const double entered = d;
    d = qMax(d, LowestValue);
    result->bShow = d != entered;
    result->dShown = d;
    if (has(id, "DetectionRange")) {
        if (d < context.dMeasuringMinimum)
            d = 0.0;
        else if (d > context.dMeasuringMaximum)
            d = EskarOutputRules::NoFarLimit;
        result->bShow = result->bShow || d != entered;
        result->dShown = d;
        result->nValue = qint64(std::trunc(d));
    } else if (has(id, "DesiredValue")) {
        qint64 n = qint64(std::trunc(d));
        if (n > 0 && n < context.dMeasuringMinimum)
            n = qint64(std::trunc(context.dMeasuringMinimum));
        else if (n != 0 && n > context.dMeasuringMaximum)
            n = qint64(std::trunc(context.dMeasuringMaximum));
        result->bShow = true;
        result->dShown = double(n);
        result->nValue = n * qint64(Micrometres);
    } else if (has(id, "JumpHeightMax")) {
        if (d > context.dJumpMaximum) {
            result->nLimit = 1;
            result->dLimit = context.dJumpMaximum;
            d = context.dJumpMaximum;
        }
        result->nValue = nTruncated(d * Micrometres);
    } else if (has(id, "JumpHeightMin")) {
        if (d < context.dJumpMinimum) {
            result->nLimit = -1;
            result->dLimit = context.dJumpMinimum;
            d = context.dJumpMinimum;
        }
        result->nValue = nTruncated(d * Micrometres);
    } else if (has(id, "SimulaionAnalog")) {
        result->nValue = qint64(std::trunc(d));
    } else {
        result->nValue = nTruncated(d * Micrometres);
    }
}

void EskarWriteConversion::vConvertItem(const QString& id, qint64 v, const Context& context, Result* result)
{
    result->nValue = v;
    if (is(id, "SSC1JumpHeightMinNoLimit", "SSC2JumpHeightMinNoLimit")
        || is(id, "SSC1JumpHeightMaxNoLimit", "SSC2JumpHeightMaxNoLimit")) {
        // Item 0 is "no limit": the height is hidden; otherwise it starts at the model's limit.
        const bool maximum = has(id, "Max");
        const double limit = maximum ? context.dJumpMaximum : context.dJumpMinimum;
        result->oDependent = id.left(id.size() - int(qstrlen("NoLimit")));
        result->nDependentVisible = v == 0 ? 0 : 1;
        if (v != 0) {
            result->nDependentLimit = maximum ? 1 : -1;
            result->dDependentLimit = limit;
        }
        result->nValue = v != 0 ? nTruncated(limit * Micrometres) : maximum ? NoJumpLimit : 0;
    } else if (is(id, "SimulationDistanceValue")) {
        // Items 1 and 3 are the special codes with the high bit: negative 32-bit numbers.
        static const QMap<qint64, qint64> codes{
            {0, 0x7FFFFFFF}, {1, qint64(qint32(0x80000008u))}, {2, 0x7FFFFFF8}, {3, qint64(qint32(0x80000004u))}};
        result->nValue = mapped(v, codes);
    } else if (is(id, "HysteresisMode1", "HysteresisMode2")) {
        result->oDependent = QStringLiteral("HysteresisA") + id.right(1);
        result->nDependentVisible = v > 0 ? 1 : 0;
    } else if (is(id, "analogTeachMode")) {
        result->nValue = context.bAnalogOutput ? v : 0;
    } else if (is(id, "Sensitivity")) {
        result->nValue = mapped(v, {{0, 1}, {1, 2}, {2, 4}});
    } else if (is(id, "PinFunctionA3")) {
        result->nValue = mapped(v, {{0, 3}, {1, 4}, {2, 5}});
    } else if (has(id, "ErrorWarning")) {
        result->nValue = IoLinkErrorOutputs::nCode(int(v));
    } else if (is(id, "TeachLoked")) {
        // Bit 2 of the four low lock bits carries the switch; higher bits are not written.
        const qint64 bits = context.nTeachLockBits & 0xF;
        result->nValue = (bits & ~qint64(0x4)) | (v != 0 ? 0x4 : 0);
    } else if (has(id, "LanguageDevice")) {
        result->nValue = mapped(v, {{2, 5}});
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
