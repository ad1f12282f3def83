#include "SensorWindow.h"

#include "plugins/IoLinkGarbo1family/Garbo1ChartProfile.h"
#include "plugins/IoLinkGarbo1family/Garbo1ValueCodec.h"
#include "plugins/IoLinkGarbo1family/protocol/Garbo1RawValue.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/ultrasonic/UltrasonicTestItems.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"

#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

IoLinkChartWindow::Policy garbo1Policy()
{
    IoLinkChartWindow::Policy policy;
    policy.oTiming.nQueryIntervalMs = 85;
    policy.oProgress.nConnectLength = 600;
    policy.oProgress.nWriteAllLength = 600;
    policy.oProgress.nSettingsFileLength = 600;
    policy.oShell.nProgressSteps = 600;
    policy.oConnect.oIdentification = {{QStringLiteral("FirmwareRevisionReadOnly"), 100},
                              {QStringLiteral("SerialNumberReadOnly"), 100}};
    // Fractional values keep the double editor's own precision; the crash counter is the
    // sensor's, never an edit.
    policy.oTree.oCounterIds = QStringList{QStringLiteral("CrashCounter")};
    policy.oTree.bSkipIncompleteNodes = true;
    policy.oTree.bChoiceStrings = true;
    return policy;
}

UltrasonicWindow::Traits garbo1Traits()
{
    UltrasonicWindow::Traits traits;
    traits.oIdentityPositions = {0, 2, 3, 4};
    traits.bObjectRows = true;
    // Row 10 switches its bit off while ticked; rows 11-14 set bits 1, 3, 4 and 7.
    traits.oOutputs = {{0, true}, {1, false}, {3, false}, {4, false}, {7, false}};
    traits.oDistanceIds = QStringList{"DetectionRangeNear", "DetectionRangeFar", "LowerThresholdA1",
                                      "UpperThresholdA1", "SwitchingThresholdA1", "HysteresisA1",
                                      "LowerThresholdA2", "UpperThresholdA2", "SwitchingThresholdA2",
                                      "HysteresisA2", "SimulationMeasurementValue", "analog0V", "analog10V"};
    return traits;
}

// The process-data rows of the error/warning outputs 1 to 4, and the row of the crash reset.
constexpr int FirstWarningRow = 6;
constexpr int WarningOutputs = 4;
constexpr int CrashResetRow = 14;
// Tool tips name choices up to this one.
constexpr int LastTippedChoice = 16;
// Choices of the pin functions of outputs 1 and 2: switching outputs, then the inputs, then off
// and the other functions; of pin 3: the inputs first.
constexpr int TeachInput = 3;
constexpr int SyncInput = 4;
constexpr int PinOff = 5;
constexpr int SyncInput3 = 1;

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : UltrasonicWindow(sensor, Garbo1QuerySchedule::oExchangeSchedule(), garbo1Policy(), garbo1Traits())
{
    vSetupIoLinkWindow();
    vSetupUltrasonicWindow();
    Garbo1ValueCodec::State state;
    state.fTeachLockWord = [this]() { return m_nTeachLockWord; };
    state.fModelCode = [this]() { return oModelCode(); };
    state.fObjectMaxRange = [this]() { return oModel().nObjMaxRange; };
    vSetValueCodec(std::make_unique<Garbo1ValueCodec>(catalogue(), oCodecContext(), std::move(state)));
    for (const char* id : {"AnalogMode", "TeachStatus", "AnalogSubt", "MeasuringDataChannel", "AnalogOutputSettings"})
        vSetPropertyVisible(QLatin1String(id), false);
    QtEnumPropertyManager* enums = poEnumManager();
    connect(enums, &QtEnumPropertyManager::valueChanged, this, [this](QtProperty* property, int) {
        vShowWarningTip(property);
    });
    connect(enums, &QtEnumPropertyManager::enumNamesChanged, this,
            [this](QtProperty* property, const QStringList&) { vShowWarningTip(property); });
    for (int k = 1; k <= WarningOutputs; ++k)
        vShowWarningTip(poFindSubProperty(poRootProperty(), "ErrorWarning" + std::to_string(k)));
}

ChartProfile SensorWindow::oChartProfile() const
{
    return Garbo1ChartProfile::oProfile();
}

void SensorWindow::vConfigurePlots()
{
    chart()->setIndependentPlot(Garbo1ChartProfile::ObjectPlot, true);
    chart()->enableXAxisDisplayValue(Garbo1ChartProfile::ObjectPlot, true);
    resetIndependentPlotSlot(Garbo1ChartProfile::ObjectPlot);
}

