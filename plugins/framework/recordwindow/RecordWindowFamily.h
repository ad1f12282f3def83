#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// What one family of the record windows (parameters in one record at index 1) sets apart from
// the others; RecordSensorWindow does the rest alike for all of them.
struct RecordWindowFamily
{
    QString oPluginName;
    // The parameter tree's document in the program folder; empty: the family's catalogue. The
    // catalogue is read with white space kept (bTrimDocument false), a tree document trimmed.
    QString oTreeDocument;
    bool bTrimDocument = true;
    // A live chart (its form shows the chart actions); without one the chart tool bar is hidden.
    bool bChart = true;
    int nDockMinimumWidth = 290;
    // Intervals of the single-shot timers; 0: the family has no property re-read timer.
    int nThresholdIntervalMs = 10000;
    int nPropsUpdateIntervalMs = 850;
    // Ids hidden once the tree is built (after the document's hidden nodes), and ids whose text
    // starts at the first item of its list.
    QStringList oHiddenIds;
    QStringList oFirstItemIds;
    // Read-only texts with fixed item lists.
    QMap<QString, QStringList> oFixedItems;
};

} // namespace Core
} // namespace CorvelSensorPlugin
