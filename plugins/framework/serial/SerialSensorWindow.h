#pragma once

#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/SessionExchange.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QAction;
class QGridLayout;
class QToolBar;

namespace Utils {
class ConnectionStatus;
class ValueOverTime;
} // namespace Utils

namespace CorvelSensorPlugin {
namespace Core {

class AsciiAnswer;
class DeviceSession;

// What the windows of the RS-232 families share beyond the session: object name
// "SensorWindow", the connection box ("Offline", a separator, the ports) with its text
// retranslated, the title with firmware and baud rate once connected, the parameter tree from
// the entry's "propertytreegui", the window-state file "<plug-in>.ini" in the program's folder
// (only the state is restored; geometry and state are written when the window goes), the port
// settings with the entry's first baud rate, and presentation mode read when the window is made.
// A family builds its form in its constructor (vCreateSerialForm and its own parts) and then
// calls vSetupFamilyWindow().
class SerialSensorWindow : public SensorWindowBase
{
    Q_OBJECT
public:
    // pluginName: see SensorWindowBase.
    explicit SerialSensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr,
                                const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));
    ~SerialSensorWindow() override;

    // A choice in the port list or the program's automatic connection, with the family's
    // steps around it: offline shown before a choice of "Offline" and after any that left the
    // window offline; after an automatic connection the family's follow-up (offline when it
    // fails); at the end the sensor operations shown as the connection stands.
    void actionConnectSensor(int state) override;
    void vAutoConnect(QString port) override;

    // A sensor is connected and identified (the family keeps it as its connect and its lost
    // sensor go).
    bool bConnected() const { return m_bConnected; }

    // The bare window of a family that has no form of its own yet, set up.
    static SerialSensorWindow* poCreate(const Morlix::SensorBasic& sensor,
                                        const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));

    // The window-state file: program folder + "/" + plug-in name + ".ini".
    static QString oStateFilePath(const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));
    // The window-state file this window restores from and writes when it goes: oStateFilePath of
    // its plug-in unless the family named another (vSetStateFilePath).
    QString oWindowStateFile() const;

    // "<name> (<port>)"; once a sensor was found "<name> fw: <firmware> (<port> - Baud <rate>)"
    // (another prefix of the firmware where the family sets one).
    QString oWindowTitle() const override;
    // The entry's first baud rate; an entry without one keeps 9600, which is logged.
    void vPreparePortSettings(Morlix::PortSettings& settings) const override;

    // The title shows the sensor's firmware and the channel's baud rate (a found sensor), or not.
    void vShowConnectedTitle(bool show, int firmware = 0);
    // What stands between the sensor's name and its firmware in the title (" fw: " unless set).
    void vSetFirmwareTitlePrefix(const QString& prefix) { m_oFirmwarePrefix = prefix; }
    // A firmware of 0 (none read) left out of the title, prefix and all (shown unless set).
    void vSetFirmwareTitleOnlyWhenKnown(bool known) { m_bFirmwareOnlyWhenKnown = known; }

    // The identity check of a connect or a connection check: the version request at each
    // catalogue rate (last to first) and the family's identity rule. A silent sensor and another
    // one are each told in one box under "Connecting to sensor..."; true when the sensor is the
    // window's. No channel: false, nothing sent.
    bool bIdentifySensor(AsciiSessionExchange& exchange);
    // The slash-framed exchange's port of this window: requests through send, the entry's
    // character and line delays and baud rates, a rate switched on the channel's port settings.
    AsciiSessionExchange::Port oExchangePort(std::function<void(Morlix::CommunicationInterface::DataFrame*)> send);
    // The same port sending through the window's sendDataFrame with its busy waiter, except for
    // the requests of oExchangeQuietly.
    AsciiSessionExchange::Port oExchangePort();
    // One request without the busy waiter (a status poll beside the user's work). An invalid
    // answer when the window went meanwhile.
    AsciiAnswer oExchangeQuietly(AsciiSessionExchange& exchange, const AsciiRequest& request);
    static QString oConnectingTitle();
    // What follows an identified sensor: the family's `steps` (every value read or written),
    // then, when they went through, "Successfuly connected to sensor" told where `told` and live
    // data switched on. False when the steps failed or the window went meanwhile.
    bool bFinishConnect(const std::function<bool()>& steps, bool told);
    // The identity rule of a version answer "/070V" vv ":" gg tt: the group must be the entry's
    // and the type one of its types. versionDigit: the character behind "0V" + one digit, read as
    // a hexadecimal digit (0 when none; not kept when null).
    SessionExchange::Identity eMatchIdentity(const AsciiAnswer& answer, int* versionDigit) const;
    // The rule on a group and type read from the sensor: the entry's group and one of its types.
    SessionExchange::Identity eMatchGroupAndType(int group, int type) const;
    // On the port a device was found on by the binary request (its version answer may be muted):
    // true with that request and the rule of its answer (SerialBaudProbe::bReadBinaryAnswer, then
    // eMatchGroupAndType). False anywhere else: the version request identifies the sensor.
    bool bBinaryIdentification(AsciiSessionExchange::OtherIdentification* identification) const;

