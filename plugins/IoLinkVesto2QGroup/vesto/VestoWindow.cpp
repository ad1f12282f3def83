#include "plugins/IoLinkVesto2QGroup/vesto/VestoWindow.h"
#include "plugins/IoLinkVesto2QGroup/vesto/VestoOutputLamps.h"

#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoProcessData.h"
#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoRules.h"

#include "morlix/PortSettings.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/fluid/FluidChartOutputs.h"
#include "plugins/framework/fluid/FluidUnits.h"
#include "plugins/framework/fluid/FluidValueCodec.h"
#include "plugins/framework/core/IoLinkAnalogPoints.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkSerialConnect.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/session/DeviceSession.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/ShownNumber.h"

#include <QColor>
#include <QComboBox>
#include <QToolBar>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new VestoWindow(sensor);
}

namespace {
constexpr int TemperaturePlot = VestoRules::TemperaturePlot;
constexpr int FlowPlot = VestoRules::FlowPlot;
const char* const UnitId = VestoRules::UnitId;
const char* const Output2Id = "PinFunctionA2";
const char* const TemperatureGroups[] = {"SettingsPointsTemperatureA1", "SettingsPointsTemperatureA2"};
// Steps of a temperature value in the sensor: 0.01 Celsius.
const FluidUnits::Quantity Temperature = FluidUnits::Temperature;
constexpr double NoSecondValue = -65000.0;

// A number of the tree, whole or not; 0 for a parameter the tree lacks.
double dNumber(const PropertyAccess& tree, const QString& id)
{
    QtProperty* property = tree.poProperty(id);
    return property ? tree.oValue(property).toDouble() : 0.0;
}
} // namespace

VestoWindow::VestoWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy())
    , m_eModel(VestoModel::eKind(QString::fromStdString(sensor.name())))
{
    // The temperatures convert in the fluid codec, in the unit the tree shows; the other values
    // are the kit's.
    FluidValueCodec::Context context;
    context.fUnitMode = [this]() { return VestoRules::nUnitMode(m_nTemperatureUnit); };
    vSetValueCodec(std::make_unique<FluidValueCodec>(catalogue(), VestoRules::oCodecTables(), context));
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::Shared);
    m_poLamps = new VestoOutputLamps(form()->sensorOperationsToolbar, m_eModel == VestoModel::Flow, this);
    if (m_eModel != VestoModel::Flow) {
        for (const int row : {int(VestoProcessData::FlowLowRow), int(VestoProcessData::FlowRow)}) {
            if (QTreeWidgetItem* item = poProcessDataItem(row))
                item->setHidden(true);
        }
    }
    vApplyRules();
}

VestoWindow::~VestoWindow() = default;

void VestoWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    IoLinkChartWindow::vTreeNodeBuilt(property, node, type);
    // A text of the sensor's shows its caption until the sensor tells it; a tag keeps its
    // catalogue value, which "PC -> Sensor" writes.
    if (type != QLatin1String("string") || IoLinkServiceFrames::bIsTag(property->propertyId()))
        return;
    if (auto* texts = qobject_cast<QtStringPropertyManager*>(property->propertyManager()))
        texts->setValue(property, property->propertyName());
}

IoLinkSchedule VestoWindow::oSchedule()
{
    IoLinkSchedule schedule = IoLinkSerialConnect::oSchedule();
    // An unanswered write goes again: five times 170 ms apart, once more after 170 ms, then three
    // times 350 ms apart (ten sends at most).
    schedule.oResendPausesMs = QVector<int>(6, 170) + QVector<int>(3, 350);
    // Two fetches whose answers are not used go before the one that carries the value.
    schedule.nDiscardedFetches = 2;
    schedule.nDiscardedFetchPauseMs = 70;
    schedule.oMasterStartFrames = VestoRules::oMasterStartFrames();
    schedule.oMasterStopFrames = VestoRules::oMasterStopFrames();
    return schedule;
}

IoLinkChartWindow::Policy VestoWindow::oWindowPolicy()
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oTiming.nWatchdogMs = WatchdogMs;
    policy.oTiming.nWatchdogIdentifications = WatchdogIdentifications;
    policy.oConnect.bTellsConnected = true;
    policy.oBulk.nReadPauseMs = 120;
    policy.oBulk.nWritePauseMs = 300;
    // An edit goes to the sensor 320 ms after the last change.
    policy.oWrite.nSendDelayMs = SendDelayMs;
    policy.oTree.nDoubleDecimals = 3;
    // Each sensor of the family has its own tree.
    policy.oTree.bEntryTree = true;
    return policy;
}

void VestoWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    CatalogueNumbers::bApplyFirstBaudRate(sensor(), settings);
}

// ---------------------------------------------------------------------------------------------
// Chart, docks and tree

ChartProfile VestoWindow::oChartProfile() const
{
    ChartProfile profile;
    // The titles carry the units (vConfigurePlots).
    profile.plots = {{QStringLiteral("temperature"), "", false}};
    if (m_eModel == VestoModel::Flow)
        profile.plots.append({QStringLiteral("flow"), "", false});
    // The flow model's temperature plot is a dock with its toggle on the file tool bar.
    if (m_eModel == VestoModel::Flow)
        profile.dockIcons = QStringList{QStringLiteral("dock_temp")};
    profile.observationDock = false;
    // The outputs' states and the flow strength are the lamps on the tool bar.
    profile.processDataDock = false;
    // An analogue output's signal shows in the right value box of its plot.
    profile.rightValueBoxes = true;
    profile.marksCrossByCatalogue = true;
    // The switching points stand as horizontal marks on every plot, the second's as the first's.
    profile.valueMarksOnEveryPlot = true;
    // The output choice on the bar that the output plan shows and hides.
    profile.outputChoiceOnOutputsBar = true;
    profile.rowRules = {ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_1_1.svg"),
                        ChartProfile::oRule("n", ChartProfile::RowKind::Value)};
    return profile;
}

void VestoWindow::vConfigurePlots()
{
    const int mode = VestoRules::nUnitMode(m_nTemperatureUnit);
    chart()->setScale(TemperaturePlot, FluidUnits::dFromBase(Temperature, mode, -50.0),
                        FluidUnits::dFromBase(Temperature, mode, 150.0));
    chart()->setPlotTitle(TemperaturePlot,
                            (tr("Temperature") + FluidUnits::oTemperatureCaption(mode)).toStdString(), false, "", true);
    if (m_eModel == VestoModel::Flow) {
        chart()->setScale(FlowPlot, 0.0, VestoRules::FlowMaximum);
        chart()->setPlotTitle(FlowPlot, (tr("Flow") + QStringLiteral("  (cm/s)")).toStdString(), false, "", true);
    }
    // Blue curves without a filling; each plot pans as far as its own offsets.
    const QColor pen(0, 0, 188, 255);
    const QColor brush(0, 0, 188, 20);
    chart()->setPlotColor(TemperaturePlot, pen, false, brush, 1);
    chart()->setMinPanOffset(TemperaturePlot, 160);
    chart()->setMaxPanOffset(TemperaturePlot, 350);
    if (m_eModel == VestoModel::Flow) {
        chart()->setPlotColor(FlowPlot, pen, false, brush, 1);
        chart()->setMinPanOffset(FlowPlot, 100);
        chart()->setMaxPanOffset(FlowPlot, 500);
    }
    chart()->setTimelineScale(-60.0, 420.0);
    vDrawMarksAndAxes();
    chart()->translateDockTitleBarTexts();
}

QList<ChartProfile::ExportColumn> VestoWindow::oExportColumns() const
{
    QList<ChartProfile::ExportColumn> columns;
    if (m_eModel == VestoModel::Flow)
        columns.append({tr("Flow"), FlowPlot});
    columns.append({tr("Temperature"), TemperaturePlot});
    return columns;
}

void VestoWindow::vDrawMarksAndAxes()
{
    const PropertyAccess tree(this);
    const FluidOutputRules::Plan plan = oOutputPlan();
    const IoLinkAnalogPoints::SignalTexts voltage = IoLinkAnalogPoints::oSignalTexts(IoLinkAnalogPoints::Signal::Voltage);
    const IoLinkAnalogPoints::SignalTexts current = IoLinkAnalogPoints::oSignalTexts(IoLinkAnalogPoints::Signal::Current);
    FluidChartOutputs::Texts texts;
    static_assert(TemperaturePlot == 0 && FlowPlot == 1, "the quantities in the order of the plots");
    texts.oQuantities = QStringList{
        tr("Temperature") + FluidUnits::oTemperatureCaption(VestoRules::nUnitMode(m_nTemperatureUnit)),
        tr("Flow") + QStringLiteral("  (cm/s)")};
    texts.oVoltage = voltage.oAxisLabel;
    texts.oCurrent = current.oAxisLabel;
    texts.oVoltageStart = voltage.oStart;
    texts.oVoltageEnd = voltage.oEnd;
    texts.oCurrentStart = current.oStart;
    texts.oCurrentEnd = current.oEnd;
    FluidChartOutputs::vShow(chart(), thresholdWidgets(), plan, tree, texts,
                             tree.nValue(QStringLiteral("AnalogMode"), 0) != 0);
    if (form()->outuptsComboToolBar)
        form()->outuptsComboToolBar->setVisible(plan.bChoiceShown);
}

