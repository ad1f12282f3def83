#include "SensorWindow.h"

#include "plugins/IoLinkIrvenfamily/IrvenChartProfile.h"
#include "plugins/IoLinkIrvenfamily/IrvenInputEdit.h"
#include "plugins/IoLinkIrvenfamily/IrvenValueCodec.h"
#include "plugins/IoLinkIrvenfamily/protocol/IrvenValues.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/chartwindow/ChartMarks.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkParameterDownload.h"
#include "plugins/framework/ultrasonic/UltrasonicProcessData.h"
#include "plugins/framework/ultrasonic/UltrasonicUnits.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QIntValidator>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <boost/property_tree/ptree.hpp>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int InputMinimum = -30;
constexpr int InputMaximum = 60;
constexpr int DownloadPauseMs = 30;

const struct
{
    const char* pcId;
    const char* pcVolts;
    const char* pcCurrent;
} AnalogCaptions[] = {{"analog0V", QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "0 V"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "4 mA")},
                      {"analog10V", QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "10 V"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "20 mA")},
                      {"ANALOGTEACHBUTTON1", QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach-in 0 V"),
                       QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach-in 4 mA")},
                      {"ANALOGTEACHBUTTON2", QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach-in 10 V"),
                       QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach-in 20 mA")}};

const char* const Thresholds[] = {"LowerThresholdA1", "UpperThresholdA1", "SwitchingThresholdA1",
                                  "LowerThresholdA2", "UpperThresholdA2", "SwitchingThresholdA2"};

IoLinkChartWindow::Policy irvenPolicy()
{
    IoLinkChartWindow::Policy policy;
    policy.oTiming.nQueryIntervalMs = 85;
    policy.oProgress.nConnectLength = 855;
    policy.oProgress.nWriteAllLength = 855;
    policy.oProgress.nSettingsFileLength = 855;
    policy.oConnect.oIdentification = {{QStringLiteral("FirmwareRevisionReadOnly"), 180},
                              {QStringLiteral("SensorNumberReadOnly"), 180},
                              {QStringLiteral("SerialNumberReadOnly"), 180},
                              {QStringLiteral("HardwareRevisionReadOnly"), 200},
                              {QStringLiteral("SelfReadOnly"), 200}};
    // The presentation mode leaves the chart as it is; no observation dock.
    policy.oShell.bPresentationHidesCharts = false;
    policy.oShell.bObservationDock = false;
    policy.oShell.nProgressSteps = 855;
    policy.oTree.bSkipIncompleteNodes = true;
    policy.oTree.bChoiceStrings = true;
    // Numbers of the catalogue show whole units; the unit rules give the thresholds their decimals.
    policy.oTree.nDoubleDecimals = 0;
    return policy;
}

IoLinkSchedule irvenSchedule()
{
    IoLinkSchedule schedule;
    schedule.nReadPauseMs = 10;
    schedule.nPollCount = 3;
    schedule.nPollPauseMs = 5;
    schedule.nFetchPauseMs = 85;
    return schedule;
}

UltrasonicWindow::Traits irvenTraits()
{
    UltrasonicWindow::Traits traits;
    traits.oIdentityPositions = {0};
    // Rows 10-13 set bits 0 to 3 of the output byte.
    traits.oOutputs = {{0, false}, {1, false}, {2, false}, {3, false}};
    traits.oDistanceIds = QStringList{"LowerThresholdA1", "UpperThresholdA1", "SwitchingThresholdA1",
                                      "HysteresisA1",     "LowerThresholdA2", "UpperThresholdA2",
                                      "SwitchingThresholdA2", "HysteresisA2", "SimulationMeasurementValue",
                                      "analog0V",         "analog10V"};
    return traits;
}

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : UltrasonicWindow(sensor, irvenSchedule(), irvenPolicy(), irvenTraits())
{
    vSetupIoLinkWindow();
    vSetupUltrasonicWindow();
    vSetValueCodec(std::make_unique<IrvenValueCodec>(catalogue(), oCodecContext(),
                                                     [this]() { return m_nParameterization; }));
    vKeepProcessDataDockOnly();
    form()->actionPrint_chart_view->setVisible(false);
    vCreateInputRow();
    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(TeachReadBackMs));
    connect(m_poTeachTimer, &QTimer::timeout, this, &SensorWindow::slotUpdatingTeachValues);
    // A close while it runs asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poTeachTimer);
    // A zoomed chart shows the marks of the entries again.
    connect(chart(), &Utils::Charts::GenericChart::vZoomRectangle, this, &SensorWindow::vZoomRectDone);
    for (const char* id : {"MultiplexAddress", "MultiplexDevices", "AnalogMode", "AnalogMod"})
        vShow(id, false);
    vUpdateParameterDependencies();
}

ChartProfile SensorWindow::oChartProfile() const
{
    return IrvenChartProfile::oProfile();
}

int SensorWindow::nTreeValue(const char* id, int missing) const
{
    return PropertyAccess(this).nValue(QLatin1String(id), missing);
}

int SensorWindow::nUnitMode() const
{
    // 0 and 2 are millimetres, 1 and 3 inches (2 and 3 with the external temperature).
    const int unit = PropertyAccess(this).nValue(QStringLiteral("MesurementUnit"), 0);
    return unit < 0 ? unit : unit % 2;
}

// ---------------------------------------------------------------------------------------------
// Process data

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    // Only the poll; its counter runs 16 down to 0.
    return m_oCountdown.oNext(nullptr, Restart);
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return m_oCountdown.bAnswerFits(answer, oExchangeSchedule().nFetchLeadBase);
}

