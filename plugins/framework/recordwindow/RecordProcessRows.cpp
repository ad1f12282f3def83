#include "plugins/framework/recordwindow/RecordProcessRows.h"

namespace CorvelSensorPlugin {
namespace Core {

QList<RecordStatusWord::Row> RecordProcessRows::oRows(const QList<QPair<const char*, const char*>>& table)
{
    QList<RecordStatusWord::Row> list;
    for (const auto& entry : table)
        list.append({list.size(), QLatin1String(entry.first), QLatin1String(entry.second)});
    return list;
}

bool RecordProcessRows::bShown(const boost::optional<std::string>& visible)
{
    return !visible || *visible == "true";
}

} // namespace Core
} // namespace CorvelSensorPlugin
