#include "plugins/IoLinkVestoGroup/VestoPSLWindow.h"

#include "plugins/IoLinkVestoGroup/VestoPSLRecords.h"
#include "plugins/IoLinkVestoGroup/VestoStateRows.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericNoTime.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>
#include <QTreeWidgetItem>

#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

IoLinkChartWindow::Policy switchPolicy()
{
    IoLinkChartWindow::Policy policy;
    policy.oTiming.nQueryIntervalMs = VestoPSLWindow::QueryIntervalMs;
    policy.oShell.nProgressSteps = VestoPSLWindow::ProgressSteps;
    policy.oProgress.nReadActionLength = VestoPSLWindow::ProgressSteps;
    policy.oProgress.nWriteAllLength = VestoPSLWindow::WriteAllProgressSteps;
    // This window prints its chart; it offers no chart-view export.
    policy.oShell.bPrintChartView = true;
    for (const QString& id : VestoPSLRecords::oIdentityIds())
        policy.oConnect.oIdentification.append({id, 180});
    return policy;
}

// Only records go out (teach entries and texts send nothing), each in a frame of its own size.
VestoValueCodec::Rules switchRules()
{
    VestoValueCodec::Rules rules;
    rules.fRecordFrameSize = &VestoPSLRecords::bRecordFrameSize;
    return rules;
}

// The pauses between the switch's own frames.
constexpr int FramePauseMs = 50;
// The master command of the switch's closing frame after the factory reset's command.
constexpr int ResetCloseCommand = 0x28;

// The state texts a language change shows on the first rows until the next process data.
const char* const RetranslatedStates[] = {QT_TRANSLATE_NOOP("SensorWindow", "Off"),
                                          QT_TRANSLATE_NOOP("SensorWindow", "Off"),
                                          QT_TRANSLATE_NOOP("SensorWindow", "NOK")};

} // namespace

VestoPSLWindow::VestoPSLWindow(const Morlix::SensorBasic& sensor)
    : VestoRecordWindow(sensor, switchPolicy(), VestoPSLRecords::oLayout(), switchRules())
{
    setObjectName(QStringLiteral("SensorWindow"));
    vSetupIoLinkWindow();
    // Read and write are plain buttons here: a write goes out only through the write action.
    Ui_SensorWindow* ui = form();
    ui->actionExport_chart_view->setVisible(false);
    ui->actionRead->setCheckable(false);
    ui->actionWritePermanent->setChecked(false);
    ui->actionWritePermanent->setCheckable(false);
    disconnect(ui->actionWritePermanent, &QAction::triggered, this, &IoLinkChartWindow::vWriteAllSettings);
    connect(ui->actionWritePermanent, &QAction::triggered, this, &VestoPSLWindow::vWriteAction);
    disconnect(ui->actionDefaultSettings, &QAction::triggered, this, &IoLinkChartWindow::vRestoreFactorySettings);
    connect(ui->actionDefaultSettings, &QAction::triggered, this, &VestoPSLWindow::vRequestFactoryReset);
    vSetWriteIcon(PlainWriteIcon);
    vSetProgressLength(ProgressSteps);
    if (QwtPlot* plot = poChartPlot(0)) {
        m_poMarks.reset(new Utils::ThresholdWindowWidgetGenericNoTime(plot, 0));
        m_poMarks->allowOverlapping(true);
        m_poMarks->setReadOnly(true);
        connect(m_poMarks.get(), &Utils::ThresholdWindowWidgetGenericNoTime::emitValueChanged, this,
                &VestoPSLWindow::vMarkDragged);
    }
    vSetupSweepPlots(1);
}

// The marks observe the chart's plot: they go before the chart does.
VestoPSLWindow::~VestoPSLWindow() = default;

ChartSettingsFile::Profile VestoPSLWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QString::fromLatin1(pcVarnholtKalvioPluginName());
    // Texts are kept as their positions in the property's choices.
    ChartSettingsFile::vKeepTextPositions(profile, this);
    return profile;
}

ChartProfile VestoPSLWindow::oChartProfile() const
{
    ChartProfile profile = ChartProfile::oDefault();
    profile.plots = {{QStringLiteral("sweep"), "Signal", true}};
    profile.layoutRows = {1};
    // The process-data dock holds every row; there is no observation dock.
    profile.observationDock = false;
    return profile;
}

void VestoPSLWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // An edit stays in the tree (the write action is not in write mode) and marks unsaved changes.
    IoLinkChartWindow::prepareForDelayChange(property, value);
    if (property && records().poRecordOf(property->propertyId())) {
        m_bUnsaved = true;
        vPlaceMarks();
    }
}

void VestoPSLWindow::vPlaceMarks()
{
    if (!m_poMarks)
        return;
    const PropertyAccess tree(this);
    // Whole numbers of the tree; 0 for an entry the catalogue lacks.
    const auto number = [&tree](const QString& id) {
        QtProperty* property = tree.poProperty(id);
        return property ? tree.oValue(property).toInt() : 0;
    };
    const QVector<VestoPSLRecords::MarkPair>& pairs = VestoPSLRecords::oMarkPairs();
    for (int pair = 0; pair < pairs.size(); ++pair) {
        const VestoPSLRecords::MarkPair& ids = pairs.at(pair);
        m_poMarks->setLeftMark(pair, number(ids.oMinimum));
        m_poMarks->setRightMark(pair, number(ids.oMaximum));
        m_poMarks->setNoise(pair, number(ids.oHysteresis), -1, false);
        m_poMarks->setNoiseOrientation(pair, true, false, false);
    }
}

void VestoPSLWindow::vMarkDragged(const QString& side, unsigned int pair, double value)
{
    const QVector<VestoPSLRecords::MarkPair>& pairs = VestoPSLRecords::oMarkPairs();
    if (int(pair) >= pairs.size())
        return;
    const QString id = side == QLatin1String("Left")    ? pairs.at(int(pair)).oMinimum
                       : side == QLatin1String("Right") ? pairs.at(int(pair)).oMaximum
                                                        : QString();
    QtProperty* property = id.isEmpty() ? nullptr : PropertyAccess(this).poProperty(id);
    if (!property)
        return;
    // Halves upward; the entry stays within the sweep's range. Sent with the next write action.
    const int whole = int(qBound(0.0, std::floor(value + 0.5), double(MarkMaximum)));
    vSetPropertyValue(property, whole);
    m_bUnsaved = true;
    vPlaceMarks();
}

void VestoPSLWindow::vWentOffline()
{
    VestoRecordWindow::vWentOffline();
    if (m_poMarks)
        m_poMarks->setReadOnly(true);
}

void VestoPSLWindow::vRetranslateDocks()
{
    VestoRecordWindow::vRetranslateDocks();
    // The state rows say "off" and "not OK" in the new language until the next process data.
    for (int row = 0; row < StateRows; ++row) {
        if (QTreeWidgetItem* item = poProcessDataItem(FirstStateRow + row))
            item->setText(VestoStateRows::TextColumn, QCoreApplication::translate("SensorWindow", RetranslatedStates[row]));
    }
}

void VestoPSLWindow::vRequestFactoryReset()
{
    if (!isOnline() || !bConfirmFactoryRestore())
        return;
    // Remembered, not taken from what is selected: an entry chosen meanwhile is not written.
    m_bResetPending = true;
    vClearUnsaved();
    form()->actionEnable_live_data->setChecked(false);
    enableStatusChecking(false);
    poSendDelayTimer()->start();
}

bool VestoPSLWindow::bEditsWait() const
{
    return !m_bResetPending && VestoRecordWindow::bEditsWait();
}

bool VestoPSLWindow::bBeforeSendingEdits(const Changes& changes)
{
    if (!m_bResetPending)
        return VestoRecordWindow::bBeforeSendingEdits(changes);
    m_bResetPending = false;
    // Edits of the delay stay in the tree; the read-all after the reset shows the sensor's values.
    vRunFactoryReset();
    return false;
}

void VestoPSLWindow::vPrepareMaster()
{
    for (int poll = 0; poll < 5; ++poll)
        bSendFrame(IoLinkExchange::oPollFrame(), false);
    Utils::Platform::Pause::sleep(FramePauseMs);
    bSendFrame(IoLinkServiceFrames::oTagPrepareFrame(), false);
}

