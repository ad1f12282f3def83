// The IO-Link kit's chart window: the writes of edits, dragged marks, teach-ins and texts, the
// write of every setting and the factory reset.
#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include "morlix/PortSettings.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkConnectCheck.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkPictureCentre.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"
#include "plugins/framework/iolink/IoLinkTextFrame.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/variants/GenericChartMultiList.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/print/PlotDocument.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QGridLayout>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// Writes

void IoLinkChartWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // The sensor's own values (counters, ...) are never written back.
    const IoLinkFrame::Address* address = property ? poAddress(property->propertyId()) : nullptr;
    if (address && address->bReadOnly)
        return;
    if (property && bRefuseEdit(property, value))
        return;
    if (!property || data()->bLoading)
        return;
    // The session holds the edit (several properties edited within the delay are all written,
    // each with its last value) and starts the send delay.
    ChartSensorWindow::prepareForDelayChange(property, value);
    if (!isOnline())
        vApplyOfflineEditRules(property);
}

bool IoLinkChartWindow::bEditsWait() const
{
    return m_oPolicy.oWrite.bEditsWaitWhileBusy && (m_bRestartLiveData || m_nBulkRuns > 0);
}

bool IoLinkChartWindow::bBeforeSendingEdits(const Changes& changes)
{
    vBeforePendingWrites(changes);
    // During the connect phase, and outside write mode, edits stay in the tree only.
    if (m_bRestartLiveData || !isOnline() || form()->actionRead->isChecked()
        || !form()->writeModeAction()->isChecked()) {
        if (!m_bRestartLiveData) {
            // Outside write mode the write action flashes; offline the conversion still runs.
            if (form()->actionRead->isChecked() || !form()->writeModeAction()->isChecked())
                signalWriteModeIcon(true);
            else
                for (const auto& change : changes)
                    vApplyConvertedEdit(change.first);
            vApplyKeptEditRules(changes);
        }
        return false;
    }
    return !bTakesPendingChanges(changes);
}

void IoLinkChartWindow::vApplyConvertedEdit(QtProperty* property)
{
    // The tree's value: one the tree converted meanwhile (a new unit) is no longer the edit's.
    IoLinkSessionExchange::Edit edit;
    edit.oId = property->propertyId();
    edit.oValue = PropertyAccess(this).oValue(property);
    m_poSessionExchange->vEncode(&edit);
    vApplyConversion(property, edit.oValue, edit.oEncoded);
}

IoLinkParameters::Outcome IoLinkChartWindow::eWriteParameter(QtProperty* property, const QVariant& value)
{
    IoLinkSessionExchange::Edit edit;
    edit.oId = property->propertyId();
    edit.oValue = value;
    edit.bSingle = false;
    edit.poProperty = property;
    return m_poSessionExchange->eWriteGiven(&edit);
}

void IoLinkChartWindow::vAfterParameterWrite(const IoLinkSessionExchange::Edit& edit)
{
    QtProperty* property = edit.poProperty;
    const IoLinkParameters::Outcome outcome = edit.eOutcome;
    if (isOnline())
        vAfterDeviceWrite(property);
    if (outcome == IoLinkParameters::Outcome::NotWritable || outcome == IoLinkParameters::Outcome::Unanswered)
        return;
    // A write (an edit or a dragged mark) restarts the query countdown.
    vRestartQueryCountdown();
    // The number the frame carried; a frame that did not say (a record) has it converted once
    // more.
    qint64 number = edit.oEncoded.nNumber;
    if (!edit.oEncoded.bNumbered) {
        number = 0;
        codec().bDeviceNumber(property->propertyId(), edit.oValue, &number, nullptr);
    }
    if (m_oPolicy.oWrite.bPollAfterWrite)
        bSendFrame(IoLinkExchange::oPollFrame(), false);
    vAfterWrite(property, number);
    // A teach-in the sensor took: its values are read back once the sensor has taught them.
    if (m_poTeachTimer && m_bApplyDependencies && outcome == IoLinkParameters::Outcome::Written)
        m_poTeachTimer->bStart(property->propertyId());
}

void IoLinkChartWindow::vReadTaughtValues(const QString& startedBy, const QStringList& ids)
{
    // During a bulk sequence, the connect phase or offline every value is read anyway, or none.
    if (!isOnline() || m_bRestartLiveData || m_nBulkRuns > 0)
        return;
    vRunTaughtValues(startedBy, ids);
}

