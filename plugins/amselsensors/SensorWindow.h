#pragma once

#include "plugins/amselsensors/SensorWindowForm.h"
#include "plugins/amselsensors/catalogue/AmselEntry.h"
#include "plugins/amselsensors/protocol/AmselOutputModes.h"
#include "plugins/amselsensors/protocol/AmselRegisterDecoder.h"
#include "plugins/amselsensors/protocol/AmselTreeTable.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/register/RegisterRequest.h"
#include "plugins/framework/session/SessionExchange.h"

#include <QMap>
#include <memory>

class QCheckBox;
class QToolBar;
class QtProperty;
class QtVariantEditorFactory;
class QtVariantProperty;
class QtVariantPropertyManager;

namespace Utils {
class ButtonFactory;
class ButtonManager;
class SimpleTimeChart;
}

namespace CorvelSensorPlugin {
namespace Core {
class DeviceSession;
class RegisterSessionExchange;
class WindowSessionView;
} // namespace Core
} // namespace CorvelSensorPlugin

class QTimer;

namespace AmselSensorPlugin {
namespace Core {

// The register sensor's window: a view over its device session on the register exchange. A
// connect identifies the sensor ("/PA" group and "/P@" type in one frame, against the catalogue
// entry), then reads every register ("/W") into what the window shows ("Sensor -> PC"), or writes
// the window's values to the sensor ("PC -> Sensor"). The port runs with the entry's rate and
// delays on the channel of the register sensors (connection type 3), and the title names the rate
// the channel really runs at. While connected the session identifies the sensor again every 18 s.
// The chart's two markers are the switching thresholds; dragging one writes it after the send
// delay. The output mode and what the window shows of it follow one table (AmselOutputModes).
class SensorWindow : public CorvelSensorPlugin::Core::SensorWindowBase
{
    Q_OBJECT
public:
    // The connection type of the register sensors' channel: characters paced one by one.
    static constexpr int kRegisterConnectionType = 3;

    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    const AmselEntry& entry() const { return m_oEntry; }
    CorvelSensorPlugin::Core::DeviceSession* session() const { return m_poSession; }
    bool bConnected() const { return m_bConnected; }
    // The output mode 0 to 3 last read (-1 before any) and the response delay in ms (-1: none).
    int nOutputMode() const { return m_nOutputMode; }
    int nDelayMs() const { return m_nDelayMs; }
    // "Mode faster without led display" on the sensor operations tool bar.
    QCheckBox* fastModeBox() const { return m_poFastModeBox; }
    const SensorWindowForm& form() const { return m_oForm; }
    Utils::SimpleTimeChart* chart() const { return m_poChart; }
    // The value the window holds for a parameter id (the ids of kParameterIds); -1 when none.
    int nValue(const QString& id) const { return m_oValues.value(id, -1); }
    // The tree's entry of key (see AmselTreeTable), null when the entry has none.
    QtVariantProperty* poProperty(int key) const { return m_oProperties.value(key, nullptr); }
    // The keys of the tree's entries in ascending order (the order of the settings file's values).
    QList<int> entryKeys() const { return m_oProperties.keys(); }
    QtVariantPropertyManager* propertyManager() const { return m_poVariantManager; }
    // Failed read-alls since the last good one (three in a row end the retries).
    int nReadAllFailures() const { return m_nReadAllFailures; }

    // The parameters a "PC -> Sensor" transfer writes, in order.
    static QStringList oParameterIds(const SensorData& model);
    // The pauses (ms, unscaled) around one write of a parameter: the delay's mode and value after
    // 300 ms; during a bulk write the high threshold with 500 ms on either side, the low one
    // after 500 ms.
    struct WritePauses
    {
        int nBeforeMs = 0;
        int nAfterMs = 0;
    };
    static WritePauses oWritePauses(const QString& id, bool bulk);