void SensorWindow::resetIndependentPlotSlot(int chart)
{
    if (chart == Garbo1ChartProfile::ObjectPlot)
        vScaleObjectAxis();
}

// ---------------------------------------------------------------------------------------------
// Raw values

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    if (PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Enum || !fetched.bOk()
        || fetched.oValue.isEmpty())
        return UltrasonicWindow::bTakeReading(property, address, fetched);
    const QString id = property->propertyId();
    const qint64 raw = IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false);
    int item = 0;
    if (id == QLatin1String("TeachLoked")) {
        m_nTeachLockWord = raw;
        item = Garbo1RawValue::nTeachLockChoice(raw);
    } else {
        item = Garbo1RawValue::nItemFromDevice(id, raw, oModelCode());
    }
    vSetPropertyValue(property, item);
    parameters().vAccept(id, item);
    return true;
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    UltrasonicWindow::vAfterWrite(property, number);
    const QString id = property->propertyId();
    if (id == QLatin1String("TeachLoked"))
        m_nTeachLockWord = number;
    // A simulation switched on by the user starts where the sensor starts it; write-all keeps
    // the simulated distance the tree holds.
    if (id == QLatin1String(UltrasonicTestItems::DistanceSimulation) && number == Garbo1RawValue::SimulationOn
        && bApplyDependencies())
        vStartSimulatedDistance();
}

// ---------------------------------------------------------------------------------------------
// The connected model

QList<QPair<QString, QPair<double, double>>> SensorWindow::oModelLimits(const UltrasonicModel& model) const
{
    const double minimum = model.nMinRange;
    const double maximum = model.nMaxRange;
    const double objMinimum = model.nObjMinRange;
    QList<QPair<QString, QPair<double, double>>> limits{
        {QStringLiteral("DetectionRangeNear"), {objMinimum, maximum}},
        {QStringLiteral("DetectionRangeFar"), {objMinimum, double(model.nObjMaxRange)}},
        {QStringLiteral("SimulationMeasurementValue"), {0.0, maximum}},
        {QStringLiteral("analog0V"), {minimum, maximum}},
        {QStringLiteral("analog10V"), {minimum, maximum}}};
    for (const char* output : {"1", "2"}) {
        for (const char* threshold : {"LowerThresholdA", "UpperThresholdA", "SwitchingThresholdA"})
            limits.append({QLatin1String(threshold) + QLatin1String(output), {1.0, maximum}});
        limits.append({QStringLiteral("HysteresisA") + QLatin1String(output), {5.0, 1000.0}});
    }
    return limits;
}

void SensorWindow::vApplyModelEntries(const UltrasonicModel& model)
{
    // An analog output takes the place of output 2; some models have no second output at all.
    const bool analog = model.bAnalogOutput;
    vSetPropertyVisible(QStringLiteral("AnalogOutputSettings"), analog);
    vSetPropertyVisible(QStringLiteral("AnalogMode"), analog);
    vSetPropertyVisible(QStringLiteral("AnalogSubt"), analog && !Garbo1RawValue::bAnalogSubtraction(model.oCode));
    const bool secondOutput = !analog && model.bSecondPinFunction;
    vSetPropertyVisible(QStringLiteral("PinFunctionA2"), secondOutput);
    vSetPropertyVisible(QStringLiteral("Output2Settings"), secondOutput);
    // Without the acceleration sensor: no crash detection, no crash reset, no crash pin function.
    if (!model.bAccelerationSensor) {
        if (QTreeWidgetItem* row = poProcessDataItem(CrashResetRow))
            row->setHidden(true);
        vTrimChoices({QStringLiteral("PinFunctionA1"), QStringLiteral("PinFunctionA2"), QStringLiteral("PinFunctionA3")},
                     {-1});
        vSetPropertyVisible(QStringLiteral("CrashDetection"), false);
    }
    QStringList warnings;
    for (int k = 1; k <= WarningOutputs; ++k)
        warnings << QStringLiteral("ErrorWarning%1").arg(k);
    vTrimChoices(warnings, Garbo1RawValue::oErrorWarningRemovals(model.oCode));
}

