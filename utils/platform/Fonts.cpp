#include "utils/platform/Fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace Utils {
namespace Platform {

QString Fonts::family(const QString& requested)
{
    static const QHash<QString, QString> sansFamilies = {
        {QStringLiteral("segoe ui"), QString()},
        {QStringLiteral("calibri"), QString()},
        {QStringLiteral("tahoma"), QString()},
        {QStringLiteral("microsoft sans serif"), QString()},
        {QStringLiteral("ms shell dlg"), QString()},
        {QStringLiteral("ms shell dlg 2"), QString()},
        {QStringLiteral("arial"), QString()},
        {QStringLiteral("verdana"), QString()},
    };
    const QString key = requested.trimmed().toLower();
    if (!sansFamilies.contains(key))
        return requested;
    // The font database is asked once per family (GUI thread only).
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(key);
    if (known != resolved.constEnd())
        return known.value();
    QString result = QStringLiteral("Sans Serif");
    const QStringList installed = QFontDatabase().families();
    if (installed.contains(requested, Qt::CaseInsensitive)) {
        result = requested;
    } else {
        for (const QString& candidate : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                         QStringLiteral("Noto Sans")}) {
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
                result = candidate;
                break;
            }
        }
    }
    resolved.insert(key, result);
    return result;
}

QFont Fonts::font(const QString& requested, int pointSize, int weight, bool italic)
{
    return QFont(family(requested), pointSize, weight, italic);
}

} // namespace Platform
} // namespace Utils
