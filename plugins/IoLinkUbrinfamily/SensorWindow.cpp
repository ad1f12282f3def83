#include "SensorWindow.h"

#include "plugins/IoLinkUbrinfamily/UbrinValueCodec.h"

#include "plugins/IoLinkUbrinfamily/protocol/UbrinProcessData.h"
#include "plugins/IoLinkUbrinfamily/protocol/UbrinRules.h"

#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkPollTimeout.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkSerialConnect.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/ultrasonic/UltrasonicDrag.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/ShownNumber.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

const int DistancePlot = 0;
const int ValueRow = UbrinProcessData::ValueRow;
// No second curve on the chart.
const double NoExtraValue = -65000.0;
const int SwitchingTypeResetIndex = 544;
const int ReadBackPauseMs = 120;

const char* const PinFunction2 = "PinFunctionA2";
const char* const ProcessDataType = "ProcessDataTypeID";
const char* const Filter = "FilterSettings";
// The output lamps' own icons, and the one they show while the process data has no switching states.
const char* const LampIcons[] = {":/newPrefix/icons/led_state_2_1.svg", ":/newPrefix/icons/led_state_2_2.svg",
                                 ":/newPrefix/icons/led_state_2_3.svg"};
const char* const NeutralLamp = ":/newPrefix/icons/led_state_0.svg";
const char* const OperatingMode = "OperatingMode";
const char* const SwitchingType = "NPNPNP";

// What the second output's entries are; none of them is read from the analog model.
const QStringList Output2Ids{"TeachInMode2", "HysteresisAdditionalA2", "SwitchingPointA2", "UpperThresholdA2",
                             "LowerThresholdA2"};
const QStringList AnalogIds{"AnalogLow", "AnalogHigh"};

// The value read back after a teach of each output, and after a mode change.
QVector<IoLinkTeachTimer::Rule> teachRules()
{
    const QStringList output1{"SwitchingPointA1", "UpperThresholdA1", "LowerThresholdA1"};
    const QStringList output2{"SwitchingPointA2", "UpperThresholdA2", "LowerThresholdA2"};
    return {{QStringLiteral("TEACHBUTTON1"), false, output1},  {QStringLiteral("TEACHBUTTON13"), false, output1},
            {QStringLiteral("TEACHBUTTON14"), false, output1}, {QStringLiteral("TEACHBUTTON2"), false, output2},
            {QStringLiteral("TEACHBUTTON22"), false, output2}, {QStringLiteral("TEACHBUTTON23"), false, output2},
            {QString::fromLatin1(OperatingMode), false, QStringList{QString::fromLatin1(PinFunction2)}},
            {QString::fromLatin1(PinFunction2), false, QStringList{QString::fromLatin1(PinFunction2)}}};
}

// The catalogue node with id below nodes (depth first), or null.
const boost::property_tree::ptree* findNode(const boost::property_tree::ptree& nodes, const std::string& id)
{
    for (const auto& child : nodes) {
        if (child.first == "<xmlattr>" || child.first == "<xmlcomment>")
            continue;
        if (child.second.get<std::string>("id", std::string()) == id)
            return &child.second;
        if (const boost::property_tree::ptree* found = findNode(child.second, id))
            return found;
    }
    return nullptr;
}

