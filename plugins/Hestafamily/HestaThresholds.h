#pragma once

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>
#include <boost/property_tree/ptree_fwd.hpp>

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindow;

// The threshold windows of the colour window's charts, per output: read from and written to the
// sensor through the catalogue's threshold descriptions, moved by the user's marks (with the
// windows and window sizes a move couples), and kept in settings files. It holds whether a mark's
// write is under way and the threshold texts of the settings file opened last; the window owns
// it and hands it its marks.
class HestaThresholds : public QObject
{
    Q_OBJECT
public:
    typedef boost::property_tree::ptree Tree;

    explicit HestaThresholds(SensorWindow* window);
    ~HestaThresholds() override;

    // One chart's threshold window of an output read from the sensor through the chart's
    // threshold description (true when the chart has none to read); every chart's, stopping at
    // the first that fails (the marks then show output 1).
    bool bReadChartThreshold(const Tree& chart, int output);
    bool bReadChartThresholds(int output);
    // One component's window of an output written to the sensor.
    bool bWriteChartThreshold(int output, int component);
    // The marks from the thresholds held for output.
    void updateChartThresholds(int output);
    // The chosen output's thresholds read again and the marks drawn from them.
    void vReadAndShow(int output);
    // The thresholds a settings file held: into the threshold windows and, connected, to the sensor.
    void vApplyStoredThresholds();
    const QMap<int, QString>& storedThresholds() const { return m_oThresholdTexts; }
    // The settings file's threshold element: every output's windows (connected, the sensor's read
    // first) and the HSL Simple marks; and the same taken from a file that is read.
    QVector<QPair<QString, QString>> oSettingsAttributes();
    void vTakeSettingsAttributes(const QHash<QString, QString>& attributes);

    // A threshold mark of a component released at position (mark 1 upper, 0 lower): the window of
    // the chosen output written, the windows its "graphaffected" list names centred on the new
    // half width, the window sizes of its "windowsaffected" list set to it, the sensor's windows
    // read again. A write the sensor does not confirm puts the marks back to the sensor's values.
    void chartThresholdChanged(int component, unsigned int mark, double position);
    // A mark of the HSL Simple page's saturation (own component 6, coupled 7) or lightness window
    // (own 7, coupled 6) released, in chart units (a device unit is a sixteenth): the own window
    // written, the output's custom window size set to its half width, the coupled window centred
    // on that half width (its low mark not below 0) and written.
    void vCoupledWindowChanged(int own, int other, unsigned int mark, double position);
    // The chosen output's threshold windows but the last two centred on a window size of `size`
    // and written.
    void vCentreOnWindowSize(int size);

    // A mark's write under way (a property write that follows it clears it).
    bool bThresholdsBusy() const { return m_bThresholdsBusy; }
    void vSetThresholdsBusy(bool busy) { m_bThresholdsBusy = busy; }

private:
    // The variant of a threshold description: "switchenum..." by its enumerator, or from version
    // 18 on by the sensor mode; followed by "." when there is one.
    QString oThresholdPrefix(const Tree* thresholds) const;
    // A "graphaffected" or "windowsaffected" list of a threshold node in the variant that applies.
    const Tree* poAffectedList(const Tree* thresholds, const QString& name) const;
    void vApplyWindowsAffected(int output, int component, int halfWidth);
    bool bExpertMenu() const;

    SensorWindow& m_oWindow;
    bool m_bThresholdsBusy = false;
    // Per output (from 1) the threshold text of the settings file opened last.
    QMap<int, QString> m_oThresholdTexts;
};

} // namespace Core
} // namespace CorvelSensorPlugin