UltrasonicWindow::AnswerKind SensorWindow::eAnswerKind(const QByteArray& answer) const
{
    // The answer of the poll sent at 1 is not decoded.
    if (answer.size() != UltrasonicProcessData::AnswerBytes || m_oCountdown.nSelector() == 1)
        return AnswerKind::None;
    return AnswerKind::ProcessData;
}

void SensorWindow::vCreateInputRow()
{
    QTreeWidgetItem* row = poProcessDataItem(IrvenChartProfile::InputRow);
    if (!row || !processDataTree())
        return;
    // A value the sensor takes instead of its own temperature: typed, not ticked.
    row->setData(2, Qt::CheckStateRole, QVariant());
    row->setData(2, 99, QVariant());
    row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
    row->setText(3, QStringLiteral(" \u00baC"));
    row->setToolTip(0, QString());
    m_poInputEdit = new IrvenInputEdit;
    m_poInputEdit->setObjectName(QStringLiteral("EXTERNER"));
    m_poInputEdit->setValidator(new QIntValidator(InputMinimum, InputMaximum, this));
    m_poInputEdit->setStyleSheet(
        QStringLiteral("QLineEdit {border:0.5px solid lightGray;border-radius: 0px;padding:0 0px;background:white;"
                       "selection-background-color: #00619E;}"));
    m_poInputEdit->setMaximumHeight(28);
    m_poInputEdit->setToolTip(QStringLiteral("-30 ... 60"));
    processDataTree()->setItemWidget(row, 2, m_poInputEdit);
    connect(m_poInputEdit, &QLineEdit::returnPressed, this, &SensorWindow::onClicked);
}

void SensorWindow::onClicked()
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (!edit)
        return;
    edit->selectAll();
    bool ok = false;
    const int value = edit->text().toInt(&ok, 10);
    if (ok && isOnline())
        vSendCheckStateFrames(value);
}

// ---------------------------------------------------------------------------------------------
// Reading

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    const PropertyAccess tree(this);
    const PropertyAccess::Kind kind = tree.eKind(property);
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return UltrasonicWindow::bTakeReading(property, address, fetched);
    if (kind == PropertyAccess::Kind::Text) {
        if (IoLinkAnswer::bErrorText(fetched.oValue)) {
            // The sensor had no answer yet: the text stays, the read is made once more.
            vQueueRetry(id);
            return false;
        }
        if (id.contains(QLatin1String("SelfReadOnly"))) {
            const QString hours = QString::number(IoLinkAnswer::nNumber(fetched.oValue, 4, false));
            vSetPropertyValue(property, hours);
            parameters().vAccept(id, hours);
            return true;
        }
        return UltrasonicWindow::bTakeReading(property, address, fetched);
    }
    const qint64 wire = IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false);
    QVariant value;
    int item = 0;
    if (kind == PropertyAccess::Kind::Enum && IrvenValues::bToTree(id, wire, &item)) {
        value = item;
        if (id.startsWith(QLatin1String("ErrorWarning")) && item >= 0 && item <= 8)
            vShowErrorWarningTip(id, item);
    } else if (id == QLatin1String("SensorParameterization")) {
        m_nParameterization = int(wire);
        value = IrvenValues::bKeylock(int(wire));
    } else if (kind == PropertyAccess::Kind::Int && id.contains(QLatin1String("Sign"))) {
        value = IrvenValues::nSigned(wire);
    } else if (kind == PropertyAccess::Kind::Double && wire == IrvenValues::NoReading) {
        return true;  // the sensor has no value to give: the shown one stays
    } else {
        return UltrasonicWindow::bTakeReading(property, address, fetched);
    }
    vSetPropertyValue(property, value);
    parameters().vAccept(id, value);
    return true;
}

