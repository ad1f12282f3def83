#include "plugins/IoLinkObrelfamily/protocol/ObrelEdits.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
const QLatin1String kLowerEndPoint("analog0V");
const QLatin1String kUpperEndPoint("analog10V");
} // namespace

bool ObrelEdits::bRefusedDelay(const QString& id, int value)
{
    return (id.contains(QLatin1String("delay")) || id.contains(QLatin1String("impuls"))) && value >= RefusedFrom
           && value <= RefusedTo;
}

int ObrelEdits::nKeptApart(const QString& id, int value, int otherEndPoint)
{
    if (value != otherEndPoint)
        return value;
    if (id == kLowerEndPoint)
        return otherEndPoint == 0 ? value + 1 : value - 1;
    if (id == kUpperEndPoint)
        return value == TopEndPoint ? value - 1 : value + 1;
    return value;
}

QString ObrelEdits::oOtherEndPoint(const QString& id)
{
    if (id == kLowerEndPoint)
        return kUpperEndPoint;
    if (id == kUpperEndPoint)
        return kLowerEndPoint;
    return QString();
}

int ObrelEdits::nButtonNumber(const QString& id)
{
    return id == QLatin1String("TEACHBUTTON3") ? 2 : 1;
}

const QStringList& ObrelEdits::oTaughtIds()
{
    static const QStringList ids{"1Lower", "1Upper", "1Lower2", "1Upper2", "2Lower", "2Upper", "2Lower2",
                                 "2Upper2", "1setTeach", "1hysteresis", "1hysteresisMin", "2setTeach",
                                 "2hysteresisMin", "2hysteresis"};
    return ids;
}

} // namespace Core
} // namespace CorvelSensorPlugin
