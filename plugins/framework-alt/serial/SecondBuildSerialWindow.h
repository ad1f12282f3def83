#pragma once

#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/serial/SerialSensorWindow.h"
#include "plugins/framework/session/SessionExchange.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <string>

class QAction;
class QComboBox;
class QFrame;
class QToolBar;

namespace CorvelSensorPlugin {
namespace Core {
class PropertyTreeText;
}
}

namespace Utils {
class ConnectionStatus;
class SimpleTimeChart;
class ThresholdDataManager;
class ThresholdWindowWidget;
class ValueOverTime;
}

namespace CorvelSensorPlugin {
namespace Core {

class AsciiSessionExchange;
class DeviceSession;
class WindowSessionView;

// The sensor window of the second build's slash-framed serial families, on the serial window
// base: the form (actions on the file, sensor, chart and connection tool bars, the chart frame,
// the status bar with the connection indicator), the output choice of a digital model, the live
// chart with a threshold window (digital) or on and off markers at the ends of the entry's chart
// range, and the connection: the direction dialog (Cancel keeps a connection), the version
// request at each catalogue baud rate from the last to the first, the family's identity rule,
// the title "<name> fw: <letter> (<port> - Baud <rate>)" while connected.
// A family's constructor calls vSetupSecondBuildWindow() once.
class SecondBuildSerialWindow : public SerialSensorWindow
{
    Q_OBJECT
public:
    explicit SecondBuildSerialWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SecondBuildSerialWindow() override;

    // The entry's "isdigital" (a whole number).
    bool bDigital() const { return m_bDigital; }
    // A sensor is connected and identified.
    bool bConnected() const { return m_bConnected; }
    // The firmware letter of the identified sensor (empty while offline).
    QString firmware() const { return m_oFirmware; }
    // The firmware character of the identification's answer frame (kept for the LED logic).
    const std::string& identification() const { return m_oIdentification; }

    QComboBox* outputCombo() const { return m_poOutputCombo; }
    Utils::SimpleTimeChart* chart() const { return m_poChart; }
    Utils::ThresholdWindowWidget* thresholdWindow() const { return m_poThresholdWindow.get(); }
    Utils::ThresholdDataManager* thresholdData() const { return m_poThresholdData.get(); }
    Utils::ConnectionStatus* connectionStatus() const { return m_poConnectionStatus; }
    AsciiSessionExchange* exchange() const { return m_poExchange.get(); }
    // The device session: the poll cycle (20 ms after each answer, one request in flight, the
    // third miss in a row checks the connection), the connect, and the edits behind the send delay.
    DeviceSession* session() const { return m_poSession; }

    // "<name> (<port>)"; connected: "<name> fw: <letter> (<port> - Baud <rate>)" (no " fw: "
    // part without a letter).
    QString oWindowTitle() const override;
    // The common identity rule: the group at frame position 8 and the type at 10 against the
    // entry ("0Y": any type); characters that are no hexadecimal digits never match.
    static SessionExchange::Identity eMatchGroupAndType(const AsciiAnswer& answer, const Morlix::SensorBasic& entry);
    void vAutoConnect(QString port) override;

public slots:
    void vOpenManual() {}
    void vExportChartData() {}
    void vPrintDocument() {}
    // The chart's series as a delimited text file ("Time", "Signal"), through the export dialog.
    virtual void vExportDocument();
    // Chart data arrived: the chart tool bar is enabled (updateChart only while connected).
    void updateChart();
    void vSetData(const Utils::ValueOverTime& value);
    // Asks, then clears the chart's history and disables the chart tool bar until new data.
    void vClearHistory();
    void outputLEDTriggered1();
    void outputLEDTriggered2();
    // The third output's LED picks the third output (a family with three outputs).
    void outputLEDTriggered3();
    void actionConnectSensor(int state) override;
    // Identifies the sensor again; offline when it does not answer or match.
    bool bCheckConnection() override;

protected:
    // The form, the chart, the threshold marks and the common set-up of the serial window base.
    void vSetupSecondBuildWindow();

