#pragma once

#include <QMap>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindow;

// The "Laser" item of a networked laser sensor with laser power steps of 0.1 mW: its entries for
// the number of steps the sensor reports, and the laser power an entry sends.
class DovLaserPower
{
public:
    explicit DovLaserPower(SensorWindow* window);

    int nSteps() const { return m_nSteps; }
    // The power texts of the item's entries ("2.5mW", "Auto") and their entry indexes.
    const QMap<QString, int>& oEntries() const { return m_oEntries; }
    // The entries of the item for `count` power steps of 0.1 mW (nothing for none).
    void vBuildEntries(int count);
    // The entries for the sensor's steps again, at `entry` (-1: the entry the item shows).
    void vRebuildEntries(int entry = -1);
    // "get /laser=<p>" after the regulation value that the exposure item and p give; true when
    // the laser power went out.
    bool bWrite(int tenthsMilliwatt);

private:
    SensorWindow* m_poWindow;
    int m_nSteps = 0;
    QMap<QString, int> m_oEntries;
};

} // namespace Core
} // namespace CorvelSensorPlugin
