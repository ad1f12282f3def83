#pragma once

#include "FennoStatus.h"
#include "plugins/framework/serial/SerialSensorWindow.h"
#include "plugins/framework/session/SessionExchange.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QTabWidget;
class QToolBar;

namespace Utils {
class ThresholdDataManager;
class ThresholdWindowWidget;
}

namespace CorvelSensorPlugin {
namespace Core {

class CodedTree;
class ColourToolDock;
class DeviceSession;
class FennoColourCharts;
class FennoIndicators;
class FennoThresholdWindows;
class IoLinkProgressDialog;

// The colour sensor's window: the serial windows' form with its own parts (HSL and RGB chart
// pages, the LEDs and the signal strength, the output choice, Advanced mode), the connection over the slash-framed exchange and the register operations. The
// device session connects (the direction dialog, the identity check at each catalogue baud
// rate, last to first) and confirms writes on their echo; the window shows what it reads.
class SensorWindow : public SerialSensorWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    // The firmware code of the connected sensor (20 while offline; 19 and above: newer sensors).
    int nFirmwareCode() const { return m_nFirmwareCode; }
    // The value the window holds for an entry (invalid until read or set).
    QVariant oEntryValue(int entry) const;
    // Sets an entry of the tree as the window does (not an edit: nothing is sent).
    void vSetEntryValue(int entry, const QVariant& value);
    CodedTree* tree() const { return m_poTree.get(); }
    // The output LEDs and the signal strength of the sensor-operations tool bar.
    FennoIndicators* indicators() const { return m_poIndicators; }
    AsciiSessionExchange* exchange() const { return m_poExchange.get(); }
    DeviceSession* session() const { return m_poSession; }
    FennoColourCharts* charts() const { return m_poCharts; }
    // The threshold model of the three outputs, and the part of the window that reads and writes
    // it on the sensor (thresholds, window sizes, teach and assignment values, the marks moved).
    Utils::ThresholdDataManager* thresholds() const;
    FennoThresholdWindows* thresholdWindows() const { return m_poThresholdWindows; }
    // The output list (item i is output i + 1).
    QComboBox* outputCombo() const { return m_poOutputCombo; }
    // The progress of writing every entry, with its Cancel (null until first shown).
    IoLinkProgressDialog* progress() const { return m_poProgress; }

    // Register operations (output '1' to '3'): each returns whether the answer came and decoded
    // (reads) or the sensor confirmed the value (writes).
    bool bReadExpertMenu();
    bool bReadPinConfiguration(char output);
    bool bReadSwitchingDelays(char output);
    bool bReadImpulseLength(char output);
    bool bReadSenderLight();
    bool bReadOperationMode();
    bool bReadFilter();
    // The expert menu written (no question asked); on the newer sensors every window of the
    // operation mode is written again with the menu's default size, then read back.
    bool bWriteExpertMenu(int on);
    bool bWritePinConfiguration(char output, int function, int inputFunction, int npnPnp, int noNc, int inputMode);
    bool bWriteSwitchingDelay(bool on, char output, double value);
    bool bWriteImpulseLength(char output, double value);
    bool bWriteSenderLight(int value);
    bool bWriteOperationMode(int mode);
    bool bWriteFilter(int value);
    void switchToFyrnMode(bool on);

    // One change of the tree to the sensor, the session's write of an entry: its requests and
    // their echo, the entries that follow it, the thresholds read back. Done when the sensor
    // confirmed what the change needs (a change that needs no request is done).
    SessionExchange::Reply applyPropertyChange(int entry, const QVariant& value);