void IoLinkChartWindow::vRunTaughtValues(const QString& startedBy, const QStringList& ids)
{
    if (!isOnline())
        return;
    {
        DeviceSession::PollPause paused(m_poSession);
        TreeHandlingGuard guard(this);
        vBeforeTaughtValues(startedBy);
        // The session reads them, each into the tree through the family's decoding.
        if (!isOnline() || !m_poSession->bReadBack(ids, m_oPolicy.oTeach.nReadPauseMs))
            return;
    }
    vAfterTaughtValues(startedBy);
}

IoLinkChartWindow::DragScope::DragScope(IoLinkChartWindow* window)
    : m_poWindow(window)
    , m_oPaused(window->m_poSession)
{
}

IoLinkChartWindow::DragScope::~DragScope()
{
    IoLinkChartWindow* window = m_poWindow;
    if (window->isOnline())
        QTimer::singleShot(0, window, [window]() {
            if (window->isOnline())
                window->vStartLiveData();
        });
}

void IoLinkChartWindow::vWriteDraggedValue(QtProperty* property, double value)
{
    vSetPropertyValue(property, value);
    prepareForDelayChange(property, PropertyAccess(this).oValue(property));
    if (isOnline())
        sendDelayValue();
}

void IoLinkChartWindow::vShowEditedOutput(const QString& id)
{
    if (outputCombo() && !id.contains(QLatin1String("ErrorWarning")))
        outputCombo()->setCurrentIndex(id.contains(QLatin1Char('2')) ? 1 : 0);
}

void IoLinkChartWindow::signalWriteModeIcon(bool signalIcon)
{
    m_oWriteModeIcon = signalIcon ? QStringLiteral(":/icons/icons/schreiben2cerc.svg")
                                  : QStringLiteral(":/icons/icons/schreiben.svg");
    form()->writeModeAction()->setIcon(QIcon(m_oWriteModeIcon));
    if (signalIcon)
        blinkTimer()->start();
}

void IoLinkChartWindow::vTakeSensorValue(const QString& id, const QVariant& value)
{
    if (QtProperty* property = PropertyAccess(this).poProperty(id)) {
        vSetPropertyValue(property, value);
        parameters().vAccept(id, value);
    }
}

void IoLinkChartWindow::vSetPropertyValue(QtProperty* property, const QVariant& value)
{
    vSetPropertyValueQuietly(property, value);
}

void IoLinkChartWindow::vReportWriteProblem(const QString& text)
{
    if (m_bCollectWriteProblems)
        m_oWriteProblems << text;
    else
        Utils::Prompt::warning(this, windowTitle(), text);
}

bool IoLinkChartWindow::bWrittenByWriteAll(const QString& id) const
{
    // Never the sensor's own values, never a parameter without a complete address; texts other
    // than the tags and buttons carry no value to write.
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(PropertyAccess(this).poProperty(id));
    return parameters().bWritable(id) && kind != PropertyAccess::Kind::None && kind != PropertyAccess::Kind::Button
           && (kind != PropertyAccess::Kind::Text || IoLinkServiceFrames::bIsTag(id));
}

void IoLinkChartWindow::writeAllSettings()
{
    const SensorWindowData* d = data();
    vSetCurrentEdit(d->poCurrentProperty, -1);
    poSendDelayTimer()->stop();
    oTakePendingChanges();
    if (form()->actionRead->isChecked())
        form()->actionRead->setChecked(false);
    if (!form()->writeModeAction()->isChecked())
        form()->writeModeAction()->setChecked(true);

    const bool online = isOnline();
    if (online && !bMayWriteAll())
        return;
    BulkScope bulk(this);
    const bool collecting = m_bCollectWriteProblems;
    m_bCollectWriteProblems = collecting || m_oPolicy.oBulk.bCollectWriteProblems;
    const auto step = [&](const QString& id) {
        const PropertyAccess tree(this);
        QtProperty* property = tree.poProperty(id);
        IoLinkParameters::Outcome written;
        if (tree.eKind(property) == PropertyAccess::Kind::Text && !bWritesTextAsValue(id)) {
            written = eWriteText(property, tree.oValue(property).toString());
        } else {
            vSetCurrentEdit(property, tree.oValue(property));
            written = eWriteParameter(property, d->oCurrentValue);
            if (online)
                Utils::Platform::Pause::sleep(m_oPolicy.oBulk.nWritePauseMs);
        }
        if (written == IoLinkParameters::Outcome::Written)
            return SessionBulkRun::Step::Done;
        return written == IoLinkParameters::Outcome::Unanswered ? SessionBulkRun::Step::Unanswered
                                                                 : SessionBulkRun::Step::Failed;
    };
    // Offline the values only go through their conversions, all of them (where the policy says so).
    // The problems collected are told once at the end (by an enclosing write-all, if one collects).
    const SessionBulkRun::Outcome outcome = poSession()->oWriteAllBy(oWriteIds(), step, [this, collecting]() {
        QStringList problems;
        if (!collecting)
            problems.swap(m_oWriteProblems);
        return problems;
    });
    m_bCollectWriteProblems = collecting;
    if (outcome.eEnd == SessionBulkRun::End::Lost) {
        // One message: what was not written, and that the window is offline.
        m_oWriteProblems.clear();
        return;
    }
    if (online)
        vAfterWriteAll();
}

