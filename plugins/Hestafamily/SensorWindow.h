#pragma once

#include "HestaCommandTable.h"
#include "HestaStatusReading.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/serial/SerialSensorWindow.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"

#include <QMap>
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
class HestaOutputLeds;
class WindowSessionView;

// The colour sensor window of the family: its form (ten actions on five tool bars, the chart
// area, the property tree and colour tool docks, the connection state in the status bar) on the
// serial window base. It starts offline, its sensor operations, chart and temperature bars
// disabled and the colour tool hidden.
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
    int nSensorMode() const { return m_nSensorMode; }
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

    // What a chosen enumerator item sets off: the properties its "disable" list names hidden,
    // those its "enable" list names shown (an entry "OPERATIONMODE" or "OPERATIONMODE1" stands
    // for the operation mode of the connected sensor's version).
    void vApplyDisableList(const Tree& item, const QString& enumId);
    void vApplyEnableList(const Tree& item, const QString& enumId);
    // Both lists of the item the enumerator property now shows.
    void vApplyEnumeratorLists(QtProperty* enumerator);
    // The lists of every enumerator's item (the tree built, every parameter read).
    void vApplyAllEnumeratorLists();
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

    // The live charts and their threshold windows; the output box (item i is output i + 1, the
    // output every threshold read and write addresses).
    HestaChartPages* chartPages() const { return m_poCharts; }
    QComboBox* outputBox() const { return m_poOutputBox; }
    HestaOutputLeds* outputLeds() const { return m_poLeds; }
    // One chart's threshold window of an output read from the sensor through the chart's
    // threshold description (true when the chart has none to read); every chart's, stopping at
    // the first that fails (the marks then show output 1).
    bool bReadChartThreshold(const Tree& chart, int output);
    bool bReadChartThresholds(int output);
    // One component's window of an output written to the sensor.
    bool bWriteChartThreshold(int output, int component);
    // The marks from the thresholds held for output.
    void updateChartThresholds(int output);
    // The thresholds a settings file held: into the threshold windows and, connected, to the sensor.
    void vApplyStoredThresholds();
    const QMap<int, QString>& storedThresholds() const { return m_oThresholdTexts; }
    // The window sizes reset on the sensor and in the tree (mode 0: per colour; 2: the plain
    // window size, value or "003C"; other: the hue's), then saturation and lightness, per output.
    void vResetWindowSizes(int mode, const QString& value);
    // Per output the hue, saturation and lightness window sizes back to "0082"; the plain form
    // the window size to "0078" first instead of the hue's.
    void vResetHslWindowSizes();
    void vResetPlainWindowSizes();
    // A threshold mark of a component released at position (mark 1 upper, 0 lower): the window of
    // the chosen output written, the windows its "graphaffected" list names centred on the new
    // half width, the window sizes of its "windowsaffected" list set to it, the sensor's windows
    // read again. A write the sensor does not confirm puts the marks back to the sensor's values.
    void chartThresholdChanged(int component, unsigned int mark, double position);
    bool bThresholdsBusy() const { return m_bThresholdsBusy; }
    // A mark of the HSL Simple page's saturation (own component 6, coupled 7) or lightness window
    // (own 7, coupled 6) released, in chart units (a device unit is a sixteenth): the own window
    // written, the output's custom window size set to its half width, the coupled window centred
    // on that half width (its low mark not below 0) and written.
    void vCoupledWindowChanged(int own, int other, unsigned int mark, double position);
    // What follows a confirmed write of one changed property: the window size sent in the sensor
    // mode's form, the output's thresholds read again, the affected properties read back, the
    // threshold windows centred on a new window size, the window sizes a teach set read back.
    void vFollowWrite(QtProperty* property);
    // The chosen output's window size ("WindowsSizeA<n>": its item's device value, or the custom
    // value) sent as "0O0b", "0O0d", "0O0e"; in sensor mode 0 the last two carry it × 16. A negative
    // custom value is refused with a message and nothing is sent. False when refused.
    bool bWriteWindowSize(bool scaled);
    // After a teach (TEACHOK or TEACHNOK in id): the window sizes it set, read back or set.
    void vReadBackWindowSizes(const QString& id);
    // The chosen output's threshold windows but the last two centred on its window size.
    void vApplyWindowSizeToThresholds();
    // The sensor mode from the tree's operation mode, and what the mode changes: the chart pages,
    // the channel windows (hidden in the colour-values mode), the last two windows' presence, the
    // custom window sizes' limit, the output parameters shown and the chart titles.
    void vApplyOperationMode();
    // The colour charts' titles by the operation mode.
    void vUpdateChartTitles();
    // The operation mode's titles: the colour page's and the colour charts'.
    void vApplyModeTitles();
    // The chart page the expert menu and the operation mode call for in the first tab's place
    // (nothing while a connection's first read or write runs).
    void vUpdateColorToolTabs();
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
    // The catalogue item an enumerator shows ("itemslike" followed), or null.
    const Tree* poChosenItem(QtProperty* enumerator) const;
    // A change that goes out at once (an enumerator's item, a truth value, a button): its lists
    // applied, written, and its follow-ups run.
    void vApplyImmediateChange(QtProperty* property, const QVariant& value);
    // The property of id hidden or shown in every top-level item of the browser.
    void vShowDependent(const QString& id, bool visible);
    bool bShownBelow(QtBrowserItem* item, QtProperty* property) const;
    QString oOperationModeId() const;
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
    // The variant of a threshold description: "switchenum..." by its enumerator, or from version
    // 18 on by the sensor mode; followed by "." when there is one.
    QString oThresholdPrefix(const Tree* thresholds) const;
    // The settings file's chart elements: the chart pages' samples and the threshold texts.
    QVector<QPair<QString, QString>> oChartAttributes(const QString& element);
    void vTakeChartAttributes(const QString& element, const QHash<QString, QString>& attributes);
    // After a factory reset of a newer sensor: the colour chart page replaces the first tab.
    void vShowColourPageAfterReset();
    // The page of the mode shown: the HSL Simple page added, or a catalogue page (titled title)
    // with the HSL Simple page taken out; every catalogue page stays a tab.
    void vShowModePage(QWidget* page, const QString& title);
    // The mode's title on the colour page (the last catalogue page).
    void vSetModePageTitle(const QString& title);
    // After a confirmed enumerator write: the operation mode applied, the thresholds read again
    // after a mode or expert-menu change.
    void vAfterEnumeratorWrite(const QString& id);
    // The node's "write.postactions": "readThresholds" reads the chosen output's thresholds again.
    void vRunPostActions(const Tree* node);
    void vResetWindowSizesOf(int mode, const QString& value, bool plain);
    // A "graphaffected" or "windowsaffected" list of a threshold node in the variant that applies.
    const Tree* poAffectedList(const Tree* thresholds, const QString& name) const;
    void vApplyWindowsAffected(int output, int component, int halfWidth);
    // A window size read from the sensor into the tree (its item, or the custom item and value).
    void vReadBackWindowSize(const QString& id);
    int nWindowSizeOf(int output) const;

    QToolBar* m_poTemperatureBar = nullptr;
    QAction* m_poTemperature = nullptr;
    ColourToolDock* m_poColourDock = nullptr;
    QWidget* m_poInitNotice = nullptr;
    int m_nVersion = 20;
    int m_nVersionDigit = 0;
    int m_nSensorMode = 0;
    // The simple colour mode's page last put in the first tab's place by the operation mode: 0 the
    // HSL Simple page (expert menu off), 1 the colour page (on), -1 none since another mode.
    int m_nPageMode = -1;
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
    bool m_bThresholdsBusy = false;
    // Per output (from 1) the threshold text of the settings file opened last.
    QMap<int, QString> m_oThresholdTexts;
};

} // namespace Core
} // namespace CorvelSensorPlugin
