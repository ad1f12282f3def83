// Brena's window: the connection to the curtain, its identification and going offline.
#include "plugins/IoLinkBrenafamily/SensorWindow.h"
#include "BrenaWindowParts.h"

#include "plugins/IoLinkBrenafamily/AssistantManager.h"
#include "plugins/IoLinkBrenafamily/BrenaDeviceView.h"
#include "plugins/IoLinkBrenafamily/BrenaPopups.h"
#include "plugins/IoLinkBrenafamily/BrenaProgress.h"
#include "plugins/IoLinkBrenafamily/BrenaSettingsFile.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/widgets/BusyCursor.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/iolink/IoLinkConnectCheck.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "morlix/Globals.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int OfflinePauseMs = 100;

} // namespace

// ---------------------------------------------------------------------------------------------
// Connection

void SensorWindow::actionConnectSensor(int state)
{
    if (state > 1) {
        // A port: once the session's direction choice is "Sensor -> PC", the same connection as
        // the program's automatic one, with the device's values read under the "updating..." pop-up.
        if (poSession()->eChooseDirection() != SessionView::Direction::SensorToPc) {
            const QSignalBlocker blocker(poPortCombo());
            poPortCombo()->setCurrentIndex(nPreviousPortIndex());
            return;
        }
        vAutoConnect(poPortCombo()->currentText());
        return;
    }
    if (state <= 0 && poChannel()) {
        queryCycle()->vStop();
        vGoOffline();
    }
    {
        DeviceSession::PollPause paused(poSession());
        SensorWindowBase::actionConnectSensor(state);
        vUpdateConnectionState();
    }
}

void SensorWindow::vShowOffline()
{
    {
        const QSignalBlocker blocker(poPortCombo());
        poPortCombo()->setCurrentIndex(0);
    }
    vSetPreviousPortIndex(0);
    updateWindowTitle();
}

void SensorWindow::vAutoConnect(QString port)
{
    DeviceSession::PollPause paused(poSession());
    SensorWindowBase::vAutoConnect(port);
    // The device's values, read under the "updating..." pop-up.
    if (isOnline())
        bReadAllWithProgress(true, -1);
    vUpdateConnectionState();
}

void SensorWindow::vGoOffline()
{
    // The answer of a poll still on its way times no poll between or after the let-go frames.
    DeviceSession::PollPause letGo(poSession());
    const std::vector<std::string> frames = BrenaRules::oOfflineFrames();
    for (size_t i = 0; i < frames.size(); ++i) {
        if (i > 0)
            Pause::sleep(OfflinePauseMs);
        bSendFrame(frames[i], false);
    }
}

bool SensorWindow::bConnectSensor()
{
    if (!poChannel())
        return false;
    m_bFinding = true;
    const bool found = poSession()->bFindDevice();
    m_bFinding = false;
    if (!found)
        return false;
    ui->parametrizationToolBar->setEnabled(true);
    ui->teachInToolBar->setEnabled(true);
    return true;
}

bool SensorWindow::bIdentifyCurtain()
{
    m_oExpectedId = oFamilyCode();
    bResyncMaster(false);
    m_bBeamCountRead = bReadBeamCount();
    m_bStringUpdates = true;
    const bool identified = bReadParameter(QStringLiteral("SensorNumberReadOnly"), false)
        && BrenaRules::bIdentityMatches(oPropertyValue(QStringLiteral("SensorNumberReadOnly")).toString(), m_oExpectedId);
    if (!identified) {
        // The master in step again before the user hears of it.
        bResyncMaster(false);
        Pause::sleep(1000);
    }
    return identified;
}

QString SensorWindow::oMismatchText()
{
    return text("The connected sensor does not match currently selected sensor, please try again with the proper sensor");
}

bool SensorWindow::bReadAllFromSensor()
{
    DeviceSession::PollPause paused(poSession());
    QStringList ids;
    for (auto it = addressMap().constBegin(); it != addressMap().constEnd(); ++it) {
        const IoLinkFrame::Address* address = poAddress(it.key());
        if (address && !BrenaRules::bIsPassword(it.key()) && !BrenaRules::bIsCommand(it.key(), address->nIndex))
            ids << it.key();
    }
    const SessionBulkRun::Outcome outcome = poSession()->oRunSteps(SessionBulkRun::Kind::Read, ids, [this](const QString& id) {
        if (bReadParameter(id, false))
            return SessionBulkRun::Step::Done;
        return m_eLastRead == IoLinkAnswer::Status::Missed ? SessionBulkRun::Step::Unanswered
                                                             : SessionBulkRun::Step::Failed;
    });
    const bool completed = poSession()->bReport(SessionBulkRun::Kind::Read, outcome);
    // Lost, or stopped for a close: nothing more goes out.
    if (outcome.eEnd == SessionBulkRun::End::Lost || outcome.bClosing)
        return false;
    if (!m_bBeamCountRead)
        m_bBeamCountRead = bReadBeamCount();
    queryStatusDataSimple();
    return completed;
}

void SensorWindow::vUpdateConnectionState()
{
    const bool online = isOnline();
    connectionStatus()->setConnected(online);
    ui->sensorOperationsToolbar->setEnabled(online);
    if (!online) {
        queryCycle()->vStop();
        ui->parametrizationToolBar->setEnabled(false);
        ui->teachInToolBar->setEnabled(false);
        m_bStringUpdates = true;
        m_nDeviceState = 0;
        m_poAssistantManager->vSetDeviceState(0);
        vSetCategoriesEnabled(false);
    }
}

