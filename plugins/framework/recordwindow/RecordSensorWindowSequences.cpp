// The record window's master sequences, the read of its parameter record, and the connection
// and identification of its sensor.
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "plugins/framework/recordwindow/RecordSensorWindowTiming.h"

#include "morlix/Globals.h"
#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/chartwindow/ChartGiveWay.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkPictureCentre.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"
#include "plugins/framework/iolink/IoLinkChannelTransport.h"
#include "plugins/framework/recordwindow/RecordChart.h"
#include "plugins/framework/recordwindow/RecordDocks.h"
#include "plugins/framework/recordwindow/RecordImageDecoder.h"
#include "plugins/framework/recordwindow/RecordModelVisibility.h"
#include "plugins/framework/recordwindow/RecordParameterReread.h"
#include "plugins/framework/recordwindow/RecordProgressPopup.h"
#include "plugins/framework/recordwindow/RecordProcessRows.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// Master sequences and the parameter record

bool RecordSensorWindow::bRunSequence(const IoLinkMasterSequences::Sequence& sequence, bool stopWhenSilent)
{
    // A bulk sequence of the session: a frame and the connection check after it both unanswered
    // end it (the sensor is gone), and so does the user's choice to close the window.
    QStringList steps;
    for (int i = 0; i < sequence.size(); ++i)
        steps << QString::number(i);
    DeviceSession* session = poSession();
    SessionBulkRun::Outcome outcome =
        session->oRunSteps(SessionBulkRun::Kind::Read, steps, [&](const QString& step) {
            const IoLinkMasterSequences::Step& frame = sequence.at(step.toInt());
            const bool answered = frame.oFrame.isEmpty() || bSendFrame(frame.oFrame.toStdString(), false);
            if (frame.nPauseAfterMs > 0)
                Utils::Platform::Pause::sleep(frame.nPauseAfterMs);
            if (answered)
                return SessionBulkRun::Step::Done;
            return stopWhenSilent ? SessionBulkRun::Step::Gone : SessionBulkRun::Step::Unanswered;
        });
    // Silent at the first frame, the run ends without a word: the polls find the sensor lost.
    if (stopWhenSilent && outcome.eEnd == SessionBulkRun::End::Lost)
        outcome.eEnd = SessionBulkRun::End::Aborted;
    return session->bReport(SessionBulkRun::Kind::Read, outcome, oRecordLostText());
}

QString RecordSensorWindow::oRecordLostText()
{
    return tr("The sensor stopped answering before its parameter record was transferred; nothing more was read or "
              "written. Please make sure it is properly connected.");
}

QByteArray RecordSensorWindow::oFetch()
{
    return oSendFrameAndRead(IoLinkMasterSequences::oFetchFrame().toStdString(), std::string(), kFetchTimeoutMs, false);
}

void RecordSensorWindow::vInitIoLinkMaster()
{
    if (!m_oFamily.bInitialisation)
        return;
    DeviceSession::PollPause paused(m_poSession);
    bRunSequence(IoLinkMasterSequences::oInitialisation());
}

QByteArray RecordSensorWindow::oReadDirectParameterPages()
{
    // The fetch belongs to the read: a close while it waits asks too.
    SessionWork::Scope working(work(), SessionWork::oReading());
    DeviceSession::PollPause paused(m_poSession);
    if (!bRunSequence(IoLinkMasterSequences::oRecordRead(m_oFamily.nRecordFetchPauseMs)))
        return QByteArray();
    return oFetch();
}

QMap<QString, QStringList> RecordSensorWindow::oRecordItems() const
{
    const SensorWindowData* d = data();
    QMap<QString, QStringList> items = propertyItems();
    for (auto it = addressMap().constBegin(); it != addressMap().constEnd(); ++it) {
        QtProperty* property = poFindSubProperty(d->poRootProperty, it.key().toStdString());
        if (!property)
            continue;
        QtAbstractPropertyManager* manager = property->propertyManager();
        if (manager == static_cast<QtAbstractPropertyManager*>(d->poEnumManager))
            items.insert(it.key(), d->poEnumManager->enumNames(property));
        else if (manager == static_cast<QtAbstractPropertyManager*>(d->poBoolManager))
            items.insert(it.key(), QStringList{QStringLiteral("0"), QStringLiteral("1")});
    }
    return items;
}