    // The family's identity rule on the matched and checked version answer (eMatchGroupAndType
    // by default).
    virtual SessionExchange::Identity eIdentity(const AsciiAnswer& answer) const;
    // The pattern of the family's version answer (empty: the common one).
    virtual std::string oVersionPattern() const { return std::string(); }
    // The outputs of a digital model (the output choice's entries and LEDs); two by default.
    virtual int nOutputs() const { return 2; }
    // The firmware part of the connected title after " fw: " (the letter by default; empty: no
    // " fw: " part).
    virtual QString oTitleFirmware() const { return m_oFirmware; }
    // After a matching answer (the type was checked): what the family adapts to the sensor.
    virtual void vIdentified(const AsciiAnswer& answer) { Q_UNUSED(answer) }
    // The marks a digital model's threshold window starts with (the widget's own by default).
    virtual void vSetThresholdMarks(Utils::ThresholdWindowWidget* window) { Q_UNUSED(window) }
    // The transfers of a connect; the family's read-all and write-all (nothing yet by default).
    virtual bool bReadAll() { return true; }
    virtual bool bWriteAll() { return true; }
    // One status poll of the family (its request, its reply decoded): done with a sample for the
    // chart as a double, or done without one; unanswered counts as a miss. Nothing by default.
    virtual SessionExchange::Reply oPollOnce();
    // Live data was switched on or off (the session's poll already follows it).
    virtual void vLiveDataToggled(bool on) { Q_UNUSED(on) }
    // A sample for the chart (the chart tool bar is enabled).
    void vAppendSample(double value);
    // Every choice, switch and number of the tree appended to a settings file's parameter text,
    // in tree order (groups, buttons and texts write nothing).
    void vAddTreeValues(PropertyTreeText& text) const;
    // A settings file's values put into the tree, quietly: a choice or a number by its whole
    // number, a switch by not 0, a decimal by its decimal; an id the tree does not have, or an
    // empty one, is skipped.
    void vApplyTreeValues(const PropertyTreeText& text);
    // Whether an edit of id waits for the send delay (600 ms after its last edit, the newest
    // value wins); any other edit goes out after 10 ms. None waits by default.
    virtual bool bDeferredEdit(const QString& id) const { Q_UNUSED(id) return false; }
    // An edit: remembered, written once its delay has passed (connected only).
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    // The edits whose delay has passed go to the session, one confirmed write each.
    void sendDelayValue() override;

    const Tree* poTreeGuiNodes() override;
    bool bOffersPcToSensor() const override { return true; }
    bool bAsksBeforeDisconnect() const override { return true; }
    int nChooseConnectionDirection() override;
    bool bConnectSensor() override;
    bool bReadAllFromSensor() override;
    bool bWriteAllToSensor() override;
    void changeEvent(QEvent* event) override;
    // A window on a port gives the connection up first (offline: nothing but the end).
    void closeEvent(QCloseEvent* event) override;

private:
    void vCreateForm();
    void vCreateChart();
    void vRetranslate();
    QAction* poAction(const char* name, const char* icon);
    QToolBar* poToolBar(const char* name, Qt::ToolBarAreas areas);
    // The identification; the user is told why it failed.
    bool bConnectToSensor();
    // Connected after a transfer: title with firmware and rate, indicator on, told when asked.
    bool bShowConnected(bool transferred, bool told);
    void vShowOffline();

    bool m_bDigital = false;
    bool m_bConnected = false;
    bool m_bShowBaud = false;
    bool m_bMissingLogged = false;
    QString m_oFirmware;
    std::string m_oIdentification;
    QString m_oRequestedName;
    std::unique_ptr<AsciiSessionExchange> m_poExchange;
    std::unique_ptr<WindowSessionView> m_poView;
    DeviceSession* m_poSession = nullptr;
    QFrame* m_poFrame = nullptr;
    QToolBar* m_poFileBar = nullptr;
    QToolBar* m_poOperationsBar = nullptr;
    QToolBar* m_poChartBar = nullptr;
    QToolBar* m_poConnectionBar = nullptr;
    QComboBox* m_poOutputCombo = nullptr;
    Utils::SimpleTimeChart* m_poChart = nullptr;
    std::unique_ptr<Utils::ThresholdWindowWidget> m_poThresholdWindow;
    std::unique_ptr<Utils::ThresholdDataManager> m_poThresholdData;
    Utils::ConnectionStatus* m_poConnectionStatus = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
