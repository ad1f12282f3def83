#include "DovLaserEntries.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

QString DovLaserEntries::oPower(int step)
{
    return oPowerText(step * 0.1);
}

QString DovLaserEntries::oPowerText(double milliwatts)
{
    // Up to six significant digits, C locale.
    return QString::number(milliwatts, 'g', 6) + QStringLiteral("mW");
}

int DovLaserEntries::nTenthsMilliwatt(const QString& power)
{
    if (!power.endsWith(QLatin1String("mW")))
        return -1;
    bool ok = false;
    const double milliwatts = power.left(power.size() - 2).toDouble(&ok);
    // Rounded: 0.3 mW is 3 tenths, although 0.3 x 10 falls just short of 3 in binary.
    return ok && milliwatts >= 0 ? qRound(milliwatts * 10.0) : -1;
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
