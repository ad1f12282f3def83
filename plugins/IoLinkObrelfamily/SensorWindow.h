#pragma once

#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The Obrel sensor window: the kit's IO-Link chart window with one distance plot. Connected, it
// checks the product name (index 0x12) against the catalogue entry's id by its first, third and
// fourth characters, reads or writes every parameter and polls the process-data word every 85 ms.
// A teach write pauses the live data; 2.5 s later the taught values are read back. It offers no
// write button: every edit is written as it is made.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 85 };
    // Lengths of the progress panel in steps of 10 ms.
    enum { ProgressDefault = 780, ProgressPcToSensor = 750, ProgressWriteAll = 490, ProgressSettingsFile = 230 };
    // The chart's value scale and time line.
    enum { ScaleTop = 3505, TimelineFrom = -60, TimelineTo = 3500 };
    // Pauses of the resends of an unanswered write (ten sends in all) and between the two
    // read-backs of a refused delay.
    enum { ShortResendMs = 170, ShortResends = 6, LongResendMs = 350, LongResends = 3, DelayReadBackPauseMs = 130 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oWindowPolicy();

    // The product name the sensor told at its last identification.
    const QString& oProductName() const { return m_oProductName; }
    // The last measured value the process data gave.
    int nLastValue() const { return m_nLastValue; }

    // The output rules: the entries, marks and chart that go with the pin functions, teach modes,
    // analogue output, chart display, test mode and expert menu as the tree holds them.
    void vApplyOutputRules();

protected slots:
    // Moving a mark on the chart changes no parameter.
    void chartThresholdChanged(unsigned int, double) override {}
    void slotCurrentOutputChanged(int index) override;

protected:
    ChartProfile oChartProfile() const override;
    // The distance plot's history goes into a settings file after the tree's values.
    ChartSettingsFile::Profile oSettingsProfile() override;
    void vConfigurePlots() override;
    void vRetranslateDocks() override;

    bool bIdentifySensor() override;

    // The analogue end points kept apart while the analogue output is shown; a refused delay is
    // read back a second time.
    bool bBeforeEdit(QtProperty* property, QVariant* value, IoLinkParameters::Outcome* outcome) override;
    void vAfterEdit(QtProperty* property, const QVariant& value, IoLinkParameters::Outcome outcome) override;
    // After a teach: the page of the taught output, the output rules, the live data on again.
    void vAfterTaughtValues(const QString& startedBy) override;
    // Never the taught limits and hysteresis values.
    bool bWrittenByWriteAll(const QString& id) const override;

    void vApplyRules() override { vApplyOutputRules(); }
    // Output 1's limits are read once more at the end, the lower one first; then the rules.
    void vAfterReadAll() override;
    void vApplyWriteRules(QtProperty*) override { vApplyOutputRules(); }
    void vApplyOfflineEditRules(QtProperty* property) override;
    // The rows as before a connect: no value, both outputs off alike.
    void vWentOffline() override;
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

private:
    // The process-data rows while offline.
    void vShowInitialRows();
    // The live-data action checked or not, and the live data following it.
    void vSetLiveData(bool on);
    // The analogue output's signal for the measured value while the chart shows it (output 2's
    // page, pin 2 the analogue output); the no-curve value otherwise.
    double dAnalogueSample(int measured) const;

    QString m_oProductName;
    int m_nLastValue = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
