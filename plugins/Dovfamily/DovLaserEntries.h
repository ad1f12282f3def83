#pragma once

#include <QMap>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// The entries of the "Laser" item for a sensor with a number of laser power steps of 0.1 mW:
// "Auto", the powers from the highest down, "Laser off".
class DovLaserEntries
{
public:
    // The texts shown (the class 1 and class 2 powers say so); empty for no steps.
    static QStringList oNames(int count);
    // The power text ("2.5mW", "Auto") and its entry.
    static QMap<QString, int> oEntries(int count);
    static QString oPower(int step);
    // A power in mW as the entries name it: up to six significant digits and "mW".
    static QString oPowerText(double milliwatts);
    // The power an entry text names, in 0.1 mW ("2.5mW" -> 25); -1 for a text naming none.
    static int nTenthsMilliwatt(const QString& power);
};

} // namespace Core
} // namespace CorvelSensorPlugin
