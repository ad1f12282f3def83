#pragma once

#include "HestaCommandTable.h"
#include "HestaStatusReading.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/serial/SerialSensorWindow.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"

#include <QVariant>
#include <memory>

class QAction;
class QComboBox;
class QTimer;
class QToolBar;

namespace Utils {
class ConnectionStatus;
class ValueOverTime;
}

namespace CorvelSensorPlugin {
namespace Core {

class ColourToolDock;
class DeviceSession;
class HestaChartPages;
class HestaEnumeratorLists;
class HestaModes;
class HestaOutputLeds;
class HestaThresholds;
class HestaWindowSizes;
class WindowSessionView;

// The colour sensor window of the family: its form (ten actions on five tool bars, the chart
// area, the property tree and colour tool docks, the connection state in the status bar) on the
// serial window base. It starts offline, its sensor operations, chart and temperature bars
// disabled and the colour tool hidden. The charts' threshold windows, the outputs' window sizes
// and the operation modes are parts of their own (thresholds(), windowSizes(), modes()).
class SensorWindow : public SerialSensorWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    // Presentation mode hides the property tree and the colour tool.
    void vSensorUpdate(QVariant on) override;

    ColourToolDock* colourDock() const { return m_poColourDock; }

    // The connected sensor: its version number (20 until one was identified), the version digit
    // (0 offline), the sensor mode (0, 1 or 2, from "0M0").
    int nVersion() const { return m_nVersion; }
    int nVersionDigit() const { return m_nVersionDigit; }
    int nSensorMode() const;
    AsciiSessionExchange* exchange() const { return m_poExchange.get(); }
    DeviceSession* session() const { return m_poSession; }

    // One described command sent and its answer payload; empty when there is nothing to send or
    // no matching answer came (a sensor that no longer answers its identity then takes the window
    // offline).
    QString oSendCommand(const QString& command, const QString& expect, int customTimeoutMs = -1);
    // "0M0": false when unanswered (the mode stays).
    bool bReadSensorMode();
    // The device value of a property read by its description: false when it was not read.
    bool bReadPropertyValue(const QString& id, qint64* value);

    // What a chosen enumerator item sets off (the rows its lists hide and show).
    HestaEnumeratorLists* enumeratorLists() const { return m_poLists; }
    // After a write: the properties the node's "idsaffected" list names (chosen by the expert
    // menu and the sensor mode, {#n} from output) read back into the tree.
    void vRefreshAffectedIds(const Tree& node, int output);
    // While every property is written, only one whose rows and their parents are all shown takes
    // part; otherwise every one does.
    bool bIsPropertyShown(QtProperty* property) const;
    // The operation-mode enumerator of the connected sensor's version shown, the other hidden;
    // below version 18 the window sizes per colour hidden.
    void vApplyVersionVisibility();
    // The expert menu's flag taken from the tree, and each output's parameters shown or hidden
    // by the menu, the version, the output's function and the operation mode.
    void vUpdateOutputVisibility();
    bool bExpertMenu() const { return m_bExpertMenu; }
    // Each output's impulse time set (above 0) locks its off delay, and the other way round.
    void vUpdateImpulseOffDelay();
    // Every parameter read or written since the connection.
    bool bInSync() const { return m_bInSync; }
    // "OPERATIONMODE" below version 18, "OPERATIONMODE1" from it on.
    QString oOperationModeId() const;
    // A write of the user's that waits for the sensor stops the keep-alive; afterwards the status
    // cycle or the keep-alive runs again as the live-data action has it (while connected).
    void vHoldKeepAlive();
    void vResumeLiveData();

    // The live charts and their threshold windows; the output box (item i is output i + 1, the
    // output every threshold read and write addresses).
    HestaChartPages* chartPages() const { return m_poCharts; }
    QComboBox* outputBox() const { return m_poOutputBox; }
    HestaOutputLeds* outputLeds() const { return m_poLeds; }
    // The parts of the window: the charts' threshold windows, the outputs' window sizes, the
    // operation modes (and the enumerator lists above).
    HestaThresholds* thresholds() const { return m_poThresholds; }
    HestaWindowSizes* windowSizes() const { return m_poWindowSizes; }
    HestaModes* modes() const { return m_poModes; }
    // What follows a confirmed write of one changed property: the window size sent in the sensor
    // mode's form, the output's thresholds read again, the affected properties read back, the
    // threshold windows centred on a new window size, the window sizes a teach set read back.
    void vFollowWrite(QtProperty* property);
    // The chart history cleared (the user asked first).
    void vClearHistory();

    // A settings file into the tree; connected, the tree then goes to the sensor. False when the
    // file was refused or cancelled, or did not load whole.
    bool bOpenSettings(QString fileName) override;
    // The file opened with what follows the window's own Open Settings: the file's thresholds
    // in the charts, the first output chosen. The main window's File -> Open comes here too.
    void vOpenSettingsFile(const QString& fileName) override;

