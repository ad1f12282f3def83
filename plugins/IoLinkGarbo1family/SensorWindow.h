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

    ChartSettingsFile::Profile oSettingsProfile() override;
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

private:
    Garbo1QuerySchedule m_oSchedule;
};

} // namespace Core
} // namespace CorvelSensorPlugin