void SensorWindow::vApplyParameterDependencies()
{
    const PropertyAccess tree(this);
    vLockSynchronisedPin();
    for (const char* output : {"1", "2"}) {
        const bool window = tree.nValue(QLatin1String("TeachInMode") + QLatin1String(output), 0) == 2;
        vSetPropertyVisible(QLatin1String("LowerThresholdA") + QLatin1String(output), window);
        vSetPropertyVisible(QLatin1String("UpperThresholdA") + QLatin1String(output), window);
    }
    vShowOutputSettings(1);
    vShowOutputSettings(2);
    // The third pin's input mode only while it is an input.
    vSetPropertyVisible(QStringLiteral("InputMode3"), tree.nValue(QStringLiteral("PinFunctionA3"), 0) <= SyncInput3);
    vShowTestItems(tree.nValue(QStringLiteral("TestMode"), 0) != 0);
}

void SensorWindow::vShowTestItems(bool on)
{
    const PropertyAccess tree(this);
    UltrasonicTestItems::State state;
    state.bTestMode = on;
    state.bAnalogOutput = oModel().bAnalogOutput;
    state.bAccelerationSensor = oModel().bAccelerationSensor;
    state.bDistanceSimulation = tree.nValue(QLatin1String(UltrasonicTestItems::DistanceSimulation), 0) == 1;
    for (const auto& entry : UltrasonicTestItems::oVisibility(state))
        vSetPropertyVisible(entry.first, entry.second);
}

bool SensorWindow::bOutputSwitches(int output) const
{
    return PropertyAccess(this).nValue(QStringLiteral("PinFunctionA%1").arg(output), 0) < PinOff;
}

void SensorWindow::vLockSynchronisedPin()
{
    const PropertyAccess tree(this);
    const QString first = QStringLiteral("PinFunctionA1");
    const QString second = QStringLiteral("PinFunctionA2");
    tree.vEnable(first, true);
    tree.vEnable(second, true);
    // The synchronisation input takes both pins: the other one is reset to its first choice
    // (the sensor does so itself) and locked. Whoever turned the tree's handlers off keeps them off.
    TreeHandlingGuard guard(this);
    for (const auto& pins : {qMakePair(first, second), qMakePair(second, first)}) {
        if (tree.nValue(pins.first, 0) != SyncInput)
            continue;
        if (tree.nValue(pins.second, 0) != 0)
            tree.vSetItem(pins.second, 0);
        tree.vEnable(pins.second, false);
    }
}

void SensorWindow::vShowOutputSettings(int output)
{
    const PropertyAccess tree(this);
    const QString number = QString::number(output);
    const QString pinId = QStringLiteral("PinFunctionA") + number;
    QtProperty* settings = tree.poProperty(QStringLiteral("Output%1Settings").arg(output));
    if (!settings || !tree.bHas(pinId))
        return;
    const int pin = tree.nValue(pinId, 0);
    // Switched off (or taken by another function) the output keeps only its pin function.
    const bool used = pin < PinOff;
    const bool switching = pin < TeachInput;
    const QStringList switchingIds{QStringLiteral("NONCA") + number, QStringLiteral("NPNPNP") + number,
                                   QStringLiteral("OnDelay") + number, QStringLiteral("OffDelay") + number};
    const QString inputId = QStringLiteral("InputMode") + number;
    const bool window = tree.nValue(QStringLiteral("TeachInMode") + number, 0) == 2;
    for (QtProperty* entry : settings->subProperties()) {
        const QString id = entry->propertyId();
        // The pin function itself shows as the model has it.
        if (id == pinId)
            continue;
        bool visible = used;
        if (switchingIds.contains(id))
            visible = used && switching;
        else if (id == inputId)
            visible = used && !switching;
        else if (id.startsWith(QLatin1String("LowerThresholdA")) || id.startsWith(QLatin1String("UpperThresholdA")))
            visible = used && window;
        vSetPropertyVisible(id, visible);
    }
}

void SensorWindow::vShowWarningTip(QtProperty* property)
{
    if (!property || property->propertyManager() != poEnumManager())
        return;
    const QString id = property->propertyId();
    if (!id.startsWith(QLatin1String("ErrorWarning")))
        return;
    const int output = id.mid(int(qstrlen("ErrorWarning"))).toInt();
    QTreeWidgetItem* row = output >= 1 && output <= WarningOutputs ? poProcessDataItem(FirstWarningRow + output - 1)
                                                                   : nullptr;
    const int choice = poEnumManager()->value(property);
    const QStringList names = poEnumManager()->enumNames(property);
    if (row && choice >= 0 && choice <= LastTippedChoice && choice < names.size())
        row->setToolTip(0, names.at(choice));
}

} // namespace Core
} // namespace CorvelSensorPlugin
