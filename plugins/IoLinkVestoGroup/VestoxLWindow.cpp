#include "plugins/IoLinkVestoGroup/VestoxLWindow.h"

#include "plugins/IoLinkVestoGroup/VestoPSLWindow.h"
#include "plugins/IoLinkVestoGroup/VestoStateRows.h"

#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/ChartMarks.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/colour/ColourWords.h"
#include "plugins/framework/iolink/IoLinkIdentity.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/ShownNumber.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidgetItem>
#include <QTimer>
#include <QToolBar>

#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

IoLinkChartWindow::Policy vestoPolicy()
{
    IoLinkChartWindow::Policy policy;
    policy.oTiming.nQueryIntervalMs = VestoxLWindow::QueryIntervalMs;
    policy.oWrite.nSendDelayMs = VestoxLWindow::SendDelayMs;
    policy.oShell.nProgressSteps = VestoxLWindow::ProgressSteps;
    policy.oProgress.nReadActionLength = VestoxLWindow::ReadAllProgressSteps;
    policy.oProgress.nWriteAllLength = VestoxLWindow::WriteAllProgressSteps;
    policy.oProgress.nFactoryResetLength = VestoxLWindow::FactoryResetProgressSteps;
    for (const QString& id : VestoxLRecords::oIdentityIds())
        policy.oConnect.oIdentification.append({id, VestoxLRecords::IdentityPauseMs});
    policy.oTree.bChoiceStrings = true;
    policy.oTree.oFreeTextIds = QStringList{QStringLiteral("AppSpecificTag")};
    return policy;
}

// A teach button writes its system command; every other edit its record.
VestoValueCodec::Rules vestoRules()
{
    VestoValueCodec::Rules rules;
    rules.fCommand = &VestoxLRecords::nTeachCommand;
    return rules;
}

} // namespace

// Both plug-ins of the group carry this window library; each opens its own window.
SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    if (QLatin1String(pcVarnholtKalvioPluginName()) == QLatin1String("IoLinkVestoPSLfamily"))
        return new VestoPSLWindow(sensor);
    return new VestoxLWindow(sensor);
}

VestoxLWindow::VestoxLWindow(const Morlix::SensorBasic& sensor)
    : VestoRecordWindow(sensor, vestoPolicy(), VestoxLRecords::oLayout(), vestoRules())
{
    setObjectName(QStringLiteral("SensorWindow"));
    vSetupIoLinkWindow();
    // The sweep chart is neither printed nor exported as a view from the tool bar.
    form()->actionPrint_chart_view->setVisible(false);
    form()->actionExport_chart_view->setVisible(false);
    vSetProgressLength(InitialProgressSteps);
    // Both plots show the sweep, each with its output's frequency window.
    vSetupSweepPlots(VestoxLRecords::oOutputRules().size());
    vUpdateOutputDependencies();
    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(TeachReadBackMs));
    connect(m_poTeachTimer, &QTimer::timeout, this, &VestoxLWindow::vReadTaughtValues);
    // A close while it runs asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poTeachTimer);
}

ChartSettingsFile::Profile VestoxLWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QString::fromLatin1(pcVarnholtKalvioPluginName());
    return profile;
}

ChartProfile VestoxLWindow::oChartProfile() const
{
    ChartProfile profile = ChartProfile::oDefault();
    profile.plots = {{QStringLiteral("output1"), "Output 1", true}, {QStringLiteral("output2"), "Output 2", true}};
    profile.layoutRows = {1, 1};
    // One process-data dock: the level, the state bits from the device and the settings the
    // device tells (its LED colour); no observation dock, no output bits to tick.
    profile.valueGroup = "Measurement Data";
    profile.statusGroup = "Device to Master";
    profile.outputGroup = "Measured Value Settings";
    profile.observationDock = false;
    ChartProfile::RowRule level = ChartProfile::oRule("n", ChartProfile::RowKind::Value, LevelRow);
    level.unit = QStringLiteral("%");
    auto setting = [](int position, const char* value, const char* unit, QSize size = QSize()) {
        ChartProfile::RowRule rule = ChartProfile::oRule("1", ChartProfile::RowKind::Setting, position);
        rule.value = QLatin1String(value);
        rule.unit = QLatin1String(unit);
        rule.size = size;
        return rule;
    };
    profile.rowRules = {level,
                        ChartProfile::oStatusRule(1, ":/newPrefix/icons/led_state_1_1.svg"),
                        ChartProfile::oStatusRule(2, ":/newPrefix/icons/led_state_1_2.svg"),
                        ChartProfile::oStatusRule(3, ":/newPrefix/icons/Check_box_albastru_50_Negru_mare.svg"),
                        ChartProfile::oStatusRule(4, ":/newPrefix/icons/led_state_F_2.svg"),
                        setting(LedRow, "  ", "", QSize(58, 36)),
                        setting(6, " 0 ", "%"),
                        setting(7, " 0 ", "% "),
                        setting(8, " 0 ", "%"),
                        setting(9, " 0 ", "%")};
    return profile;
}

