#include "SensorWindow.h"

#include "plugins/IoLinkVesto2QGroup/vesto2p/protocol/Vesto2PProcessData.h"
#include "plugins/IoLinkVesto2QGroup/vesto2p/protocol/Vesto2PRules.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/fluid/FluidChartOutputs.h"
#include "plugins/framework/iolink/IoLinkAnalogPoints.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"

#include <QComboBox>
#include <QToolBar>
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
    : FluidUnitWindow(sensor, oSchedule(), oWindowPolicy(),
                      {&Vesto2PRules::oUnitItems(), &Vesto2PRules::oCodes(), QString::fromLatin1(UnitId),
                       Vesto2PRules::UnitModes})
{
    m_poUi.reset(new Ui_SensorWindow(Ui_SensorWindow::Layout::Shared));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SensorWindow"));
    vSetupIoLinkWindow();
    // The signal is fine until the process data tell otherwise.
    IoLinkStatusRows::vShowRow(poProcessDataItem(Vesto2PProcessData::SignalRow), "OK",
                               ":/newPrefix/icons/Check_box_galben_Negru_mare.svg");
    vApplyRules();
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule;
    schedule.nReadPauseMs = 50;
    schedule.nPollCount = 2;
    schedule.nPollPauseMs = 70;
    schedule.nFetchPauseMs = 70;
    schedule.nWritePauseMs = 100;
    schedule.dAnswerTimeoutMs = 2000.0;
    schedule.nIdentityIndex = 0x13;
    schedule.nIdentityPolls = 2;
    schedule.nIdentityPauseMs = 50;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy()
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oTiming.nQueryMisses = QueryMisses;
    // The product ID is checked again every 19 s; a silent sensor is lost sooner by the poll.
    policy.oTiming.nWatchdogMs = WatchdogMs;
    policy.oTiming.nWatchdogIdentifications = WatchdogIdentifications;
    policy.oConnect.oCheck.nAttempts = ConnectionChecks;
    policy.oConnect.nIdentifyAttempts = IdentifyAttempts;
    policy.oConnect.oIdentification = {{QStringLiteral("SensorNumberReadOnly"), 120},
                                       {QStringLiteral("SerialNumberReadOnly"), 120}};
    return policy;
}

// ---------------------------------------------------------------------------------------------
// Chart, docks and tree

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile;
    // The title carries the unit (vConfigurePlots).
    profile.plots = {{QStringLiteral("pressure"), "", false}};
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
    const PropertyAccess tree(this);
    const double maximum = range().dMaximum;
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    for (const char* id : {"ThresholdsPressure1A1", "ThresholdsPressure1A2"})
        tree.vSetDouble(QLatin1String(id), FluidUnits::dRound(maximum * Vesto2PRules::dFirstPointShare));
    for (const char* id : {"ThresholdsPressure2A1", "ThresholdsPressure2A2"})
        tree.vSetDouble(QLatin1String(id), FluidUnits::dRound(maximum * Vesto2PRules::dSecondPointShare));
    tree.vSetDouble(QStringLiteral("analogPressure0V"), range().dMinimum);
    tree.vSetDouble(QStringLiteral("analogPressure10V"), maximum);
    enableTreeDataHandling(handling);
}

void SensorWindow::vConfigurePlots()
{
    FluidUnits::Scales scales;
    if (!FluidUnits::bScales(nUnitMode(), range().dMinimum, range().dMaximum, &scales))
        return;
    m_poChart->setScale(PressurePlot, scales.dPressureFrom, scales.dPressureTo);
    m_poChart->setTimelineScale(scales.dTimelineFrom, scales.dTimelineTo);
    m_poChart->setPlotTitle(PressurePlot, (tr("Pressure") + FluidUnits::oPressureCaption(nUnitMode())).toStdString(),
                            false, "", true);
    m_poChart->translateDockTitleBarTexts();
    vShowOutputsOnChart();
}

