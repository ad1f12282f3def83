#include "plugins/framework/catalogue/AddressRange.h"

#include <QStringList>
#include <cstdlib>

namespace CorvelSensorPlugin {
namespace Core {

bool AddressRange::bParse(const QString& text, int* start, int* width, QString* problem)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        if (start)
            *start = 0;
        if (width)
            *width = 8;
        return true;
    }
    const QStringList parts = trimmed.split(QLatin1Char('.'));
    bool firstOk = false;
    bool secondOk = false;
    const int a = parts.size() == 2 ? parts.at(0).toInt(&firstOk) : 0;
    const int b = parts.size() == 2 ? parts.at(1).toInt(&secondOk) : 0;
    if (!firstOk || !secondOk) {
        if (problem)
            *problem = QStringLiteral("range \"%1\" is not two numbers separated by \".\"").arg(text);
        return false;
    }
    const int bits = std::abs(b - a) + 1;
    if (a < 0 || b < 0 || a > 7 || b > 7 || b + bits > 8) {
        if (problem)
            *problem = QStringLiteral("range \"%1\" (%2 bits from character %3) is not inside the octet")
                           .arg(text)
                           .arg(bits)
                           .arg(b);
        return false;
    }
    if (start)
        *start = b;
    if (width)
        *width = bits;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