// The factory's values the window writes after the device's own factory reset.
struct Default
{
    const char* id;
    double value;
    bool output2;  // left out on the analog model
};
const Default FactoryDefaults[] = {
    {"SwitchingPointA1", 400, false},       {"SwitchingPointA2", 400, true}, {"HysteresisAdditionalA1", 0, false},
    {"UpperThresholdA1", 400, false},       {"UpperThresholdA2", 400, true}, {"LowerThresholdA1", 300, false},
    {"LowerThresholdA2", 300, true},        {"FilterSettings", 0, false},    {"TemperatureValueSign", 23.0, false},
    {"HysteresisAdditionalA2", 0, true},
};

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy())
{
    auto codec = std::make_unique<UbrinValueCodec>(catalogue());
    m_poCodec = codec.get();
    vSetValueCodec(std::move(codec));
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::Shared);
    vCreateOutputLamps();
    vWentOffline();
    if (chart())
        chart()->setTimelineScale(TimelineFrom, TimelineTo);
    vApplyOutputRules();
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule = IoLinkSerialConnect::oSchedule();
    schedule.oResendPausesMs = QVector<int>(ShortResends, ShortResendMs) + QVector<int>(LongResends, LongResendMs);
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy()
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oTiming.nWatchdogMs = WatchdogMs;
    policy.oConnect.oIdentification = {{QStringLiteral("SensorNumberReadOnly"), ReadBackPauseMs},
                                       {QStringLiteral("SerialNumberReadOnly"), ReadBackPauseMs},
                                       {QStringLiteral("HardwareRevisionReadOnly"), ReadBackPauseMs},
                                       {QStringLiteral("FirmwareRevisionReadOnly"), ReadBackPauseMs}};
    policy.oBulk.nReadPauseMs = ReadBackPauseMs;
    policy.oBulk.nWritePauseMs = 300;
    policy.oBulk.nRetryPauseMs = ReadBackPauseMs;
    policy.oProgress.nConnectLength = ProgressConnect;
    policy.oProgress.nWriteAllLength = ProgressWriteAll;
    policy.oProgress.nSettingsFileLength = ProgressWriteAll;
    policy.oProgress.nFactoryResetLength = ProgressFactoryReset;
    policy.oProgress.bCompact = true;
    policy.oTeach.nReadBackMs = TeachReadBackMs;
    policy.oTeach.nReadPauseMs = ReadBackPauseMs;
    policy.oTeach.oRules = teachRules();
    policy.oWrite.nSendDelayMs = SendDelayMs;
    policy.bSavesWindowState = true;
    // Each sensor of the family has its own tree.
    policy.oTree.bEntryTree = true;
    return policy;
}

// ---------------------------------------------------------------------------------------------
// The tree

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree&, const QString& type)
{
    // A text shows "-" until the sensor tells it.
    if (type != QLatin1String("string"))
        return;
    if (auto* texts = qobject_cast<QtStringPropertyManager*>(property->propertyManager()))
        texts->setValue(property, QStringLiteral("-"));
}

const SensorWindowBase::Tree* SensorWindow::poCatalogueNode(const QString& id) const
{
    const auto nodes = sensor().tree().get_child_optional("propertytreegui");
    return nodes ? findNode(*nodes, id.toStdString()) : nullptr;
}

QStringList SensorWindow::oCatalogueItems(const QString& id) const
{
    const Tree* node = poCatalogueNode(id);
    return node ? oEnumeratorNames(*node) : QStringList();
}

void SensorWindow::vApplyFirmware(const QString& firmware)
{
    // Each sensor's own range: the catalogue's, widened for the older firmware.
    const Tree* node = poCatalogueNode(QString::fromLatin1(Filter));
    QtProperty* property = PropertyAccess(this).poProperty(QString::fromLatin1(Filter));
    if (!node || !property)
        return;
    TreeHandlingGuard guard(this);
    poIntManager()->setRange(property, node->get<int>("min", 0),
                                   UbrinRules::nFilterMaximum(firmware, node->get<int>("max", 0)));
}

QStringList SensorWindow::oAnalogItems(const QString& id) const
{
    if (id == QLatin1String(PinFunction2))
        return {tr("Not used"), tr("Analog")};
    if (id == QLatin1String(OperatingMode))
        return {tr("Normal"), tr("Quiet"), tr("Barrier Emitter"), tr("Barrier Receiver")};
    return {};
}

void SensorWindow::vAdjustEnumeratorNames(QtProperty* property, QStringList& names)
{
    const QString id = property->propertyId();
    if (UbrinVariant::bVaries(id))
        names = UbrinVariant::oItems(id, m_eVariant, names, oAnalogItems(id));
}

void SensorWindow::vApplyVariant(UbrinVariant::Kind kind)
{
    m_eVariant = kind;
    m_poCodec->vSetVariant(kind);
    const PropertyAccess tree(this);
    {
        TreeHandlingGuard guard(this);
        for (const char* id : {PinFunction2, OperatingMode}) {
            QtProperty* property = tree.poProperty(QString::fromLatin1(id));
            auto* manager = property ? qobject_cast<QtEnumPropertyManager*>(property->propertyManager()) : nullptr;
            if (!manager)
                continue;
            const int item = manager->value(property);
            const QStringList items = UbrinVariant::oItems(QString::fromLatin1(id), kind,
                                                           oCatalogueItems(QString::fromLatin1(id)),
                                                           oAnalogItems(QString::fromLatin1(id)));
            manager->setEnumNames(property, items);
            manager->setValue(property, item >= 0 && item < items.size() ? item : 0);
        }
    }
    vApplyOutputRules();
}