void VestoWindow::slotCurrentOutputChanged(int)
{
    vApplyRules();
}

void VestoWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    if (index > 1 || int(chart) >= VestoRules::nPlots(m_eModel))
        return;
    const PropertyAccess tree(this);
    for (const FluidOutputRules::Marks& marks : oOutputPlan().oMarks) {
        if (marks.nPlot != int(chart))
            continue;
        QtProperty* property = tree.poProperty(index == 0 ? marks.oLower : marks.oUpper);
        if (!property)
            return;
        DragScope drag(this);
        // A flow is a whole number of cm/s: the nearest one.
        const double taken = int(chart) == FlowPlot ? double(qRound(value)) : FluidUnits::dRound(value);
        vPlaceDraggedMark(int(chart), marks.nOutput + 1, int(index), taken);
        vWriteDraggedValue(property, taken);
        return;
    }
}

void VestoWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    // The states of the process data in the new language at once.
    vRetranslateStatusRows();
    vConfigurePlots();
    vNameOutput2Functions();
    vCaptionTemperatureGroups();
    m_poLamps->vRetranslate();
}

void VestoWindow::vTreeLoaded()
{
    IoLinkChartWindow::vTreeLoaded();
    vNameOutput2Functions();
    vConvertTree(m_nTemperatureUnit);
}

void VestoWindow::vNameOutput2Functions()
{
    if (m_eModel != VestoModel::Temperature)
        return;
    QtProperty* property = PropertyAccess(this).poProperty(QString::fromLatin1(Output2Id));
    QtEnumPropertyManager* enums = poEnumManager();
    if (!property || !enums)
        return;
    const QStringList all = enums->enumNames(property);
    if (all.size() < 6)
        return;  // named already
    QStringList own;
    for (int device = 0; device < 4; ++device)
        own << all.value(VestoModel::nPinFunction2(m_eModel, device));
    // The names change, not the value: nothing goes to the sensor.
    TreeHandlingGuard guard(this);
    const int value = enums->value(property);
    enums->setEnumNames(property, own);
    enums->setValue(property, value);
}

void VestoWindow::vCaptionTemperatureGroups()
{
    const PropertyAccess tree(this);
    const QString unit = FluidUnits::oTemperatureCaption(VestoRules::nUnitMode(m_nTemperatureUnit));
    for (const char* id : TemperatureGroups) {
        QtProperty* group = tree.poProperty(QString::fromLatin1(id));
        if (!group)
            continue;
        QString name = group->propertyName();
        const int open = name.lastIndexOf(QStringLiteral(" ("));
        if (open >= 0)
            name.truncate(open);
        group->setPropertyName(name + unit);
    }
}

ChartSettingsFile::Profile VestoWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = IoLinkChartWindow::oSettingsProfile();
    ChartSettingsFile::vWholeChart(profile, QStringLiteral("chartdata"), [this] { return chart(); });
    // Texts are neither written nor taken.
    profile.fSaved = [this](QtProperty* property) {
        return PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Text;
    };
    profile.fTextFromFile = [](QtProperty*, const QString&) { return QString(); };
    profile.oUnitEntry = QString::fromLatin1(UnitId);
    profile.fUnitLimits = [](QtProperty* property, const QVariant& unit, double* minimum, double* maximum) {
        return (unit.toInt() == 0 || unit.toInt() == 1)
               && FluidTreeUnits::bLimits(VestoRules::oUnitItems(), property->propertyId(),
                                          VestoRules::nUnitMode(unit.toInt()), 0.0, 0.0, minimum, maximum);
    };
    profile.fUnitTaken = [this](const QVariant& unit) {
        if (unit.toInt() != 0 && unit.toInt() != 1)
            return;
        const int previous = m_nTemperatureUnit;
        m_nTemperatureUnit = unit.toInt();
        vConvertTree(previous);
    };
    return profile;
}

