#include "SensorWindow.h"

#include "plugins/IoLinkVesto2QGroup/protocol/Vesto2QProcessData.h"
#include "plugins/IoLinkVesto2QGroup/protocol/Vesto2QRules.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/fluid/FluidChartOutputs.h"
#include "plugins/framework/fluid/FluidDeviceValue.h"
#include "plugins/framework/fluid/FluidTreeUnits.h"
#include "plugins/framework/iolink/IoLinkAnalogPoints.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"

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
const int PressurePlot = Vesto2QRules::PressurePlot;
const int TemperaturePlot = Vesto2QRules::TemperaturePlot;
const char* const UnitModeId = "TemperatureSettings";
// The chart's second value of a sample that has none.
const double NoAnalogueValue = -65000.0;
} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy())
{
    m_oTreePolicy.nDoubleDecimals = 3;
    m_oRange.bTakeEntry(this->sensor().tree());
    m_poUi.reset(new Ui_SensorWindow(Ui_SensorWindow::Layout::Shared));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SensorWindow"));
    vSetupIoLinkWindow();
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
    schedule.nIdentityPauseMs = 70;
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
    // The titles carry the unit mode's units (vConfigurePlots).
    profile.plots = {{QStringLiteral("pressure"), "", false}, {QStringLiteral("temperature"), "", false}};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationDock = false;
    profile.outputChoiceOnOutputsBar = true;
    profile.rowRules = {ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_1_1.svg"),
                        ChartProfile::oRule("n", ChartProfile::RowKind::Value)};
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    FluidUnits::Scales scales;
    if (!FluidUnits::bScales(m_nUnitMode, m_oRange.dMinimum, m_oRange.dMaximum, &scales))
        return;
    m_poChart->setScale(PressurePlot, scales.dPressureFrom, scales.dPressureTo);
    m_poChart->setScale(TemperaturePlot, scales.dTemperatureFrom, scales.dTemperatureTo);
    m_poChart->setTimelineScale(scales.dTimelineFrom, scales.dTimelineTo);
    m_poChart->setPlotTitle(PressurePlot, (tr("Pressure") + FluidUnits::oPressureCaption(m_nUnitMode)).toStdString(),
                            false, "", true);
    m_poChart->setPlotTitle(TemperaturePlot,
                            (tr("Temperature") + FluidUnits::oTemperatureCaption(m_nUnitMode)).toStdString(), false,
                            "", true);
    m_poChart->translateDockTitleBarTexts();
    vShowOutputsOnChart();
}

