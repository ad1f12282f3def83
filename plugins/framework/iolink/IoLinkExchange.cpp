#include "plugins/framework/iolink/IoLinkExchange.h"

#include "plugins/framework/iolink/IoLinkTransport.h"
#include "utils/platform/Pause.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
using Utils::Platform::Pause;
constexpr int WriteResultCommand = 0x25;
constexpr int WriteResultBytes = 1;

void vPause(int ms)
{
    if (ms > 0)
        Pause::sleep(ms);
}
} // namespace

IoLinkExchange::IoLinkExchange(IoLinkTransport* transport, const IoLinkSchedule& schedule)
    : m_poTransport(transport)
    , m_oSchedule(schedule)
{
}

std::string IoLinkExchange::oConnectionCheckFrame()
{
    return IoLinkFrame::oBuild(IoLinkFrame::ConnectionCheck, std::string(1, '\x01'));
}

std::string IoLinkExchange::oPollFrame()
{
    return IoLinkFrame::oBuild(IoLinkFrame::Prepare);
}

std::string IoLinkExchange::oFetchFrame()
{
    return IoLinkFrame::oBuild(IoLinkFrame::FamilyQuery);
}

bool IoLinkExchange::bCheckConnection()
{
    const QByteArray answer = m_poTransport->oSendFrameAndRead(oConnectionCheckFrame(), m_oSchedule.dAnswerTimeoutMs, true);
    return bIsConnectionAnswer(answer, m_oSchedule.nConnectionCheckAnswerBytes);
}

bool IoLinkExchange::bIsConnectionAnswer(const QByteArray& answer, int answerBytes)
{
    return answer.size() == answerBytes && IoLinkAnswer::bFits(answer, IoLinkFrame::ConnectionCheck);
}

std::vector<std::string> IoLinkExchange::oStartUpFrames()
{
    return {oConnectionCheckFrame(), IoLinkFrame::oBuild(IoLinkFrame::MasterStartUp1, std::string("\x09\x03", 2)),
            oPollFrame(), IoLinkFrame::oBuild(IoLinkFrame::MasterStartUp2, std::string(1, '\x03'))};
}

IoLinkAnswer::Fetched IoLinkExchange::oReadProductName(double fetchTimeoutMs)
{
    if (m_oSchedule.bIdentityLeadingFetch)
        m_poTransport->bSendFrame(oFetchFrame(), false);
    // Every frame goes out whatever the answers: the polls (and the connection's check) decide
    // whether the master is still there.
    for (const std::string& frame : oStartUpFrames()) {
        m_poTransport->bSendFrame(frame, false);
        vPause(m_oSchedule.nStartUpPauseMs);
    }
    m_poTransport->bSendFrame(IoLinkFrame::oReadParameter(m_oSchedule.nIdentityIndex, 0), false);
    vPause(m_oSchedule.nIdentityReadPauseMs >= 0 ? m_oSchedule.nIdentityReadPauseMs : m_oSchedule.nStartUpPauseMs);
    for (int poll = 0; poll < m_oSchedule.nIdentityPolls; ++poll) {
        m_poTransport->bSendFrame(oPollFrame(), false);
        vPause(m_oSchedule.nIdentityPauseMs);
    }
    vPause(m_oSchedule.nIdentityFetchPauseMs);
    return IoLinkAnswer::oFetched(m_poTransport->oSendFrameAndRead(oFetchFrame(), fetchTimeoutMs, false),
                                  m_oSchedule.nFetchLeadBase);
}

IoLinkAnswer::Fetched IoLinkExchange::oRead(const IoLinkFrame::Address& address, bool showUi)
{
    // A request nobody answered has nothing to poll or fetch.
    if (!m_poTransport->bSendFrame(IoLinkFrame::oReadParameter(address), showUi))
        return IoLinkAnswer::Fetched();
    return oFetchRead(showUi);
}

IoLinkAnswer::Fetched IoLinkExchange::oFetchRead(bool showUi)
{
    vPause(m_oSchedule.nReadPauseMs);
    for (int poll = 0; poll < m_oSchedule.nPollCount; ++poll) {
        if (poll > 0)
            vPause(m_oSchedule.nPollPauseMs);
        m_poTransport->bSendFrame(oPollFrame(), showUi);
    }
    if (m_nExtraPolls > 0)
        vPause(m_oSchedule.nReadPauseMs);
    for (int poll = 0; poll < m_nExtraPolls; ++poll) {
        m_poTransport->bSendFrame(oPollFrame(), showUi);
        vPause(m_oSchedule.nExtraPollPauseMs);
    }
    vPause(m_oSchedule.nFetchPauseMs);
    for (int fetch = 0; fetch < m_oSchedule.nDiscardedFetches; ++fetch) {
        m_poTransport->bSendFrame(oFetchFrame(), showUi);
        vPause(m_oSchedule.nDiscardedFetchPauseMs);
    }
    const QByteArray answer = m_poTransport->oSendFrameAndRead(oFetchFrame(), m_oSchedule.dAnswerTimeoutMs, showUi);
    return IoLinkAnswer::oFetched(answer, m_oSchedule.nFetchLeadBase);
}

IoLinkExchange::Written IoLinkExchange::oWrite(const std::string& writeFrame)
{
    Written written;
    const double timeout = m_oSchedule.dAnswerTimeoutMs;
    const bool fetch = m_oSchedule.bFetchWriteAnswer;
    // The first send, then one more after each resend pause while nobody answered.
    const QVector<int>& resends = m_oSchedule.oResendPausesMs;
    for (int send = 0; send == 0 || (written.nCode == -1 && send <= resends.size()); ++send) {
        if (send > 0)
            vPause(resends.at(send - 1));
        written = Written();
        if (fetch) {
            // A master that does not answer the fetch would not answer the write either.
            if (!m_poTransport->bSendFrame(oFetchFrame(), false)) {
                written.nCode = -1;
                continue;
            }
            vPause(m_oSchedule.nWritePauseMs);
        }
        const QByteArray acknowledged = m_poTransport->oSendFrameAndRead(writeFrame, timeout, false);
        if (acknowledged.isEmpty()) {
            // Nobody took the write: no result or answer to ask for.
            written.nCode = -1;
            continue;
        }
        vPause(m_oSchedule.nWritePauseMs);
        const QByteArray result =
            m_poTransport->oSendFrameAndRead(IoLinkFrame::oBuild(WriteResultCommand), timeout, false);
        IoLinkAnswer::Fetched answer;
        answer.eStatus = IoLinkAnswer::Status::Value;
        if (fetch) {
            vPause(m_oSchedule.nResultPauseMs);
            answer = IoLinkAnswer::oFetched(m_poTransport->oSendFrameAndRead(oFetchFrame(), timeout, false),
                                            m_oSchedule.nFetchLeadBase);
        }
        if (!IoLinkAnswer::bFits(result, WriteResultCommand)
            || result.size() != IoLinkAnswer::HeaderBytes + WriteResultBytes) {
            written.nCode = -1;
        } else if (const int code = quint8(result.at(IoLinkAnswer::HeaderBytes))) {
            // The master's result names the device's error code.
            written.nCode = IoLinkAnswer::ErrorLead << 8 | code;
        } else if (answer.eStatus == IoLinkAnswer::Status::DeviceError) {
            written.nCode = answer.nErrorCode;
        } else if (answer.eStatus == IoLinkAnswer::Status::Missed) {
            written.nCode = -1;
        }
        written.bDone = written.nCode == 0;
    }
    return written;
}

} // namespace Core
} // namespace CorvelSensorPlugin
