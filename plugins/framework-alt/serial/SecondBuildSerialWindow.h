#pragma once

#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiRequest.h"
#include "plugins/framework/core/IoLinkAnalogPoints.h"
#include "plugins/framework/serial/SerialSensorWindow.h"
#include "plugins/framework/session/SessionExchange.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QToolBar;
class QwtPlot;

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
class PropertyTreeText;
class DeviceSession;
class SessionFrameRequest;
struct SessionPolicy;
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
    // The firmware letter of the identified sensor (empty while offline).
    QString firmware() const { return m_oFirmware; }
    // The firmware character of the identification's answer frame (kept for the LED logic).
    const std::string& identification() const { return m_oIdentification; }

    QComboBox* outputCombo() const { return m_poOutputCombo; }
    // The one-signal time chart the window shows by default (null when the family shows its own).
    Utils::SimpleTimeChart* chart() const { return m_poChart; }
    // The live chart shown in the chart frame, whichever it is.
    QWidget* chartWidget() const { return m_poChartWidget; }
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

    // The parameter text of a settings file: the family's leading entries, then every value of
    // the tree in tree order.
    QString oParameterText() const;
    // Asks for a file name (the proposed one first) and saves the settings file there.
    void vSaveSettings() override;
    // Writes the settings file (plug-in, sensor, parameter text, chart) to fileName.
    bool bSaveSettingsTo(const QString& fileName);
    // The proposed name of a settings file: "<name>-settings-<dd-MM-yyyy>.wts" of today.
    QString oProposedSettingsName() const;
    // Reads a settings file completely and checks that it is this sensor's (and the family's
    // checks of its values) before anything is sent; connected, the family's leading entries are
    // applied first, then every value written.
    bool bOpenSettings(QString fileName) override;