IoLinkQueryCycle::Request VestoxLWindow::oNextRequest()
{
    return m_oQuery.oNextRequest(form()->actionEnable_live_data->isChecked() && !bBulkRunning());
}

bool VestoxLWindow::bAnswerFits(const QByteArray& answer) const
{
    return m_oQuery.bAnswerFits(answer);
}

void VestoxLWindow::vTakeAnswer(const QByteArray& received)
{
    vEnableChartTools();
    const VestoxLQuery::Answer answer = m_oQuery.oTakeAnswer(received);
    if (answer.bProcessData && isOnline()) {
        if (QTreeWidgetItem* level = poProcessDataItem(LevelRow))
            level->setText(ValueColumn, Utils::ShownNumber::oFixed(answer.dLevel, 1));
        vShowStateBits(answer.nBits);
    }
    if (answer.nLedColour >= 0) {
        m_nLedColour = answer.nLedColour;
        vShowLedColour();
    }
    // The curve on both plots, each with its output's frequency window.
    if (answer.bCurveReady)
        vShowSweep(answer.oCurve, VestoxLRecords::oOutputRules().size());
}

void VestoxLWindow::vShowStateBits(quint8 bits)
{
    VestoStateRows::vShow([this](int row) { return poProcessDataItem(row); }, FirstStateRow, StateRows, bits);
}

void VestoxLWindow::vAfterWrite(QtProperty* property, qint64)
{
    if (VestoxLRecords::nTeachCommand(property->propertyId()) >= 0)
        m_poTeachTimer->start();
}

void VestoxLWindow::vReadTaughtValues()
{
    if (!isOnline())
        return;
    {
        DeviceSession::PollPause paused(poSession());
        for (const QString& id : VestoxLRecords::oTaughtIds()) {
            bReadParameter(id, false);
            if (!isOnline())
                break;
        }
        vUpdateOutputDependencies();
        // The sweep starts anew: the taught windows change what it shows.
        m_oQuery.vClearSweep();
        m_oQuery.vSetStep(RestartStep);
    }
}

void VestoxLWindow::refreshGraphics()
{
    if (!isOnline())
        return;
    QAction* live = form()->actionEnable_live_data;
    const bool liveData = live->isChecked();
    live->setChecked(false);
    QVector<QPointF> curve;
    {
        DeviceSession::PollPause paused(poSession());
        Utils::Platform::Pause::sleep(SweepReadPauseMs);
        for (bool second : {false, true}) {
            const QVector<QPointF> half = oReadSweepHalf(second);
            if (half.isEmpty() && !second)
                vInitMaster();
            curve += half;
            if (!isOnline())
                break;
        }
    }
    if (!curve.isEmpty())
        vShowSweep(curve, VestoxLRecords::oOutputRules().size());
    live->setChecked(liveData);
}

QVector<QPointF> VestoxLWindow::oReadSweepHalf(bool second)
{
    bSendFrame(IoLinkFrame::oReadParameter(second ? VestoxLQuery::SweepSecondIndex : VestoxLQuery::SweepFirstIndex, 0),
               false);
    for (int poll = 0; poll < SweepReadPolls; ++poll)
        bSendFrame(IoLinkExchange::oPollFrame(), false);
    Utils::Platform::Pause::sleep(SweepReadPauseMs);
    const QByteArray answer =
        transport().oSendFrameAndRead(IoLinkExchange::oFetchFrame(), oExchangeSchedule().dAnswerTimeoutMs, false);
    // As the cycle takes a half: the sensor's 125 samples after the master's header.
    return VestoxLQuery::oSweepHalf(answer, second);
}

void VestoxLWindow::vInitMaster()
{
    const std::vector<std::string> frames = VestoxLQuery::oMasterInitFrames();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        bSendFrame(frames.at(i), false);
        Utils::Platform::Pause::sleep(i + 1 < frames.size() ? VestoxLQuery::MasterInitPauseMs
                                                            : VestoxLQuery::MasterInitLastPauseMs);
    }
}

void VestoxLWindow::vShowLedColour()
{
    QTreeWidgetItem* led = poProcessDataItem(LedRow);
    if (!led || m_nLedColour < 0)
        return;
    const char* state = VestoxLQuery::pcLedColour(m_nLedColour);
    led->setText(ValueColumn, ColourWords::bKnows(state) ? ColourWords::text(state) : tr(state));
}

