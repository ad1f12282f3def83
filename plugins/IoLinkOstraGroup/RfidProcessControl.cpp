#include "RfidProcessControl.h"


#include "RfidProcessPanel.h"
#include "RfidStatusDock.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "utils/platform/Pause.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int MasterCommandIndex = 0;
constexpr int MasterCommandSubIndex = 1;
constexpr int OneByteFrame = 6;
constexpr int OutputInvalid = 0x99;
constexpr double AnswerTimeoutMs = 2000.0;
} // namespace

RfidProcessControl::RfidProcessControl(SensorWindowBase* window, DeviceSession* session,
                                       std::function<bool()> mayWrite)
    : QObject(window)
    , m_poWindow(window)
    , m_poSession(session)
    , m_fMayWrite(std::move(mayWrite))
    , m_poPanel(new RfidProcessPanel(window))
    , m_poDock(new RfidStatusDock(window))
{
    m_poPanel->setEnabled(false);
    connect(m_poPanel, &RfidProcessPanel::writeRequested, this, &RfidProcessControl::bWriteInput);
    connect(m_poPanel, &RfidProcessPanel::clearRequested, this, &RfidProcessControl::bClearAll);
}

std::string RfidProcessControl::oInvalidFrame()
{
    return IoLinkFrame::oWriteParameter(MasterCommandIndex, MasterCommandSubIndex, OneByteFrame, OutputInvalid);
}

void RfidProcessControl::vTakeAnswer(const QByteArray& answer)
{
    const std::optional<RfidProcessData::Output> output = RfidProcessData::oDecodeAnswer(answer);
    if (!output)
        return;
    m_poPanel->vShowOutput(*output);
    m_poDock->vShowLamps(output->abLamps);
}

void RfidProcessControl::vSetOnline(bool online)
{
    m_poPanel->setEnabled(online);
    if (online)
        return;
    m_bWriting = false;
    m_poPanel->vClearInputs();
    m_poPanel->vClearOutput();
    m_poDock->vReset();
}

bool RfidProcessControl::bMayStart() const
{
    return !m_bWriting && m_poWindow->isOnline() && (!m_fMayWrite || m_fMayWrite());
}

void RfidProcessControl::vPolls(int count, int pauseMs)
{
    for (int i = 0; i < count && m_poWindow->isOnline(); ++i) {
        m_poWindow->bSendFrame(IoLinkExchange::oPollFrame(), true);
        if (pauseMs > 0)
            Utils::Platform::Pause::sleep(pauseMs);
    }
}

bool RfidProcessControl::bWriteInput()
{
    if (!bMayStart())
        return false;
    m_bWriting = true;
    DeviceSession::PollPause paused(m_poSession);
    const QByteArray input = m_poPanel->oInput(true);
    vPolls(7, 10);
    m_poWindow->bSendFrame(IoLinkExchange::oFetchFrame(), true);
    Utils::Platform::Pause::sleep(20);
    vPolls(1, 10);
    if (m_poWindow->isOnline())
        m_poWindow->oSendFrameAndRead(RfidProcessData::oInputFrame(input), std::string(), AnswerTimeoutMs, true);
    Utils::Platform::Pause::sleep(50);
    if (m_poWindow->isOnline())
        m_poWindow->bSendFrame(IoLinkServiceFrames::oCheckStateCommitFrame(), true);
    Utils::Platform::Pause::sleep(50);
    vPolls(5, 0);
    m_bWriting = false;
    return true;
}

bool RfidProcessControl::bClearAll()
{
    if (!bMayStart())
        return false;
    m_poPanel->vClearInputs();
    m_poDock->vReset();
    Utils::Platform::Pause::sleep(100);
    if (!bMayStart())
        return false;
    m_bWriting = true;
    DeviceSession::PollPause paused(m_poSession);
    vPolls(7, 10);
    if (m_poWindow->isOnline())
        m_poWindow->bSendFrame(oInvalidFrame(), true);
    Utils::Platform::Pause::sleep(50);
    vPolls(5, 0);
    m_bWriting = false;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
