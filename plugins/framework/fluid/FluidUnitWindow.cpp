#include "plugins/framework/fluid/FluidUnitWindow.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/fluid/FluidChartOutputs.h"
#include "plugins/framework/core/IoLinkAnalogPoints.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"

#include <QComboBox>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

FluidUnitWindow::FluidUnitWindow(const Morlix::SensorBasic& sensor, const IoLinkSchedule& schedule,
                                 const Policy& policy, const Tables& tables, const QString& pluginName)
    : IoLinkChartWindow(sensor, schedule, policy, pluginName)
    , m_oTables(tables)
{
    TreeBuildPolicy tree = treeBuildPolicy();
    tree.nDoubleDecimals = 3;
    vSetTreePolicy(tree);
    m_oRange.dDivisor = tables.dPressureDivisor;
    m_oRange.bTakeEntry(this->sensor().tree());
    FluidValueCodec::Context context;
    context.fUnitMode = [this]() { return m_nUnitMode; };
    context.fPressureStep = [this]() { return m_oRange.dPressureStep(); };
    auto codec = std::make_unique<FluidValueCodec>(
        catalogue(), FluidValueCodec::Tables{tables.poItems, tables.poCodes, tables.oUnitId, tables.dFractionScale},
        context);
    m_poCodec = codec.get();
    vSetValueCodec(std::move(codec));
}

double FluidUnitWindow::dStep(FluidUnits::Quantity quantity) const
{
    return m_poCodec->dStep(quantity);
}

FluidUnitWindow::~FluidUnitWindow() = default;

IoLinkSchedule FluidUnitWindow::oFluidSchedule()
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

IoLinkChartWindow::Policy FluidUnitWindow::oFluidPolicy(int watchdogIdentifications)
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = 65;
    policy.oTiming.nQueryMisses = 2;
    // The product ID is checked again every 19 s; a silent sensor is lost sooner by the poll.
    policy.oTiming.nWatchdogMs = 19000;
    policy.oTiming.nWatchdogIdentifications = watchdogIdentifications;
    // Their charts are printed from the chart tool bar, which is usable from the start.
    policy.oShell.bPrintChartView = true;
    policy.oShell.bChartBarFromStart = true;
    policy.oConnect.oCheck.nAttempts = 5;
    policy.oConnect.nIdentifyAttempts = 10;
    policy.oConnect.oIdentification = {{QStringLiteral("SensorNumberReadOnly"), 120},
                                       {QStringLiteral("SerialNumberReadOnly"), 120}};
    return policy;
}

IoLinkChartWindow::Policy FluidUnitWindow::oPanelledFluidPolicy(int watchdogIdentifications, int connectSteps,
                                                                int readSteps, int pcToSensorSteps)
{
    Policy policy = oFluidPolicy(watchdogIdentifications);
    policy.bSavesWindowState = true;
    policy.oConnect.bReadBackAfterPcToSensor = true;
    policy.oProgress.bCompact = true;
    policy.oProgress.nConnectLength = connectSteps;
    policy.oProgress.nReadActionLength = readSteps;
    policy.oProgress.nPcToSensorLength = pcToSensorSteps;
    policy.oBulk.nReadPauseMs = 120;
    return policy;
}

bool FluidUnitWindow::bQuantity(const QString& id, FluidUnits::Quantity* quantity) const
{
    return m_poCodec->bQuantity(id, quantity);
}

void FluidUnitWindow::vTreeLoaded()
{
    IoLinkChartWindow::vTreeLoaded();
    // The model's range limits the pressures once the tree is built.
    vApplyRange();
}

QString FluidUnitWindow::oQuantityCaption(int plot) const
{
    return m_oTables.oPlots.value(plot) == FluidUnits::Temperature
               ? tr("Temperature") + FluidUnits::oTemperatureCaption(m_nUnitMode)
               : tr("Pressure") + FluidUnits::oPressureCaption(m_nUnitMode);
}

void FluidUnitWindow::vConfigurePlots()
{
    FluidUnits::Scales scales;
    if (!chart() || !FluidUnits::bScales(m_nUnitMode, m_oRange.dMinimum, m_oRange.dMaximum, &scales))
        return;
    for (int plot = 0; plot < m_oTables.oPlots.size(); ++plot) {
        if (m_oTables.oPlots.at(plot) == FluidUnits::Temperature)
            chart()->setScale(plot, scales.dTemperatureFrom, scales.dTemperatureTo);
        else
            chart()->setScale(plot, scales.dPressureFrom, scales.dPressureTo);
        chart()->setPlotTitle(plot, oQuantityCaption(plot).toStdString(), false, "", true);
    }
    chart()->setTimelineScale(scales.dTimelineFrom, scales.dTimelineTo);
    chart()->translateDockTitleBarTexts();
    vShowOutputsOnChart();
}

