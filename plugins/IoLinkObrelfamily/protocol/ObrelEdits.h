#pragma once

#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// The Obrel sensor's rules for single values on their way to it: which delays it refuses, the
// analogue end points that must differ, the number a tree button sends, and the values a write of
// every parameter leaves to the sensor's teach.
class ObrelEdits
{
public:
    enum { RefusedFrom = 2, RefusedTo = 9, TopEndPoint = 3050 };

    // A switching delay or pulse length ("delay" or "impuls" in its id) of 2 to 9: the sensor
    // takes 0, 1 or 10 and more only.
    static bool bRefusedDelay(const QString& id, int value);
    // The value an analogue end point (analog0V, analog10V) is set to so that it differs from the
    // other end point: analog0V equal to it becomes one less (one more when the other is 0),
    // analog10V one more (one less at the top end point). Any other id or a differing value stays.
    static int nKeptApart(const QString& id, int value, int otherEndPoint);
    // The id of the other end point; empty for any other id.
    static QString oOtherEndPoint(const QString& id);
    // What a tree button sends: 2 for the centre point's teach, 1 for every other.
    static int nButtonNumber(const QString& id);
    // The taught limits and hysteresis values (and the teach buttons of both outputs): the
    // sensor's teach sets them, a write of every parameter leaves them out and reads them back.
    static const QStringList& oTaughtIds();
};

} // namespace Core
} // namespace CorvelSensorPlugin