// ---------------------------------------------------------------------------------------------
// Chart, lamps and marks

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile = ChartProfile::oDistance();
    profile.marksCrossByCatalogue = true;
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    const auto& entry = sensor().tree();
    chart()->setScale(DistancePlot, entry.get<int>("chartsettings.range.min", 0),
                        entry.get<int>("chartsettings.range.max", 0));
    chart()->setAllowNegativeValues(DistancePlot, false);
    chart()->setPlotColor(DistancePlot, QColor(0, 0, 188, 255), false, QColor(0, 0, 188, 20), 1);
    for (Utils::ThresholdWindowWidgetUniversal* widget : thresholdWidgets())
        widget->setReadOnly(true);
}

void SensorWindow::vCreateOutputLamps()
{
    for (int output = 0; output < 3; ++output) {
        auto* lamp = new QAction(QIcon(QString::fromLatin1(LampIcons[output])), QString(), this);
        lamp->setObjectName(QStringLiteral("actionOutput_%1").arg(output + 1));
        // A lamp is lit (enabled) while its output is switched.
        lamp->setEnabled(false);
        form()->sensorOperationsToolbar->addAction(lamp);
        m_poOutputLamps[output] = lamp;
        vNameLamp(output);
        connect(lamp, &QAction::triggered, this, [this, output]() {
            if (outputCombo() && output < 2 && form()->outuptsComboToolBar->isVisible())
                outputCombo()->setCurrentIndex(output);
        });
    }
}

void SensorWindow::vNameLamp(int output)
{
    const QString name = ChartSensorWindow::tr("Output") + QLatin1Char(' ') + QString::number(output + 1);
    m_poOutputLamps[output]->setText(name);
    m_poOutputLamps[output]->setToolTip(name);
}

void SensorWindow::vShowLampIcons(int processDataType)
{
    if (!m_poOutputLamps[0])
        return;
    for (int output = 0; output < 2; ++output)
        m_poOutputLamps[output]->setIcon(
            QIcon(QString::fromLatin1(processDataType == 0 ? LampIcons[output] : NeutralLamp)));
}

QAction* SensorWindow::poOutputLamp(int output) const
{
    return output >= 1 && output <= 3 ? m_poOutputLamps[output - 1] : nullptr;
}

void SensorWindow::vShowLamps(bool output1, bool output2)
{
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, UbrinProcessData::oStatusTable(), quint8((output1 ? 1 : 0) | (output2 ? 2 : 0)));
    if (!m_poOutputLamps[0])
        return;
    m_poOutputLamps[0]->setEnabled(output1);
    // Bit 1 lights output 3 where pin 2 is the alarm output.
    const bool third = m_poOutputLamps[2]->isVisible();
    m_poOutputLamps[third ? 2 : 1]->setEnabled(output2);
    m_poOutputLamps[third ? 1 : 2]->setEnabled(false);
}