void SensorWindow::vAfterReadAll()
{
    UltrasonicWindow::vAfterReadAll();
    if (m_oModel.isEmpty()) {
        // No catalogue entry for the product: the sensor number names the model.
        m_oModel = PropertyAccess(this).oValue(PropertyAccess(this).poProperty(QStringLiteral("SensorNumberReadOnly")))
                       .toString()
                       .right(IrvenModels::CodeLength);
        vApplySensorCodeDefaults();
    }
    vApplyRanges();
    vUpdateParameterDependencies();
    if (m_bAnalogOutput)
        vApplyAnalogScale();
}

void SensorWindow::vAfterFactoryReset()
{
    UltrasonicWindow::vAfterFactoryReset();
    vHoldOffDisplay(0);
    vUpdateParameterDependencies();
}

void SensorWindow::vApplyRules()
{
    UltrasonicWindow::vApplyRules();
    vUpdateParameterDependencies();
}

// ---------------------------------------------------------------------------------------------
// Models

void SensorWindow::vSensorIdentified()
{
    m_oCountdown.vSetSelector(0);
    vApplySensorRanges();
}

void SensorWindow::vApplySensorRanges()
{
    const QString identity = oIdentityAnswer();
    const QString code = IrvenModels::oCatalogueCode(identity);
    if (code.isEmpty())
        return;
    const auto models = sensor().tree().get_child_optional("sensors");
    if (!models)
        return;
    const boost::property_tree::ptree* entry = nullptr;
    for (const auto& model : *models) {
        if (model.second.get<std::string>("ID3", std::string()) == code.toStdString()) {
            entry = &model.second;
            break;
        }
    }
    if (!entry)
        return;
    m_oRanges.nMaxRange = entry->get<int>("maxRange", m_oRanges.nMaxRange);
    m_oRanges.nMinRange = entry->get<int>("minRange", m_oRanges.nMinRange);
    m_oRanges.nMaxHysteresis = entry->get<int>("maxHystRange", m_oRanges.nMaxHysteresis);
    m_oRanges.nMinHysteresis = entry->get<int>("minHystRange", m_oRanges.nMinHysteresis);
    m_bAnalogOutput = false;
    m_bOutput2 = false;
    m_bPin3 = true;
    vShow("PinFunctionA3", true);
    m_oModel = IrvenModels::oModelCode(identity);
    IrvenModels::bHysteresisOverride(m_oModel, &m_oRanges);
    vApplyOutputs(IrvenModels::eOutput(m_oModel), false);
    vApplyRanges();
}

void SensorWindow::vApplySensorCodeDefaults()
{
    vShow("PinFunctionA3", true);
    m_bVoltageOutput = false;
    m_bOutput2 = false;
    m_bAnalogOutput = false;
    m_bPin3 = true;
    if (!IrvenModels::bBuiltIn(m_oModel, &m_oRanges))
        return;
    vApplyOutputs(IrvenModels::eOutput(m_oModel), true);
}

void SensorWindow::vApplyOutputs(IrvenModels::Output output, bool builtIn)
{
    const bool analog = output == IrvenModels::Output::Voltage || output == IrvenModels::Output::Current;
    if (analog) {
        m_bAnalogOutput = true;
        m_bVoltageOutput = output == IrvenModels::Output::Voltage;
        vShow("PinFunctionA2", false);
        vShow("Output2Settings", false);
        vShow("AnalogMode", true);
        if (m_bVoltageOutput)
            vShow("AnalogMod", false);
        else if (builtIn)
            vShow("AnalogMod", true);
    } else if (output == IrvenModels::Output::TwoOutputs) {
        m_bOutput2 = true;
        vShow("AnalogMode", false);
        vShow("PinFunctionA2", true);
        vShow("Output2Settings", true);
    } else {
        vShow("AnalogMode", false);
    }
    const PropertyAccess tree(this);
    for (const auto& caption : AnalogCaptions) {
        if (QtProperty* property = tree.poProperty(QLatin1String(caption.pcId)))
            vApplyAnalogCaption(property);
    }
}

void SensorWindow::vApplyAnalogCaption(QtProperty* property)
{
    // The analog entries' captions: volts or milliamperes.
    for (const auto& caption : AnalogCaptions) {
        if (property->propertyId() == QLatin1String(caption.pcId))
            property->setPropertyName(tr(m_bVoltageOutput ? caption.pcVolts : caption.pcCurrent));
    }
}

