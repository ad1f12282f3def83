#include "Adrel2Identity.h"

#include <QStringList>

#include <tuple>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QString CascadeMark = QStringLiteral("Ma");

} // namespace

bool Adrel2Identity::bMatches(const QString& productName, const QString& expectedId)
{
    return productName.size() >= 5 && !expectedId.isEmpty() && productName.at(0) == expectedId.at(0)
           && productName.at(4) == QLatin1Char('2');
}

bool Adrel2Identity::bCascadeMaster(const QString& productName)
{
    return productName.size() > 9 && productName.contains(CascadeMark);
}

QString Adrel2Identity::oSensorCode(const QString& productName)
{
    if (productName.size() <= 6)
        return QString();
    return productName.contains(CascadeMark) ? productName.mid(4, 3) : productName.right(3);
}

Adrel2Identity::Firmware Adrel2Identity::eFirmware(const QString& revision)
{
    const QStringList parts = revision.right(8).split(QLatin1Char('.'));
    if (revision.size() < 8 || parts.size() < 3)
        return Firmware::Unknown;
    // A part that is no number counts as 0.
    const auto version = std::make_tuple(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
    return version >= std::make_tuple(1, 0, 11) ? Firmware::New : Firmware::Old;
}

} // namespace Core
} // namespace CorvelSensorPlugin
