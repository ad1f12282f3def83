#pragma once

#include "DovIdentity.h"
#include "DovModel.h"
#include "DovPollCycle.h"
#include "DovReaders.h"
#include "plugins/framework/iolink/IoLinkPolledWindow.h"
#include "plugins/framework/session/SessionView.h"

#include <QMap>
#include <QSet>
#include <memory>

class QAction;
class QtBrowserItem;
class QFile;
class QLineEdit;
class QPushButton;
class QSettings;
class QTimer;
class QToolBar;

namespace CorvelSensorPlugin {
namespace Core {

class DeviceSession;
class DovBusyOverlay;
class DovChart;
struct DovHead;
class DovDispatcher;
class DovLaserPower;
class DovLiveData;
class DovLog;
class DovOutputLamps;
class DovNetworkSettings;
class DovSettingsFile;
class DovSessionExchange;
class DovStreamWatch;
class DovTolkLimits;
class DovTreeReader;
class DovTreeWriter;
class WindowSessionView;

// The window of one networked laser sensor: the address field with Connect and Network settings,
// the parameter tree of the sensor's catalogue entry, the live chart by model, and the command
// protocol over the program's TCP channel (port 3000). Its read sequences run as bulk sequences of
// its device session (DeviceSession over DovSessionExchange), and a sensor given up goes offline
// through the session, once.
// Its parts own their state: the continuous stream and its watchdog (DovStreamWatch), what the
// connection learnt of the sensor (DovIdentity), the busy overlay (DovBusyOverlay), the "Tolk"
// switching limits (DovTolkLimits), the tree's reads (DovTreeReader) and writes (DovTreeWriter),
// the "Laser" item's power entries (DovLaserPower), the chart (DovChart) and the live data
// (DovLiveData).
class SensorWindow : public IoLinkPolledWindow
{
    Q_OBJECT
public:
    static constexpr int kTcpPort = 3000;
    static constexpr double kTeskProbeTimeoutMs = 2700.0;
    static constexpr int kPeakPollMs = 20;
    static constexpr int kStreamWatchdogMs = 2500;
    static constexpr int kWatchdogRestarts = 4;

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    DovModel eModel() const { return m_eModel; }
    DovChart* chartPanel() const { return m_poChart.get(); }
    // The window's own measurement log file.
    QString oLogFileName() const;
    QLineEdit* ipEdit() const { return m_poIpEdit; }
    QPushButton* connectButton() const { return m_poConnectButton; }
    QPushButton* networkButton() const { return m_poNetworkButton; }
    QAction* readAction() const { return m_poReadAction; }
    QAction* liveDataAction() const { return m_poLiveDataAction; }
    QToolBar* operationsToolBar() const { return m_poOperationsBar; }
    bool isSensorConnected() const { return m_bConnected; }
    DovLiveData* liveData() const { return m_poLive.get(); }
    const QList<QAction*>& outputActions() const { return m_oOutputActions; }
    // The continuous measurement's stream and its watchdog.
    DovStreamWatch* stream() const { return m_poStream; }
    bool bStatusChecking() const { return m_bStatusChecking; }

    // What the connection learnt of the sensor: product, variant, firmware, measuring range.
    const DovIdentity& identity() const { return m_oIdentity; }
    // Whether the PC's values are being written into the connected sensor.
    bool pcToSensor() const { return m_bPcToSensor; }
    // The busy overlay of a read-all, a connection or a reboot, and whether each request shows
    // its own busy waiter.
    DovBusyOverlay* overlay() const { return m_poOverlay; }
    void vSetPcToSensor(bool on) { m_bPcToSensor = on; }
    // Where tree changes go, and the writers and tree rules they call.
    DovDispatcher* dispatcher() const { return m_poDispatcher; }
    DovTreeWriter* treeWriter() const { return m_poTreeWriter.get(); }
    DovNetworkSettings* networkSettings() const { return m_poNetworkSettings.get(); }
    DovSettingsFile* settingsFile() const { return m_poSettingsFile.get(); }
    bool bOpenSettings(QString fileName) override;
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    // The "Laser" item's entries by the sensor's power steps, and the power an entry sends.
    DovLaserPower* laserPower() const { return m_poLaserPower.get(); }
    // The distance timeline over the encoder (modes 1 and 2) or over time (0).
    int distanceTimelineMode() const;
    // The distance chart over the encoder starts again: empty, one counter span wide.
    void vResetEncoderChart();
    // The status poll paused (its device session's pause: while tree changes are written or wait
    // for their send); the stream and the live-data action are not touched.
    bool bQueryPaused() const;
    // The session, holding the window's connection as it is now (the connect is the window's).
    DeviceSession* poSession() const;
    // The readers of values into the tree, their read sequences and the texts they read.
    DovTreeReader* treeReader() const { return m_poTreeReader.get(); }