void SensorWindow::vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type)
{
    UltrasonicWindow::vTreeNodeRetranslated(property, node, type);
    vApplyAnalogCaption(property);
}

void SensorWindow::vApplyRanges()
{
    for (const char* id : Thresholds)
        vSetMillimetreLimits(QLatin1String(id), m_oRanges.nMinRange, m_oRanges.nMaxRange);
    for (const char* id : {"HysteresisA1", "HysteresisA2"})
        vSetMillimetreLimits(QLatin1String(id), m_oRanges.nMinHysteresis, m_oRanges.nMaxHysteresis);
    vSetMillimetreLimits(QStringLiteral("SimulationMeasurementValue"), 0.0, m_oRanges.nMaxRange);
    vApplyChartScale();
}

void SensorWindow::vApplyChartScale()
{
    if (m_bAnalogOutput) {
        vApplyAnalogScale();
        return;
    }
    const double range = m_oRanges.nMaxRange;
    chart()->setScale(IrvenChartProfile::DistancePlot, 0.0,
                        nTreeUnit() == UltrasonicUnits::Inches ? UltrasonicUnits::dToInches(range) : range);
}

void SensorWindow::vApplyAnalogScale()
{
    // The two points are distances in the unit the tree shows, as the chart's values are.
    const PropertyAccess tree(this);
    const double low = tree.dValue(QStringLiteral("analog0V"));
    const double high = tree.dValue(QStringLiteral("analog10V"));
    if (low != high)
        chart()->setScale(IrvenChartProfile::DistancePlot, qMin(low, high), qMax(low, high));
}

// ---------------------------------------------------------------------------------------------
// Writing

void SensorWindow::vApplyConversion(QtProperty* property, const QVariant& value,
                                    const IoLinkValueCodec::Encoded& encoded)
{
    UltrasonicWindow::vApplyConversion(property, value, encoded);
    const QString id = property->propertyId();
    const PropertyAccess tree(this);
    if (id == QLatin1String("SimulationDistanceValue")) {
        // The user's choice of a value starts the simulated distance where the sensor does.
        m_bSimulatedValueChosen = value.toInt() == 3;
        if (m_bSimulatedValueChosen)
            vStartSimulatedDistance();
    } else if (id == QLatin1String("SimulationAnalog") && value.toInt() == 1) {
        if (QtProperty* simulated = tree.poProperty(QStringLiteral("SimulationAnalogValue")))
            vSetPropertyValue(simulated, 0.0);
    }
}

bool SensorWindow::bRefuseEdit(QtProperty* property, const QVariant&)
{
    const QString id = property->propertyId();
    IoLinkServiceFrames::SystemCommand command;
    if (!IoLinkDeviceCommand::bButtonCommand(id, &command))
        return false;
    bRunDeviceButton(id);
    return true;
}

bool SensorWindow::bRunDeviceButton(const QString& id)
{
    using System = IoLinkServiceFrames::SystemCommand;
    System command = System::DeviceReset;
    if (!isOnline() || !IoLinkDeviceCommand::bButtonCommand(id, &command))
        return false;
    IoLinkDeviceCommand::Pacing pacing = IoLinkDeviceCommand::oPacing(command);
    if (command != System::BackToBox) {
        // The resets: the sensor is read again half a second after the closing frame.
        pacing.nClosingPauseMs = 500;
    } else {
        pacing.nPollsBefore = 4;
        pacing.nPollsAfter = 4;
        pacing.nPollPauseMs = 50;
        pacing.bClosing = true;
        pacing.nPauseAfterMs = 300;
        pacing.nClosingPauseMs = 300;
    }
    return bRunDeviceCommand(command, pacing, 650);
}

void SensorWindow::vBeforeDeviceWrite(QtProperty* property)
{
    if (property->propertyId() != QLatin1String("MesurementUnit"))
        return;
    // The unit goes to the sensor inside a parameter download.
    bSendDownloadCommand(IoLinkServiceFrames::SystemCommand::ParameterDownloadStart);
    Utils::Platform::Pause::sleep(DownloadPauseMs);
    bSendFrame(IoLinkExchange::oPollFrame(), true);
    Utils::Platform::Pause::sleep(DownloadPauseMs);
}

void SensorWindow::vAfterDeviceWrite(QtProperty* property)
{
    if (property->propertyId() != QLatin1String("MesurementUnit"))
        return;
    bSendDownloadCommand(IoLinkServiceFrames::SystemCommand::ParameterDownloadStore);
}

