#pragma once

#include <QList>
#include <QString>
#include <boost/property_tree/ptree_fwd.hpp>

namespace CorvelSensorPlugin {
namespace Core {

// The window's command table: the requests its status cycle sends, built once from the catalogue
// entry in this order: the chart commands ("chartdata.commands.command": id, command, expect), the
// colour tool's rows (each child of "tools": id, read.command, read.expect), the temperature rows
// (each child of "temp") and last "OUTPUTSTATUS" ("outputstatus": commandread, expect). Beside it
// the chart sources: which row feeds which plot (each "chart" of each "tab" of "chartdata", in
// order, by its data.read.commandID).
class HestaCommandTable
{
public:
    typedef boost::property_tree::ptree Tree;

    struct PendingCommand
    {
        QString id;
        QString command;
        QString expect;
        int state = 0;         // 2 once the status cycle has sent it
        QString answer;        // the last answer payload the cycle kept
    };
    struct ChartSource
    {
        QString chartId;
        int commandIndex = -1;  // the row feeding it, -1 when none has its command id
        int group = 0;          // capture group of the row's expect
        QString matchType;      // "hex" or decimal
        int plotIndex = 0;      // position among its page's charts
        int tab = 0;            // its page
    };

    void vLoad(const Tree* chartData, const Tree* tools, const Tree* temp, const Tree* outputStatus);

    // The first row with the id (case-sensitive), -1 when none.
    int nCommandIndex(const QString& id) const;
    QList<PendingCommand>& rows() { return m_oRows; }
    const QList<PendingCommand>& rows() const { return m_oRows; }
    const QList<ChartSource>& sources() const { return m_oSources; }

private:
    void vAppendRows(const Tree* node, const char* commandKey, const char* expectKey, const char* only = nullptr);

    QList<PendingCommand> m_oRows;
    QList<ChartSource> m_oSources;
};

} // namespace Core
} // namespace CorvelSensorPlugin
