#include "SensorWindow.h"

#include "plugins/IoLinkVesto2QGroup/protocol/Vesto2QProcessData.h"
#include "plugins/IoLinkVesto2QGroup/protocol/Vesto2QRules.h"

#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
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
const int PressurePlot = Vesto2QRules::PressurePlot;
const int TemperaturePlot = Vesto2QRules::TemperaturePlot;
const char* const UnitModeId = "TemperatureSettings";
// The chart's second value of a sample that has none.
const double NoAnalogueValue = -65000.0;
// The switching points' shares of the pressure range's upper end.
const double FirstPointShare = 0.5;
const double SecondPointShare = 0.25;
} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : FluidUnitWindow(sensor, oFluidSchedule(), oWindowPolicy(),
                      {&Vesto2QRules::oUnitItems(), &Vesto2QRules::oCodes(), QString::fromLatin1(UnitModeId),
                       FluidUnits::Modes, &Vesto2QRules::oOutputs(),
                       {FluidUnits::Pressure, FluidUnits::Temperature}, Vesto2QProcessData::Output2Row})
{
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::Shared);
    vRestoreWindowState();
    // The signal is fine until the process data tell otherwise.
    IoLinkStatusRows::vShowRow(poProcessDataItem(Vesto2QProcessData::SignalRow), "OK",
                               ":/newPrefix/icons/Check_box_galben_Negru_mare.svg");
    vApplyRules();
}

SensorWindow::~SensorWindow() = default;

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy()
{
    // Its layout is kept in "IoLinkVesto2Qfamily.ini"; "PC -> Sensor" reads every parameter back.
    Policy policy = oPanelledFluidPolicy(11, ProgressConnect, ProgressReadAll, ProgressPcToSensor);
    // Live data off stops the plots; the poll goes on.
    policy.oTiming.bPollsWithLiveDataOff = true;
    return policy;
}

// ---------------------------------------------------------------------------------------------
// Chart, docks and tree

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile;
    // The titles carry the unit mode's units (vConfigurePlots).
    // Blue curves; the pressure with three decimals, the temperature with two, each panning
    // as far as its own offsets.
    profile.plots = {ChartProfile::oBluePlot(QStringLiteral("pressure"), 3, 100, 500),
                     ChartProfile::oBluePlot(QStringLiteral("temperature"), 2, 160, 350)};
    // The analogue output's signal shows in the right value box of its plot.
    profile.rightValueBoxes = true;
    // The switching points stand as horizontal marks on every plot, the second's as the first's.
    profile.valueMarksOnEveryPlot = true;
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
    vPlacePressurePoints(FirstPointShare, SecondPointShare);
}

void SensorWindow::vAfterFactoryReset()
{
    if (isOnline())
        bReadParameter(QStringLiteral("FilterSettings"), false);
}

QList<QwtPlot*> SensorWindow::oPrintedPlots() const
{
    return {poChartPlot(PressurePlot), poChartPlot(TemperaturePlot)};
}

QList<ChartProfile::ExportColumn> SensorWindow::oExportColumns() const
{
    return {{tr("Signal"), PressurePlot}, {tr("Temperature"), TemperaturePlot}};
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = FluidUnitWindow::oSettingsProfile();
    profile.oCharts = {{QStringLiteral("chartdata"), PressurePlot}, {QStringLiteral("chartdata1"), TemperaturePlot}};
    return profile;
}

// ---------------------------------------------------------------------------------------------
// The process data

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return bPollAnswerFits(answer, Vesto2QProcessData::ShortestAnswer);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    const Vesto2QProcessData::Reading reading = Vesto2QProcessData::oDecode(answer);
    if (!reading.bValid || !isOnline())
        return;
    const double pressure = FluidUnits::dFromBase(FluidUnits::Pressure, nUnitMode(), reading.dPressureBar);
    const double temperature = FluidUnits::dFromBase(FluidUnits::Temperature, nUnitMode(), reading.dTemperatureCelsius);
    if (bLiveData()) {
        // The analogue output's signal goes with the value of its plot; no signal, no value.
        double pressureSignal = NoAnalogueValue;
        double temperatureSignal = NoAnalogueValue;
        if (!bAnalogueValue(PressurePlot, pressure, &pressureSignal))
            pressureSignal = NoAnalogueValue;
        if (!bAnalogueValue(TemperaturePlot, temperature, &temperatureSignal))
            temperatureSignal = NoAnalogueValue;
        chart()->vAppendData(PressurePlot, pressure, true, pressureSignal, false, -1.0, 0.0);
        chart()->vAppendData(TemperaturePlot, temperature, true, temperatureSignal, false, -1.0, 0.0);
    }
    if (QTreeWidgetItem* row = poProcessDataItem(Vesto2QProcessData::PressureRow))
        row->setText(2, QStringLiteral("  ") + Utils::ShownNumber::oSignificant(pressure));
    if (QTreeWidgetItem* row = poProcessDataItem(Vesto2QProcessData::TemperatureRow))
        row->setText(2, QStringLiteral("  ") + Utils::ShownNumber::oSignificant(temperature));
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, Vesto2QProcessData::oRows(bOutput2Switching()), reading.nBits);
}

} // namespace Core
} // namespace CorvelSensorPlugin