    // The window-state file ("Dovfamily.ini" in the user's configuration folder) and its address key.
    static QString oStatePath();
    static QString oDefaultAddressKey();

    // The address of an automatic connection: the text between the first "=" and the first ";"
    // of "IPADDR=<ip>;ETHADDR=<mac>" (the rules for texts without either in the source).
    static QString oAddressFromPortInfo(const QString& portInfo);
    static bool bIsIpv4(const QString& address);

    void vPreparePortSettings(Morlix::PortSettings& settings) const override;
    void vAutoConnect(QString portInfo) override;
    void vSensorUpdate(QVariant on) override;
    // A group of the tree is shown only while one of its items is: no empty groups.
    void vSetPropertyVisible(QString id, bool visible) override;
    void vWindowActivated(bool active) override;

    // One request of the command protocol: the time-out from the catalogue's delays, the
    // character delay, no pause. True when the answer matched (a writer: when it went out). A
    // sensor restarting after its factory reset is sent nothing (false).
    bool bSendCommand(const std::string& request, const std::string& expectedAnswer,
                      std::string* answer = nullptr);
    // The factory reset the user has confirmed, through the session: true when the request went
    // out (one that did not is told).
    bool bFactoryReset();

    // Writers in the two dialects.
    bool bWriteRegulator(int value);  // "get /regulator=<v> "
    bool bSetRegulator(int value);    // "set_regulator=<v>"
    bool bSetMeasuringFrequency(int hertz);
    bool bSetMaxShutter(double value);
    bool bSetShutter(double value);
    bool bSetLaserPower(double value);
    bool bStopMeasurement();
    bool bWriteEncoderShift(int shift);  // "get /enc_right_shift=<n> "
    // The "Tolk" writer of the measuring rate entry, and the switching limits.
    bool bWriteTolkRate(int entry);
    DovTolkLimits* tolkLimits() const { return m_poTolkLimits; }

    // The probe of the sensor's model, two attempts; a "TESK" is identified from its first peak
    // packet, a "Tolk" must answer its status read.
    bool bConnectToSensor();

    // Live data on: peak mode polls one request at a time; continuous mode starts the sensor's
    // stream, takes its packets as they come and watches that they keep coming.
    void enableStatusChecking(bool on);

    // The sensor settings that a DOV or TESK measurement head carries, put into the tree without
    // reaching the sensor again; items the tree lacks and values without an entry are skipped.
    void vUpdateTreeFromHead(const DovHead& head);

    // The port selection's slot stays visible beside the connect button's.
    using SensorWindowBase::actionConnectSensor;

public slots:
    void actionConnectSensor();
    // Frees (true) or locks the items that set the measurement by hand.
    void enableManualSensorConfig(bool enable);
    // The device-information items show "-" until the sensor tells them.
    void setDefaultTreeValues();
    // The output LED actions select their output; the chart's marks follow the selected output.
    void outputLEDTriggered(int output);
    void slotCurrentOutputChanged(int index);
    void refreshAllProp();
    void refreshDataTimer();
    // Asks, then empties the charts and the measurement log.
    void vClearHistory();
    // The series of every plot as a table file (in the peak mode).
    void vExportChartData();

protected:
    void changeEvent(QEvent* event) override;
    // Closing: no poll in flight gets a successor, the stream watchdog stops.
    void vWindowClosing() override;
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    bool bOffersPcToSensor() const override { return true; }
    // The parameter tree's dock is at most 680 pixels wide (wider only where its rows need it);
    // beside the three plots in a row it gives way down to 300 pixels, its rows scrolling
    // sideways, so that the plots keep their titles whole beside the detected-devices dock.
    int nPropertyDockMinimumWidth() const override { return 300; }
    int nPropertyDockMaximumWidth() const override { return 680; }

private:
    // The status poll.
    bool bMayQuery() const override;
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;
    // The poll's misses used up: the sensor probed again; true when it answers (the poll goes on).
    bool bFindLostSensor();
    // What a lost sensor's warning says.
    static QString oLostText();
    // Packets of the stream taken: the output LEDs show their states, the chart tools are free.
    void vShowStreamPackets();
    // The sensor stopped answering: the window goes offline and says so, through the session.
    void vGiveUp(const QString& why = QString());
    // The session's view going offline: the stream's watchdog stopped, the sensor disconnected.
    void vShowGivenUp();

