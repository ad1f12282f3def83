#pragma once

#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"
#include "plugins/framework/folvarr/FolvarrSessionExchange.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "protocol/FolvarLayout.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

namespace Utils {
class ThresholdMultiManager;
namespace Charts {
class GenericChart;
}
}

namespace CorvelSensorPlugin {
namespace Core {

// The family's window on the second build's serial window, spoken to in the Folvarr byte
// protocol: the identification over the catalogue rates (last to first) with the group at reply
// byte 42 and the type at 40, the output choice of up to three outputs by model, the lower mark
// the chart starts with, the read-all (analogue outputs, configuration, all parameters by the
// layout of the sensor's type and version) and the writes of the family's table.
class SensorWindow : public SecondBuildSerialWindow
{
    Q_OBJECT
public:
    // The pause after a factory reset before everything is read again.
    static constexpr int kResetPauseMs = 1300;

    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    FolvarrSessionExchange* folvarrExchange() const { return m_poFolvarr.get(); }
    // The version and revision words of the last identification.
    int nDeviceVersion() const { return m_nDeviceVersion; }
    int nDeviceRevision() const { return m_nDeviceRevision; }
    // The outputs the output choice offers now (1 to 3).
    const std::vector<int>& outputs() const { return m_oOutputs; }
    // The live chart: one signal over the entry's chart range, negative values allowed.
    Utils::Charts::GenericChart* liveChart() const { return m_poLiveChart; }
    // The switching points of outputs 1 to 3 (one threshold each, index 0) the marks show.
    Utils::ThresholdMultiManager* thresholds() const { return m_poThresholds.get(); }

    // The three reads of a read-all, each its request and its reply's values in the tree; true
    // when answered and used. A reply cut short changes nothing.
    SessionBulkRun::Step eReadAnalogOutputs();
    SessionBulkRun::Step eReadParametersConfiguration();
    SessionBulkRun::Step eReadAllParameters();
    // The all-parameters reply's hex text set into the tree by the layout of the sensor; false when
    // the entry's types have none.
    bool bApplyAllParameters(const QString& hex);

    // One process-data sample: the measured value and the LED states of outputs 1 to 3 and of the
    // error output.
    struct Sample
    {
        int nValue = 0;
        std::array<int, 4> anLeds = {0, 0, 0, 0};
    };
    // The sample of a complete process-data reply by the entry's types: types 6, 2 and 3 the
    // standard block (LEDs at block bytes 28 to 31; a value at or below rangeMin becomes 0),
    // type 8 the longer block (LEDs at 32 to 35, the value as it is); false for other types.
    static bool bDecodeSample(const FolvarrReply& reply, const std::vector<int>& types, int rangeMin, Sample* sample);
    // Connected: each LED enabled when its state differs from its output's type.
    void updateLeds(int led1 = -1, int led2 = -1, int led3 = -1, int ledError = -1);
    // The LEDs offered by the sensor's type and its outputs' functions.
    void vUpdateLedVisibility();
    // The output, analogue and error groups of the tree shown as the output functions and the
    // sensor's type have them.
    void vUpdateOutputGroups();
    // The groups the sensor's type and version do not support hidden.
    void vHideUnsupportedGroups();
    // An older sensor's choices cut to the items it offers (the full lists first, so a newer
    // sensor connected later offers all of them again); the groups follow.
    void vApplyTypeLimits();
    // The captions of the analogue output's limits for the mode (0 voltage, else current).
    void vSetAnalogCaptions(int mode);

    // Reads a settings file into the tree and the chart; connected, a complete one is then
    // written to the sensor (live data paused meanwhile) and an incomplete one changes nothing
    // (offline it gives what it has).
    // False when cancelled, refused, incomplete or not written.
    bool bOpenSettings(QString fileName) override;

    // The output (0 to 2) the output choice shows: its entry's output less one.
    int nSelectedOutput() const;

public slots:
    // Asks, then restores the sensor's factory settings and reads everything again.
    void vRestoreFactorySettings();
    // The chart's marks show the chosen output's switching point or window from the tree (both
    // hidden for an output that does not switch).
    void slotCurrentOutputChanged(int index);
    // A mark released on the chart (0 the lower, any other the upper): the window kept within
    // 1000 of its other end, then written as the chosen output's switching point or window.
    void chartThresholdChanged(unsigned int mark, double value);

protected:
    // A password typed into its masked row goes out after the send delay like any edit.
    void vTextEditFinished() override;
    SessionExchange* poFamilyExchange() override { return m_poFolvarr.get(); }
    void vFamilyIdentified() override;
    QStringList oOutputChoices() const override;
    void vAdaptPolicy(SessionPolicy* policy) override;
    // One process-data request; a complete reply plotted (live data on) and shown on the LEDs.
    SessionExchange::Reply oPollOnce() override;
    int nEditDelayMs() const override;
    void vSetThresholdMarks(Utils::ThresholdWindowWidget* window) override;
    QWidget* poCreateChart(QWidget* parent) override;
    QwtPlot* poChartPlot() const override;
    // A sample plotted; the first one brings the chart's view to the newest data.
    void vPlotSample(double value) override;
    void vClearChart() override;
    bool bChartFromText(const std::string& text) override;
    const Utils::ValueOverTime* poChartData() const override;
    QString oSettingsChartText() const override;
    bool bDeferredEdit(const QString& id) const override;
    const Tree* poTreeGuiNodes() override;
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    // Analogue outputs, configuration and all parameters (twice when the first attempt fails).
    bool bReadAll() override;
    // Every value (choice, number, switch) of the tree the family's table writes, at once, in tree
    // order; the baud rate and the passwords are left out, no button is pressed.
    bool bWriteAll() override;
    // Ids a write-all sends through the window's own writes, beyond the plain value requests.
    static bool bWrittenByWindow(const QString& id);
    void changeEvent(QEvent* event) override;
    // Offline, the rows that follow the teach selections follow an edit at once.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;

private:
    FolvarrSessionExchange::Commands oCommands();
    // The group at reply byte 42 and the type at 40 against the entry; keeps version and revision.
    SessionExchange::Identity eIdentifySensor(const FolvarrReply& reply);
    bool bWriteRequest(const QString& id, const QVariant& value, FolvarrRequest* request, QString* problem) const;
    // The read of one id (the read-back of a write that was not done): the request whose reply
    // carries it, and where.
    bool bReadRequest(const QString& id, FolvarrSessionExchange::Read* read) const;
    // One change: the switching points' marks take it without a request; the rest is the table's.
    SessionExchange::Reply oWriteChange(const QString& id, const QVariant& value);
    // The teach of output `index` by `selection` ("teach" picked, or "setTeach" repeating the
    // output's selection), the output chosen, the results read back; a switching point taught
    // with hysteresis gets its hysteresis point (the point read back plus `offset`) written too.
    SessionExchange::Reply oTeach(quint16 index, int selection, int offset, bool repeat);
    // The width of output `index`: kept within the chart range around its centre, written, the
    // output chosen, read back.
    SessionExchange::Reply oWriteWidth(quint16 index, const QString& id);
    // An upper or lower switching point typed into the tree: the output chosen, then as a mark
    // moved on the chart.
    SessionExchange::Reply oWriteLimit(quint16 index, bool upper, double value);
    // The marks of a released or typed point: the chosen output's thresholds and marks follow it.
    void vMoveMark(unsigned int mark, double value);
    // The chosen output's point (switching point modes) or window (lower, upper; as width and
    // centre) written, then read back; `outcome` takes the last request's outcome.
    void vWriteSwitchingPoint(double value, SessionExchange::Reply* outcome = nullptr);
    // The parameter block read again into the tree; the marks follow.
    void vReadBackTeachResults();
    void vHideThresholdMarks(int index);
    // The width of output `index` kept so that its window around its centre stays within the
    // chart range (and below the width's maximum).
    void vLimitWindowWidth(quint16 index);
    // The width and lower rows of each output shown in window mode only.
    void vUpdateWindowItemsVisibility();
    // The output choice follows a write of output `index`.
    void vFollowOutput(quint16 index);
    // Output `index` as it is reached on this sensor: the second on a two-output sensor (outputs
    // 1 and 3) is its third.
    quint16 u16ShownOutput(quint16 index) const;
    bool bTwoOutputs() const;
    SessionExchange::Reply oSend(quint8 command, quint8 subCommand, quint16 p1, quint16 p2, quint16 p3, quint32 value);
    double dLow(int index) const;
    double dHigh(int index) const;
    void vSetLow(int index, double value);
    void vSetHigh(int index, double value);
    // One read of a read-all: its reply when complete; a cut one is remembered for the message.
    SessionBulkRun::Step eRead(const FolvarrRequest& request, FolvarrReply* reply);
    void vSetValue(const QString& id, int value);
    // A tree value; -1 when the tree has no such property.
    int nValueOr(const QString& id) const;
    bool bHasType(int type) const;
    int nValue(const QString& id) const;
    bool bHasProperty(const QString& id) const;
    void vFillOutputChoice(const std::vector<int>& outputs);
    // The LEDs of the third and of the error output on the sensor tool bar.
    void vAddOutputActions();
    void vRetranslateOutputActions();
    // An enumerator changed (the user's edit or a value read or loaded): the groups follow the
    // output functions, the analogue captions the analogue mode.
    void vEnumChanged(QtProperty* property, int value);
    // The choice's items cut to its first count of the catalogue's (count below 0: all of them);
    // a choice without a catalogue node or items is left as it is.
    void vLimitEnumItems(const QString& id, int count);
    // The catalogue node of a property id, or null.
    const Tree* poPropertyNode(const QString& id) const;
    // Every "property" node with an id below node (null: the entry's tree) into m_oPropertyNodes.
    void vCollectPropertyNodes(const Tree* node, const QString& tag);
    std::array<int, 3> oOutputFunctions() const;

    std::unique_ptr<FolvarrSessionExchange> m_poFolvarr;
    Utils::Charts::GenericChart* m_poLiveChart = nullptr;
    std::unique_ptr<Utils::ThresholdMultiManager> m_poThresholds;
    // Whether the chart's view was brought to the newest data since the chart was made.
    bool m_bChartPositioned = false;
    std::unique_ptr<Tree> m_poEmptyTree;
    std::vector<int> m_oOutputs;
    int m_nDeviceVersion = 0;
    int m_nDeviceRevision = 0;
    int m_nCutReplies = 0;
    QMap<QString, Tree> m_oPropertyNodes;
    // Whether an identification gave the sensor's version (its limits are applied again on a
    // language change only then).
    bool m_bVersionKnown = false;
    // True while a write-all runs: nothing is read back after its writes.
    bool m_bWritingAll = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
