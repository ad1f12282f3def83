#pragma once

#include "SwitchFamily.h"
#include "SwitchRequests.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/serial/SerialSensorWindow.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"

#include <QVariant>
#include <memory>

class QAction;
class QTimer;
class QToolBar;

namespace Utils {
class ConnectionStatus;
class ThresholdDataManager;
class ThresholdWindowWidget;
class ValueOverTime;
namespace Charts {
class GenericChart;
}
} // namespace Utils

namespace CorvelSensorPlugin {
namespace Core {

class ColourToolDock;
class DeviceSession;
class WindowSessionView;

// The window of the two switching families: eleven actions on four tool bars, one live chart with
// the two switching thresholds (read-only marks), the property tree dock and, for a family with
// one, the colour tool dock. It starts offline: sensor operations, output lamp and chart disabled.
class SensorWindow : public SerialSensorWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    const SwitchFamily& family() const { return m_oFamily; }
    Utils::Charts::GenericChart* chart() const { return m_poChart; }
    Utils::ThresholdWindowWidget* thresholdWidget() const { return m_poThresholdWidget; }
    Utils::ThresholdDataManager* thresholdManager() const { return m_poThresholdManager.get(); }
    ColourToolDock* colourDock() const { return m_poColourDock; }

    // Presentation mode hides the property tree (and the colour tool).
    void vSensorUpdate(QVariant on) override;

    // The digit behind "0V8" of the identity answer; 0 offline.
    int nVersionDigit() const { return m_nVersionDigit; }
    const SwitchRequests::ParameterSet& parameterSet() const { return m_oSet; }

public slots:
    // The switching functions ("0W") and the parameter set ("0g") into the tree, up to three
    // attempts (each after the family's pause); false when the sensor never answered both, which
    // is told ("Error connecting to sensor!") and leaves the window offline.
    bool readAllProperties();
    // Every value of the tree to the sensor as the user's edits go: tree order, a threshold
    // at once (no deferral).
    void writeAllProperties();
    // The settings file (".wts": the tree's values and the chart's samples; saved and opened
    // through the serial window). True when the file was complete and taken; its thresholds then
    // mark the chart.
    bool bOpenSettings(QString fileName = QString()) override;
    void vClearHistory();
    // Chart data arrived: the chart tool bar is enabled (while connected for updateChart).
    void updateChart();
    void setWindowActive(bool active);
    // The chart's series through the export dialog ("Time", "Value").
    void vExportDocument() override;

protected slots:
    // Live data: the status poll on or off (Wessa from version 4 reads the parameter set first).
    void slotLiveDataToggled(bool on);
    // A threshold mark dragged in the chart: mark 1 "ThresholdOn" (at most 1022), the other
    // "ThresholdOff" (at most 1020).
    void slotMarkerChanged(unsigned int marker, double value);
    // The marks from output 1's first threshold (the windows have one output).
    void updateChartThresholds(int output);

protected:
    bool bOffersPcToSensor() const override { return true; }
    QString oConnectionDialogStyle() const override { return m_oFamily.oDialogStyle; }
    bool bConnectSensor() override;
    void vShowOffline() override;
    bool bAfterAutoConnect() override;
    void vShowSensorOperations() override;
    bool bReadAllFromSensor() override;
    bool bWriteAllToSensor() override;
    // The edits of the tree go out 10 ms after the last one; a threshold waits a further 600 ms
    // on its own and goes out before an edit of another property.
    void sendDelayValue() override;

private:
    SessionExchange::Identity eIdentity(const AsciiAnswer& answer);
    // One status poll ("0D00") without the busy waiter; done with the measurement and the output
    // status byte (a list of two), unanswered otherwise.
    SessionExchange::Reply oStatusPoll();
    // An answered poll: chart tool bar, the sample (live data on), output 1's lamp, the colour tool.
    void vShowStatus(const QVariant& status);
    // A teach or potentiometer step ("0T0n"); true when answered (or, for a step the family skips,
    // nothing was sent).
    bool bTeach(int index);
    ChartSettingsFile::Profile oSettingsProfile() override;
    // The thresholds of an opened file into the threshold manager and the chart's marks.
    void vLoadThresholds();
    bool bReadOnOff();
    // showInTree false: only the fields are refreshed; showOutputs false leaves "operateOutputs".
    bool bReadParameterSet(bool showInTree = true, bool showOutputs = true);
    // One value of the tree to the sensor: a threshold after the deferral (while thresholds are
    // deferred), anything else at once, after a threshold still waiting.
    void vWriteOne(const QString& id, const QVariant& value);
    // One edit to the sensor: a switching function ("0A"), the output operation ("0O0").
    bool bWriteChange(const QString& id, const QVariant& value);
    // A change this window refuses itself (and says so) before anything is sent.
    bool bRefusedHere(const QString& id, const QVariant& value) const;
    // The whole parameter set with the new threshold ("0G"), the fields refreshed first; false when
    // the refresh or the write went unanswered, or a threshold is missing (nothing sent).
    bool bWriteThresholds(const QString& id, int value);
    void vWriteDeferredThreshold();
    // The parameter set into the tree: thresholds, output operation, the teach buttons' captions.
    void vShowParameterSet(bool showOutputs = true);
    void vSetTreeValue(const char* id, int value);
    bool bAfterConnect(bool writing = false);
    void vCreateForm();
    void vCreateChart();
    // The marks and the offline thresholds from the tree's "ThresholdOn" and "ThresholdOff".
    void vShowTreeThresholds();
    void vRetranslateForm() override;
    QAction* poAction(const char* name, const char* icon);
    QToolBar* poToolBar(const char* name, Qt::ToolBarAreas areas);

    const SwitchFamily& m_oFamily;
    QAction* m_poSupportedSensors = nullptr;
    QAction* m_poOutput1 = nullptr;
    Utils::Charts::GenericChart* m_poChart = nullptr;
    Utils::ThresholdWindowWidget* m_poThresholdWidget = nullptr;
    std::unique_ptr<Utils::ThresholdDataManager> m_poThresholdManager;
    ColourToolDock* m_poColourDock = nullptr;
    int m_nVersionDigit = 0;
    SwitchRequests::ParameterSet m_oSet;
    QTimer* m_poThresholdTimer = nullptr;
    QString m_oDeferredId;
    int m_nDeferredValue = 0;
    // Thresholds wait for the deferral (not while everything is written).
    bool m_bDeferThresholds = true;
    bool m_bChartPositioned = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
