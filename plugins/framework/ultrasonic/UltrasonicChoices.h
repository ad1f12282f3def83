#pragma once

#include <QList>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// Choice lists of the ultrasonic windows cut to what the connected model offers: entries are
// removed by position, one after the other, each only when the list (as the removals before
// left it) still has it. A negative position counts from the end (-1: the last entry).
class UltrasonicChoices
{
public:
    static QStringList oTrimmed(QStringList names, const QList<int>& removed);
    // The choice that stays selected: the same position, or the last one of a shorter list.
    static int nKeptChoice(int choice, int count);
    // The error/warning choices a model lacks, by its error/warning group: group 1 the choice at
    // 15, group 2 the one at 12, every other group both (12, then 15 of the full list).
    static QList<int> oErrorWarningRemovals(int group);
};

} // namespace Core
} // namespace CorvelSensorPlugin
