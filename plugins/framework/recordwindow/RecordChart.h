#pragma once

#include <QObject>
#include <QString>

class QMainWindow;
class QWidget;

namespace Utils {
class ThresholdMultiManager;
class ThresholdWindowWidget;
namespace Charts {
class GenericChart;
}
} // namespace Utils

namespace CorvelSensorPlugin {
namespace Core {

// The live chart of a record window: one signal (the measured value, 0 to 255) on a plot docked
// in its host, one threshold widget whose upper mark shows the switching point (read-only until a
// sensor is connected) and the threshold model of the one output. Export, clearing and printing
// of the history; the owner is told after an export or a print (the master is set up again).
class RecordChart : public QObject
{
    Q_OBJECT
public:
    // timelineTop: the upper end of the timeline's y range (its lower end is 10).
    RecordChart(QWidget* window, QMainWindow* dockHost, double timelineTop);
    ~RecordChart() override;

    Utils::Charts::GenericChart* poChart() const { return m_poChart; }
    Utils::ThresholdWindowWidget* poThresholdWidget() const { return m_poThresholdWidget; }
    Utils::ThresholdMultiManager* poThresholdManager() const { return m_poThresholdManager; }

    // The plot's title ("Diagram") in the current language, also on its dock.
    void vRetranslate();

    // The switching point as the upper mark; shown or hidden (a device without one).
    void vSetSwitchingPoint(double value);
    void vShowSwitchingPoint(bool show);
    // A connected sensor: the mark can be dragged; offline it cannot.
    void vSetEditable(bool editable);
    // The dragged mark's value into the threshold model (output 1, threshold 0).
    void vKeepSwitchingPoint(double value);

public slots:
    // The history of the signal as a delimited text file (time and signal, two decimals), through
    // the export dialog; then finished().
    void vExportChartData();
    // After the user confirmed: every sample removed; true when cleared.
    bool bClearHistory();
    // The plot on paper through the print dialog; then finished().
    void vPrintDocument();

signals:
    // The user released the switching-point mark at value.
    void switchingPointDragged(unsigned int mark, double value);
    // An export or print dialog was closed, whatever the user chose.
    void finished();

private:
    QWidget* m_poWindow;
    Utils::Charts::GenericChart* m_poChart = nullptr;
    Utils::ThresholdWindowWidget* m_poThresholdWidget = nullptr;
    Utils::ThresholdMultiManager* m_poThresholdManager = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