public slots:
    // The chart's series as a delimited text file ("Time", "Signal"), through the export dialog.
    void vExportDocument() override;
    // Chart data arrived: the chart tool bar is enabled (updateChart only while connected).
    void updateChart();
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

    // The user ended the wait of one of the running work's requests (Escape on the busy pop-up or
    // its close), or chose to stop the work to close the window: a connect tries no further rate
    // and tells no silent sensor.
    bool bWorkEnded() const;
    // A family on a protocol of its own gives its exchange (the family owns it and makes it before
    // vSetupSecondBuildWindow()): the session, the connect and the connection check use it in
    // place of the slash-framed one, with the family's identity rule. None by default.
    virtual SessionExchange* poFamilyExchange() { return nullptr; }
    // After the family's exchange identified a matching sensor: what the family adapts to it.
    virtual void vFamilyIdentified() {}
    // The items of the output choice on the sensor tool bar (a digital model's two outputs by
    // default); none: no output choice.
    virtual QStringList oOutputChoices() const;
    // What the family's session does otherwise (its poll cycle, its factory reset); the common
    // settings by default.
    virtual void vAdaptPolicy(SessionPolicy* policy) { Q_UNUSED(policy) }
    // The delay of an edit that does not wait for the send delay (10 ms by default).
    virtual int nEditDelayMs() const;
    // The family's identity rule on the matched and checked version answer (eMatchGroupAndType
    // by default).
    virtual SessionExchange::Identity eIdentity(const AsciiAnswer& answer) const;
    // The pattern of the family's version answer (empty: the common one).
    virtual std::string oVersionPattern() const { return std::string(); }
    // How long the version request waits beyond its characters' delay (ms).
    virtual int nVersionWaitMs() const { return 100; }
    // The rates the version request is sent at, one attempt each, from the last to the first
    // (the catalogue's rates by default).
    virtual std::vector<int> oIdentificationRates() const;
    // How often a connect chosen in the port list identifies before it gives up (the program's
    // own connect identifies once).
    virtual int nIdentificationRounds() const { return 1; }
    // The pause between an answered poll and the next one, and the misses in a row allowed before
    // the connection is checked.
    virtual int nPollIntervalMs() const { return 20; }
    virtual int nPollMissesAllowed() const { return 2; }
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
    // "PC -> Sensor"'s transfer after the identification: the family's write-all by default.
    virtual bool bTransferToSensor() { return bWriteAll(); }
    // One status poll of the family (its request, its reply decoded): done with a sample for the
    // chart as a double, or done without one; unanswered counts as a miss. Nothing by default.
    virtual SessionExchange::Reply oPollOnce();
    // A family whose status poll is one request handed to the channel without waiting (true):
    // each poll tick appends oPollRequest() to the channel, and its answer, once the channel has
    // reported it, goes to oTakePollAnswer() on the window's thread; the next poll is timed from
    // there. Otherwise (false, the default) the session polls through oPollOnce().
    virtual bool bPollsWithoutWaiting() const { return false; }
    virtual AsciiRequest oPollRequest() { return AsciiRequest(); }
    // The answer of the last oPollRequest(): done with a sample for the chart as a double, or
    // done without one; unanswered counts as a miss.
    virtual SessionExchange::Reply oTakePollAnswer(const AsciiAnswer& answer)
    {
        Q_UNUSED(answer) return SessionExchange::Reply();
    }
    // One status poll (oPollOnce) whose requests show no busy window: the polls run beside the
    // user's work, and a busy window would keep the window from the user's input for most of
    // every poll cycle. The session's poll command.
    SessionExchange::Reply oPollBesideTheUser();
    // A request of the session's exchange: waited for behind the busy window, except a poll's.
    void vSendSessionFrame(Morlix::CommunicationInterface::DataFrame* frame);
    // Live data was switched on or off (the session's poll already follows it).
    virtual void vLiveDataToggled(bool on) { Q_UNUSED(on) }
    // The values of the tree's properties ids written one confirmed write each, in that order, as
    // a bulk sequence (its stop rule, cancel and report; each value not written told with its
    // reason and read back): a family's write-all.
    bool bWriteTreeValues(const QStringList& ids);
    // The family's request of a device command (the factory reset of the defaults action); false:
    // not offered.
    virtual bool bCommandRequest(SessionExchange::Command command, AsciiRequest* request) const
    {
        Q_UNUSED(command) Q_UNUSED(request) return false;
    }
    // After a factory reset the sensor confirmed: what the family writes and reads back (the
    // family's read-all by default).
    virtual void vAfterFactoryReset() { bReadAll(); }
    // The read of one tree value into the tree, as the sensor holds it: the read-back of a value
    // the sensor did not take. True when it was read (the exchange's read by default).
    virtual bool bReadBackValue(const QString& id);
    // The user's connection given up by the window (a lost sensor, a new baud rate): "Offline"
    // in the port list, the connection ended, the window offline.
    void vGiveUpConnection();
    // A change of the sensor's baud rate: the user is told that the new rate takes effect once
    // the supply is switched on again and the sensor reconnected, Yes or No (No the default).
    // Confirmed, send() goes out once: taken, the connection is given up; declined or not taken,
    // the "baudrate" choice shows the channel's rate again and nothing (more) is sent.
    SessionExchange::Reply oChangeBaudRate(const std::function<SessionExchange::Reply()>& send);
    // The "baudrate" choice shows the channel's rate (a rate it does not offer leaves it alone).
    void vShowBaudRate();
    // The session's reply for a write's answer: taken, refused or unanswered.
    static SessionExchange::Reply oReplyOf(const AsciiAnswer& answer);
    // A sample for the chart (the chart tool bar is enabled), with the family's second value.
    void vAppendSample(double value);
    // The live chart, made once in the chart frame: by default the one-signal time chart
    // (chart()) over the entry's chart range, with on and off markers for an analogue model.
    virtual QWidget* poCreateChart(QWidget* parent);
    // The plot the threshold marks stand on.
    virtual QwtPlot* poChartPlot() const;
    // One sample plotted on the live chart.
    virtual void vPlotSample(double value);
    // Every sample of the live chart removed.
    virtual void vClearChart();
    // The live chart filled from a settings file's samples (";" closes each); false when refused.
    virtual bool bChartFromText(const std::string& text);
    // The samples of the live chart's signal.
    virtual const Utils::ValueOverTime* poChartData() const;
    // The value shown beside a sample (an analogue output's, on the right axis); -1: none.
    virtual double dSampleSecondValue(double sample) const { Q_UNUSED(sample) return -1.0; }
    // Every value of the tree (choices, numbers, switches) written through the session, once, in
    // tree order; the baud rate is left out (its change asks the user and ends the connection).
    bool bWriteEveryValue();
    // The settings file's entries before the tree's (none by default).
    virtual void vAddLeadingEntries(PropertyTreeText& text) const { Q_UNUSED(text) }
    // Why a loaded settings file's values cannot go to this sensor (empty: they can).
    virtual QString oSettingsProblem(const PropertyTreeText& text) const { Q_UNUSED(text) return QString(); }
    // The file's leading entries applied (connected: on the sensor) before its values are set.
    virtual void vApplyLeadingEntries(const PropertyTreeText& text) { Q_UNUSED(text) }
    // After the file's values were set in the tree, before they are written.
    virtual void vSettingsLoaded() {}
    // The chart's samples a settings file keeps in "chartdata" (by default the chart's samples,
    // separated by ";"; opening the file restores them).
    virtual QString oSettingsChartText() const;
    // The two end points of the analogue output named for its mode in the user's language:
    // "0 volt" and "10 volt" when mode is voltageMode (the tree's value that means voltage),
    // otherwise "4mA" and "20mA"; an id the tree lacks is skipped. Gives the signal and its
    // texts (the right axis' label among them) for what else the family shows with them.
    IoLinkAnalogPoints::Signal eNameAnalogSpan(const QString& startId, const QString& endId, int mode,
                                               int voltageMode = 0, IoLinkAnalogPoints::SignalTexts* texts = nullptr);
    // A tree value set without it counting as an edit (an id the tree lacks is skipped).
    void vSetTreeValue(const QString& id, const QVariant& value);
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
    // The form's texts in the window's language (the output choice keeps its item).
    void vRetranslateForm() override;
    // A window on a port gives the connection up first (offline: nothing but the end).
    void closeEvent(QCloseEvent* event) override;