void VestoPSLWindow::vRunFactoryReset()
{
    if (!isOnline())
        return;
    IoLinkExchange::Written written;
    {
        DeviceSession::PollPause paused(poSession());
        TreeHandlingGuard guard(this);
        vPrepareMaster();
        IoLinkDeviceCommand::Pacing pacing;
        pacing.nPauseBeforeMs = FramePauseMs;
        pacing.nPauseAfterMs = FramePauseMs;
        IoLinkExchange exchange = oExchange();
        written = IoLinkDeviceCommand::oRun(exchange, transport(), IoLinkServiceFrames::SystemCommand::FactoryReset,
                                            pacing);
        bSendFrame(IoLinkFrame::oBuild(ResetCloseCommand), false);
        Utils::Platform::Pause::sleep(FramePauseMs);
        bSendFrame(IoLinkFrame::oReadParameter(VestoPSLRecords::ResetFollowUpIndex, 0), false);
        Utils::Platform::Pause::sleep(FramePauseMs);
    }
    // Whatever the sensor said, the tree shows what it holds now.
    vReadAllFromToolbar();
    if (!isOnline())
        return;
    form()->actionEnable_live_data->setChecked(true);
    enableStatusChecking(true);
    if (!written.bDone)
        Utils::Prompt::warning(this, windowTitle(), IoLinkDeviceCommand::oProblemText(written));
}

IoLinkQueryCycle::Request VestoPSLWindow::oNextRequest()
{
    return m_oQuery.oNextRequest(form()->actionEnable_live_data->isChecked() && !bBulkRunning());
}

bool VestoPSLWindow::bAnswerFits(const QByteArray& answer) const
{
    return m_oQuery.bAnswerFits(answer);
}

void VestoPSLWindow::vTakeAnswer(const QByteArray& received)
{
    vEnableChartTools();
    const VestoPSLQuery::Answer answer = m_oQuery.oTakeAnswer(received);
    if (answer.bProcessData && isOnline())
        VestoStateRows::vShow([this](int row) { return poProcessDataItem(row); }, FirstStateRow, StateRows, answer.nBits);
    // Unsaved changes: the write action's icon changes with every sweep half.
    if (answer.bSweepHalf && m_bUnsaved)
        vSetWriteIcon(answer.bSecondHalf ? PlainWriteIcon : MarkedWriteIcon);
    if (answer.bCurveReady)
        vShowSweep(answer.oCurve, 1);
    // Too many answers without process data: the parameters are read again (after this answer).
    if (answer.bReadAll)
        QMetaObject::invokeMethod(this, "vReadAllFromToolbar", Qt::QueuedConnection);
}

bool VestoPSLWindow::bReadOutsideRecords(const QString& id) const
{
    return VestoPSLRecords::oIdentityIds().contains(id);
}

void VestoPSLWindow::vAfterReadAll()
{
    // The check read: a sensor that does not give its record again is given up.
    if (!bReadParameter(VestoPSLRecords::oCheckReadId(), false)) {
        vSensorLost(oLostText());
        return;
    }
    vClearUnsaved();
    vMarksEditable();
}

void VestoPSLWindow::vMarksEditable()
{
    vPlaceMarks();
    if (m_poMarks)
        m_poMarks->setReadOnly(false);
}

void VestoPSLWindow::vWriteAction()
{
    if (!m_bUnsaved)
        return;
    const bool online = isOnline();
    vWriteAllSettings(true);
    // Only records that went out to a connected sensor are saved.
    if (online && isOnline())
        vClearUnsaved();
}

void VestoPSLWindow::vClearUnsaved()
{
    m_bUnsaved = false;
    vSetWriteIcon(PlainWriteIcon);
}

void VestoPSLWindow::vSetWriteIcon(const char* path)
{
    m_oWriteIcon = QString::fromLatin1(path);
    form()->actionWritePermanent->setIcon(QIcon(m_oWriteIcon));
}

void VestoPSLWindow::closeEvent(QCloseEvent* event)
{
    if (m_bUnsaved && isOnline()) {
        const QMessageBox::StandardButton answer = Utils::Prompt::message(
            this, QMessageBox::Warning, QStringLiteral("Kalvio 2"),
            tr("The settings have not been stored to the sensor. Would you like to permanently write the settings to "
               "the sensor before exiting ? "),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            vWriteAction();
    }
    IoLinkChartWindow::closeEvent(event);
}

} // namespace Core
} // namespace CorvelSensorPlugin
