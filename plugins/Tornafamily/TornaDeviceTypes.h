#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// What the sensor's device type (register 11) decides in the tree: the rows of the groups the
// type has, and whether the type has the potentiometer function.
//
//  type      settings  distance  poti  valves  NO/NC  valve mon.  valve wiring  poti device
//  0, 132    on        on        off   on      on     on          on            no
//  1, 133    on        on        off   off     off    off         off           no
//  2, 134    off       off       off   on      on     on          on            no
//  3, 129    on        on        on    off     off    off         off           yes
//  128       on        on        on    on      on     on          on            yes
//  130       on        off       on    on      on     on          on            yes
// Any other type leaves the rows as they are and has no potentiometer.
class TornaDeviceTypes
{
public:
    // The ids of the table's columns, in its order.
    static const QStringList& oIds();
    // The rows a type shows (true) or hides (false); empty for a type the table does not know.
    static QMap<QString, bool> oRows(int deviceType);
    static bool bPotiDevice(int deviceType);
};

} // namespace Core
} // namespace CorvelSensorPlugin