void RecordSensorWindow::vApplyParameterRecord(const QByteArray& image, bool counterOnly)
{
    const QMap<QString, QStringList> items = oRecordItems();
    const RecordImageDecoder decoder(m_oFamily.oLayout, addressMap(), items);
    const RecordImageDecoder::Result result =
        decoder.oDecode(image, counterOnly, m_bYelmoKeys, tr("Failed"), tr("Successful"));
    TreeHandlingGuard quiet(this);
    const SensorWindowData* d = data();
    const PropertyAccess access(this);
    for (auto it = result.oValues.constBegin(); it != result.oValues.constEnd(); ++it) {
        // An id the tree lacks changes nothing.
        QtProperty* property = poFindSubProperty(d->poRootProperty, it.key().toStdString());
        if (!property)
            continue;
        // An enumerator's or a switch's item is its position in the list.
        QtAbstractPropertyManager* manager = property->propertyManager();
        const bool isEnum = manager == static_cast<QtAbstractPropertyManager*>(d->poEnumManager);
        const bool isBool = manager == static_cast<QtAbstractPropertyManager*>(d->poBoolManager);
        if ((isEnum || isBool) && it.value().type() == QVariant::String) {
            const int item = items.value(it.key()).indexOf(it.value().toString());
            if (item >= 0 && isEnum)
                access.vSetValue(property, item);
            else if (item >= 0)
                access.vSetValue(property, item == 1);
            continue;
        }
        access.vSetValue(property, it.value());
    }
    if (result.nLastTeachFailed >= 0)
        m_bLastTeachFailed = result.nLastTeachFailed == 1;
    const QVariant point = result.oValues.value(QStringLiteral("SwitchingPoint"));
    if (m_poRecordChart && m_bHasProcessValue && point.isValid())
        m_poRecordChart->vSetSwitchingPoint(point.toDouble());
    if (result.nTeachModeBit >= 0) {
        vShowLaterModesButton(result.nTeachModeBit);
        vUpdateTeachButtons(result.nTeachModeBit);
    }
    if (result.oValues.contains(QStringLiteral("SwitchingPoint")))
        vShowSwitchingPointMark();
}

void RecordSensorWindow::vRereadIndex1(bool refresh)
{
    if (!isOnline()) {
        poSession()->vSetWatching(false);
        return;
    }
    using Reread = RecordParameterReread;
    const Reread::Kind kind = refresh ? Reread::Kind::Threshold : Reread::Kind::PropsUpdate;
    if (!refresh)
        m_poProgress->vShow(kPropsUpdateSteps);
    QByteArray answer;
    {
        // A sensor that stopped answering is not waited for frame by frame: the polls find it lost.
        DeviceSession::PollPause paused(m_poSession);
        if (bRunSequence(Reread::oSequence(kind), true)) {
            answer = oFetch();
            for (int again = 0; again < Reread::nFurtherFetches() && !answer.isEmpty() && !Reread::bComplete(answer); ++again) {
                Utils::Platform::Pause::sleep(Reread::nFetchPauseMs(kind));
                answer = oFetch();
            }
        }
    }
    // What the answer lacks keeps the tree's value.
    const Reread::Values values = Reread::oDecode(answer, m_oFamily.oLayout, kind);
    {
        TreeHandlingGuard quiet(this);
        const PropertyAccess access(this);
        if (QtProperty* point = poFindSubProperty(data()->poRootProperty, "SwitchingPoint"); point && values.nSwitchingPoint >= 0) {
            access.vSetValue(point, values.nSwitchingPoint);
            if (m_poRecordChart && m_bHasProcessValue)
                m_poRecordChart->vSetSwitchingPoint(values.nSwitchingPoint);
        }
        QtProperty* threshold = poFindSubProperty(data()->poRootProperty, "ThresholdPercentage");
        if (threshold && values.nThresholdItem >= 0)
            access.vSetValue(threshold, propertyItems().value(QStringLiteral("ThresholdPercentage")).value(values.nThresholdItem));
        QtProperty* teach = poFindSubProperty(data()->poRootProperty, "LastTeachState");
        if (values.nLastTeachFailed >= 0) {
            m_bLastTeachFailed = values.nLastTeachFailed == 1;
            if (teach)
                access.vSetValue(teach, m_bLastTeachFailed ? tr("Failed") : tr("Successful"));
        }
    }
    if (refresh)
        poNamedTimer("thresholdTimer")->start();
    else if (QTimer* props = poNamedTimer("propsUpdateTimer"))
        props->stop();
    poSession()->vSetWatching(false);
}

void RecordSensorWindow::slotThresholdTimer()
{
    vRereadIndex1(true);
}