private:
    void vCreateForm();
    void vCreateChart();
    // A tool bar of the form (poFormToolBar) without a context menu.
    QToolBar* poToolBar(const char* name, Qt::ToolBarAreas areas);
    // The identification; the user is told why it failed.
    bool bConnectToSensor();
    // Connected after a transfer: title with firmware and rate, indicator on, told when asked.
    bool bShowConnected(bool transferred, bool told);
    // The warning of a sensor that is not the window's.
    void vTellMismatch();
    void vShowOffline() override;
    // One poll request handed to the channel (bPollsWithoutWaiting()); false when none went out.
    bool bSendPoll();
    // The channel worked the poll's frame: its answer taken, the next poll timed. Inside a
    // request's wait it is held until the waits have ended (a missed poll's connection check is
    // a request of its own).
    void vPollWorked(const AsciiAnswer& answer);

    bool m_bDigital = false;
    bool m_bShowBaud = false;
    bool m_bMissingLogged = false;
    // A status poll runs: its requests show no busy window.
    bool m_bPolling = false;
    // The poll request in flight (bPollsWithoutWaiting()), and an answer of it held until the
    // waits have ended: either keeps the next poll from being timed.
    SessionFrameRequest* m_poPollRequest = nullptr;
    bool m_bPollAnswerHeld = false;
    // The program's own connect runs.
    bool m_bAutoConnecting = false;
    QString m_oFirmware;
    std::string m_oIdentification;
    QFrame* m_poFrame = nullptr;
    QComboBox* m_poOutputCombo = nullptr;
    Utils::SimpleTimeChart* m_poChart = nullptr;
    QWidget* m_poChartWidget = nullptr;
    std::unique_ptr<Utils::ThresholdWindowWidget> m_poThresholdWindow;
    std::unique_ptr<Utils::ThresholdDataManager> m_poThresholdData;
};

} // namespace Core
} // namespace CorvelSensorPlugin
