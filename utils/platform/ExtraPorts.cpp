#include "utils/platform/ExtraPorts.h"

#include <QStringList>

namespace Utils {
namespace Platform {

QList<ExtraPorts::Port> ExtraPorts::ports()
{
    return parse(qEnvironmentVariable("KALVIO_EXTRA_PORTS"));
}

QList<ExtraPorts::Port> ExtraPorts::parse(const QString& text)
{
    QList<Port> result;
    const QStringList items = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        const QString entry = item.trimmed();
        if (entry.isEmpty())
            continue;
        Port port;
        const int eq = entry.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            port.path = entry.left(eq).trimmed();
            port.manufacturer = entry.mid(eq + 1).trimmed();
        } else {
            port.path = entry;
        }
        if (!port.path.isEmpty())
            result.append(port);
    }
    return result;
}

} // namespace Platform
} // namespace Utils
