#include "protocol/FolvarWrites.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr quint16 kNone = 0xFFFF;
constexpr quint32 kNoValue = 0xFFFFFFFF;

FolvarWrites::Request request(int command, int sub, quint16 p1, quint16 p2, quint16 p3, quint32 value)
{
    return FolvarWrites::Request{quint8(command), quint8(sub), p1, p2, p3, value};
}

// The part of a per-output id after its digit ("delayOn" of "2delayOn").
QString oName(const QString& id)
{
    return id.mid(1);
}

const QStringList kDeferredNames = {QStringLiteral("hysteresis"), QStringLiteral("windowWidth"),
                                    QStringLiteral("Upper"),      QStringLiteral("Lower"),
                                    QStringLiteral("delayOn"),    QStringLiteral("delayOff"),
                                    QStringLiteral("impuls")};
const QStringList kDeferredIds = {QStringLiteral("analog0V"), QStringLiteral("analog10V"),
                                  QStringLiteral("1passwordenter"), QStringLiteral("1passwordchange")};

} // namespace

quint16 FolvarWrites::u16OutputIndex(const QString& id)
{
    if (id.isEmpty() || id.at(0) < QLatin1Char('1') || id.at(0) > QLatin1Char('3'))
        return kNone;
    return quint16(id.at(0).unicode() - '1');
}

bool FolvarWrites::bPassword(const QString& id)
{
    return id == QLatin1String("1passwordenter") || id == QLatin1String("1passwordchange");
}

bool FolvarWrites::bDeferred(const QString& id)
{
    return kDeferredIds.contains(id) || (u16OutputIndex(id) != kNone && kDeferredNames.contains(oName(id)));
}

bool FolvarWrites::bButton(const QString& id)
{
    static const QStringList buttons = {QStringLiteral("presetoffsetvalue"), QStringLiteral("changeoffsetvalue"),
                                        QStringLiteral("offsetvaluereset"), QStringLiteral("applyoffsetvalue"),
                                        QStringLiteral("setbackoffsetvalue")};
    return buttons.contains(id);
}

bool FolvarWrites::bSkippedByWriteAll(const QString& id)
{
    return id == QLatin1String("baudrate") || bPassword(id);
}

FolvarWrites::Request FolvarWrites::oOutputFunction(quint16 index, quint32 function, bool earlyType3, bool type8)
{
    constexpr int kSetFunction = 16;
    if (earlyType3 && index == 2)
        return function == 0 ? request(10, kSetFunction, 0, 0, kNone, kNoValue) : request(10, kSetFunction, 2, 1, kNone, kNoValue);
    if (!earlyType3 && type8 && function > 2)
        ++function;
    return request(10, kSetFunction, index, quint16(function), kNone, kNoValue);
}

bool FolvarWrites::bTeach(quint16 index, quint32 selection, Request* out)
{
    const quint32 low = selection & 0xFF;
    if (low > 4)
        return false;
    *out = request(1, int(low <= 1 ? low : low + 4), index, kNone, kNone, kNoValue);
    return true;
}

bool FolvarWrites::bRequest(const QString& id, quint32 value, int analogMode, Request* out)
{
    const quint16 index = u16OutputIndex(id);
    if (index != kNone) {
        const QString name = oName(id);
        if (name == QLatin1String("hysteresis"))
            *out = request(3, 3, index, 0, 0, value);
        else if (name == QLatin1String("windowWidth"))
            *out = request(3, 5, index, 0, 0, value);
        else if (name == QLatin1String("outputType"))
            *out = request(10, 12, index, quint16(value), kNone, kNoValue);
        else if (name == QLatin1String("operateOutputs"))
            *out = request(10, 13, index, quint16(value), kNone, kNoValue);
        else if (name == QLatin1String("delayOn"))
            *out = request(10, 14, index, 0, 0, value);
        else if (name == QLatin1String("delayOff"))
            *out = request(10, 14, index, 1, 0, value);
        else if (name == QLatin1String("impuls"))
            *out = request(10, 14, index, 2, 0, value);
        else if (id == QLatin1String("1passwordenter"))
            *out = request(10, 19, 0, 0, 0, value);
        else if (id == QLatin1String("1passwordchange"))
            *out = request(10, 20, 0, 0, 0, value);
        else
            return false;
        return true;
    }
    if (id == QLatin1String("erroroperateOutputs"))
        *out = request(10, 13, 3, quint16(value), kNone, kNoValue);
    else if (id == QLatin1String("erroroutputType"))
        *out = request(10, 12, 3, quint16(value), kNone, kNoValue);
    else if (id == QLatin1String("analogOutputMode"))
        *out = request(10, 11, 0, 0, quint16(value), kNoValue);
    else if (id == QLatin1String("analog0V"))
        *out = request(3, 17, 0, 0, quint16(analogMode), value);
    else if (id == QLatin1String("analog10V"))
        *out = request(3, 18, 0, 0, quint16(analogMode), value);
    else if (id == QLatin1String("Intensity"))
        *out = request(10, 17, quint16(value), kNone, kNone, kNoValue);
    else if (id == QLatin1String("measureRate"))
        *out = request(10, 10, 0, 0, quint16(value), kNoValue);
    else if (id == QLatin1String("laser"))
        *out = request(10, 9, 0, quint16(value), kNone, kNoValue);
    else if (id == QLatin1String("presetoffsetvalue"))
        *out = request(11, 0, 0, 0, kNone, kNoValue);
    else if (id == QLatin1String("changeoffsetvalue"))
        *out = request(11, 1, 0, 0, 0, 1);
    else if (id == QLatin1String("offsetvaluereset"))
        *out = request(11, 2, 0, 0, kNone, kNoValue);
    else if (id == QLatin1String("applyoffsetvalue"))
        *out = request(11, 3, 0, 0, kNone, kNoValue);
    else if (id == QLatin1String("setbackoffsetvalue"))
        *out = request(11, 5, 0, 0, kNone, kNoValue);
    else if (id == QLatin1String("passwordenable"))
        *out = request(10, 18, 0, 0, 0, value);
    else if (id == QLatin1String("baudrate"))
        *out = request(9, 2, 0, quint16(value), kNone, kNoValue);
    else if (id == QLatin1String("language"))
        *out = request(8, 1, quint16(value), kNone, kNone, kNoValue);
    else
        return false;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
