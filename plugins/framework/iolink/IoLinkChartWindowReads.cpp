// The IO-Link kit's chart window: the reads of parameters and the live data's query cycle.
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
// Parameters

bool IoLinkChartWindow::bReadParameter(const QString& id, bool showUi)
{
    m_bLastReadMissed = false;
    QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString());
    const IoLinkFrame::Address* address = poAddress(id);
    if (!property || !address)
        return false;  // never read without a complete address
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    if (kind == PropertyAccess::Kind::Button || kind == PropertyAccess::Kind::None || !bHasParameter(id))
        return true;  // nothing to read
    DeviceSession::PollPause paused(m_poSession);
    IoLinkExchange exchange = oExchange();
    exchange.vSetExtraPolls(nExtraPolls(id));
    exchange.vSetFetchPauseMs(nFetchPauseMs(id));
    const IoLinkAnswer::Fetched fetched = exchange.oRead(*address, showUi);
    m_bLastReadMissed = fetched.eStatus == IoLinkAnswer::Status::Missed;
    return bTakeReading(property, *address, fetched);
}

bool IoLinkChartWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                     const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    QVariant value;
    if (!codec().bTakeReading(id, address, fetched, &value))
        return false;
    vSetPropertyValue(property, value);
    parameters().vAccept(id, value);
    return true;
}

void IoLinkChartWindow::vQueueRetry(const QString& id)
{
    if (!m_oRetryList.contains(id))
        m_oRetryList.append(id);
}

IoLinkChartWindow::ReadStringsScope::ReadStringsScope(IoLinkChartWindow* window, bool read)
    : m_poWindow(window)
    , m_bBefore(window->m_bReadStrings)
{
    m_poWindow->m_bReadStrings = read;
}

IoLinkChartWindow::ReadStringsScope::~ReadStringsScope()
{
    m_poWindow->m_bReadStrings = m_bBefore;
}

bool IoLinkChartWindow::bReadAllParameters()
{
    // Every read of it is the window's work, the re-reads at its end and the family's rules after
    // it too: a close meanwhile asks first.
    SessionWork::Scope working(work(), SessionWork::oReading());
    BulkScope bulk(this);
    DeviceSession::PollPause paused(m_poSession);
    // Every value is read now: a pending teach read-back has nothing left to do.
    if (m_poTeachTimer)
        m_poTeachTimer->vStop();
    const bool readStrings = m_bReadStrings;
    m_bReadStrings = false;
    vBeforeReadAll();
    DeviceSession* session = poSession();
    const SessionBulkRun::Outcome outcome = session->oRunSteps(SessionBulkRun::Kind::Read, oReadIds(), [this](const QString& id) {
        if (!bReadByReadAll(id))
            return SessionBulkRun::Step::Done;
        Utils::Platform::Pause::sleep(nReadAllPauseMs(id));
        if (bReadParameter(id, false))
            return SessionBulkRun::Step::Done;
        if (m_oPolicy.oBulk.bRereadFailedReads)
            vQueueRetry(id);
        // Only a read nobody answered is followed by the connection check; an answer the value
        // could not be taken from says the sensor is there.
        return m_bLastReadMissed ? SessionBulkRun::Step::Unanswered : SessionBulkRun::Step::Failed;
    });
    if (outcome.eEnd == SessionBulkRun::End::Lost || outcome.eEnd == SessionBulkRun::End::Aborted) {
        m_bReadStrings = readStrings;
        m_oRetryList.clear();
        session->bReport(SessionBulkRun::Kind::Read, outcome);
        return false;
    }
    // A cancelled read skips its retries; the family's rules still apply.
    const QStringList retries = outcome.bCompleted() ? m_oRetryList : QStringList();
    m_oRetryList.clear();
    for (int i = retries.size() - 1; i >= 0 && poChannel(); --i) {
        bReadParameter(retries.at(i), false);
        Utils::Platform::Pause::sleep(m_oPolicy.oBulk.nRetryPauseMs);
    }
    m_oRetryList.clear();
    vAfterReadAll();
    m_bReadStrings = readStrings;
    // A cancel is told once the family's rules have run.
    session->bReport(SessionBulkRun::Kind::Read, outcome);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Live data

void IoLinkChartWindow::queryChartData()
{
    m_poQueryCycle->vQuery();
}

bool IoLinkChartWindow::bMayQuery() const
{
    // Only while status checking is on (the live data, or the policy's poll without it); not
    // during the connect phase: the progress dialog restarts the cycle when it ends.
    return m_bLiveData && m_bStatusChecking && !m_bRestartLiveData;
}

bool IoLinkChartWindow::bShowsAnswers() const
{
    // Where the poll goes on without the live data, the action stops only the display.
    return !m_oPolicy.oTiming.bPollsWithLiveDataOff || form()->actionEnable_live_data->isChecked();
}

void IoLinkChartWindow::vResumeStatusChecking(bool liveData)
{
    enableStatusChecking(liveData || (m_oPolicy.oTiming.bPollsWithLiveDataOff && isOnline()));
}

QString IoLinkChartWindow::oQueryLostText() const
{
    return tr("The sensor did not respond, please make sure it is properly connected.");
}

void IoLinkChartWindow::enableStatusChecking(bool on)
{
    m_bStatusChecking = on;
    m_poSession->vTimePoll();
}

void IoLinkChartWindow::actionEnableLiveData()
{
    vResumeStatusChecking(form()->actionEnable_live_data->isChecked());
}

void IoLinkChartWindow::vReadAllFromToolbar()
{
    // The read action reads; it is no mode. The live data pauses during the read; afterwards the
    // window is in write mode, so that the next edits go to the sensor at once.
    form()->actionRead->setChecked(false);
    if (isOnline()) {
        // The read is the window's work from the click on, its pause before the first request
        // included.
        SessionWork::Scope working(work(), SessionWork::oReading());
        form()->actionEnable_live_data->setChecked(false);
        enableStatusChecking(false);
        TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
        Utils::Platform::Pause::sleep(m_oPolicy.oBulk.nReadActionPauseMs);
        form()->writeModeAction()->setChecked(false);
        vShowProgress(m_oPolicy.oProgress.nReadActionLength > 0 ? m_oPolicy.oProgress.nReadActionLength
                                                                : DefaultProgressLength);
        if (bReadAllParameters()) {
            form()->actionEnable_live_data->setChecked(true);
            form()->writeModeAction()->setChecked(true);
        }
        vResumeStatusChecking(form()->actionEnable_live_data->isChecked());
    }
    vAfterReadAction();
}

} // namespace Core
} // namespace CorvelSensorPlugin
