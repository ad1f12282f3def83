#include "plugins/IoLinkEskarfamily/EskarThresholdUnits.h"

namespace CorvelSensorPlugin {
namespace Core {

const QStringList& EskarThresholdUnits::oIds()
{
    static const QStringList ids{"LowerThresholdA1", "SwitchingThresholdA1", "UpperThresholdA1", "HysteresisA1",
                                 "LowerThresholdA2", "SwitchingThresholdA2", "UpperThresholdA2", "HysteresisA2"};
    return ids;
}

QString EskarThresholdUnits::oRenamed(const QString& name, const QString& unit)
{
    const QStringRef tail = name.rightRef(UnitLength);
    const bool hasUnit = name.size() >= UnitLength && tail.startsWith(QLatin1String(" (")) && tail.endsWith(QLatin1Char(')'));
    return (hasUnit ? name.left(name.size() - UnitLength) : name) + unit;
}

} // namespace Core
} // namespace CorvelSensorPlugin