void RecordSensorWindow::vSlotUpdatePropsOnTimer()
{
    // A write or read still in progress (a settings file's, a bulk run's) is not cut into: the
    // re-read follows once it has ended.
    if (isOnline() && poSession()->bPollsPaused()) {
        if (QTimer* props = poNamedTimer("propsUpdateTimer"))
            props->start();
        return;
    }
    vRereadIndex1(false);
}

void RecordSensorWindow::vReloadParameterRecord()
{
    vApplyParameterRecord(oReadDirectParameterPages(), false);
    vRefreshSwitchingPoint();
    vInitIoLinkMaster();
    m_nPinFunctionA2Index = nPinFunctionA2Index();
    if (m_oFamily.bPinA2Row)
        vUpdatePinA2Row();
}

// ---------------------------------------------------------------------------------------------
// Connection and identification

RecordIdentity::Entry RecordSensorWindow::oIdentityEntry() const
{
    RecordIdentity::Entry entry;
    entry.nGroup = sensor().group();
    entry.oTypes = sensor().type();
    entry.nIdd3 = sensor().IDD3();
    entry.bWideIds = m_oFamily.bWideIds;
    entry.bPageByStoredId = m_oFamily.bWatchdogByStoredId;
    return entry;
}

QTimer* RecordSensorWindow::poNamedTimer(const char* name) const
{
    return findChild<QTimer*>(QLatin1String(name));
}

bool RecordSensorWindow::bLoadSensorConfiguration()
{
    bSendFrame(IoLinkMasterSequences::oIdentityRequestFrame().toStdString(), false);
    const QByteArray answer =
        oSendFrameAndRead(IoLinkMasterSequences::oIdentityFrame().toStdString(), std::string(), kFetchTimeoutMs, false);
    QMap<QString, QString> configuration;
    const RecordIdentity::Verdict verdict =
        RecordIdentity::eIdentify(answer, oIdentityEntry(), sensor().tree(), &m_nDeviceId, &configuration);
    if (verdict != RecordIdentity::Verdict::Match)
        return false;
    for (auto it = configuration.constBegin(); it != configuration.constEnd(); ++it) {
        // An element the sub-entry lacks keeps the limit found before.
        if (it.key() != QLatin1String("maxValue") || !it.value().isEmpty())
            m_oSensorConfiguration.insert(it.key(), it.value());
    }
    if (QtProperty* number = poFindSubProperty(data()->poRootProperty, "SensorNumber"))
        vSetPropertyValueQuietly(number, configuration.value(QStringLiteral("name")));
    vApplySubEntryItems();
    if (m_oFamily.bSwitchingPointEntry)
        vApplySwitchingPointEntry(configuration);

    const QString treeGui = configuration.value(QStringLiteral("treeGui"));
    if (treeGui != QLatin1String("default")) {
        if (m_oFamily.bNoValueRule) {
            m_bHasProcessValue = !treeGui.endsWith(QLatin1String("Nessa"));
            m_poUi->actionEnable_live_data->setEnabled(m_bHasProcessValue);
            m_poUi->chartToolbar->setEnabled(m_bHasProcessValue);
            if (m_poRecordChart)
                m_poRecordChart->vShowSwitchingPoint(m_bHasProcessValue);
            if (m_poChart) {
                m_poChart->setEnabled(m_bHasProcessValue);
                m_poChart->vSetValueMarkerCustomText(m_bHasProcessValue ? QString() : tr("No Value"));
            }
            if (!m_bHasProcessValue)
                vSetRow(0, oIndentText(tr("No Value")), QString());
        }
    }
    SensorConfiguration::Choice choice;
    choice.oTreeGui = treeGui;
    choice.oCategorySet = configuration.value(QStringLiteral("guiCategory"));
    // A set's child without "visible" hides its category here.
    if (!bApplySensorConfiguration(choice, SensorConfiguration::MissingVisible::Hidden))
        return true;
    if (QTreeWidgetItem* first = poProcessDataItem(0))
        first->setHidden(false);
    return true;
}

void RecordSensorWindow::vHideCategoryItem(int position)
{
    if (QTreeWidgetItem* item = poProcessDataItem(position))
        item->setHidden(true);
    // The category set's word holds over the pin-2 row's own.
    if (position == 3)
        m_bPinA2RowHidden = false;
}