void SensorWindow::vShowOutputsOnChart()
{
    FluidChartOutputs::Texts texts;
    texts.oQuantities = QStringList{tr("Pressure") + FluidUnits::oPressureCaption(m_nUnitMode),
                                    tr("Temperature") + FluidUnits::oTemperatureCaption(m_nUnitMode)};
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

bool SensorWindow::bAnalogueValue(int plot, double value, double* signal) const
{
    for (const FluidOutputRules::Axis& axis : m_oPlan.oRightAxes) {
        if (axis.nPlot != plot)
            continue;
        const PropertyAccess tree(this);
        const auto kind = tree.nValue(QStringLiteral("AnalogMode"), 0) == 0 ? IoLinkAnalogPoints::Signal::Voltage
                                                                             : IoLinkAnalogPoints::Signal::Current;
        return IoLinkAnalogPoints::bOutputValue(value, tree.dValue(axis.oStart), tree.dValue(axis.oEnd), kind, signal);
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
    if (!property || !Vesto2QRules::bQuantity(property->propertyId(), &quantity))
        return;
    DragScope drag(this);
    // Rounded once, to the tree's three decimals; the write puts it on the sensor's step.
    vWriteDraggedValue(property, FluidUnits::dRound(value));
    // The mark stands where the entry's value is (a refused value is the sensor's again).
    vShowOutputsOnChart();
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
    ChartSettingsFile::Profile profile = IoLinkChartWindow::oSettingsProfile();
    profile.oCharts = {{QStringLiteral("chartdata"), PressurePlot}, {QStringLiteral("chartdata1"), TemperaturePlot}};
    ChartSettingsFile::vKeepTextPositions(profile, this);
    profile.oUnitEntry = QString::fromLatin1(UnitModeId);
    profile.fUnitLimits = [this](QtProperty* property, const QVariant& mode, double* minimum, double* maximum) {
        return FluidTreeUnits::bLimits(Vesto2QRules::oUnitItems(), property->propertyId(), mode.toInt(),
                                       m_oRange.dMinimum, m_oRange.dMaximum, minimum, maximum);
    };
    profile.fUnitTaken = [this](const QVariant& mode) {
        if (!FluidUnits::bValidMode(mode.toInt()))
            return;
        const int previous = m_nUnitMode;
        m_nUnitMode = mode.toInt();
        vConvertTree(previous);
    };
    return profile;
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    vConfigurePlots();
}

void SensorWindow::vTreeLoaded()
{
    IoLinkChartWindow::vTreeLoaded();
    // The model's range limits the pressures once the tree is built.
    vApplyRange();
}

void SensorWindow::vApplyRange()
{
    const PropertyAccess tree(this);
    const FluidTreeUnits::Items& items = Vesto2QRules::oUnitItems();
    FluidTreeUnits::vApply(tree, FluidTreeUnits::oConvert(items, FluidTreeUnits::oValues(tree, items), m_nUnitMode,
                                                          m_nUnitMode, m_oRange.dMinimum, m_oRange.dMaximum));
    if (m_poChart)
        vConfigurePlots();
}

void SensorWindow::vConvertTree(int from)
{
    const PropertyAccess tree(this);
    const FluidTreeUnits::Items& items = Vesto2QRules::oUnitItems();
    FluidTreeUnits::vApply(tree, FluidTreeUnits::oConvert(items, FluidTreeUnits::oValues(tree, items), from,
                                                          m_nUnitMode, m_oRange.dMinimum, m_oRange.dMaximum));
    if (m_poChart)
        vConfigurePlots();
}

void SensorWindow::vApplyRules()
{
    const PropertyAccess tree(this);
    const int chosen = m_poOutputCombo ? m_poOutputCombo->currentIndex() : 0;
    const FluidOutputRules& rules = Vesto2QRules::oOutputs();
    m_oPlan = rules.oPlan(rules.oPinFunctions(tree), chosen);
    tree.vShow(m_oPlan.oHidden, false);
    tree.vShow(m_oPlan.oShown, true);
    m_bOutput2Switching = m_oPlan.oSwitching.value(1, false);
    // A switching output 2 shows "Off" until the process data tell; any other a blank, grey.
    if (m_bOutput2Switching)
        IoLinkStatusRows::vShowRow(poProcessDataItem(Vesto2QProcessData::Output2Row), "Off",
                                   ":/newPrefix/icons/led_state_1_2.svg");
    else
        IoLinkStatusRows::vShowRow(poProcessDataItem(Vesto2QProcessData::Output2Row), " ",
                                   ":/newPrefix/icons/circle_grey.svg");
    // The output choice matters only when both outputs switch on one quantity.
    m_poUi->outuptsComboToolBar->setVisible(m_oPlan.bChoiceShown);
    if (m_poChart)
        vConfigurePlots();
}

// ---------------------------------------------------------------------------------------------
// Values between the tree and the sensor

void SensorWindow::vApplyConversion(QtProperty* property, const QVariant& value)
{
    FluidUnits::Quantity quantity;
    if (!Vesto2QRules::bQuantity(property->propertyId(), &quantity))
        return;
    Q_UNUSED(value)
    // The tree shows the value on the sensor's step, as it goes out; a refused write reads the
    // sensor's value back over it.
    vSetPropertyValue(property, FluidDeviceValue::dAsSent(quantity, m_nUnitMode, dShown(property)));
}

IoLinkParameters::Outcome SensorWindow::eWritePendingChange(QtProperty* property, const QVariant& value)
{
    FluidUnits::Quantity quantity;
    if (!Vesto2QRules::bQuantity(property->propertyId(), &quantity))
        return IoLinkChartWindow::eWritePendingChange(property, value);
    // An edit made before a change of the unit mode is in the tree's present unit by now.
    return IoLinkChartWindow::eWritePendingChange(property, dShown(property));
}

double SensorWindow::dShown(QtProperty* property) const
{
    return PropertyAccess(this).oValue(property).toDouble();
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // A new unit mode shows the tree in its units at once, online or not.
    if (property && property->propertyId() == QLatin1String(UnitModeId)) {
        const int mode = value.toInt();
        if (FluidUnits::bValidMode(mode) && mode != m_nUnitMode) {
            const int previous = m_nUnitMode;
            m_nUnitMode = mode;
            vConvertTree(previous);
        }
    }
    IoLinkChartWindow::prepareForDelayChange(property, value);
}

void SensorWindow::vApplyLoadedRules()
{
    // A settings file holds its values in its own unit mode: the tree shows them as they are.
    const int mode = PropertyAccess(this).nValue(QString::fromLatin1(UnitModeId), m_nUnitMode);
    if (FluidUnits::bValidMode(mode))
        m_nUnitMode = mode;
    vApplyRange();
    vApplyRules();
}

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    const QString id = property->propertyId();
    FluidUnits::Quantity quantity;
    if (Vesto2QRules::bQuantity(id, &quantity)) {
        const auto address = IoLinkFrame::Address();
        int bytes = 2;
        IoLinkFrame::Address parsed = address;
        if (ParameterAddress::bParse(addressMap().value(id), &parsed))
            bytes = parsed.nValueBytes();
        return FluidDeviceValue::bToDevice(quantity, m_nUnitMode, value.toDouble(), bytes, number, error);
    }
    if (!IoLinkChartWindow::bDeviceNumber(property, value, number, error))
        return false;
    if (PropertyAccess(this).eKind(property) == PropertyAccess::Kind::Enum)
        *number = Vesto2QRules::oCodes().nCode(id, value.toInt());
    return true;
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    const QString id = property->propertyId();
    const int width = qMax(1, address.nValueBytes());
    FluidUnits::Quantity quantity;
    if (Vesto2QRules::bQuantity(id, &quantity)) {
        const double base = FluidDeviceValue::dFromDevice(quantity, IoLinkAnswer::nNumber(fetched.oValue, width, true));
        const double shown = FluidUnits::dFromBase(quantity, m_nUnitMode, base);
        vSetPropertyValue(property, shown);
        m_oParameters.vAccept(id, shown);
        return true;
    }
    if (PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Enum)
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    const int item = Vesto2QRules::oCodes().nItem(id, int(IoLinkAnswer::nNumber(fetched.oValue, width, false)));
    if (id == QLatin1String(UnitModeId) && FluidUnits::bValidMode(item) && item != m_nUnitMode) {
        // The values read before it are shown in the sensor's units of the new mode.
        const int previous = m_nUnitMode;
        m_nUnitMode = item;
        vSetPropertyValue(property, item);
        vConvertTree(previous);
    } else {
        vSetPropertyValue(property, item);
    }
    m_oParameters.vAccept(id, item);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Identification and the process data

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    const QString productId = IoLinkAnswer::oText(fetched.oValue);
    if (productId.size() < IoLinkProductPrefix::Characters
        || !IoLinkProductPrefix::bMatches(productId, QString::fromStdString(sensor().id())))
        return false;
    m_oRange.bTakeIdentity(sensor().tree(), productId, IoLinkProductPrefix::Characters);
    return true;
}

void SensorWindow::vSensorIdentified()
{
    vApplyRange();
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return answer.size() >= Vesto2QProcessData::ShortestAnswer && IoLinkAnswer::bFits(answer, 0x22);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    const Vesto2QProcessData::Reading reading = Vesto2QProcessData::oDecode(answer);
    if (!reading.bValid || !isOnline())
        return;
    const double pressure = FluidUnits::dFromBase(FluidUnits::Pressure, m_nUnitMode, reading.dPressureBar);
    const double temperature = FluidUnits::dFromBase(FluidUnits::Temperature, m_nUnitMode, reading.dTemperatureCelsius);
    if (m_bLiveData) {
        // The analogue output's signal goes with the value of its plot; no signal, no value.
        double pressureSignal = NoAnalogueValue;
        double temperatureSignal = NoAnalogueValue;
        if (!bAnalogueValue(PressurePlot, pressure, &pressureSignal))
            pressureSignal = NoAnalogueValue;
        if (!bAnalogueValue(TemperaturePlot, temperature, &temperatureSignal))
            temperatureSignal = NoAnalogueValue;
        m_poChart->vAppendData(PressurePlot, pressure, true, pressureSignal, false, -1.0, 0.0);
        m_poChart->vAppendData(TemperaturePlot, temperature, true, temperatureSignal, false, -1.0, 0.0);
    }
    if (QTreeWidgetItem* row = poProcessDataItem(Vesto2QProcessData::PressureRow))
        row->setText(2, QStringLiteral("  ") + QString::number(pressure));
    if (QTreeWidgetItem* row = poProcessDataItem(Vesto2QProcessData::TemperatureRow))
        row->setText(2, QStringLiteral("  ") + QString::number(temperature));
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, Vesto2QProcessData::oRows(m_bOutput2Switching), reading.nBits);
}

} // namespace Core
} // namespace CorvelSensorPlugin