void VestoWindow::vConvertTree(int from)
{
    const PropertyAccess tree(this);
    const FluidTreeUnits::Items& items = VestoRules::oUnitItems();
    FluidTreeUnits::vApply(tree, FluidTreeUnits::oConvert(items, FluidTreeUnits::oValues(tree, items),
                                                          VestoRules::nUnitMode(from),
                                                          VestoRules::nUnitMode(m_nTemperatureUnit), 0.0, 0.0));
    vCaptionTemperatureGroups();
    if (chart())
        vConfigurePlots();
}

FluidOutputRules::Plan VestoWindow::oOutputPlan() const
{
    const int chosen = outputCombo() ? outputCombo()->currentIndex() : 0;
    return VestoRules::oOutputs().oPlan(VestoRules::oPinFunctions(m_eModel, PropertyAccess(this)), chosen);
}

double VestoWindow::dDeviceUnits(const QString& id, double shown) const
{
    if (!VestoRules::bIsTemperature(id))
        return shown;
    return FluidUnits::dConvert(Temperature, VestoRules::nUnitMode(m_nTemperatureUnit), FluidUnits::BaseMode, shown);
}

double VestoWindow::dAnalogueSample(int plot, double value) const
{
    const PropertyAccess tree(this);
    for (const FluidOutputRules::Axis& axis : oOutputPlan().oRightAxes) {
        if (axis.nPlot != plot)
            continue;
        const auto signal = tree.nValue(QStringLiteral("AnalogMode"), 0) == 0 ? IoLinkAnalogPoints::Signal::Voltage
                                                                              : IoLinkAnalogPoints::Signal::Current;
        // The sensor's points: one shown moved beside the other counts as entered.
        const double start = dEnteredPoint(tree, axis.oStart);
        const double end = dEnteredPoint(tree, axis.oEnd);
        double output = NoSecondValue;
        // Equal points span no line: no analogue value then.
        if (IoLinkAnalogPoints::bOutputValue(value, start, end, signal, &output))
            return output;
    }
    return NoSecondValue;
}

double VestoWindow::dEnteredPoint(const PropertyAccess& tree, const QString& id) const
{
    const double shown = dDeviceUnits(id, dNumber(tree, id));
    const auto moved = m_oMovedPoints.constFind(id);
    // The tree rounds a temperature to three decimals in Fahrenheit.
    if (moved != m_oMovedPoints.constEnd() && qAbs(moved->dShown - shown) < 0.005)
        return moved->dEntered;
    return shown;
}

void VestoWindow::vApplyRules()
{
    const PropertyAccess tree(this);
    const FluidOutputRules::Plan plan = oOutputPlan();
    tree.vShow(plan.oHidden, false);
    tree.vShow(plan.oShown, true);
    if (chart())
        vConfigurePlots();
    m_poLamps->vShowOutput2(plan.oSwitching.value(1, false));
}

void VestoWindow::vApplyLoadedRules()
{
    m_oMovedPoints.clear();
    // A settings file holds its temperatures in its own unit: the tree shows them as they are.
    const int unit = PropertyAccess(this).nValue(QString::fromLatin1(UnitId), m_nTemperatureUnit);
    if (unit == 0 || unit == 1)
        m_nTemperatureUnit = unit;
    vConvertTree(m_nTemperatureUnit);
    vApplyRules();
}

void VestoWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (property && property->propertyId() == QLatin1String(UnitId)) {
        const int unit = value.toInt();
        if ((unit == 0 || unit == 1) && unit != m_nTemperatureUnit) {
            const int previous = m_nTemperatureUnit;
            m_nTemperatureUnit = unit;
            vConvertTree(previous);
        }
    }
    IoLinkChartWindow::prepareForDelayChange(property, value);
}

// ---------------------------------------------------------------------------------------------
// Values between the tree and the sensor