bool SensorWindow::bSendDownloadCommand(IoLinkServiceFrames::SystemCommand command)
{
    IoLinkExchange exchange = oExchange();
    const IoLinkExchange::Written written =
        IoLinkDeviceCommand::oRun(exchange, transport(), command, IoLinkParameterDownload::oPacing(command));
    if (!written.bDone)
        vReportWriteProblem(written.nCode < 0 ? tr("The sensor did not confirm the parameter download.")
                                              : tr("The sensor refused the parameter download (error %1).")
                                                    .arg(IoLinkAnswer::oErrorText(written.nCode)));
    return written.bDone;
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64)
{
    const QString id = property->propertyId();
    // A new sonic cone takes a few measurements to settle.
    vHoldOffDisplay(id == QLatin1String("SonicCone") ? int(SonicConeHoldOff) : 0);
    if (id.startsWith(QLatin1String("ErrorWarning")))
        vShowErrorWarningTip(id, PropertyAccess(this).nValue(property, 0));
    const bool teach = id.contains(QLatin1String("TEACHBUTTON"));
    const bool simulating = nTreeValue("TestMode") == 1;
    // A new unit while the simulated distance is shown: the thresholds are read back as after a teach.
    const bool unitTeach = id == QLatin1String("MesurementUnit") && simulating && nTreeValue("SimulationDistanceValue") == 3;
    if (bApplyDependencies() && (teach || unitTeach || (id == QLatin1String("TestMode") && simulating))) {
        m_oTaughtId = id;
        m_poTeachTimer->start();
    }
}

void SensorWindow::vApplyWriteRules(QtProperty* property)
{
    const int unitBefore = nTreeUnit();
    // The tree's rules run inside, before a distance simulation shows the test entries.
    UltrasonicWindow::vApplyWriteRules(property);
    if (nTreeUnit() != unitBefore) {
        // Values of the other unit would share the axis: the chart starts again.
        chart()->clear();
        vApplyChartScale();
    }
    if (m_bAnalogOutput && property->propertyId().contains(QLatin1String("analog")))
        vApplyAnalogScale();
}

void SensorWindow::vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes)
{
    UltrasonicWindow::vApplyKeptEditRules(changes);
    for (const auto& change : changes)
        vApplyTreeRules(change.first);
}

void SensorWindow::vApplyOfflineEditRules(QtProperty* property)
{
    UltrasonicWindow::vApplyOfflineEditRules(property);
    vApplyTreeRules(property);
}

void SensorWindow::vApplyTreeRules(QtProperty* property)
{
    if (!property || !bApplyDependencies())
        return;
    vChooseChartOutput(property->propertyId());
    vUpdateParameterDependencies();
}

void SensorWindow::vAfterWriteAllToSensor()
{
    vUpdateParameterDependencies();
    if (m_bAnalogOutput)
        vApplyAnalogScale();
    // The unit's captions and limits of the thresholds, whatever the output.
    vAdoptUnit();
}

void SensorWindow::vChooseChartOutput(const QString& id)
{
    if (!outputCombo() || id.contains(QLatin1String("ErrorWarning")))
        return;
    int entry = outputCombo()->currentIndex();
    if (!id.contains(QLatin1String("BUTTON")))
        entry = id.contains(QLatin1Char('2')) ? 1 : 0;
    if (id.contains(QLatin1String("analog")))
        entry = 1;
    const bool blocked = outputCombo()->blockSignals(true);
    outputCombo()->setCurrentIndex(entry);
    outputCombo()->blockSignals(blocked);
}

void SensorWindow::vShowErrorWarningTip(const QString& id, int item)
{
    // ErrorWarning1 to 4 explain the status rows 6 to 9.
    const int row = id.right(1).toInt() + 5;
    QTreeWidgetItem* item6to9 = row >= 6 && row <= 9 ? poProcessDataItem(row) : nullptr;
    QtProperty* property = PropertyAccess(this).poProperty(id);
    if (!item6to9 || !property)
        return;
    const QStringList names = poEnumManager()->enumNames(property);
    const QString tip = item >= 0 && item < names.size() ? names.at(item) : QString();
    item6to9->setToolTip(0, tip);
    item6to9->setToolTip(3, tip);
}

void SensorWindow::vZoomRectDone(int)
{
    vUpdateParameterDependencies();
}

void SensorWindow::slotCurrentOutputChanged(int)
{
    vUpdateParameterDependencies();
    if (m_bAnalogOutput)
        vApplyAnalogScale();
}

} // namespace Core
} // namespace CorvelSensorPlugin
