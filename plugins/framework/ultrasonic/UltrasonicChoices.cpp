#include "plugins/framework/ultrasonic/UltrasonicChoices.h"

#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

QStringList UltrasonicChoices::oTrimmed(QStringList names, const QList<int>& removed)
{
    for (int removedPosition : removed) {
        const int position = removedPosition < 0 ? names.size() + removedPosition : removedPosition;
        if (position >= 0 && position < names.size())
            names.removeAt(position);
    }
    return names;
}

int UltrasonicChoices::nKeptChoice(int choice, int count)
{
    if (count <= 0)
        return -1;
    return qBound(0, choice, count - 1);
}

QList<int> UltrasonicChoices::oErrorWarningRemovals(int group)
{
    switch (group) {
    case 1:
        return {15};
    case 2:
        return {12};
    default:
        return {12, 14};
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