void VestoWindow::vApplyConversion(QtProperty* property, const QVariant& value,
                                   const IoLinkValueCodec::Encoded& encoded)
{
    Q_UNUSED(value)
    const QString id = property->propertyId();
    const PropertyAccess tree(this);
    const int mode = VestoRules::nUnitMode(m_nTemperatureUnit);
    const bool temperature = VestoRules::bIsTemperature(id);
    // The tree shows a temperature on the sensor's step, as it goes out (the codec's).
    double shown = temperature && encoded.oShown.isValid() ? encoded.oShown.toDouble() : tree.oValue(property).toDouble();
    // An analogue point equal to the other one is shown beside it; the sensor gets the value
    // entered.
    const QString other = VestoRules::oOtherPoint(id);
    QtProperty* otherPoint = other.isEmpty() ? nullptr : tree.poProperty(other);
    double nudged = 0.0;
    m_oMovedPoints.remove(id);
    if (otherPoint && bIsPropertyVisible(id)
        && VestoRules::bNudgedPoint(id, dDeviceUnits(id, shown),
                                    dDeviceUnits(other, tree.oValue(otherPoint).toDouble()), &nudged)) {
        m_oMovedPoints.insert(id, MovedPoint{dDeviceUnits(id, shown), nudged});
        shown = temperature ? FluidUnits::dFromBase(Temperature, mode, nudged) : nudged;
    } else if (!temperature) {
        return;
    }
    vSetPropertyValue(property, temperature ? QVariant(shown) : QVariant(int(shown)));
}

bool VestoWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                               const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    if (!fetched.bOk() || fetched.oValue.isEmpty()) {
        m_oUnread.insert(id);
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    }
    m_oUnread.remove(id);
    // The tree shows the sensor's own value now.
    m_oMovedPoints.remove(id);
    if (id != QLatin1String(UnitId))
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    QVariant taken;
    if (!codec().bTakeReading(id, address, fetched, &taken))
        return false;
    vTakeSensorValue(id, taken);
    const int unit = taken.toInt();
    if ((unit == 0 || unit == 1) && unit != m_nTemperatureUnit) {
        // The temperatures read before it are shown in the sensor's unit.
        const int previous = m_nTemperatureUnit;
        m_nTemperatureUnit = unit;
        vConvertTree(previous);
    }
    return true;
}

void VestoWindow::vAfterFactoryReset()
{
    const PropertyAccess tree(this);
    TreeHandlingGuard guard(this);
    for (const VestoRules::FactoryValue& factory : VestoRules::oFactoryValues()) {
        const QString id = QString::fromLatin1(factory.pcId);
        QtProperty* property = tree.poProperty(id);
        if (!property || !m_oUnread.contains(id))
            continue;
        const double shown = VestoRules::bIsTemperature(id)
                                 ? FluidUnits::dFromBase(Temperature, VestoRules::nUnitMode(m_nTemperatureUnit), factory.dValue)
                                 : factory.dValue;
        vSetPropertyValue(property, tree.eKind(property) == PropertyAccess::Kind::Double ? QVariant(shown)
                                                                                        : QVariant(int(shown)));
    }
    if (m_oUnread.contains(QString::fromLatin1(UnitId))) {
        const int previous = m_nTemperatureUnit;
        m_nTemperatureUnit = 0;
        vConvertTree(previous);
    }
    vApplyRules();
}

// ---------------------------------------------------------------------------------------------
// Identification and the process data

bool VestoWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    // The whole product name is the entry's id, not only its start.
    const QString name = IoLinkAnswer::oText(fetched.oValue);
    return name.size() >= 3 && name == QString::fromStdString(sensor().id());
}

IoLinkQueryCycle::Request VestoWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    return request;
}

bool VestoWindow::bAnswerFits(const QByteArray& answer) const
{
    return answer.size() >= VestoProcessData::nShortestAnswer(m_eModel) && IoLinkAnswer::bFits(answer, 0x22);
}

void VestoWindow::vTakeAnswer(const QByteArray& answer)
{
    const VestoProcessData::Reading reading = VestoProcessData::oDecode(m_eModel, answer);
    if (!reading.bValid || !isOnline())
        return;
    const double temperature =
        FluidUnits::dFromBase(Temperature, VestoRules::nUnitMode(m_nTemperatureUnit), reading.dTemperatureCelsius);
    if (bLiveData()) {
        // The analogue signal is that of the sensor's value, in Celsius.
        chart()->vAppendData(TemperaturePlot, temperature, true,
                               dAnalogueSample(TemperaturePlot, reading.dTemperatureCelsius), false, -1.0, -1.0);
        if (reading.bHasFlow)
            chart()->vAppendData(FlowPlot, reading.nFlow, true, dAnalogueSample(FlowPlot, reading.nFlow), false, -1.0,
                                   -1.0);
    }
    // The readings show in the chart and the lamps on the tool bar; the window has no
    // process-data dock on screen, so nothing else is filled.
    m_poLamps->vShow(reading.nBits);
}

} // namespace Core
} // namespace CorvelSensorPlugin