    // Presentation mode hides the property tree and the colour tool.
    void vSensorUpdate(QVariant on) override;
    // The entry's first baud rate; an entry without one keeps the port's rate, noted as info.
    void vPreparePortSettings(Morlix::PortSettings& settings) const override;

public slots:
    // Every register of the window read from the sensor, and written to it.
    void readAllProperties();
    void writeAllProperties();
    // The thresholds and window sizes of every output read again ("Read Thresholds").
    void refreshThresholds();
    // The settings file (saved as every serial window saves its own, with this family's
    // profile): opened (the name asked for when empty), checked before anything changes, and on
    // a connected window written to the sensor only when it loaded whole.
    bool bOpenSettings(QString fileName) override;
    // The file opened with what follows the window's own Open Settings (the stored thresholds in
    // the charts, the pages, the operation mode's writes); also the main window's File -> Open.
    void vOpenSettingsFile(const QString& fileName) override;
    void vLoadSettings() override;
    // After a load in HSL detection: the user-defined H, S and L windows written, the others'
    // sizes from their presets.
    void setNewWindowsSizes();
    void vClearHistory();
    // The chart page shown, to a CSV file through the export dialog.
    void vExportDocument() override;
    // Asks first; the sensor's factory settings, its reboot awaited, then everything read.
    void vRestoreFactorySettings();
    // Attaches the tree's entries as the pin functions, the expert menu, the operation mode,
    // the firmware code and the connection ask for.
    void updateTreeStructure();
    // Another output chosen: its marks shown.
    void slotCurrentOutputChanged(int index);
    // Text that arrived outside requests: kept, and told by vDataBufferUpdated.
    void vDataReceived(const QString& text);

signals:
    void vDataBufferUpdated();

public:
    const QString& receiveBuffer() const { return m_oReceiveBuffer; }
    // The entries of a size row set quietly, the tree reshaped.
    void vSetQuietly(const QList<QPair<int, int>>& values);
    // A newer sensor (firmware code 19 on) in the RGB detection mode.
    bool bRgbDetection() const;

protected:
    void changeEvent(QEvent* event) override;
    // Closing while connected: the LEDs off and the port given up first.
    void closeEvent(QCloseEvent* event) override;
    const Tree* poTreeGuiNodes() override { return nullptr; }
    bool bOffersPcToSensor() const override { return true; }
    int nChooseConnectionDirection() override;
    // The identity check (bIdentifySensor): the firmware code, the group and type of the
    // catalogue entry; the user is told why it failed.
    bool bConnectSensor() override;
    bool bReadAllFromSensor() override;
    bool bWriteAllToSensor() override;
    void sendDelayValue() override;
    // What this family's settings files hold: every entry as an element of its own ("property"
    // with "id" and "value"; the expert menu's carries the operation mode), "expertmenu"
    // ("expert") and "chartdata" with the three charts' texts and the 48 threshold attributes.
    ChartSettingsFile::Profile oSettingsProfile() override;

private:
    void vCreateForm();
    void vRetranslate();
    // What follows a found sensor: online, title with the baud rate, the sensor's mode switched
    // off, then every register read (or, writing, written); told: the user hears of the success.
    // False when the sensor was lost on the way.
    bool bAfterConnect(bool writing, bool told);
    // Offline again: firmware code 20, the charts and the colour swatch off, then the serial
    // window's offline state.
    void vShowOffline() override;
    // After an automatic connection every register is read, the user not told.
    bool bAfterAutoConnect() override;
    // The sensor operations usable while a sensor is connected.
    void vShowSensorOperations() override;
    bool bWriteEntry(int entry, const QVariant& value);
    // The register of a single-value entry written now, without the session (the dispatcher's
    // own requests); the tree takes the value once the sensor confirmed it.
    SessionExchange::Reply oSendEntry(int entry, const QVariant& value);
    SessionExchange::Reply oApplyExpertMenu(int on);
    SessionExchange::Reply oApplyOperationMode(int mode);
    // The thresholds the PC holds, once, before the first change after "PC -> Sensor".
    void vSendPendingThresholds();
    bool bReadThresholdsAfterAll();
    // An output (0 to 2) with an impulse length takes no OFF delay: its entry is disabled and
    // says why; for every output, from the impulse lengths the tree holds.
    void vShowImpulseRule(int output, bool impulse);
    void vShowImpulseRules();
    // The progress over the window with steps steps, from empty (a cancel before is forgotten).
    void vStartProgress(int steps);
    bool bProgressShown() const;
    void vReadAfterFactoryReset();
    bool bReadEntry(int entry);
    void vSetModeTabs(int sensorCode);
    void vBuildPropertyTree();
    void vUpdateSimpleMenuStructure(bool expert, int mode);
    // Adds a window-size entry to a group, with its "Size" child while it is "User defined".
    void vAddWindow(int group, int window);
    // The pin configuration field an entry stands for, written with the others kept.
    SessionExchange::Reply oWritePinEntry(int entry, int value);
    // The operation-mode items the firmware code offers.
    void vSetModeItems();
    // Tab 0 shows the advanced HSL page (three hue curves) or the simple one; the chosen tab stays.
    void vSetHslPage(bool advanced);
    void enableExpertGraphsStateChanged(int state);
    // The marks of the red, green and blue plots that exist.
    void vForRgbMarks(const std::function<void(Utils::ThresholdWindowWidget*)>& change);
    // Both marks and the window size of the RGB plots, or the upper mark alone (assignment).
    void vShowRgbLowerMarks(bool shown);
    // The RGB marks out of sight (the older sensors have no RGB thresholds).
    void vHideRgbMarks();
    // The upper RGB thresholds of every output as its assignment values.
    void vWriteAssignmentValues();
    // One status cycle: the answers that came are shown; false when one was missing.
    bool bPollStatus();
    void vShowStatus(const FennoStatus::Reading& reading);

    std::unique_ptr<CodedTree> m_poTree;
    QTabWidget* m_poChartSelector = nullptr;
    QWidget* m_poSimpleHslPage = nullptr;
    FennoColourCharts* m_poCharts = nullptr;
    ColourToolDock* m_poColourDock = nullptr;
    FennoThresholdWindows* m_poThresholdWindows = nullptr;
    IoLinkProgressDialog* m_poProgress = nullptr;
    QToolBar* m_poAdvancedBar = nullptr;
    QComboBox* m_poOutputCombo = nullptr;
    QCheckBox* m_poAdvancedMode = nullptr;
    FennoIndicators* m_poIndicators = nullptr;
    int m_nFirmwareCode = 20;
    // A status poll runs: its requests show no busy window.
    bool m_bPolling = false;
    int m_nOperationMode = 0;
    // The expert menu of the settings file being opened (-1: the file has none).
    int m_nExpertMenuFromFile = -1;
    // Set by "PC -> Sensor" on the newer sensors: the next change first sends every threshold.
    bool m_bRgbThresholdsPending = false;
    // The PC's settings are being written: the expert-menu warning is not asked.
    bool m_bWritingAll = false;
    // A settings file is being applied: no warning, no operation-mode follow-up.
    bool m_bLoadingSettings = false;
    QString m_oReceiveBuffer;
};

} // namespace Core
} // namespace CorvelSensorPlugin