public slots:
    // The settings file (".wts") of oSettingsProfile: saved where the user chooses; opened as
    // bOpenSettings does with the name asked for.
    virtual void vSaveSettings();
    virtual void vLoadSettings();
    // The form's chart actions: exporting the chart view is the family's; the chart's data, the
    // print and the manual are offered by none; a sample shown makes the chart tool bar usable.
    virtual void vExportDocument() {}
    void vExportChartData() {}
    void vPrintDocument() {}
    void vOpenManual() {}
    void vSetData(const Utils::ValueOverTime& value);

protected:
    // What a family's session is made of (vStartSession).
    struct SessionSetup
    {
        AsciiSessionExchange::Commands oCommands;
        WindowSessionView::Hooks oHooks;
        SessionPolicy oPolicy;
    };
    // The setup every serial window starts from, for the family to add to: the identity rule of
    // eMatchIdentity (the family's own where it keeps the digit) and the factory reset of
    // oFactoryResetRequest; a lost sensor given up, lost
    // sensors told under "Connecting to sensor..."; no progress of its own for a connect; the
    // status poll pollIntervalMs after the last answer, `misses` misses in a row allowed before
    // the connection is checked; a confirmed factory reset read back after resetPauseMs.
    SessionSetup oSessionSetup(int pollIntervalMs, int misses, int resetPauseMs);
    // The slash-framed exchange on `port`, the window as its session's view, and the session
    // (m_poExchange, m_poView, m_poSession); the session talks through `exchange` in place of the
    // slash-framed one where a family gives its own.
    void vStartSession(AsciiSessionExchange::Port port, SessionSetup setup, SessionExchange* exchange = nullptr);
    // The factory reset: "0R" framed, any framed answer, the catalogue's time-out.
    virtual AsciiRequest oFactoryResetRequest() const;

    // Every setting of the tree (its choices, numbers and switches; groups, buttons and texts hold
    // none) handed to write once, in tree order, as the session's write-all (its work, its paused
    // polls, nothing written offline) while the window's status poll rests and the tree's value
    // handlers are off; the run stops after a write that left the sensor unconnected (the session
    // then offline, with what the family's write told). False when the window went meanwhile
    // (nothing of it is touched then).
    bool bWriteEverySetting(const std::function<void(const QString& id, const QVariant& value)>& write);
    // The send delay's end: the edits waiting since the last one taken and handed to write once
    // each, in the order they were made, as the session's send of edits (its work, its paused
    // polls) while the window's status poll rests; nothing is written when no sensor is connected
    // (the edits are dropped all the same). A write that leaves the sensor unconnected does not
    // end the run: the family's write step decides what a lost sensor means (once it has taken
    // the session offline, nothing more is written). False when the window went meanwhile
    // (nothing of it is touched then).
    bool bWritePendingChanges(const std::function<void(const QString& id, const QVariant& value)>& write);
    // The ids of the tree's settings (as bWriteEverySetting hands them), in tree order.
    QStringList oSettingIds() const;

    // What a family's form makes differently of the common one (vCreateSerialForm).
    struct SerialForm
    {
        QSize oSize;
        // A raised panel "frame" in the grid's only cell.
        bool bFramed = false;
        const char* pcExportDataIcon = "Export.svg";
        // A separator between the file tool bar's save and export actions.
        bool bSeparated = true;
        // The object name of the sensor operations tool bar.
        const char* pcOperationsBar = "sensorOperationsToolbar";
        // The central widget held in a scroll area (ScrollingCentre): beside the docks in a
        // narrow area its charts scroll rather than lie under the docks.
        bool bScrolling = false;
        // The "Supported sensors" action beside the settings action: on no tool bar and, like
        // it, connected to nothing.
        bool bSupportedSensors = false;
    };
    // The form every serial window has, for the family to add to: the window's size and style,
    // the central widget "centralwidget" with its grid "gridLayout"; the actions to open and save
    // settings files, to export chart data (hidden and disabled), for the settings (and the
    // supported sensors where the form has them), the factory defaults, live data (checkable),
    // to clear the history, to print (hidden) and to export the chart view; the file tool bar
    // (open, save, the separator, export chart data), the sensor operations tool bar (factory
    // defaults, live data), the chart tool bar (disabled: clear, print, export) and the
    // connection tool bar; the property dock free to dock anywhere, with the tree's icon.
    void vCreateSerialForm(const SerialForm& form);
    void vCreateSerialForm(const QSize& size, bool framed, const char* exportDataIcon, bool separated);
    // The grid "gridLayout" of the form's central widget (null before vCreateSerialForm).
    QGridLayout* poFormGrid() const { return m_poFormGrid; }
    // The connection state at the right of the status bar, an empty label beside it on request.
    void vCreateStatusBar(bool label);
    // The texts of vCreateSerialForm's parts, in the forms' context "SensorWindow".
    void vRetranslateSerialForm();
    // The family's form in the window's language: called on a change of language once the form
    // exists, after the tree and its dock followed.
    virtual void vRetranslateForm() {}
    // A text of the forms, translated in their context.
    static QString oFormText(const char* text);

    // What a settings file holds: the plug-in's id and the tree's enumerators, truth values,
    // integers and fractional values (buttons and texts are not stored); a family adds its charts.
    virtual ChartSettingsFile::Profile oSettingsProfile();
    // The family's steps around opening a settings file (bOpenSettingsFile); each may be empty.
    struct SettingsSteps
    {
        // Its own edits still waiting besides those of the send delay (dropped with them).
        std::function<void()> fDropEdits;
        // With the tree's value handlers still off, once the file is in the tree; the argument
        // tells whether the file filled the chart.
        std::function<void(bool)> fApplied;
        // After that, before the tree's handling is restored as it stood.
        std::function<void()> fTaken;
        // Whether a sensor is connected, and the file's values to it; the write-back tells false
        // when the sensor was lost or the window went meanwhile.
        std::function<bool()> fConnected;
        std::function<bool()> fWriteBack;
    };
    // A settings file opened into the tree the way every serial window does (SettingsLoadFlow),
    // with the family's steps; a connected sensor then gets the file's values when the file asked
    // for it. True when the file was complete (and, written back, the sensor is still there).
    bool bOpenSettingsFile(const QString& fileName, const SettingsSteps& steps);
    // The family's side of connecting (see actionConnectSensor); nothing by default.
    virtual void vShowOffline() {}
    virtual bool bAfterAutoConnect() { return true; }
    virtual void vShowSensorOperations() {}
    // The offline state every serial window shows, for a family's vShowOffline to end with once
    // its own parts are offline: no sensor connected (so the live data's switch-off below sends
    // nothing), the live data off, the connection state "not connected", the sensor operations
    // disabled and the title without firmware and baud rate. Parts the form lacks are passed over.
    void vShowSerialOffline();
    // The window-state file of a family that keeps one of its own (set in its constructor).
    void vSetStateFilePath(const QString& path) { m_oStateFile = path; }
    // A lost sensor: the connection given up, as "Offline" chosen in the port list does.
    void vGiveUpLostSensor();
    // A sensor that answers its identity but not the reads of a connect: given up the same way
    // and told once ("Error connecting to sensor!").
    void vGiveUpUnreadSensor();
    // The common steps once the family's form exists: the base window's initialisation, the
    // stored state, the minimum size and presentation mode.
    void vSetupSerialWindow();
    // The same for a family's window: then a plain widget (the program frames it) whose tree
    // shows its selection in the program's blue.
    void vSetupFamilyWindow();
    // The form's common parts: the style sheet of the serial windows (combo boxes, tool box tabs),
    // icons only, no context menu, no document mode or dock nesting; an action named `name` with
    // the program's icon `icon` (none when null); a tool bar in the top area, not floatable.
    void vApplyFormStyle();
    QAction* poFormAction(const char* name, const char* icon);
    QToolBar* poFormToolBar(const char* name, Qt::ToolBarAreas areas);
    // The name the window was made for (the entry's name is empty when the catalogue lacks it).
    const QString& oSensorName() const { return m_oSensorName; }
    // The entry's parameter tree; an entry without one gives none, logged once.
    const Tree* poTreeGuiNodes() override;
    void changeEvent(QEvent* event) override;
    // The connection stays while the direction dialog is open: Cancel leaves the window on its
    // port, connected, and a chosen direction gives the old connection up first.
    bool bAsksBeforeDisconnect() const override { return true; }

    std::unique_ptr<AsciiSessionExchange> m_poExchange;
    std::unique_ptr<WindowSessionView> m_poView;
    DeviceSession* m_poSession = nullptr;
    QToolBar* m_poFileBar = nullptr;
    QToolBar* m_poOperationsBar = nullptr;
    QToolBar* m_poChartBar = nullptr;
    QToolBar* m_poConnectionBar = nullptr;
    QAction* m_poSaveSettings = nullptr;
    QAction* m_poOpenSettings = nullptr;
    QAction* m_poSettings = nullptr;
    QAction* m_poSupportedSensors = nullptr;
    QAction* m_poDefaultSettings = nullptr;
    QAction* m_poExportChartData = nullptr;
    QAction* m_poLiveData = nullptr;
    QAction* m_poClearHistory = nullptr;
    QAction* m_poPrintChart = nullptr;
    QAction* m_poExportChart = nullptr;
    Utils::ConnectionStatus* m_poConnectionStatus = nullptr;
    bool m_bConnected = false;

private:
    bool m_bShowConnected = false;
    bool m_bQuietRequests = false;
    QString m_oFirmwarePrefix = QStringLiteral(" fw: ");
    bool m_bFirmwareOnlyWhenKnown = false;
    QString m_oStateFile;
    QGridLayout* m_poFormGrid = nullptr;
    int m_nFirmware = 0;
    bool m_bTreeMissingLogged = false;
    // The name the window was made for (the entry's name is empty when the catalogue lacks it).
    QString m_oSensorName;
};

} // namespace Core
} // namespace CorvelSensorPlugin