void SensorWindow::vApplyOutputRules()
{
    const PropertyAccess tree(this);
    UbrinRules::Values values;
    values.bAnalog = bAnalogVariant();
    values.nPinFunction2 = tree.nValue(QString::fromLatin1(PinFunction2), 0);
    values.nTeach1 = tree.nValue(QStringLiteral("TeachInMode1"), 0);
    values.nTeach2 = tree.nValue(QStringLiteral("TeachInMode2"), 0);
    values.nTemperatureMode = tree.nValue(QStringLiteral("TemperatureMode"), 0);
    values.nOperatingMode = tree.nValue(QString::fromLatin1(OperatingMode), 0);
    const UbrinRules::Plan plan = UbrinRules::oPlan(values);

    {
        TreeHandlingGuard guard(this);
        tree.vShow(plan.oHidden, false);
        tree.vShow(plan.oShown, true);
        tree.vEnable(QString::fromLatin1(SwitchingType), !UbrinRules::bSynchronous(values.nOperatingMode, values.bAnalog));
        tree.vEnable(QString::fromLatin1(PinFunction2), !UbrinRules::bPinTwoTaken(values.nOperatingMode, values.bAnalog));
    }

    if (m_poOutputLamps[0]) {
        m_poOutputLamps[1]->setVisible(plan.bOutput2Lamp);
        m_poOutputLamps[2]->setVisible(plan.bOutput3Lamp);
    }
    vShowLampIcons(tree.nValue(QString::fromLatin1(ProcessDataType), 0));
    form()->outuptsComboToolBar->setVisible(plan.bOutputChoice);
    if (outputCombo() && !plan.bOutputChoice && outputCombo()->currentIndex() != 0) {
        const QSignalBlocker quiet(outputCombo());
        outputCombo()->setCurrentIndex(0);
    }
    vShowMarks();
    if (!chart())
        return;
    const int output = outputCombo() ? outputCombo()->currentIndex() + 1 : 1;
    if (UbrinRules::bSwitchingChart(values.nOperatingMode, values.bAnalog)) {
        chart()->setScale(DistancePlot, -0.01, 1.01);
        chart()->setPlotTitle(DistancePlot, (ChartSensorWindow::tr("Output") + QStringLiteral(" %1").arg(output)).toStdString(), true,
                                std::string(), true);
    } else {
        const auto& entry = sensor().tree();
        chart()->setScale(DistancePlot, entry.get<int>("chartsettings.range.min", 0),
                            entry.get<int>("chartsettings.range.max", 0));
        chart()->setPlotTitle(DistancePlot, (ChartSensorWindow::tr("Distance") + QStringLiteral("  (mm)")).toStdString(), true,
                                std::string(), true);
    }
}

void SensorWindow::vShowMarks()
{
    if (thresholdWidgets().isEmpty())
        return;
    Utils::ThresholdWindowWidgetUniversal* marks = thresholdWidgets().first();
    marks->setReadOnly(!isOnline());
    const int chosen = outputCombo() ? outputCombo()->currentIndex() : 0;
    // The analog model's pin 2 has no marks: they stay as they were.
    if (chosen > 0 && bAnalogVariant())
        return;
    const QString n = QString::number(chosen > 0 ? 2 : 1);
    const PropertyAccess tree(this);
    const int hysteresis = tree.nValue(QStringLiteral("HysteresisAdditionalA") + n, 0);
    if (tree.nValue(QStringLiteral("TeachInMode") + n, 0) > 0) {
        const int upper = tree.nValue(QStringLiteral("UpperThresholdA") + n, 0);
        const int lower = tree.nValue(QStringLiteral("LowerThresholdA") + n, 0);
        const int lowerNoise = UbrinRules::nNoiseWidth(lower, hysteresis);
        marks->showUpperMark(true);
        marks->showLowerMark(true);
        marks->setUpperMark(upper);
        marks->setLowerMark(lower);
        marks->setNoise(UbrinRules::nNoiseWidth(upper, hysteresis), lowerNoise, false);
        marks->setNoiseOrientation(true, false, false);
        marks->vSetRestrictionFactor(lowerNoise);
        marks->setWindowSizeVisible(true);
    } else {
        marks->showUpperMark(true);
        marks->showLowerMark(false);
        marks->setLowerMark(0.0);
        marks->setUpperMark(tree.nValue(QStringLiteral("SwitchingPointA") + n, 0));
        marks->setNoise(hysteresis + 2, -1, false);
        marks->setNoiseOrientation(false, true, false);
        marks->setWindowSizeVisible(false);
    }
}