void VestoxLWindow::vRetranslateDocks()
{
    VestoRecordWindow::vRetranslateDocks();
    // The colour the sensor last told, in the new language.
    vShowLedColour();
}

void VestoxLWindow::vHistoryCleared()
{
    m_oQuery.vClearSweep();
    m_oQuery.vSetStep(RestartStep);
}

bool VestoxLWindow::bWritesTextAsValue(const QString& id) const
{
    return records().poRecordOf(id) != nullptr;
}

bool VestoxLWindow::bIdentityMatches()
{
    const IoLinkAnswer::Fetched name = oReadProductName();
    if (name.bOk() && IoLinkIdentity::bNamed(sensor().tree(), IoLinkAnswer::oText(name.oValue)))
        return true;
    const QByteArray deviceBytes = transport().oSendFrameAndRead(IoLinkIdentity::oDeviceBytesFrame(),
                                                                  oExchangeSchedule().dAnswerTimeoutMs, false);
    return IoLinkIdentity::bSameKind(sensor().tree(), deviceBytes);
}

bool VestoxLWindow::bMayWriteAll()
{
    DeviceSession::PollPause paused(poSession());
    if (bIdentityMatches())
        return true;
    vShowDataFrameSenderUi(false);
    vWarnNoMatch();
    return false;
}

void VestoxLWindow::vTextEditFinished()
{
    if (!bTakeTextEdited())
        return;
    QtProperty* tag = selectedProperty();
    const QString text = oEditedText();
    QByteArray bytes;
    QString error;
    if (!tag || !bEncodeRecordOf(tag, text, &bytes, &error))
        return;
    if (bytes.isEmpty()) {
        // Never cut: the tag keeps its text.
        vReportWriteProblem(tr("\"%1\" was not written: %2").arg(tag->propertyName(), error));
        return;
    }
    vSetPropertyValue(tag, text);
    if (!isOnline() || bConnectPhase() || !form()->actionWritePermanent->isChecked())
        return;  // written with the next write-all
    DeviceSession::PollPause paused(poSession());
    eWriteParameter(tag, text);
}

int VestoxLWindow::nEnumValue(const QString& id, bool* exists) const
{
    QtProperty* property = PropertyAccess(this).poProperty(id);
    *exists = property != nullptr;
    return property ? poEnumManager()->value(property) : -1;
}

void VestoxLWindow::vUpdateOutputDependencies()
{
    TreeHandlingGuard guard(this);
    for (const VestoxLRecords::OutputRule& rule : VestoxLRecords::oOutputRules()) {
        for (const QString& id : rule.oHidden)
            vSetPropertyVisible(id, false);
        bool exists = false;
        const int trigger = nEnumValue(rule.oTriggerType, &exists);
        if (!exists)
            continue;
        for (const QString& id : trigger == 0 ? rule.oFrequencyWindow : rule.oSetPoints)
            vSetPropertyVisible(id, true);
    }
    bool exists = false;
    const int outputType = nEnumValue(QString::fromLatin1(VestoxLRecords::OutputType2), &exists);
    if (exists && outputType == VestoxLRecords::AnalogueOutputType)
        vSetPropertyVisible(QString::fromLatin1(VestoxLRecords::AnalogueGroup), true);
    vDrawFrequencyMarks();
}

void VestoxLWindow::vDrawFrequencyMarks()
{
    const PropertyAccess tree(this);
    const QVector<VestoxLRecords::OutputRule>& rules = VestoxLRecords::oOutputRules();
    for (int plot = 0; plot < rules.size(); ++plot) {
        Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(plot);
        if (!marks)
            continue;
        ChartMarks::vHideAll(marks);
        bool exists = false;
        if (nEnumValue(rules.at(plot).oTriggerType, &exists) == 0 && exists)
            vShowWindowMarks(marks, tree.dValue(rules.at(plot).oFrequencyMin), tree.dValue(rules.at(plot).oFrequencyMax));
    }
}

void VestoxLWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    const QVector<VestoxLRecords::OutputRule>& rules = VestoxLRecords::oOutputRules();
    if (int(chart) >= rules.size() || index > 1)
        return;
    const VestoxLRecords::OutputRule& rule = rules.at(int(chart));
    QtProperty* property = PropertyAccess(this).poProperty(index == 0 ? rule.oFrequencyMin : rule.oFrequencyMax);
    if (!property)
        return;
    // A mark moves freely; its entry keeps tenths within the window's range.
    const double limited = std::round(qBound(0.0, value, MarkMaximum) * 10.0) / 10.0;
    vSetPropertyValue(property, limited);
    prepareForDelayChange(property, PropertyAccess(this).oValue(property));
}

} // namespace Core
} // namespace CorvelSensorPlugin
