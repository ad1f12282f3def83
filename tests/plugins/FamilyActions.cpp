#include "FamilyActions.h"

#include <QHash>

namespace FamilyActions {

namespace {

// Each row's entries, "; " between them (each family's test folder gives its own).
const QHash<QString, const char*>& table()
{
    static const QHash<QString, const char*> rows = [] {
        QHash<QString, const char*> entries;
        for (const Entry& entry : FamilyTableRows<Entry>::all())
            entries.insert(QLatin1String(entry.name), entry.actions);
        return entries;
    }();
    return rows;
}

}  // namespace

QStringList oExpected(const QString& name)
{
    const auto found = table().find(name);
    if (found == table().end())
        return {};
    return QString::fromLatin1(found.value()).split(QStringLiteral("; "));
}

}  // namespace FamilyActions