    // Writes output mode 0 to 3 ("/P4" and its two bits); true when the sensor took it.
    bool bWriteOutputMode(int mode);
    // Every register read, tried up to three times in all without a message; true when read.
    bool bReadAllRegisters();
    // The window width of a window-mode sensor read into the tree; an unanswered or unknown reply
    // leaves it as it was.
    void vReadWindowWidth();
    // The teach percentage asked for ("/%?") into the switching point; an unanswered query
    // leaves it as it was.
    void vReadTeachPercent();
    // The thresholds read again (the refresh timer's step, Rimbo only).
    void vRefreshTeach();
    // The factory defaults after the user confirmed: the defaults frame, every register read
    // again, the output mode 0; a failure checks the connection (false then).
    bool bRestoreDefaults();
    // The teach ("/T"): the two new thresholds into the window and the markers; false when the
    // sensor gave no usable answer.
    bool bTeach();

    // The automatic connect: "Sensor -> PC" without asking, every register read.
    void vAutoConnect(QString port) override;
    // A value of the chart stream: drawn only while connected (the chart tools then enabled).
    void updateChart(double value);
    // The switching output shown by the LED action.
    void updateLED(bool on);
    // Text the sensor sent outside a query: gathered and read (AmselStreamDecoder::oParseBuffer)
    // into chart values and LED states.
    void vDataReceived(const QString& text);
    const QString& receiveBuffer() const { return m_oReceiveBuffer; }
    // The settings file: asks for the name, writes the tree's values, the chart and the layout;
    // the bytes written (empty: cancelled).
    QByteArray vSaveSettings();
    // Reads a settings file (asking for it when fileName is empty; a connected window asks
    // first): refused whole, with a message, when it is for another sensor or its values do not
    // fit the tree; else the values applied (the low threshold kept below the high one), the
    // chart restored and, while connected, every value written. True when applied.
    bool bOpenSettings(QString fileName) override;
    // Open Settings, from the window's tool bar (fileName empty: asked for) or the main window's
    // File -> Open: the file applied, then the chart's history and export tools usable.
    void vOpenSettingsFile(const QString& fileName) override;
    // The chart's samples to a delimited text file (ExportDialog).
    void vExportChartData();
    // The chart's view on paper (the print dialog), or into a PDF, SVG or image file.
    void vPrintDocument();
    void vExportDocument();
    // Whether the connected sensor's switching point is fixed (type 6 of a model that says so):
    // the entry is disabled, the teach percentage neither asked for nor written.
    bool bSwitchingPointFixed() const { return m_bSwitchingPointFixed; }
    // Asks, then empties the chart; its tools stay disabled until the next value.
    void vClearHistory();