void FluidUnitWindow::vShowOutputsOnChart()
{
    FluidChartOutputs::Texts texts;
    for (int plot = 0; plot < m_oTables.oPlots.size(); ++plot)
        texts.oQuantities << oQuantityCaption(plot);
    texts.oVoltage = tr("Voltage (V)");
    texts.oCurrent = tr("Current (mA)");
    texts.oVoltageStart = tr("0 volt");
    texts.oVoltageEnd = tr("10 volt");
    texts.oCurrentStart = tr("4 mA");
    texts.oCurrentEnd = tr("20 mA");
    const PropertyAccess tree(this);
    TreeHandlingGuard guard(this);
    FluidChartOutputs::vShow(chart(), thresholdWidgets(), m_oPlan, tree, texts,
                             tree.nValue(QStringLiteral("AnalogMode"), 0) != 0);
}

void FluidUnitWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    // The rows keep the states the last process data showed, in the new language.
    vRetranslateStatusRows();
    vConfigurePlots();
}

bool FluidUnitWindow::bAnalogueValue(int plot, double value, double* signal) const
{
    for (const FluidOutputRules::Axis& axis : m_oPlan.oRightAxes) {
        if (axis.nPlot != plot)
            continue;
        const PropertyAccess tree(this);
        const auto kind = tree.nValue(QStringLiteral("AnalogMode"), 0) == 0 ? IoLinkAnalogPoints::Signal::Voltage
                                                                             : IoLinkAnalogPoints::Signal::Current;
        // Equal points span no line: no analogue value then.
        return IoLinkAnalogPoints::bOutputValue(value, tree.dValue(axis.oStart), tree.dValue(axis.oEnd), kind, signal);
    }
    return false;
}

void FluidUnitWindow::vApplyRules()
{
    const PropertyAccess tree(this);
    const int chosen = outputCombo() ? outputCombo()->currentIndex() : 0;
    const FluidOutputRules& rules = *m_oTables.poOutputs;
    m_oPlan = rules.oPlan(rules.oPinFunctions(tree), chosen);
    tree.vShow(m_oPlan.oHidden, false);
    tree.vShow(m_oPlan.oShown, true);
    m_bOutput2Switching = m_oPlan.oSwitching.value(1, false);
    // A switching output 2 shows "Off" until the process data tell; any other a blank, grey.
    if (m_bOutput2Switching)
        IoLinkStatusRows::vShowRow(poProcessDataItem(m_oTables.nOutput2Row), "Off", ":/newPrefix/icons/led_state_1_2.svg");
    else
        IoLinkStatusRows::vShowRow(poProcessDataItem(m_oTables.nOutput2Row), " ", ":/newPrefix/icons/circle_grey.svg");
    // The output choice matters only when both outputs switch on one quantity.
    form()->outuptsComboToolBar->setVisible(m_oPlan.bChoiceShown);
    if (chart())
        vConfigurePlots();
}

void FluidUnitWindow::slotCurrentOutputChanged(int)
{
    vApplyRules();
}

void FluidUnitWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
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

bool FluidUnitWindow::bPollAnswerFits(const QByteArray& answer, int shortest) const
{
    return answer.size() >= shortest && IoLinkAnswer::bFits(answer, 0x22);
}

void FluidUnitWindow::vPlacePressurePoints(double firstShare, double secondShare)
{
    const PropertyAccess tree(this);
    const double maximum = m_oRange.dMaximum;
    TreeHandlingGuard guard(this);
    // A point the sensor's field cannot hold (beyond its signed value bytes) is not placed: the
    // entry keeps the catalogue's value.
    const auto fits = [&](const QString& id, double value) {
        qint64 number = 0;
        QString error;
        return tree.poProperty(id) && codec().bDeviceNumber(id, value, &number, &error);
    };
    const auto place = [&](const char* id, double value) {
        if (fits(QLatin1String(id), value))
            tree.vSetDouble(QLatin1String(id), value);
    };
    // An output's two switching points go as a pair: where either does not fit, both keep the
    // catalogue's, so that point 1 never ends up below point 2.
    const double first = FluidUnits::dRound(maximum * firstShare);
    const double second = FluidUnits::dRound(maximum * secondShare);
    for (const auto& pair : {qMakePair(QStringLiteral("ThresholdsPressure1A1"), QStringLiteral("ThresholdsPressure2A1")),
                             qMakePair(QStringLiteral("ThresholdsPressure1A2"), QStringLiteral("ThresholdsPressure2A2"))}) {
        if (!fits(pair.first, first) || !fits(pair.second, second))
            continue;
        tree.vSetDouble(pair.first, first);
        tree.vSetDouble(pair.second, second);
    }
    place("analogPressure0V", m_oRange.dMinimum);
    place("analogPressure10V", maximum);
}