    // The status cycle's rows and chart sources, and what the last answered cycle showed.
    const HestaCommandTable& commandTable() const { return m_oCommandTable; }
    const HestaStatusReading& lastReading() const { return m_oLastReading; }
    // One status cycle: every row of the command table in one frame; answered when the output
    // states came (the cycle's pace).
    SessionExchange::Reply oStatusCycle();
    // The factory settings (the user asked first); answered: a wait of 22 s for the sensor's
    // restart, then every parameter read again.
    void vRestoreFactorySettings();

public slots:
    // A settings file the user names into the tree (saved through the serial window); connected,
    // its thresholds went to the sensor with it, offline they are drawn.
    void vLoadSettings() override;
    // Every described enumerator, integer and fractional property read from the sensor (after the
    // mode query), and every described property written to it, through the session's bulk run.
    void readAllProperties();
    void writeAllProperties();
    // Chart data arrived: the chart tool bar is enabled.
    void updateChart();
    // The chart data in the export dialog: every chart source's curve, or in the simple colour
    // view (version 18 on, sensor mode 0, expert menu off) the HSL Simple chart's three.
    void vExportDocument() override;

protected slots:
    // Another output chosen: its thresholds read (connected, not while every parameter is written).
    void slotCurrentOutputChanged(int index);

protected:
    bool bOffersPcToSensor() const override { return true; }
    // Wide enough for the longest German names beside their values.
    int nPropertyDockMinimumWidth() const override { return 480; }
    bool bConnectSensor() override;
    void vShowOffline() override;
    bool bAfterAutoConnect() override;
    void vShowSensorOperations() override;
    bool bReadAllFromSensor() override;
    bool bWriteAllToSensor() override;
    void sendDelayValue() override;
    // Integers and fractional values are written after the send delay (300 ms), everything else
    // at once (while connected, once the editor's signal has returned); a chosen enumerator item
    // applies its lists first.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;

private:
    // The catalogue description of id ("itemslike" resolved), or null.
    const Tree* poDescription(const QString& id) const;
    bool bDescribedRead(const QString& id, AsciiSessionExchange::Read* read) const;
    bool bDescribedWrite(const QString& id, const QVariant& value, AsciiRequest* request, QString* problem) const;
    SessionExchange::Identity eIdentity(const AsciiAnswer& answer);
    AsciiRequest oFactoryResetRequest() const override;
    // A device value into the tree: an enumerator's item by its device value (the custom item and
    // its "<id>Custom" value for one no item has), a number as it is.
    void vSetDeviceValue(const QString& id, const QVariant& value);
    // The value a write sends for the tree's value of id (an enumerator's device value).
    double dDeviceValue(const QString& id, const QVariant& value) const;
    QStringList oReadIds() const;
    QStringList oWriteIds() const;
    // Below version 18 the window-size enumerators of the newer sensors are neither read nor written.
    bool bNewerSensorsOnly(const QString& id) const;
    // A change of the expert menu after a full read or write of a newer sensor in a colour mode
    // asks first; refused, the menu goes back and false is returned.
    bool bConfirmExpertMenu(QtProperty* property, int index);
    // A change that goes out at once (an enumerator's item, a truth value, a button): its lists
    // applied, written, and its follow-ups run.
    void vApplyImmediateChange(QtProperty* property, const QVariant& value);
    // What follows a found sensor: title with the rate, every property read (or written), the
    // success told when `told`. False when the sensor was lost on the way.
    bool bAfterConnect(bool writing, bool told);
    // The notice shown while every parameter is read or written; meanwhile requests show no waiter.
    void vShowInitProgress(bool show);
    // The keep-alive's step (every 200 ms while connected with live data off): answered, the
    // allowance of three misses is full again; the fourth miss in a row checks the connection.
    void vKeepAlive();
    void vSetLiveData(bool on);
    // The settings file of the family: the parameter text of the tree; the chart and threshold
    // sections are written empty and must be in a file that is read.
    ChartSettingsFile::Profile oSettingsProfile() override;
    // Waits 22 s (scaled) with events processed, for the sensor to restart after its factory
    // reset. False when the user ended the wait with Escape on the notice: the work is cancelled.
    bool bWaitForRestart();
    void vShowReading(const HestaStatusReading& reading);

    void vCreateForm();
    void vRetranslateForm() override;
    void vCreateOutputCombo(int index);
    // A changed parameter of an output ("A<n>" in its id, n up to 99) chooses that output.
    void vChooseOutputOf(const QString& id);
    // The settings file's chart elements: the chart pages' samples and the threshold texts.
    QVector<QPair<QString, QString>> oChartAttributes(const QString& element);
    void vTakeChartAttributes(const QString& element, const QHash<QString, QString>& attributes);
    // After a confirmed enumerator write: the operation mode applied, the thresholds read again
    // after a mode or expert-menu change.
    void vAfterEnumeratorWrite(const QString& id);
    // The node's "write.postactions": "readThresholds" reads the chosen output's thresholds again.
    void vRunPostActions(const Tree* node);

    QToolBar* m_poTemperatureBar = nullptr;
    QAction* m_poTemperature = nullptr;
    ColourToolDock* m_poColourDock = nullptr;
    QWidget* m_poInitNotice = nullptr;
    int m_nVersion = 20;
    int m_nVersionDigit = 0;
    bool m_bShowProgress = true;
    bool m_bWritingAll = false;
    // Every parameter read or written since the connection.
    bool m_bInSync = false;
    bool m_bExpertMenu = false;
    HestaCommandTable m_oCommandTable;
    HestaStatusReading m_oLastReading;
    QTimer* m_poKeepAlive = nullptr;
    int m_nKeepAliveMisses = 0;
    HestaChartPages* m_poCharts = nullptr;
    QComboBox* m_poOutputBox = nullptr;
    HestaOutputLeds* m_poLeds = nullptr;
    HestaModes* m_poModes = nullptr;
    HestaEnumeratorLists* m_poLists = nullptr;
    HestaThresholds* m_poThresholds = nullptr;
    HestaWindowSizes* m_poWindowSizes = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