void RecordSensorWindow::vApplySwitchingPointEntry(const QMap<QString, QString>& configuration)
{
    // An element the sub-entry lacks keeps what an earlier one gave; a text that is no number
    // counts as 0.
    auto number = [&configuration](const char* key, int* value) {
        const QString text = configuration.value(QLatin1String(key));
        if (!text.isEmpty())
            *value = text.toInt();
    };
    int isSwitchingPoint = m_bIsSwitchingPoint ? 1 : 0;
    number("isSwitchingPoint", &isSwitchingPoint);
    m_bIsSwitchingPoint = isSwitchingPoint != 0;
    number("minSwitchVal", &m_nMinSwitchVal);
    number("switchingPointSource", &m_nSwitchingPointSource);
    vShowSwitchingPointRows();
}

void RecordSensorWindow::vShowSwitchingPointRows()
{
    vSetPropertyVisible(QStringLiteral("SwitchingPoint"), m_bIsSwitchingPoint);
    vSetPropertyVisible(QStringLiteral("SwitchingPointSource"), m_bIsSwitchingPoint);
    if (m_poRecordChart)
        m_poRecordChart->vShowSwitchingPoint(m_bIsSwitchingPoint && m_bHasProcessValue);
    m_poUi->actionDefaultSettings->setVisible(m_bIsSwitchingPoint);
}

bool RecordSensorWindow::bCheckConnection()
{
    return IoLinkChannelTransport::bCheckConnection(this);
}

bool RecordSensorWindow::bCheckOnConnect()
{
    Morlix::CommunicationInterface* channel = poChannel();
    if (!channel)
        return false;
    Morlix::PortSettings settings = *channel->poPortSettings();
    settings.vSetBaudrateDefault(kBaudRate115200);
    channel->vSetPortSettings(settings);
    return !oSendFrameAndRead(IoLinkMasterSequences::oCheckFrame().toStdString(), ".*", kFetchTimeoutMs, false)
                .isEmpty();
}

bool RecordSensorWindow::bConnectSensor()
{
    if (!poChannel())
        return false;
    // The popup runs the length the previous run left (the default after a completed one); the
    // session's connection check and identification close it when they find no sensor.
    m_poProgress->vShow();
    const QPointer<RecordSensorWindow> self(this);
    m_bFindingDevice = true;
    const bool found = poSession()->bFindDevice();
    if (self)
        m_bFindingDevice = false;
    return self && found;
}

bool RecordSensorWindow::bReadAllFromSensor()
{
    vStartConnected(true);
    return true;
}

void RecordSensorWindow::vStartConnected(bool connecting)
{
    // Nothing is polled before the connect has finished; a popup that ends during the connect's
    // own reads leaves the rest to the connect.
    m_bConnecting = connecting;
    m_bConnectSteps = true;
    vReloadParameterRecord();
    m_bConnectSteps = false;
    if (!isOnline()) {
        m_bConnecting = false;
        m_bAutoConnecting = false;
        return;
    }
    m_poUi->sensorOperationsToolbar->setEnabled(true);
    if (!m_oFamily.bOpenSettingsConnected)
        m_poUi->actionOpen_Settings->setEnabled(false);
    m_poConnectionStatus->setConnected(true);
    if (m_poRecordChart)
        m_poRecordChart->vSetEditable(true);
    poSession()->vSetWatching(true);
    if (!m_bAutoConnecting)
        m_poUi->actionEnable_live_data->setChecked(m_bHasProcessValue);
    if (connecting) {
        // A popup that ran out during the reads leaves the rest to this connect itself.
        if (!m_poProgress->bShown())
            vFinishConnect();
        return;
    }
    m_bAutoConnecting = false;
    poSession()->vSetLiveData(true);
}

bool RecordSensorWindow::bPolling() const
{
    return m_poSession->bPollTimed() || m_poCycle->bInFlight();
}

void RecordSensorWindow::vFinishConnect()
{
    if (!m_bConnecting || m_bConnectSteps)
        return;
    m_bConnecting = false;
    if (!isOnline()) {
        m_bAutoConnecting = false;
        return;
    }
    if (m_bAutoConnecting)
        m_poUi->actionEnable_live_data->setChecked(m_bHasProcessValue);
    m_bAutoConnecting = false;
    poSession()->vSetWatching(true);
    if (m_poRecordChart && m_bHasProcessValue)
        m_poUi->chartToolbar->setEnabled(true);
    poSession()->vSetLiveData(true);
}

void RecordSensorWindow::vShowOffline()
{
    m_bConnecting = false;
    m_bAutoConnecting = false;
    m_poProgress->vHide();
    vStopTimers();
    poSession()->vSetLiveData(false);
    m_poUi->sensorOperationsToolbar->setEnabled(false);
    m_poUi->actionOpen_Settings->setEnabled(true);
    m_poUi->actionEnable_live_data->setChecked(false);
    m_poConnectionStatus->setConnected(false);
    if (m_poRecordChart)
        m_poRecordChart->vSetEditable(false);
    if (m_poChart)
        m_poChart->updateChart(false);
    // Nothing the sensor said before stays on show as if it were current.
    vShowInitialRows();
}

int RecordSensorWindow::nChooseConnectionDirection()
{
    return m_nChosenDirection ? m_nChosenDirection : SensorWindowBase::nChooseConnectionDirection();
}

void RecordSensorWindow::actionConnectSensor(int state)
{
    if (state > 1 && isOnline()) {
        // The direction is asked before the running connection is given up: a cancel keeps it,
        // with its port chosen again.
        const int direction = SensorWindowBase::nChooseConnectionDirection();
        if (direction != 1 && direction != 2) {
            data()->poPortCombo->setCurrentIndex(data()->nPreviousPortIndex);
            return;
        }
        m_nChosenDirection = direction;
    }
    SensorWindowBase::actionConnectSensor(state);
    m_nChosenDirection = 0;
    if (!isOnline())
        vShowOffline();
}

bool RecordSensorWindow::bWriteAllToSensor()
{
    // The window's values go to the sensor; the tree then shows what the sensor took.
    m_poUi->actionRead->setChecked(false);
    m_poUi->actionWriting->setChecked(true);
    {
        TreeHandlingGuard guard(this);
        vWriteParameterGroups();
    }
    if (isOnline())
        vStartConnected();
    return m_bGroupsWritten;
}

void RecordSensorWindow::vAutoConnect(QString port)
{
    // A port the selector lacks leaves the window offline (the base never connects to it).
    m_bAutoConnecting = true;
    SensorWindowBase::vAutoConnect(port);
    if (isOnline()) {
        vStartConnected(true);
    } else {
        m_bAutoConnecting = false;
        vShowOffline();
    }
}

QString RecordSensorWindow::oLostText()
{
    return tr("The sensor did not respond, please make sure it is properly connected.");
}

void RecordSensorWindow::vShowSessionOffline()
{
    data()->poPortCombo->setCurrentIndex(0);
    vSetPreviousPortIndex(0);
    vDisconnect();
    vShowOffline();
    updateWindowTitle();
}

DeviceSession* RecordSensorWindow::poSession()
{
    return m_poSession;
}

IoLinkQueryCycle::Request RecordSensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkMasterSequences::oPollFrame().toStdString();
    return request;
}

void RecordSensorWindow::vTakeAnswer(const QByteArray& answer)
{
    ++m_nPollAnswers;
    // A cleared history gets its tools back with the next answered poll.
    if (m_poRecordChart && m_bHasProcessValue)
        m_poUi->chartToolbar->setEnabled(true);
    vDecodeStatusData(answer);
}

void RecordSensorWindow::queryChartData()
{
    // One poll now, as the session's poll timer would run it.
    poSession()->vPoll();
}

bool RecordSensorWindow::bReadDirectParameterPage()
{
    m_bIdentityPageAnswered = true;
    if (!m_poUi->sensorOperationsToolbar->isEnabled())
        return true;
    DeviceSession::PollPause paused(m_poSession);
    vInitIoLinkMaster();
    QByteArray answer;
    if (bRunSequence(IoLinkMasterSequences::oIndex0Read()))
        answer = oFetch();
    // A short answer is fetched again, at most three more times.
    for (int again = 0; again < 3 && answer.size() < 6; ++again) {
        Utils::Platform::Pause::sleep(150);
        answer = oFetch();
    }
    const RecordIdentity::Entry entry = oIdentityEntry();
    auto passes = [&](const QByteArray& page) {
        return page.size() >= 6 && RecordIdentity::eCheckPage(page, entry, m_nDeviceId) == RecordIdentity::Verdict::Match;
    };
    bool passed = passes(answer);
    if (!passed && answer.size() >= 6 && !entry.bUsesWideId())
        passed = passes(oFetch());
    // A page that came names another device; none at all is a silent one.
    m_bIdentityPageAnswered = answer.size() >= 6;
    return passed;
}

void RecordSensorWindow::slotContinousDataTimeout()
{
    // The session's check: the page read up to twice, a sensor lost once with one message.
    poSession()->vWatch();
}

} // namespace Core
} // namespace CorvelSensorPlugin