void SensorWindow::vShowOutputsOnChart()
{
    FluidChartOutputs::Texts texts;
    texts.oQuantities = QStringList{tr("Pressure") + FluidUnits::oPressureCaption(nUnitMode())};
    texts.oVoltage = tr("Voltage (V)");
    texts.oCurrent = tr("Current (mA)");
    texts.oVoltageStart = tr("0 volt");
    texts.oVoltageEnd = tr("10 volt");
    texts.oCurrentStart = tr("4 mA");
    texts.oCurrentEnd = tr("20 mA");
    const PropertyAccess tree(this);
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    FluidChartOutputs::vShow(m_poChart, m_oThresholdWidgets, m_oPlan, tree, texts,
                             tree.nValue(QStringLiteral("AnalogMode"), 0) != 0);
    enableTreeDataHandling(handling);
}

bool SensorWindow::bAnalogueValue(double pressure, double* signal) const
{
    for (const FluidOutputRules::Axis& axis : m_oPlan.oRightAxes) {
        const PropertyAccess tree(this);
        const auto kind = tree.nValue(QStringLiteral("AnalogMode"), 0) == 0 ? IoLinkAnalogPoints::Signal::Voltage
                                                                             : IoLinkAnalogPoints::Signal::Current;
        // Equal points span no line: no analogue value then.
        return IoLinkAnalogPoints::bOutputValue(pressure, tree.dValue(axis.oStart), tree.dValue(axis.oEnd), kind,
                                                signal);
    }
    return false;
}

void SensorWindow::slotCurrentOutputChanged(int)
{
    vApplyRules();
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    QtProperty* property = PropertyAccess(this).poProperty(FluidChartOutputs::oDraggedId(m_oPlan, int(chart), index));
    FluidUnits::Quantity quantity;
    if (!property || !bQuantity(property->propertyId(), &quantity))
        return;
    DragScope drag(this);
    // Rounded once, to the tree's three decimals; the write puts it on the sensor's step.
    vWriteDraggedValue(property, FluidUnits::dRound(value));
    // The mark stands where the entry's value is (a refused value is the sensor's again).
    vShowOutputsOnChart();
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = FluidUnitWindow::oSettingsProfile();
    profile.oCharts = {{QStringLiteral("chartdata"), PressurePlot}};
    return profile;
}

void SensorWindow::vRetranslateDocks()
{
    FluidUnitWindow::vRetranslateDocks();
    vConfigurePlots();
}

void SensorWindow::vApplyRules()
{
    const PropertyAccess tree(this);
    const int chosen = m_poOutputCombo ? m_poOutputCombo->currentIndex() : 0;
    const FluidOutputRules& rules = Vesto2PRules::oOutputs();
    m_oPlan = rules.oPlan(rules.oPinFunctions(tree), chosen);
    tree.vShow(m_oPlan.oHidden, false);
    tree.vShow(m_oPlan.oShown, true);
    m_bOutput2Switching = m_oPlan.oSwitching.value(1, false);
    // A switching output 2 shows "Off" until the process data tell; any other a blank, grey.
    if (m_bOutput2Switching)
        IoLinkStatusRows::vShowRow(poProcessDataItem(Vesto2PProcessData::Output2Row), "Off",
                                   ":/newPrefix/icons/led_state_1_2.svg");
    else
        IoLinkStatusRows::vShowRow(poProcessDataItem(Vesto2PProcessData::Output2Row), " ",
                                   ":/newPrefix/icons/circle_grey.svg");
    // The output choice matters only when both outputs switch.
    m_poUi->outuptsComboToolBar->setVisible(m_oPlan.bChoiceShown);
    if (m_poChart)
        vConfigurePlots();
}

// ---------------------------------------------------------------------------------------------
// The process data

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return answer.size() >= Vesto2PProcessData::ShortestAnswer && IoLinkAnswer::bFits(answer, 0x22);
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
    if (m_bLiveData) {
        // The analogue output's signal goes with the pressure; no signal, no value.
        double signal = NoAnalogueValue;
        if (!bAnalogueValue(pressure, &signal))
            signal = NoAnalogueValue;
        m_poChart->vAppendData(PressurePlot, pressure, true, signal, false, -1.0, 0.0);
    }
    if (QTreeWidgetItem* row = poProcessDataItem(Vesto2PProcessData::PressureRow))
        row->setText(2, QStringLiteral("  ") + QString::number(pressure, 'g', 6));
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, Vesto2PProcessData::oRows(m_bOutput2Switching), reading.nBits);
}

} // namespace Core
} // namespace CorvelSensorPlugin
