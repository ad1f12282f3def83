#include "SensorWindow.h"

#include "plugins/IoLinkGarbo1family/Garbo1ChartProfile.h"
#include "utils/charts/generic/GenericChart.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

IoLinkChartWindow::Policy garbo1Policy()
{
    IoLinkChartWindow::Policy policy;
    policy.nQueryIntervalMs = 85;
    policy.nQueryMisses = 2;  // the third missed answer in a row ends the connection
    policy.nConnectAttempts = 5;
    policy.nIdentifyAttempts = 10;
    policy.nConnectProgressLength = 600;
    policy.nWriteAllProgressLength = 600;
    policy.nSettingsFileProgressLength = 600;
    policy.oIdentification = {{QStringLiteral("FirmwareRevisionReadOnly"), 100},
                              {QStringLiteral("SerialNumberReadOnly"), 100}};
    return policy;
}

UltrasonicWindow::Traits garbo1Traits()
{
    UltrasonicWindow::Traits traits;
    traits.oIdentityPositions = {0, 2, 3, 4};
    traits.bObjectRows = true;
    traits.nDistancePlot = Garbo1ChartProfile::DistancePlot;
    traits.nObjectPlot = Garbo1ChartProfile::ObjectPlot;
    // Row 10 switches its bit off while ticked; rows 11-14 set bits 1, 3, 4 and 7.
    traits.oOutputs = {{0, true}, {1, false}, {3, false}, {4, false}, {7, false}};
    traits.oDistanceIds = QStringList{"DetectionRangeNear", "DetectionRangeFar", "LowerThresholdA1",
                                      "UpperThresholdA1", "SwitchingThresholdA1", "HysteresisA1",
                                      "LowerThresholdA2", "UpperThresholdA2", "SwitchingThresholdA2",
                                      "HysteresisA2", "SimulationMeasurementValue"};
    return traits;
}

constexpr double ObjectAxisMax = 10001.0;
constexpr double ObjectAxisStep = 2000.0;

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : UltrasonicWindow(sensor, Garbo1QuerySchedule::oExchangeSchedule(), garbo1Policy(), garbo1Traits())
{
    // Fractional values keep the double editor's own precision; the crash counter is the
    // sensor's, never an edit.
    m_oTreePolicy.oCounterIds = QStringList{QStringLiteral("CrashCounter")};
    m_oTreePolicy.bSkipIncompleteNodes = true;
    m_oTreePolicy.bChoiceStrings = true;
    vSetupIoLinkWindow();
    vSetupUltrasonicWindow();
    for (const char* id : {"AnalogMode", "TeachStatus", "AnalogSubt", "MeasuringDataChannel"})
        vSetPropertyVisible(QLatin1String(id), false);
}

ChartProfile SensorWindow::oChartProfile() const
{
    return Garbo1ChartProfile::oProfile();
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QStringLiteral(KALVIO_PLUGIN_NAME);
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    m_poChart->setIndependentPlot(Garbo1ChartProfile::ObjectPlot, true);
    m_poChart->enableXAxisDisplayValue(Garbo1ChartProfile::ObjectPlot, true);
    resetIndependentPlotSlot(Garbo1ChartProfile::ObjectPlot);
}

void SensorWindow::resetIndependentPlotSlot(int chart)
{
    if (chart != Garbo1ChartProfile::ObjectPlot)
        return;
    m_poChart->vSetXMax(Garbo1ChartProfile::ObjectPlot, ObjectAxisMax);
    m_poChart->setPlotAxisScale(Garbo1ChartProfile::ObjectPlot, 0.0, ObjectAxisMax, ObjectAxisStep);
}

} // namespace Core
} // namespace CorvelSensorPlugin
