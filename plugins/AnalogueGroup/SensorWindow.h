#pragma once

#include "AnalogueFamily.h"
#include "AnalogueRequests.h"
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
class SimpleTimeChart;
class ValueOverTime;
} // namespace Utils

namespace CorvelSensorPlugin {
namespace Core {

class DeviceSession;
class WindowSessionView;

// The window of the three analogue families: fifteen actions on four tool bars, a live time chart
// of the analogue value with the switch-on marker (the family's range and start), the property
// tree dock, the connection state in the status bar. It starts offline: sensor operations and
// chart tool bar disabled, live data off.
class SensorWindow : public SerialSensorWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    const AnalogueFamily& family() const { return m_oFamily; }
    Utils::SimpleTimeChart* chart() const { return m_poChart; }
    // The digit behind "0V8" of the identity answer; 0 offline.
    int nFirmware() const { return m_nFirmware; }
    const AnalogueRequests::Parameters& parameters() const { return m_oParameters; }

public slots:
    // The parameter set into the tree, the marker moved to the threshold (and made moveable as
    // the family says); false when the sensor did not answer it usably.
    bool readAllProperties();
    // "0g" into the parameters, the tree, the teach buttons' captions and the marker; false when
    // unanswered or unusable (nothing changes then).
    bool refreshThresholds();
    // Every value of the tree to the sensor in tree order, each at once (no deferral, no
    // read-back in between).
    void writeAllProperties();
    void updateChart();
    void vExportDocument() override;
    void vClearHistory();
    // The settings file (".wts": the tree's values and the chart's samples; saved and opened
    // through the serial window). True when the file was complete and taken; a connected sensor
    // then gets its values.
    bool bOpenSettings(QString fileName = QString()) override;

protected slots:
    // Live data: the status poll on or off.
    void slotLiveDataToggled(bool on);
    // The switch-on marker dragged: the threshold ("0S") and the parameter set read back; the
    // marker's own value sends nothing.
    void slotOnMarkerChanged(const double& value);

protected:
    bool bConnectSensor() override;
    void vShowOffline() override;
    bool bAfterAutoConnect() override;
    void vShowSensorOperations() override;
    bool bOffersPcToSensor() const override { return true; }
    bool bReadAllFromSensor() override;
    // "PC -> Sensor": everything written, then read back.
    bool bWriteAllToSensor() override;
    // Edits go out 30 ms after the last one: a teach or potentiometer button sends its step
    // ("0T" + two digits), the output type the parameter block ("0G"), each followed by the
    // parameter set read back; a delay or the threshold waits a further 600 ms on its own (the
    // last edit of it goes out) and goes out before an edit of another property.
    void sendDelayValue() override;

private:
    SessionExchange::Identity eIdentity(const AsciiAnswer& answer);
    AsciiRequest oFactoryResetRequest() const override;
    // One status poll without the busy waiter; done with the value and the output state (a
    // list of two), unanswered otherwise.
    SessionExchange::Reply oStatusPoll();
    void vShowStatus(const QVariant& status);
    bool bAfterConnect(bool writing = false);
    bool bTeach(int mode);
    ChartSettingsFile::Profile oSettingsProfile() override;
    // One edit to the sensor, tried again twice while the sensor answers the connection check; a
    // sensor that does not is given up.
    void vHandleChange(const QString& id, const QVariant& value);
    // One try of an edit; `sent` tells whether the sensor confirmed what went out (false: nothing
    // was, or it went unconfirmed).
    bool bApplyChange(const QString& id, int value, bool* sent);
    // The delay or threshold waiting for the deferral, with its last edit.
    void vWriteDeferred();
    bool bWriteParameterBlock(const QString& id, int value);
    bool bWriteThreshold(int value);
    void vShowParameters();
    void vSetTreeValue(const char* id, int value);
    void vCreateForm();
    void vCreateChart();
    void vRetranslateForm() override;

    const AnalogueFamily& m_oFamily;
    QAction* m_poSupportedSensors = nullptr;
    QAction* m_poOutput1 = nullptr;
    QAction* m_poOutput2 = nullptr;
    QAction* m_poOutput3 = nullptr;
    QAction* m_poSwitchView = nullptr;
    QAction* m_poReadThresholds = nullptr;
    Utils::SimpleTimeChart* m_poChart = nullptr;
    int m_nFirmware = 0;
    AnalogueRequests::Parameters m_oParameters;
    QTimer* m_poDelayTimer = nullptr;
    QString m_oDeferredId;
    int m_nDeferredValue = 0;
    // Delays and the threshold wait for the deferral (not while everything is written).
    bool m_bDeferWrites = true;
};

} // namespace Core
} // namespace CorvelSensorPlugin