void IoLinkChartWindow::vWriteAllSettings(bool checked)
{
    // A button that writes at every click (the write-all form's, or the policy's) stays down: it
    // is the write mode too.
    if (form()->layout() == Ui_SensorWindow::Layout::WriteAll || m_oPolicy.oBulk.bWriteButtonWritesAtEveryClick) {
        form()->writeModeAction()->setChecked(true);
        checked = true;
    }
    if (!checked || (!isOnline() && !m_oPolicy.oBulk.bWriteAllOffline))
        return;
    vShowProgress(m_oPolicy.oProgress.nWriteAllLength);
    QAction* live = form()->actionEnable_live_data;
    const bool liveData = live->isChecked();
    live->setChecked(false);
    enableStatusChecking(false);
    TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
    m_bApplyDependencies = false;
    writeAllSettings();
    m_bApplyDependencies = true;
    // A sensor lost meanwhile leaves the window offline without live data.
    const bool restore = liveData && isOnline();
    live->setChecked(restore);
    vResumeStatusChecking(restore);
    vApplyRules();
}

bool IoLinkChartWindow::bFactoryReset()
{
    if (!isOnline())
        return false;
    bool done = false;
    {
        // The factory restore calls it with the handlers off: they are on again for its rules.
        TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
        {
            DeviceSession::PollPause paused(m_poSession);
            done = m_poSession->bFactoryResetConfirmed();
        }
        form()->actionEnable_live_data->setChecked(true);
    }
    return done;
}

bool IoLinkChartWindow::bConfirmFactoryRestore()
{
    return m_poSession->bAskFactoryReset();
}

void IoLinkChartWindow::vRestoreFactorySettings()
{
    if (!isOnline() || !bConfirmFactoryRestore())
        return;
    QAction* live = form()->actionEnable_live_data;
    live->setChecked(false);
    enableStatusChecking(false);
    m_poSession->vStopPollTimer();
    vRestartQueryCountdown();
    {
        TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
        m_bLiveData = false;
        m_bReadStrings = false;

        bFactoryReset();

        m_bApplyDependencies = true;
        vApplyRules();
        m_bReadStrings = true;
        m_bLiveData = true;
        live->setChecked(true);
        enableStatusChecking(true);
    }
    vAfterFactoryReset();
    m_poSession->vTimePoll();
}

void IoLinkChartWindow::textEdited(QString text)
{
    SensorWindowBase::textEdited(text);
    m_bTextEdited = true;
    // The text belongs to the property whose editor is open, whichever row is selected when the
    // editing ends (a click on another row ends it after that row became the selected one).
    m_oEditedTextId = data()->poItemDelegate ? data()->poItemDelegate->lastPropertyId() : QString();
}

void IoLinkChartWindow::vTextEditFinished()
{
    if (!m_bTextEdited)
        return;
    m_bTextEdited = false;
    QtProperty* property = PropertyAccess(this).poProperty(m_oEditedTextId);
    m_oEditedTextId.clear();
    if (!property)
        property = selectedProperty();
    if (!property && m_oPolicy.oWrite.bTextEditOnCurrentProperty) {
        property = data()->poCurrentProperty;
        if (PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Text)
            return;
    }
    if (property)
        bWriteTag(property, data()->oEditedText);
}

bool IoLinkChartWindow::bWriteTag(QtProperty* tag, const QString& text)
{
    return eWriteText(tag, text) == IoLinkParameters::Outcome::Written;
}

IoLinkParameters::Outcome IoLinkChartWindow::eWriteText(QtProperty* tag, const QString& text)
{
    // Offline, and while a connect still looks for the sensor, the text goes into the tree only.
    if (!m_poSession->bOnline())
        return eWriteTag(tag, text);
    // Connected, the session's polls wait for the write; the kit's write reports and reads back
    // what the sensor did not take, so the session has nothing to add or to send again.
    DeviceSession::PollPause paused(m_poSession);
    return eWriteTag(tag, text);
}