void FluidUnitWindow::vApplyRange()
{
    // A model counting in steps of its own shows its pressures with the decimals of its step
    // (three at most: 1 counts per bar none, 10 one, 100 two).
    if (m_oRange.dDivisor > 0.0) {
        const int decimals = qMin(3, FluidUnits::nStepDecimals(m_oRange.dPressureStep()));
        const PropertyAccess tree(this);
        for (const QString& id : m_oTables.poItems->oPressureIds) {
            if (QtProperty* property = tree.poProperty(id))
                data()->poDoubleManager->setDecimals(property, decimals);
        }
    }
    vConvertTree(m_nUnitMode);
}

void FluidUnitWindow::vConvertTree(int from)
{
    const PropertyAccess tree(this);
    const FluidTreeUnits::Items& items = *m_oTables.poItems;
    FluidTreeUnits::vApply(tree, FluidTreeUnits::oConvert(items, FluidTreeUnits::oValues(tree, items), from,
                                                          m_nUnitMode, m_oRange.dMinimum, m_oRange.dMaximum));
    if (chart())
        vConfigurePlots();
}

bool FluidUnitWindow::bKnownMode(int mode) const
{
    return FluidUnits::bValidMode(mode) && mode < m_oTables.nModes;
}

void FluidUnitWindow::vTakeUnitMode(int mode)
{
    if (!bKnownMode(mode) || mode == m_nUnitMode)
        return;
    const int previous = m_nUnitMode;
    m_nUnitMode = mode;
    vConvertTree(previous);
}

double FluidUnitWindow::dShown(const QString& id) const
{
    return PropertyAccess(this).dValue(id);
}

ChartSettingsFile::Profile FluidUnitWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = IoLinkChartWindow::oSettingsProfile();
    ChartSettingsFile::vKeepTextPositions(profile, this);
    profile.oUnitEntry = m_oTables.oUnitId;
    profile.fUnitLimits = [this](QtProperty* property, const QVariant& mode, double* minimum, double* maximum) {
        return bKnownMode(mode.toInt())
               && FluidTreeUnits::bLimits(*m_oTables.poItems, property->propertyId(), mode.toInt(), m_oRange.dMinimum,
                                       m_oRange.dMaximum, minimum, maximum);
    };
    profile.fUnitTaken = [this](const QVariant& mode) { vTakeUnitMode(mode.toInt()); };
    return profile;
}

void FluidUnitWindow::vApplyLoadedRules()
{
    // A settings file holds its values in its own unit mode: the tree shows them as they are.
    const int mode = PropertyAccess(this).nValue(m_oTables.oUnitId, m_nUnitMode);
    if (bKnownMode(mode))
        m_nUnitMode = mode;
    vApplyRange();
    vApplyRules();
}

void FluidUnitWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // A new unit mode shows the tree in its units at once, online or not; an unknown mode
    // leaves the values as they are.
    if (property && property->propertyId() == m_oTables.oUnitId)
        vTakeUnitMode(value.toInt());
    IoLinkChartWindow::prepareForDelayChange(property, value);
}

bool FluidUnitWindow::bBeforeEdit(QtProperty* property, QVariant* value, IoLinkParameters::Outcome*)
{
    FluidUnits::Quantity quantity;
    // An edit made before a change of the unit mode is in the tree's present unit by now.
    if (bQuantity(property->propertyId(), &quantity))
        *value = dShown(property->propertyId());
    return true;
}

bool FluidUnitWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                   const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    if (id != m_oTables.oUnitId || PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Enum)
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    QVariant mode;
    if (!codec().bTakeReading(id, address, fetched, &mode))
        return false;
    vTakeSensorValue(id, mode);
    // The values read before the unit mode are shown in the sensor's units of the new mode.
    vTakeUnitMode(mode.toInt());
    return true;
}

bool FluidUnitWindow::bIdentifySensor()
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

void FluidUnitWindow::vSensorIdentified()
{
    vApplyRange();
}

IoLinkQueryCycle::Request FluidUnitWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    return request;
}

} // namespace Core
} // namespace CorvelSensorPlugin
