#pragma once

#include "plugins/IoLinkGarbo1family/protocol/Garbo1QuerySchedule.h"
#include "plugins/framework/ultrasonic/UltrasonicWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Garbo1 sensor window: the framework's ultrasonic window with a distance plot and an object
// plot. Connected, it identifies the sensor by the characters 0 and 2 to 4 of its product name
// and polls its process data every 85 ms in a cycle of 17 requests that also reads the object
// data (with the object information on) and the crash counter.
class SensorWindow : public UltrasonicWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);

    const Garbo1QuerySchedule& oQuerySchedule() const { return m_oSchedule; }

protected:
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    void resetIndependentPlotSlot(int chart) override;

    IoLinkQueryCycle::Request oNextRequest() override { return m_oSchedule.oNextRequest(nObjectInfo() == 1); }
    bool bAnswerFits(const QByteArray& answer) const override { return m_oSchedule.bAnswerFits(answer); }
    AnswerKind eAnswerKind(const QByteArray& answer) const override { return m_oSchedule.eAnswerKind(answer); }
    void vRestartQueryCountdown() override { m_oSchedule.vSetSelector(Garbo1QuerySchedule::AfterWrite); }
    void vSensorIdentified() override { m_oSchedule.vSetSelector(0); }

    // A choice is read as its raw value (Garbo1RawValue); a teach lock's read keeps its word
    // for the next write (Garbo1ValueCodec).
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    void vAfterWrite(QtProperty* property, qint64 number) override;
    // The model's analog output or second output, its acceleration sensor and error/warning lists.
    void vApplyModelEntries(const UltrasonicModel& model) override;
    QList<QPair<QString, QPair<double, double>>> oModelLimits(const UltrasonicModel& model) const override;
    // The window ends of an output are shown in its window teach mode only; an output's entries
    // by its pin function; the test and simulation entries in test mode.
    void vApplyParameterDependencies() override;
    // The test and simulation entries the model has; the simulated distance while the distance
    // simulation is on.
    void vShowTestItems(bool on) override;
    // An output switched off or given another function draws no switching marks.
    bool bOutputSwitches(int output) const override;

private:
    // The process-data row of an error/warning output shows the chosen entry as its tool tip.
    void vShowWarningTip(QtProperty* property);
    // A pin used as synchronisation input locks the other of the first two pins.
    void vLockSynchronisedPin();
    // The entries of output 1 or 2 that its pin function uses.
    void vShowOutputSettings(int output);

    Garbo1QuerySchedule m_oSchedule;
    qint64 m_nTeachLockWord = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
