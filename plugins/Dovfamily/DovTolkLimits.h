#pragma once

#include <QObject>
#include <QString>

class QByteArray;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindow;

// The switching limits of a "Tolk" sensor ("MinValue", "MaxValue") between its tree items, the
// chart's marks of the selected output and the sensor. The first status after a connection, or
// after an applied change may have moved them, puts the sensor's limits (and its range and
// intensity limits) into the tree and onto the marks; a mark dragged goes into its item, and so
// to the sensor as the user's change would; a limit written moves its mark unless the polled
// status does. The window owns it (its Qt parent).
class DovTolkLimits : public QObject
{
    Q_OBJECT
public:
    explicit DovTolkLimits(SensorWindow* window);

    // The next status shows the sensor's limits again.
    void vWantStatus() { m_bStatusWanted = true; }
    bool bStatusWanted() const { return m_bStatusWanted; }
    // A status packet: while one is wanted, its limits into the tree and onto the marks.
    void vTakeStatus(const QByteArray& packet);
    // A limit mark dragged on the chart (mark 1 upper, 0 lower).
    void vMarkDragged(unsigned int mark, double value);
    // A limit item's value ("MinValue" or "MaxValue") written to the sensor: true when it went out.
    bool bWrite(const QString& id, int value);

private:
    SensorWindow& m_oWindow;
    bool m_bStatusWanted = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