void SensorWindow::slotCurrentOutputChanged(int)
{
    vApplyOutputRules();
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    for (int output = 0; output < 3; ++output) {
        if (m_poOutputLamps[output])
            vNameLamp(output);
    }
    if (!isOnline())
        vWentOffline();
    vApplyOutputRules();
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    if (chart != 0)
        return;
    const int chosen = outputCombo() ? outputCombo()->currentIndex() : 0;
    if (chosen > 0 && bAnalogVariant())
        return;
    const QString n = QString::number(chosen > 0 ? 2 : 1);
    const PropertyAccess tree(this);
    QString id;
    if (index == 0)
        id = QStringLiteral("LowerThresholdA") + n;
    else if (tree.nValue(QStringLiteral("TeachInMode") + n, 0) > 0)
        id = QStringLiteral("UpperThresholdA") + n;
    else
        id = QStringLiteral("SwitchingPointA") + n;
    QtProperty* property = tree.poProperty(id);
    if (!property)
        return;
    DragScope drag(this);
    vWriteDraggedValue(property, UltrasonicDrag::dRound(value));
    vShowMarks();
}

// ---------------------------------------------------------------------------------------------
// Identification and the process data

bool SensorWindow::bIdentifySensor()
{
    if (!bReadProductNameText(&m_oProductName))
        return false;
    if (!IoLinkProductPrefix::bMatches(m_oProductName, QString::fromStdString(sensor().id())))
        return false;
    const UbrinVariant::Kind kind = UbrinVariant::eOf(m_oProductName);
    if (kind != m_eVariant)
        vApplyVariant(kind);
    return true;
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    request.dTimeoutMs = IoLinkPollTimeout::dTimeoutMs(int(request.oFrame.size()), sensor().characterDelay(),
                                                       sensor().lineDelay());
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return answer.size() >= UbrinProcessData::ShortestAnswer && IoLinkAnswer::bFits(answer, 0x22);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    const PropertyAccess tree(this);
    const UbrinProcessData::Reading reading = UbrinProcessData::oDecode(answer, m_nProcessDataType);
    if (!reading.bValid || !isOnline())
        return;
    if (reading.bNoSensor) {
        vSensorLost(tr("The sensor did not respond, please make sure it is properly connected to the selected port "
                       "and try again"));
        return;
    }
    if (reading.bOutputs)
        vShowLamps(reading.bOutput1, reading.bOutput2);
    const int mode = tree.nValue(QString::fromLatin1(OperatingMode), 0);
    if (UbrinRules::bPlotsDistance(mode, bAnalogVariant())) {
        if (m_nChartSkip > 0) {
            --m_nChartSkip;
            return;
        }
        m_dLastDistance = reading.dDistanceMm;
        if (bLiveData())
            chart()->vAppendData(DistancePlot, reading.dDistanceMm, true, NoExtraValue, false, -1.0, -1.0);
        if (QTreeWidgetItem* row = poProcessDataItem(ValueRow))
            row->setText(2, QStringLiteral("  ") + Utils::ShownNumber::oFixed(reading.dDistanceMm, 1));
    } else if (UbrinRules::bSwitchingChart(mode, bAnalogVariant())) {
        m_dLastDistance = -1.0;
        const int bit = outputCombo() && outputCombo()->currentIndex() > 0 ? 1 : 0;
        if (bLiveData())
            chart()->vAppendData(DistancePlot, (reading.nWord >> bit) & 1 ? 1.0 : 0.0, true, NoExtraValue, false,
                                   -1.0, -1.0);
    }
}

void SensorWindow::vWentOffline()
{
    vShowLamps(false, false);
    if (QTreeWidgetItem* row = poProcessDataItem(ValueRow))
        row->setText(2, QStringLiteral("  0"));
    m_dLastDistance = -1.0;
    vShowMarks();
}

// ---------------------------------------------------------------------------------------------
// Values between the tree and the sensor

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    // The codec's value in the tree, then what the window follows of it (none of these entries
    // differs by variant).
    const QString id = property->propertyId();
    if (!IoLinkChartWindow::bTakeReading(property, address, fetched))
        return false;
    if (id == QLatin1String(ProcessDataType))
        m_nProcessDataType = PropertyAccess(this).nValue(id, 0);
    if (id == QLatin1String("FirmwareRevisionReadOnly"))
        vApplyFirmware(PropertyAccess(this).oValue(property).toString());
    if (id == QLatin1String("SensorNumberReadOnly")) {
        const QString number = PropertyAccess(this).oValue(property).toString().trimmed();
        if (!number.isEmpty()) {
            m_oSensorType = number.right(1);
            const UbrinVariant::Kind variant = UbrinVariant::eOf(number);
            if (variant != m_eVariant)
                vApplyVariant(variant);
        }
    }
    return true;
}

