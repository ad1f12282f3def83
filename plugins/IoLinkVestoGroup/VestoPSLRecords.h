#pragma once

#include "plugins/framework/iolink/IoLinkRecordLayout.h"

#include <QStringList>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The level switch's parameters as the device keeps them: five records of one byte per value
// (the frequency windows, both outputs, the damping), each written whole at the index of its
// lead; a record's frame is 7 bytes long with two values, 8 with three.
class VestoPSLRecords
{
public:
    static const IoLinkRecordLayout& oLayout();
    // The identity items a connect reads, in this order.
    static QStringList oIdentityIds();
    // The record read once more after a read-all: the device still answers as it should.
    static QString oCheckReadId();
    // The frequency window and hysteresis of one output, shown as a pair of marks on the sweep.
    struct MarkPair
    {
        QString oMinimum;
        QString oMaximum;
        QString oHysteresis;
    };
    // Output 1's pair, then output 2's.
    static const QVector<MarkPair>& oMarkPairs();
    // The read that follows the factory reset's command (its answer is not used).
    enum { ResetFollowUpIndex = 36 };
    // The frame sizes a record may have in the catalogue.
    static bool bRecordFrameSize(int size) { return size == 7 || size == 8; }
};

} // namespace Core
} // namespace CorvelSensorPlugin
