#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkTransport;
struct IoLinkSchedule;

// The process-data output byte a window sends to its device (master to device), made from the
// check boxes of the output rows of its process-data dock. Each row stands for one bit: most
// outputs set their bit while ticked; an output whose bit switches something off (a laser, an
// "off" input) sets it while not ticked. A family gives its rows in dock order, e.g.
//   {{0, true}, {1, false}, {3, false}, {4, false}}        bits 0 (inverted), 1, 3, 4
//   {{0, true}, {1, false}, {3, false}, {4, false}, {7, false}}
class IoLinkOutputByte
{
    Q_DECLARE_TR_FUNCTIONS(IoLinkOutputByte)

public:
    struct Output
    {
        int nBit;
        bool bSetWhenOff;  // the bit is 1 while the row is not ticked
    };
    // An output row carries its position (above 0) under RowRole in the check-box column; the
    // state column says "On" or "Off".
    enum { CheckColumn = 2, StateColumn = 3, RowRole = 99 };

    explicit IoLinkOutputByte(const QVector<Output>& outputs);

    int nOutputs() const { return m_oOutputs.size(); }
    // ticked: the rows in dock order; missing rows count as not ticked.
    int nValue(const QVector<bool>& ticked) const;
    // Whether a clicked item is an output row.
    static bool bIsOutputRow(const QTreeWidgetItem* item);
    // The byte the check boxes of rows give; each row's state column is set to "On" or "Off".
    // A missing row (null) counts as not ticked.
    int nFromRows(const QVector<QTreeWidgetItem*>& rows) const;

    // Hands value to the master, each step after pauseMs: a fetch (clears an earlier answer),
    // the output byte 03 [check] 23 [value], and the master command that takes it over
    // (06 4C 24 00 00 01 98) as a confirmed write; then a poll, so that the next process data
    // shows the outputs as the device has them. True when the master answered the byte and
    // accepted the command.
    static bool bSend(IoLinkTransport* transport, const IoLinkSchedule& schedule, int value, int pauseMs);
    // The message when the device did not take it.
    static QString oNotTakenText();

private:
    QVector<Output> m_oOutputs;
};

} // namespace Core
} // namespace CorvelSensorPlugin
