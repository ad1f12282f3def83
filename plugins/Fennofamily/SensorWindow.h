#pragma once

#include "plugins/framework/core/SensorWindowBase.h"
#include "FennoStatus.h"
#include "plugins/framework/session/SessionExchange.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QVariant>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QTabWidget;
class QToolBar;

namespace Utils {
class ConnectionStatus;
class ThresholdDataManager;
class ThresholdWindowWidget;
}

namespace CorvelSensorPlugin {
namespace Core {

class AsciiSessionExchange;
class CodedTree;
class ColourToolDock;
class DeviceSession;
class FennoColourCharts;
class WindowSessionView;

// The colour sensor's window: its own form (HSL and RGB chart pages, the tool bars, the output
// choice), the connection over the slash-framed exchange and the register operations. The
// device session connects (the direction dialog, the identity check at each catalogue baud
// rate, last to first) and confirms writes on their echo; the window shows what it reads.
class SensorWindow : public SensorWindowBase
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    // The firmware code of the connected sensor (20 while offline; 19 and above: newer sensors).
    int nFirmwareCode() const { return m_nFirmwareCode; }
    bool bConnected() const { return m_bConnected; }
    // The value the window holds for an entry (invalid until read or set).
    QVariant oEntryValue(int entry) const;
    // Sets an entry of the tree as the window does (not an edit: nothing is sent).
    void vSetEntryValue(int entry, const QVariant& value);
    CodedTree* tree() const { return m_poTree.get(); }
    // What an output's LED shows (output 1 to 3): 0 deactivated, 1 off, 2 on.
    int nLedState(int output) const { return m_oLedStates.value(output - 1, 0); }
    // The signal-strength indicator: its icon (0 too high, 1 OK, 2 no signal, 3 too low).
    int nSignalIcon() const { return m_nSignalIcon; }
    AsciiSessionExchange* exchange() const { return m_poExchange.get(); }
    DeviceSession* session() const { return m_poSession; }
    FennoColourCharts* charts() const { return m_poCharts; }
    Utils::ThresholdDataManager* thresholds() const { return m_poThresholds.get(); }

    // Register operations (output '1' to '3'): each returns whether the answer came and decoded
    // (reads) or the sensor confirmed the value (writes).
    bool bReadExpertMenu();
    bool bReadPinConfiguration(char output);
    bool bReadSwitchingDelays(char output);
    bool bReadImpulseLength(char output);
    bool bReadSenderLight();
    bool bReadOperationMode();
    bool bReadFilter();
    bool bWriteExpertMenu(int on);
    bool bWritePinConfiguration(char output, int function, int inputFunction, int npnPnp, int noNc, int inputMode);
    bool bWriteSwitchingDelay(bool on, char output, double value);
    bool bWriteImpulseLength(char output, double value);
    bool bWriteSenderLight(int value);
    bool bWriteOperationMode(int mode);
    bool bWriteFilter(int value);
    void switchToFyrnMode(bool on);

    void vAutoConnect(QString port) override;
    // Presentation mode hides the property tree and the colour tool.
    void vSensorUpdate(QVariant on) override;
    QString oWindowTitle() const override;
    void vPreparePortSettings(Morlix::PortSettings& settings) const override;

public slots:
    void actionConnectSensor(int state) override;
    // Every register of the window read from the sensor, and written to it.
    void readAllProperties();
    void writeAllProperties();
    // Attaches the tree's entries as the pin functions, the expert menu, the operation mode,
    // the firmware code and the connection ask for.
    void updateTreeStructure();
    // The output LEDs from the status bits (bit 0 output 1); Normal Closed outputs show the
    // inverse while connected; a deactivated output keeps its icon.
    void updateLeds(int bits);
    void changeLedStatus(int output, int state);
    void updateSignalStrenght(int error, int state);

protected:
    void changeEvent(QEvent* event) override;
    const Tree* poTreeGuiNodes() override { return nullptr; }
    bool bOffersPcToSensor() const override { return true; }
    int nChooseConnectionDirection() override;
    bool bConnectSensor() override;
    bool bReadAllFromSensor() override;
    bool bWriteAllToSensor() override;
    void sendDelayValue() override;

private:
    void vCreateForm();
    void vRetranslate();
    // The identity check: the version request at each catalogue rate, the firmware code, the
    // group and type of the catalogue entry; the user is told why it failed.
    bool bConnectToSensor();
    // What follows a found sensor: online, title with the baud rate, the sensor's mode switched
    // off, then every register read (or, writing, written); told: the user hears of the success.
    // False when the sensor was lost on the way.
    bool bAfterConnect(bool writing, bool told);
    // Offline again: firmware code 20, title without the rate, tool bars off.
    void vShowOffline();
    bool bWriteEntry(int entry, const QVariant& value);
    bool bReadEntry(int entry);
    void vSetModeTabs(int sensorCode);
    void vBuildPropertyTree();
    void vUpdateSimpleMenuStructure(bool expert, int mode);
    // Adds a window-size entry to a group, with its "Size" child while it is "User defined".
    void vAddWindow(int group, int window);
    // The pin configuration field an entry stands for, written with the others kept.
    bool bWritePinEntry(int entry, int value);
    // The operation-mode items the firmware code offers.
    void vSetModeItems();
    // Tab 0 shows the advanced HSL page (three hue curves) or the simple one; the chosen tab stays.
    void vSetHslPage(bool advanced);
    void enableExpertGraphsStateChanged(int state);
    // The marks of the red, green and blue plots that exist.
    void vForRgbMarks(const std::function<void(Utils::ThresholdWindowWidget*)>& change);
    // Both marks and the window size of the RGB plots, or the upper mark alone (assignment).
    void vShowRgbLowerMarks(bool shown);
    // One status cycle: the answers that came are shown; false when one was missing.
    bool bPollStatus();
    void vShowStatus(const FennoStatus::Reading& reading);

    std::unique_ptr<AsciiSessionExchange> m_poExchange;
    std::unique_ptr<WindowSessionView> m_poView;
    DeviceSession* m_poSession = nullptr;
    std::unique_ptr<CodedTree> m_poTree;
    QTabWidget* m_poChartSelector = nullptr;
    QWidget* m_poSimpleHslPage = nullptr;
    FennoColourCharts* m_poCharts = nullptr;
    ColourToolDock* m_poColourDock = nullptr;
    std::unique_ptr<Utils::ThresholdDataManager> m_poThresholds;
    QToolBar* m_poFileBar = nullptr;
    QToolBar* m_poOperationsBar = nullptr;
    QToolBar* m_poChartBar = nullptr;
    QToolBar* m_poAdvancedBar = nullptr;
    QComboBox* m_poOutputCombo = nullptr;
    QCheckBox* m_poAdvancedMode = nullptr;
    QAction* m_poLiveDataAction = nullptr;
    QList<QAction*> m_oLedActions;
    QAction* m_poSignalAction = nullptr;
    QList<QIcon> m_oLedIcons;
    QList<QIcon> m_oSignalIcons;
    QList<int> m_oLedStates{0, 0, 0};
    int m_nSignalIcon = 3;
    Utils::ConnectionStatus* m_poConnectionStatus = nullptr;
    int m_nFirmwareCode = 20;
    int m_nOperationMode = 0;
    bool m_bConnected = false;
    bool m_bShowBaud = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