void SensorWindow::queryStatusDataSimple()
{
    // A poll of the session's as the cycle's are: only while it polls, none of the cycle's
    // slipping in meanwhile, its end counted in the allowance of misses.
    if (!isOnline() || !poSession()->bLiveData())
        return;
    DeviceSession::PollPause paused(poSession());
    const QByteArray answer = oSendFrameAndRead(IoLinkExchange::oPollFrame(), std::string(), 3000.0, false);
    if (!IoLinkAnswer::bFits(answer, IoLinkFrame::Prepare)) {
        poSession()->bPollMissed(oLostText());
        return;
    }
    poSession()->vPollAnswered();
    vApplyReading(BrenaStatus().oTake(false, answer, m_nDeviceState, m_bTeachRunning, m_nBeamCount));
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    const bool full = bFullQuery();
    const BrenaStatus::Request next = m_oStatus.eNext(full, m_nDeviceState, m_bTeachRunning);
    if (m_oStatus.bTakeReadOnlyRefresh())
        bReadParameter(QStringLiteral("ParametrizationReadOnly"), false);
    IoLinkQueryCycle::Request request;
    request.oFrame = BrenaStatus::oFrame(next);
    request.bPostSendPause = true;
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    // Every answer of the chain carries the master's count, check and command bytes.
    return answer.size() >= IoLinkAnswer::HeaderBytes;
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    vApplyReading(m_oStatus.oTake(bFullQuery(), answer, m_nDeviceState, m_bTeachRunning, m_nBeamCount));
}

bool SensorWindow::bFindRestartedCurtain()
{
    // Before the channel goes: does the master still answer its probe?
    const QString port = poPortCombo()->currentText();
    const bool masterAnswers = bCheckConnection();
    const bool restarted = !masterAnswers && m_bReconnectAfterRestart;
    m_bReconnectAfterRestart = false;
    if (!restarted)
        return false;
    // The device restarted as announced: the window goes back to the port it was on.
    vDisconnect();
    vShowOffline();
    vUpdateConnectionState();
    vAutoConnect(port);
    return true;
}

QString SensorWindow::oLostText()
{
    return text("The sensor did not respond, please make sure it is properly connected to the selected port and try "
                "again");
}

void SensorWindow::vApplyReading(const BrenaStatus::Reading& reading)
{
    if (reading.bNoResponse) {
        // One offline transition, one message.
        poSession()->vGoOffline(oLostText());
        return;
    }
    if (reading.nSignalLevel >= 0) {
        const bool changed = m_nSignalLevel != reading.nSignalLevel;
        m_nSignalLevel = reading.nSignalLevel;
        m_poView->vSetSignalLevel(m_nSignalLevel);
        if (changed)
            emit signalStrengthChanged(m_nSignalLevel);
        if (m_poAssistantDock->isVisible())
            m_poAssistantManager->vSetSignalStrength(m_nSignalLevel);
    }
    if (reading.bTeachValueSet) {
        if (reading.nTeachValue < 0) {
            m_poTeachValueEdit->setText(QStringLiteral("-"));
            vSlotCancelTeach();
        } else {
            m_poTeachValueEdit->setText(QString::number(reading.nTeachValue));
            if (m_poAssistantDock->isVisible())
                emit signalUpdatedTeach(reading.nTeachValue, false);
        }
    }
    if (!isOnline())
        return;
    if (!reading.oBeamsClear.isEmpty())
        m_poView->vSetBeams(reading.oBeamsClear);
    if (!reading.oProcessValues.isEmpty())
        m_poView->vSetProcessValues(reading.oProcessValues);
    if (reading.bStateTextSet)
        m_poView->vSetStateText(reading.oStateText == QLatin1String("IO-L") ? text("IO-L") : reading.oStateText);
    if (reading.nDeviceState >= 0)
        vApplyDeviceState(reading.nDeviceState);
    if (reading.bResync)
        bResyncMaster(false);
}

void SensorWindow::vApplyDeviceState(int state)
{
    m_nDeviceState = state;
    m_poAssistantManager->vSetDeviceState(state);
    if (state > 2 && state < 10)
        return;
    const bool parametrize = state == 2;
    ui->parametrizationToolBar->setEnabled(parametrize);
    ui->teachInToolBar->setEnabled(parametrize);
    ui->sensorOperationsToolbar->setEnabled(parametrize);
    ui->actionSave_Settings->setEnabled(parametrize);
    ui->actionOpen_Settings->setEnabled(parametrize);
    vSetCategoriesEnabled(parametrize);
}

bool SensorWindow::bResyncMaster(bool skipCheck)
{
    DeviceSession::PollPause paused(poSession());
    const double timeout = 2000.0 + sensor().lineDelay()
        + double(IoLinkExchange::oFetchFrame().size()) * sensor().characterDelay();
    const IoLinkAnswer::Fetched fetched =
        IoLinkExchange(&m_oTransport, BrenaRules::oSchedule()).oReadProductName(timeout);
    if (skipCheck)
        return true;
    const QString productName = IoLinkAnswer::oText(fetched.oValue);
    return fetched.bOk() && productName.size() >= 3 && productName.startsWith(m_oExpectedId);
}

} // namespace Core
} // namespace CorvelSensorPlugin
