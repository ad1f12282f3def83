#include "SensorWindow.h"

#include "plugins/IoLinkVesto2QGroup/vesto2p/protocol/Vesto2PProcessData.h"
#include "plugins/IoLinkVesto2QGroup/vesto2p/protocol/Vesto2PRules.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/ShownNumber.h"

#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {
const int PressurePlot = Vesto2PRules::PressurePlot;
const char* const UnitId = "TemperatureSettings";
// The chart's second value of a sample that has none.
const double NoAnalogueValue = -65000.0;
} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : FluidUnitWindow(sensor, oFluidSchedule(), oWindowPolicy(),
                      {&Vesto2PRules::oUnitItems(), &Vesto2PRules::oCodes(), QString::fromLatin1(UnitId),
                       Vesto2PRules::UnitModes, &Vesto2PRules::oOutputs(), {FluidUnits::Pressure},
                       Vesto2PProcessData::Output2Row})
{
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::Shared);
    vRestoreWindowState();
    // The signal is fine until the process data tell otherwise.
    IoLinkStatusRows::vShowRow(poProcessDataItem(Vesto2PProcessData::SignalRow), "OK",
                               ":/newPrefix/icons/Check_box_galben_Negru_mare.svg");
    vApplyRules();
}

SensorWindow::~SensorWindow() = default;

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy()
{
    // Its layout is kept in "IoLinkVesto2Pfamily.ini"; "PC -> Sensor" reads every parameter back.
    return oPanelledFluidPolicy(10, ProgressConnect, ProgressReadAll, ProgressPcToSensor);
}

// ---------------------------------------------------------------------------------------------
// Chart, docks and tree

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile;
    // The title carries the unit (vConfigurePlots).
    // A blue curve, its value with two decimals.
    profile.plots = {ChartProfile::oBluePlot(QStringLiteral("pressure"), 2, 100, 500)};
    // The analogue output's signal shows in the right value box.
    profile.rightValueBoxes = true;
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationDock = false;
    profile.outputChoiceOnOutputsBar = true;
    profile.rowRules = {ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_1_1.svg"),
                        ChartProfile::oRule("n", ChartProfile::RowKind::Value)};
    return profile;
}

void SensorWindow::vTreeLoaded()
{
    FluidUnitWindow::vTreeLoaded();
    // Built in bar: the switching points at half and a quarter of the range's upper end, the
    // analogue points at its ends.
    vPlacePressurePoints(Vesto2PRules::dFirstPointShare, Vesto2PRules::dSecondPointShare);
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = FluidUnitWindow::oSettingsProfile();
    profile.oCharts = {{QStringLiteral("chartdata"), PressurePlot}};
    return profile;
}

// ---------------------------------------------------------------------------------------------
// The process data

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return bPollAnswerFits(answer, Vesto2PProcessData::ShortestAnswer);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    const Vesto2PProcessData::Reading reading = Vesto2PProcessData::oDecode(answer);
    if (!reading.bValid || !isOnline())
        return;
    // In bar the sensor's step shows whole (four decimals); another unit shows three.
    const double pressure = nUnitMode() == FluidUnits::BaseMode
                                ? reading.dPressureBar
                                : FluidUnits::dFromBase(FluidUnits::Pressure, nUnitMode(), reading.dPressureBar);
    if (bLiveData()) {
        // The analogue output's signal goes with the pressure; no signal, no value.
        double signal = NoAnalogueValue;
        if (!bAnalogueValue(PressurePlot, pressure, &signal))
            signal = NoAnalogueValue;
        chart()->vAppendData(PressurePlot, pressure, true, signal, false, -1.0, 0.0);
    }
    if (QTreeWidgetItem* row = poProcessDataItem(Vesto2PProcessData::PressureRow))
        row->setText(2, QStringLiteral("  ") + Utils::ShownNumber::oSignificant(pressure));
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, Vesto2PProcessData::oRows(bOutput2Switching()), reading.nBits);
}

} // namespace Core
} // namespace CorvelSensorPlugin
