#include "HestaCommandTable.h"

#include "CommandDescription.h"

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

void HestaCommandTable::vAppendRows(const Tree* node, const char* commandKey, const char* expectKey, const char* only)
{
    if (!node)
        return;
    for (const auto& child : *node) {
        if (child.first == "<xmlattr>" || child.first == "<xmlcomment>" || (only && child.first != only))
            continue;
        PendingCommand row;
        row.id = CommandDescription::oTreeValue(&child.second, QStringLiteral("id"));
        row.command = CommandDescription::oTreeValue(&child.second, QLatin1String(commandKey));
        row.expect = CommandDescription::oTreeValue(&child.second, QLatin1String(expectKey));
        m_oRows.append(row);
    }
}

void HestaCommandTable::vLoad(const Tree* chartData, const Tree* tools, const Tree* temp, const Tree* outputStatus)
{
    m_oRows.clear();
    m_oSources.clear();
    if (chartData) {
        for (const auto& commands : *chartData) {
            if (commands.first == "commands")
                vAppendRows(&commands.second, "command", "expect", "command");
        }
    }
    vAppendRows(tools, "read.command", "read.expect");
    vAppendRows(temp, "read.command", "read.expect");
    if (outputStatus) {
        PendingCommand row;
        row.id = QStringLiteral("OUTPUTSTATUS");
        row.command = CommandDescription::oTreeValue(outputStatus, QStringLiteral("commandread"));
        row.expect = CommandDescription::oTreeValue(outputStatus, QStringLiteral("expect"));
        m_oRows.append(row);
    }
    if (!chartData)
        return;
    int tab = 0;
    for (const auto& page : *chartData) {
        if (page.first != "tab")
            continue;
        int plot = 0;
        for (const auto& chart : page.second) {
            if (chart.first != "chart")
                continue;
            ChartSource source;
            source.chartId = CommandDescription::oTreeValue(&chart.second, QStringLiteral("id"));
            source.commandIndex =
                nCommandIndex(CommandDescription::oTreeValue(&chart.second, QStringLiteral("data.read.commandID")));
            source.group = CommandDescription::nTreeNumber(&chart.second, QStringLiteral("data.read.matchGroup"));
            source.matchType = CommandDescription::oTreeValue(&chart.second, QStringLiteral("data.read.matchType"));
            source.plotIndex = plot++;
            source.tab = tab;
            m_oSources.append(source);
        }
        ++tab;
    }
}

int HestaCommandTable::nCommandIndex(const QString& id) const
{
    for (int i = 0; i < m_oRows.size(); ++i) {
        if (m_oRows.at(i).id == id)
            return i;
    }
    return -1;
}

} // namespace Core
} // namespace CorvelSensorPlugin
