#pragma once

#include "DovModel.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QAction;
class QComboBox;
class QMainWindow;
class QToolBar;

namespace Utils {
class ThresholdMultiManager;
class ThresholdWindowWidget;
namespace Charts {
class GenericChart;
}
}

namespace CorvelSensorPlugin {
namespace Core {

// The live chart of a sensor window: its plots and docks by sensor model (four for "TESK", two
// otherwise), the dock toggles, the output selector and the timelines of the "TESK" chart.
class DovChart : public QObject
{
    Q_OBJECT
public:
    // Acquisition: the peak line packet, or continuous packets.
    enum Acquisition { Continuous = 1, PeakLine = 2 };

    // The chart's plots become docks of `window`; the chart itself is owned here.
    DovChart(DovModel model, int rangeMin, QMainWindow* window, QToolBar* fileBar, QToolBar* operationsBar);
    ~DovChart() override;

    Utils::Charts::GenericChart* chart() const { return m_poChart; }
    QComboBox* outputCombo() const { return m_poOutputCombo; }
    QComboBox* intensityTimelineCombo() const { return m_poIntensityCombo; }
    QComboBox* distanceTimelineCombo() const { return m_poDistanceCombo; }
    const QStringList& dockNames() const { return m_oDockNames; }
    int acquisitionMode() const { return m_nAcquisition; }
    int intensityTimelineMode() const { return m_nIntensityMode; }
    int tolkScale() const { return m_nTolkScale; }
    // The switching-limit marks: on the distance plot ("TESK") or the second plot, with a limit
    // pair per output ("TESK": 4, "Tolk": 2; DOV sensors keep none).
    Utils::ThresholdWindowWidget* thresholdWidget() const { return m_poThreshold.get(); }
    Utils::ThresholdMultiManager* thresholdManager() const { return m_poThresholds.get(); }
    // The output the selector shows (1 ..), and its limits moved; the marks follow when it is the
    // output shown.
    int nSelectedOutput() const;
    void vSetLowLimit(int output, double value);
    void vSetHighLimit(int output, double value);
    // Puts the marks where the limits of the output are.
    void vShowLimits(int output);

    // The titles of the model's plots for the current modes (also after a language change).
    void vUpdateTitles();
    void vRetranslate();
    // The intensity plot of a "TESK" chart over time (0) or as the peak line (1).
    void vChangeIntensityTimeline(int position);
    // The user's choice in the intensity timeline selector: nothing when the chart already
    // shows it; leaving continuous measurement asks the window to stop it first.
    void vIntensityTimelineChosen(int position);
    // The distance plot of a "TESK" chart over time (0) or over encoder values (1, 2): its title
    // follows, and an intensity peak line goes back to time first.
    void vChangeDistanceTimeline(int position);
    void vSetDocksVisible(bool visible);

signals:
    void outputChanged(int index);
    // Continuous measurement must end before the peak line is shown.
    void continuousStopWanted();
    // The acquisition mode changed (the intensity timeline chose it).
    void acquisitionChanged(int mode);
    // The intensity plot shows another timeline (its title and the log's columns follow).
    void intensityTimelineChanged(int mode);
    // The distance plot shows another timeline (its title and the log's columns follow);
    // `settled` is false when the intensity plot changes its timeline next.
    void distanceTimelineChanged(int mode, bool settled);
    void dockToggled();

private:
    void vCreateTesk(int rangeMin);
    void vCreateTwoPlots(bool tolk);
    void vAddDockActions(const QStringList& names);
    void vCreateOutputCombo(int outputs);
    void vColour(int plot, bool flag);
    void vCreateThresholds(int plot, int outputs);
    static QStringList oIntensityOptions();
    static QStringList oDistanceOptions();

    DovModel m_eModel;
    QMainWindow* m_poWindow;
    QToolBar* m_poFileBar;
    QToolBar* m_poOperationsBar;
    Utils::Charts::GenericChart* m_poChart = nullptr;
    QComboBox* m_poOutputCombo = nullptr;
    QComboBox* m_poIntensityCombo = nullptr;
    QComboBox* m_poDistanceCombo = nullptr;
    QStringList m_oDockNames;
    int m_nAcquisition = PeakLine;
    int m_nIntensityMode = 0;
    int m_nTolkScale = 10;
    std::unique_ptr<Utils::ThresholdWindowWidget> m_poThreshold;
    std::unique_ptr<Utils::ThresholdMultiManager> m_poThresholds;
};

} // namespace Core
} // namespace CorvelSensorPlugin