bool SensorWindow::bCountedByReadAll(const QString& id) const
{
    const PropertyAccess tree(this);
    if (tree.eKind(tree.poProperty(id)) == PropertyAccess::Kind::Button)
        return false;
    if (bAnalogVariant())
        return !Output2Ids.contains(id);
    return !AnalogIds.contains(id);
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    return bCountedByReadAll(id) && IoLinkChartWindow::bWrittenByWriteAll(id);
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    QVariant sent = value;
    if (property) {
        const QString id = property->propertyId();
        const QString partner = UbrinRules::oPartnerOf(id);
        const PropertyAccess tree(this);
        if (!partner.isEmpty() && tree.bHas(partner)) {
            const bool upper = id.startsWith(QLatin1String("Upper"));
            const int other = tree.nValue(partner, 0);
            const int corrected = UbrinRules::nPairCorrected(id, value.toInt(), upper ? other : value.toInt(),
                                                             upper ? value.toInt() : other);
            if (corrected != value.toInt()) {
                sent = corrected;
                vSetPropertyValue(property, sent);
            }
        }
    }
    IoLinkChartWindow::prepareForDelayChange(property, sent);
}

bool SensorWindow::bRefuseEdit(QtProperty* property, const QVariant&)
{
    const QString id = property->propertyId();
    const int output = UbrinRules::nTeachOutput(id);
    if (output == 0)
        return false;
    const QString n = QString::number(output);
    const PropertyAccess tree(this);
    const UbrinRules::Refusal refusal = UbrinRules::eTeachRefusal(
        id, tree.nValue(QStringLiteral("TeachInMode") + n, 0), m_dLastDistance,
        tree.nValue(QStringLiteral("LowerThresholdA") + n, 0), tree.nValue(QStringLiteral("UpperThresholdA") + n, 0));
    if (refusal == UbrinRules::Refusal::None)
        return false;
    Utils::Prompt::information(this, tr("Teach-In"),
                               refusal == UbrinRules::Refusal::FarPoint
                                   ? tr("Teach-in not possible. The far switching point has to be higher than the "
                                        "near switching point.")
                                   : tr("Teach-in not possible. The near switching point has to be smaller than "
                                        "the far switching point."));
    return true;
}

void SensorWindow::vApplyOperatingMode(bool tell, bool written)
{
    const PropertyAccess tree(this);
    const int mode = tree.nValue(QString::fromLatin1(OperatingMode), 0);
    const bool analog = bAnalogVariant();
    if (UbrinRules::bSynchronous(mode, analog)) {
        // The synchronous modes switch push-pull only: the first switching type, reset in the sensor.
        vSetPropertyValue(tree.poProperty(QString::fromLatin1(SwitchingType)), 0);
        if (written && isOnline())
            oExchange().oWrite(IoLinkFrame::oWriteParameter(SwitchingTypeResetIndex, 0, 6, 0));
    }
    if (UbrinRules::bPinTwoTaken(mode, analog) && tree.bHas(QString::fromLatin1(PinFunction2)))
        vSetPropertyValue(tree.poProperty(QString::fromLatin1(PinFunction2)), 0);
    vApplyOutputRules();
    if (tell && UbrinRules::bWithoutDistance(mode, analog))
        Utils::Prompt::information(this, tr("Operating Mode"),
                                   tr("In the selected operating mode is no distance value available."));
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64)
{
    if (property->propertyId() == QLatin1String(OperatingMode) && bApplyDependencies())
        vApplyOperatingMode(true, true);
}

void SensorWindow::vBeforeDeviceWrite(QtProperty* property)
{
    // The sensor sends the new type from this write on; its first distances are left out.
    const bool type = property->propertyId() == QLatin1String(ProcessDataType);
    m_nChartSkip = type ? int(SkippedAfterTypeChange) : 0;
    if (type)
        m_nProcessDataType = PropertyAccess(this).nValue(property->propertyId(), 0);
}

void SensorWindow::vApplyWriteRules(QtProperty* property)
{
    vShowEditedOutput(property->propertyId());
    vApplyOutputRules();
}

