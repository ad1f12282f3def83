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
};

} // namespace Core
} // namespace CorvelSensorPlugin
