#include "DovLaserEntries.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

QString DovLaserEntries::oPower(int step)
{
    // Up to six significant digits, C locale.
    return QString::number(step * 0.1, 'g', 6) + QStringLiteral("mW");
}

QStringList DovLaserEntries::oNames(int count)
{
    if (count <= 0)
        return {};
    QStringList names{QStringLiteral("Auto")};
    for (int step = count; step >= 1; --step) {
        const QString power = oPower(step);
        if (power == QLatin1String("0.4mW"))
            names << QStringLiteral("0.39mW") + QCoreApplication::translate("DovLaserEntries", " (Laser Class 1)");
        else if (power == QLatin1String("1mW"))
            names << power + QCoreApplication::translate("DovLaserEntries", " (Laser Class 2)");
        else
            names << power;
    }
    names << QCoreApplication::translate("DovLaserEntries", "Laser off");
    return names;
}

QMap<QString, int> DovLaserEntries::oEntries(int count)
{
    QMap<QString, int> entries;
    if (count <= 0)
        return entries;
    entries.insert(QStringLiteral("Auto"), 0);
    for (int step = count; step >= 1; --step)
        entries.insert(oPower(step), count - step + 1);
    return entries;
}

} // namespace Core
} // namespace CorvelSensorPlugin