    void vCreateForm();
    // The texts of the window's own tool bars, actions, buttons and docks in the present language.
    void vRetranslateForm();
    void vLoadEntryTree();
    void vRetranslateEntryTree();
    // Shows each group below item that is wanted and holds a shown item, hides the others.
    void vUpdateGroupVisibility(QtBrowserItem* item);
    void vSetupChannel();
    bool bProbeOnce();
    // The model's probe request and its answer (true when one matched), and whether the sensor
    // answers it as that model, without identifying it again (the session's connection check).
    bool bSendProbe(std::string* answer);
    bool bSensorAnswers();
    // The direction of the user's connect, asked for the session: "PC -> Sensor" once the user
    // agreed to overwrite the sensor's settings.
    SessionView::Direction eChooseDirection();
    // The connect through the session (automatic: "Sensor -> PC" with the automatic connect's
    // reads after it): true when the sensor was found.
    bool bConnectThroughSession(bool automatic);
    // What follows a found sensor: the address kept, for "PC -> Sensor" the tree's values written.
    void vAfterConnect();
    // What follows the automatic connect: the user IO read, the marks updated.
    void vAfterAutoConnect();
    void vIdentifyTesk(const QByteArray& packet);
    bool bReadTolkStatus();
    // A double writer of the newer sensors, then its item read back.
    bool bWriteAndReadBack(const std::string& literal, double value, const DovReader& readBack);
    void vSetConnectedState();
    void vDisconnectSensor();
    void vUpdateTitle();
    void vLogFileOpen();
    // The log's header line for the charts' present columns, appended.
    void vWriteLogHeader();
    void vLogFileRemove();
    double dTimeoutFor(std::size_t requestLength, double allowanceMs) const;
    // The request of bSendCommand, sent whatever the sensor does.
    bool bExchange(const std::string& request, const std::string& expectedAnswer, std::string* answer);
    // The factory reset's request: the sensor restarts on it, and hears nothing more until the
    // window closes the connection to it. True when it went out.
    bool bSendFactoryReset();

    DovModel m_eModel;
    std::unique_ptr<DovChart> m_poChart;
    std::unique_ptr<DovLog> m_poLog;
    QToolBar* m_poFileBar = nullptr;
    QToolBar* m_poOperationsBar = nullptr;
    QToolBar* m_poChartBar = nullptr;
    QToolBar* m_poConnectionBar = nullptr;
    QAction* m_poReadAction = nullptr;
    QAction* m_poLiveDataAction = nullptr;
    QAction* m_poSaveAction = nullptr;
    QAction* m_poOpenAction = nullptr;
    QAction* m_poRestoreAction = nullptr;
    QAction* m_poClearAction = nullptr;
    QAction* m_poExportAction = nullptr;
    QList<QAction*> m_oOutputActions;
    DovOutputLamps* m_poOutputLamps = nullptr;
    QLineEdit* m_poIpEdit = nullptr;
    QPushButton* m_poConnectButton = nullptr;
    QPushButton* m_poNetworkButton = nullptr;
    DovBusyOverlay* m_poOverlay = nullptr;
    QTimer* m_poReadAllTimer = nullptr;
    std::unique_ptr<DovLiveData> m_poLive;
    DovPollCycle m_oPollCycle;
    DovPollCycle::Request m_oPollRequest;
    DovStreamWatch* m_poStream = nullptr;
    bool m_bStatusChecking = false;
    // From the factory reset's request until the connection to the restarting sensor is closed.
    bool m_bSensorRestarting = false;

    bool m_bConnected = false;
    bool m_bPcToSensor = false;
    DovIdentity m_oIdentity;
    std::unique_ptr<DovTreeWriter> m_poTreeWriter;
    DovDispatcher* m_poDispatcher = nullptr;
    std::unique_ptr<DovNetworkSettings> m_poNetworkSettings;
    std::unique_ptr<DovSettingsFile> m_poSettingsFile;
    std::unique_ptr<DovTreeReader> m_poTreeReader;
    std::unique_ptr<DovLaserPower> m_poLaserPower;
    DovTolkLimits* m_poTolkLimits = nullptr;
    // The groups hidden on purpose (not only for want of a shown item).
    QSet<QtProperty*> m_oHiddenGroups;
    std::unique_ptr<DovSessionExchange> m_poSessionExchange;
    std::unique_ptr<WindowSessionView> m_poSessionView;
    DeviceSession* m_poSession = nullptr;
    bool m_bAutoConnecting = false;
    bool m_bDeviceFound = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