void SensorWindow::vApplyOfflineEditRules(QtProperty* property)
{
    if (property->propertyId() == QLatin1String(OperatingMode))
        vApplyOperatingMode(true, false);
    vShowEditedOutput(property->propertyId());
    vApplyOutputRules();
}

void SensorWindow::vAfterReadAll()
{
    if (outputCombo())
        outputCombo()->setCurrentIndex(0);
    vApplyOperatingMode(false, false);
}

void SensorWindow::vBeforeTaughtValues(const QString& startedBy)
{
    // A teach and the operating mode have their values read back under the progress panel, the
    // sensor identified first; pin 2's function is read alone.
    if (startedBy == QLatin1String(PinFunction2))
        return;
    vShowProgress(ProgressTeach);
    Utils::Platform::Pause::sleep(ReadBackPauseMs);
    bIdentifySensor();
}

void SensorWindow::vAfterTaughtValues(const QString& startedBy)
{
    const PropertyAccess tree(this);
    const int pin = tree.nValue(QString::fromLatin1(PinFunction2), 0);
    if (startedBy == QLatin1String(PinFunction2)
        && UbrinRules::bNeedsSynchronousMode(pin, tree.nValue(QString::fromLatin1(OperatingMode), 0), bAnalogVariant())) {
        Utils::Prompt::information(this, QStringLiteral("Kalvio"),
                                   tr("Synchronous operation is only possible if the operating mode is on "
                                      "synchronous slaves or master mode !"));
        bReadParameter(QString::fromLatin1(PinFunction2), false);
    }
    vApplyOutputRules();
}

void SensorWindow::vAfterFactoryReset()
{
    // The sensor's factory values are the window's too: written as edits the sensor confirms.
    const PropertyAccess tree(this);
    for (const Default& value : FactoryDefaults) {
        if (!isOnline())
            break;
        if (value.output2 && bAnalogVariant())
            continue;
        if (QtProperty* property = tree.poProperty(QString::fromLatin1(value.id))) {
            const QVariant typed = tree.eKind(property) == PropertyAccess::Kind::Double ? QVariant(value.value)
                                                                                        : QVariant(int(value.value));
            vSetPropertyValue(property, typed);
            eWriteParameter(property, typed);
        }
    }
    vApplyOutputRules();
}

UbrinVariant::Kind SensorWindow::eFileVariant(const QString& sensorType) const
{
    // A file saved before any sensor number was read names no model: a connected window keeps
    // its sensor's, any other shows the catalogue's lists.
    if (sensorType.isEmpty() || sensorType == QLatin1String("0"))
        return isOnline() ? m_eVariant : UbrinVariant::Full;
    return UbrinVariant::eOf(sensorType);
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = IoLinkChartWindow::oSettingsProfile();
    profile.oCharts = {{QStringLiteral("chartdata"), DistancePlot}};
    // Only values: texts and buttons are the sensor's.
    profile.fSaved = [this](QtProperty* property) {
        const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
        return kind == PropertyAccess::Kind::Bool || kind == PropertyAccess::Kind::Int
               || kind == PropertyAccess::Kind::Double || kind == PropertyAccess::Kind::Enum;
    };
    profile.fRootAttributes = [this]() { return QVector<QPair<QString, QString>>{{QStringLiteral("sensorType"), m_oSensorType}}; };
    profile.oReadRootAttributes = QStringList{QStringLiteral("sensorType")};
    profile.fTakeRootAttributes = [this](const QHash<QString, QString>& attributes) {
        m_oFileSensorType = attributes.value(QStringLiteral("sensorType"));
    };
    // The file's entries checked against the lists of the file's model, and that model applied
    // first, so that its items land on its lists.
    profile.fItemsForFile = [this](QtProperty* property, const QHash<QString, QString>& attributes) {
        const QString id = property->propertyId();
        if (!UbrinVariant::bVaries(id))
            return -1;
        return int(UbrinVariant::oItems(id, eFileVariant(attributes.value(QStringLiteral("sensorType"))),
                                        oCatalogueItems(id), oAnalogItems(id))
                       .size());
    };
    profile.fBeforeEntries = [this]() {
        const QString type = m_oFileSensorType;
        m_oFileSensorType.clear();
        vApplyVariant(eFileVariant(type));
    };
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin
