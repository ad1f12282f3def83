#pragma once

#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"
#include "plugins/framework/session/SessionBulkRun.h"

#include <optional>

class QLabel;

namespace CorvelSensorPlugin {
namespace Core {

// The family's window on the second build's serial window: temperature sensors that listen at
// 38400 Bd only (the version request up to twelve times), without an output choice; the poll asks
// for the temperature four times, then for the outputs' state, which the two LEDs show.
class SensorWindow : public SecondBuildSerialWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    // The measured temperature is read from the status (else the one the sensor reports beside it).
    bool bReadsMeasuredTemperature() const { return m_bReadTemp; }
    void vSetReadsMeasuredTemperature(bool on) { m_bReadTemp = on; }
    // The expert items ("time", "emisivity", "unit", "laser", "readTemp") shown or hidden.
    bool bExpertMode() const { return m_bExpertMode; }
    void vSetExpertMode(bool on);
    // The two options of the window-state file: "expertMenu" applied to the tree's "ExpertMenu"
    // (only when on), "mesuredTemp" to "readTemp"; a missing key reads as off.
    void vLoadExpertMenuSetting();
    void vLoadMeasuredTempSetting();
    // "Offline" chosen in the port list: the window's state and both options written first.
    void actionConnectSensor(int state) override;
    // The expert menu as stored, once the program's automatic connection stands.
    void vAutoConnect(QString port) override;
    // A mark released on the chart (0 the lower one, output 1; else the upper one, output 2): the
    // point within the limits of the shown unit, shown and written at once; one the sensor did
    // not take is read again and the user told.
    void chartThresholdChanged(unsigned int mark, double value);

    // The output LEDs from the output bits (bit 0 output 1, bit 1 output 2): lit for a set bit, or
    // for a cleared one when the output's type is not the first; off while not connected.
    void updateLeds(int bits);
    // The unit the window shows its temperatures in (0 °C, 1 °F).
    int nUnitIndex() const { return m_nUnit; }
    // The captions above the chart: its temperature axis (in the shown unit) and its analogue axis.
    QLabel* temperatureLabel() const { return m_poTemperatureLabel; }
    QLabel* analogueLabel() const { return m_poAnalogueLabel; }

    // The function of output 2's pin (0 switching, 1 analogue; 0 without "2A").
    int nPinFunction() const;
    // The view of a pin function: output 2's switching items or its analogue items, the chart's
    // right axis and the analogue caption for the analogue one.
    void vApplyPinFunction(bool analog);
    // The span ends named for the analogue output's kind (0 voltage, else current), the right
    // axis scaled and the analogue caption.
    void vUpdateAnalogPointNames(int kind);
    // The span and the kind taken from the tree; with the analogue pin the chart spans them.
    void vRefreshAnalogOutput();
    // The analogue output's value for a temperature, scaled over the span: 0 to 10 V, or 4 to
    // 20 mA; none when the span (in whole degrees) is empty.
    std::optional<double> oAnalogOutputValue(double temperature) const;
    // The chart's scales and the marks' range for a unit.
    void vApplyUnitScales(bool toFahrenheit);

protected:
    std::vector<int> oIdentificationRates() const override;
    int nIdentificationRounds() const override { return 2; }
    int nVersionWaitMs() const override { return 500; }
    QStringList oOutputChoices() const override { return {}; }
    int nPollIntervalMs() const override { return 65; }
    int nPollMissesAllowed() const override { return 60; }
    void vIdentified(const AsciiAnswer& answer) override;
    // The temperature four times, every fifth poll the output state instead; each poll handed to
    // the channel without waiting.
    bool bPollsWithoutWaiting() const override { return true; }
    AsciiRequest oPollRequest() override;
    SessionExchange::Reply oTakePollAnswer(const AsciiAnswer& answer) override;
    // The unit, then (the sensor working in °C meanwhile) the switching points and the output
    // types, each read up to five times; the sensor back to °F when it shows that.
    bool bReadAll() override;
    bool bDeferredEdit(const QString& id) const override;
    // The factory reset ("0R") is sent up to five times.
    void vAdaptPolicy(SessionPolicy* policy) override;
    bool bCommandRequest(SessionExchange::Command command, AsciiRequest* request) const override;
    // Every value read again, the span's end at 350 and the emissivity at 0.95; the measured
    // temperature charted and the expert menu off.
    void vAfterFactoryReset() override;
    // Every value of the tree, the unit first.
    bool bWriteAll() override;
    // "PC -> Sensor": the write-all, then every value read back as the sensor holds it.
    bool bTransferToSensor() override;
    double dSampleSecondValue(double sample) const override;
    // A file's temperatures must lie within the limits of the unit the file sets.
    QString oSettingsProblem(const PropertyTreeText& text) const override;
    // The points take a file's values in either unit while it is loaded.
    void vApplyLeadingEntries(const PropertyTreeText& text) override;
    // The window shows the file's unit.
    void vSettingsLoaded() override;
    void changeEvent(QEvent* event) override;
    // The window's own options take effect at once, also offline; the rest waits for the sensor.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    // Sensor -> PC: the stored options before, the expert menu once more after the reads.
    bool bReadAllFromSensor() override;

private:
    // The window's two options beside its layout in the state file.
    void vStoreWindowSettings() const;
    // Output 2's items (and its LED) of a pin function.
    void vShowPinItems(bool analog);
    // The two captions in a row above the chart frame.
    void vCreateHeader();
    // The temperature axis' caption names the shown unit.
    void vUpdateTemperatureLabel();
    int nTreeInt(const char* id) const;
    // The first of up to five answers that matched (the last one when none did); with a name, each
    // attempt that failed leaves the debug line "BUCLA <name>".
    AsciiAnswer oAsk(const AsciiRequest& request, const QString& failureName = QString());
    // The sensor switched to a unit, up to five times; true when it confirmed.
    bool bSwitchUnit(int unit);
    SessionBulkRun::Step eReadStep(const QString& step);
    // The read-all's steps in order: the ids read, "to celsius" before the temperatures and
    // "back" to the unit shown after them.
    QStringList oReadSteps() const;
    bool bReadBackValue(const QString& id) override;
    // A switching point shown: in the window's unit, within its limits, also as its mark.
    void vShowSwitchingPoint(int output, double celsius);
    // A temperature of the tree (a switching point, a span end) shown in the window's unit.
    void vShowTemperature(const QString& id, double celsius);
    // Output 1's point as the lower mark, output 2's as the upper one (with the switching pin).
    void vShowSwitchingPointMark(int output, double value);
    // A temperature written in °C (the sensor switched to °C around it while the window shows
    // °F, and back also when the write failed).
    AsciiAnswer oWriteTemperature(const QString& id, double shown);
    // The answer of a read: tried up to `attempts` times.
    AsciiAnswer oAskTimes(const AsciiRequest& request, int attempts, const QString& failureName = QString());
    // The window's temperatures shown in another unit, with its limits.
    void vShowUnit(int unit);
    // One edit on the sensor: a temperature in °C (the sensor switched to °C around it while the
    // window shows °F, and back also when the write failed), the unit, an output type.
    SessionExchange::Reply oWriteChange(const QString& id, const QVariant& value);

    int m_nStatusQueryCount = 0;
    // The poll in flight asks for the output state.
    bool m_bOutputsPoll = false;
    bool m_bReadTemp = true;
    bool m_bExpertMode = false;
    int m_nUnit = 0;
    // The analogue output's kind and its span in whole degrees (as the tree shows them).
    int m_nAnalogKind = 0;
    int m_nAnalogLow = 0;
    int m_nAnalogHigh = 0;
    // The span ends as last read, in the window's unit (0 V end, 10 V end).
    double m_dSpanRead[2] = {0.0, 350.0};
    // Every value of the tree is being written (a pin function write reads nothing back).
    bool m_bWholeSet = false;
    QLabel* m_poTemperatureLabel = nullptr;
    QLabel* m_poAnalogueLabel = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