IoLinkParameters::Outcome IoLinkChartWindow::eWriteTag(QtProperty* tag, const QString& text)
{
    const QString id = tag->propertyId();
    const bool isTag = IoLinkServiceFrames::bIsTag(id);
    // Another text with an address of its own, where the family writes those.
    const IoLinkFrame::Address* address = !isTag && m_oPolicy.oWrite.bWritesAddressedTexts ? poAddress(id) : nullptr;
    if (!isTag && m_oPolicy.oWrite.bWritesAddressedTexts && (!address || address->bReadOnly))
        return IoLinkParameters::Outcome::NotWritable;
    QString error;
    const std::string frame =
        address ? IoLinkTextFrame::oBuild(*address, text, &error) : IoLinkServiceFrames::oTagFrame(id, text, &error);
    if (frame.empty() && (isTag || address)) {
        // Never cut: the tag keeps its text.
        vReportWriteProblem(DeviceSession::oNotWrittenText(tag->propertyName(), error));
        return IoLinkParameters::Outcome::Refused;
    }
    DeviceSession::PollPause paused(m_poSession);
    Utils::Platform::Pause::sleep(m_oPolicy.oWrite.nTagPauseMs);
    vSetPropertyValue(tag, text);
    if (frame.empty() || !isOnline() || m_bRestartLiveData)
        return IoLinkParameters::Outcome::NotWritable;  // offline the text is written with the next write-all
    bSendFrame(IoLinkServiceFrames::oTagPrepareFrame(), false);
    Utils::Platform::Pause::sleep(m_oPolicy.oWrite.nTagPreparePauseMs);
    const IoLinkExchange::Written written = oExchange().oWrite(frame);
    vRestartQueryCountdownAfterTag();
    Utils::Platform::Pause::sleep(m_oPolicy.oWrite.nTagPollPauseMs);
    bSendFrame(IoLinkExchange::oPollFrame(), false);
    Utils::Platform::Pause::sleep(m_oPolicy.oWrite.nTagPreparePauseMs);
    bSendFrame(IoLinkExchange::oPollFrame(), false);
    if (!written.bDone) {
        parameters().vReadBackRefused(tag, IoLinkParameters::oRefusalText(tag->propertyName(), written.nCode),
                                       written.nCode >= 0 || oExchange().bCheckConnection());
        return written.nCode < 0 ? IoLinkParameters::Outcome::Unanswered : IoLinkParameters::Outcome::Refused;
    }
    parameters().vAccept(id, text);
    return IoLinkParameters::Outcome::Written;
}

void IoLinkChartWindow::vSendCheckStateFrames(int value)
{
    if (!isOnline())
        return;
    DeviceSession::PollPause paused(m_poSession);
    if (!IoLinkOutputByte::bSend(&m_oTransport, m_oExchangeSchedule, value, m_oPolicy.oWrite.nCheckStatePauseMs))
        Utils::Prompt::warning(this, windowTitle(), IoLinkOutputByte::oNotTakenText());
}

void IoLinkChartWindow::vSetLimits(const QVector<IoLinkParameterLimit>& limits)
{
    const SensorWindowData* d = data();
    TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
    for (const IoLinkParameterLimit& limit : limits) {
        QtProperty* property = poFindSubProperty(d->poRootProperty, limit.oId.toStdString());
        if (!property)
            continue;
        if (limit.bInt)
            d->poIntManager->setRange(property, int(limit.dMinimum), int(limit.dMaximum));
        else
            d->poDoubleManager->setRange(property, limit.dMinimum, limit.dMaximum);
    }
}

void IoLinkChartWindow::vTakeOutputClick(const IoLinkOutputByte& outputs, QTreeWidgetItem* item, int column,
                                         int firstRow)
{
    // Only the output rows act, and only their check boxes change anything.
    if (!IoLinkOutputByte::bIsOutputRow(item) || column != IoLinkOutputByte::CheckColumn)
        return;
    TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
    QVector<QTreeWidgetItem*> rows;
    for (int row = firstRow; row < firstRow + outputs.nOutputs(); ++row)
        rows.append(poProcessDataItem(row));
    const int value = outputs.nFromRows(rows);
    if (isOnline())
        vSendCheckStateFrames(value);
}

void IoLinkChartWindow::closeEvent(QCloseEvent* event)
{
    // No more queries, offline, then the announcement.
    form()->actionEnable_live_data->setChecked(false);
    enableStatusChecking(false);
    m_poSession->vEndPolls();
    vGoOffline();
    m_bShowProgress = false;
    ChartSensorWindow::closeEvent(event);
}

} // namespace Core
} // namespace CorvelSensorPlugin