    // "<name> (<port>)"; connected "<name> (<port> - Baud <the channel's rate>)".
    QString oWindowTitle() const override;
    void vPreparePortSettings(Morlix::PortSettings& settings) const override;

protected:
    const Tree* poTreeGuiNodes() override;
    bool bConnectSensor() override;
    // After a connect "Sensor -> PC": every register read, then the output chosen: mode 0 while
    // the response delay is on, else the faster mode 2 with the fast-mode box ticked.
    bool bReadAllFromSensor() override;
    // The read after a connect; tellDone: the port was chosen by the user, who is told the end.
    bool bReadAllAfterConnect(bool tellDone);
    // A connected sensor in another mode than 0 is set to mode 0; the window is offline then.
    bool bWriteAllToSensor() override;
    // Every value of the window to the sensor, then the output mode put back; true when all went.
    bool bWriteAllProperties();
    bool bOffersPcToSensor() const override { return true; }
    void vLeavingDevice() override;
    void vCreatePropertyEditors() override;
    void changeEvent(QEvent* event) override;

private:
    CorvelSensorPlugin::Core::SessionExchange::Identity eIdentity(int group, int type) const;
    // The requests that write value to the parameter id; false when id is none the sensor takes.
    bool bWriteRequests(const QString& id, const QVariant& value, std::vector<CorvelSensorPlugin::Core::RegisterRequest>* requests) const;
    // One value to the sensor (the session's write of a change). A threshold or the switching
    // point changed while connected goes out in up to three rounds without a connection check
    // between them (the reply final: the session adds no retries); every other value once, the
    // session's retries after a connection check following.
    CorvelSensorPlugin::Core::SessionExchange::Reply oWriteValue(const QString& id, const QVariant& value);
    // One round: the teach percentage with the percentage the sensor reports taken into the
    // switching point, nothing sent (and done) while the switching point is fixed; a threshold as
    // the sensor stored it into the tree.
    CorvelSensorPlugin::Core::SessionExchange::Reply oWriteOnce(const QString& id, const QVariant& value);
    // A percentage above 0 into the switching point without writing it back.
    void vSetTeachPercent(int percent);
    void vFixSwitchingPoint(bool fixed);
    // A register reply into the window's values.
    void vTake(const QString& reply);
    void vShowOnline(bool online);
    // The fast-mode box clicked, the live-data action toggled (see AmselOutputModes).
    void setCheckBoxState(bool checked);
    void actionEnableLiveData(bool on);
    void enableLedStateChanged(int state);
    void vRestoreOutputMode();
    // One row of the output-mode table: the mode written, the actions and the box set.
    void vApplyOutputModes(const AmselOutputModes::Outcome& outcome);
    AmselOutputModes::State oModeState() const;
    // The markers from the window's thresholds, fixed; then the range rule.
    void vInitChartMarkers();
    void vUpdateMarkerRanges();
    void vSetMarkersMovable(bool movable);
    // A marker dragged: its threshold written after the send delay.
    void vOnMarkerChanged(double value);
    void vOffMarkerChanged(double value);
    void vChartToolsEnabled(bool enabled);
    // After an output-mode change: the stream query runs while the sensor reports something.
    void vChartQueryRule();
    // The connection check runs while the sensor can answer it and no stream stands in for it.
    void vUpdateWatching();
    bool bChartQueried() const;
    void vRestoreFactorySettings();
    void vTeachClicked();
    void vReadAllProperties();
    void vRetranslate();
    // The tree from AmselTreeTable, its values the window's; built again on a language change
    // (the old managers freed, the values kept).
    void vBuildPropertyTree();
    void vRefreshTree();
    void vPropertyChanged(QtProperty* property, const QVariant& value);
    // What the delay ("Enabled") means for the window: on, after the user agreed (ask), the
    // delay's mode and value enabled, the output mode kept aside and 0 written, the live data,
    // LED and fast-mode box disabled; off, the mode kept aside shown again. false: the user
    // cancelled, "Enabled" is "No" again.
    bool bUpdateDelayState(bool ask);
    void vEnableDelayEntries();
    // Window-mode sensors: the teach group of teach mode `mode` shown, the other two hidden.
    void vSelectTeachGroup(int mode);

    AmselEntry m_oEntry;
    AmselRegisterDecoder m_oDecoder;
    std::unique_ptr<CorvelSensorPlugin::Core::RegisterSessionExchange> m_poExchange;
    std::unique_ptr<CorvelSensorPlugin::Core::WindowSessionView> m_poView;
    CorvelSensorPlugin::Core::DeviceSession* m_poSession = nullptr;
    bool m_bConnected = false;
    int m_nOutputMode = -1;
    int m_nDelayMs = -1;
    bool m_bDelayOn = false;
    // The sensor's operating mode lets it answer the identification (not an analogue one).
    bool m_bIdentifiable = true;
    bool m_bWriting = false;
    // The frame in flight is the stream query: no busy display for it.
    bool m_bQuietFrame = false;
    bool m_bModeChanging = false;
    bool m_bSuppressModeChange = false;
    int m_nReadAllFailures = 0;
    // Rimbo only: the thresholds read again 40 s after a read-all, and every 40 s after that
    // while connected (the sensor may change them itself).
    QTimer* m_poTeachRefreshTimer = nullptr;
    // The values the window holds by parameter id: the catalogue's defaults, then the sensor's.
    QMap<QString, int> m_oValues;
    QString m_oReceiveBuffer;
    AmselTreeTable::Delays m_oDelays;
    QtVariantPropertyManager* m_poVariantManager = nullptr;
    QtVariantEditorFactory* m_poEditorFactory = nullptr;
    Utils::ButtonManager* m_poButtonManager = nullptr;
    Utils::ButtonFactory* m_poButtonFactory = nullptr;
    QMap<int, QtVariantProperty*> m_oProperties;
    bool m_bTreeLoading = false;
    int m_nSavedOutputMode = -1;
    bool m_bSwitchingPointFixed = false;
    SensorWindowForm m_oForm;
    Utils::SimpleTimeChart* m_poChart = nullptr;
    QToolBar* m_poOperationsBar = nullptr;
    QCheckBox* m_poFastModeBox = nullptr;
};

} // namespace Core
} // namespace AmselSensorPlugin
