#include "plugins/framework/register/RegisterSessionExchange.h"

#include <QCoreApplication>
#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RegisterSessionExchange", text);
}

} // namespace

RegisterSessionExchange::RegisterSessionExchange(Send send, Commands commands)
    : m_fSend(std::move(send))
    , m_oCommands(std::move(commands))
{
}

RegisterSessionExchange::Replies RegisterSessionExchange::oExchange(const Requests& requests)
{
    // One frame up to each request that needs the answer before it; a part whose last request
    // went unanswered ends the exchange (what follows stays unsent, unanswered).
    Replies replies;
    std::size_t next = 0;
    bool stopped = false;
    while (next < requests.size()) {
        std::size_t end = next + 1;
        while (end < requests.size() && !requests[end].bAfterAnswer())
            ++end;
        Morlix::CommunicationInterface::DataFrame frame;
        for (std::size_t i = next; i < end; ++i)
            frame.push_back(requests[i].oSequence());
        if (m_fSend && !stopped)
            m_fSend(&frame);
        auto sequence = frame.begin();
        for (std::size_t i = next; i < end; ++i, ++sequence) {
            const QString text = stopped ? QString()
                                         : QString::fromLatin1(sequence->oAnswer.data(), int(sequence->oAnswer.size()));
            replies.emplace_back(text, requests[i].pattern(), !stopped && sequence->nResult == 1);
        }
        stopped = stopped || !replies.back().bMatched();
        next = end;
    }
    return replies;
}

SessionExchange::Reply RegisterSessionExchange::oOutcome(const Replies& replies)
{
    Reply reply;
    if (replies.empty()) {
        reply.eResult = Result::Refused;
        reply.bTold = true;
        return reply;
    }
    for (const RegisterReply& one : replies) {
        if (one.bMatched())
            continue;
        if (one.bArrived()) {
            reply.eResult = Result::Refused;
            reply.oProblem = tr("the sensor answered \"%1\"").arg(one.text());
        }
        return reply;
    }
    reply.eResult = Result::Done;
    return reply;
}

SessionExchange::Reply RegisterSessionExchange::oNotOffered()
{
    Reply reply;
    reply.eResult = Result::Refused;
    reply.bTold = true;
    return reply;
}

bool RegisterSessionExchange::bCheckConnection()
{
    return eIdentify() != Identity::Unanswered;
}

bool RegisterSessionExchange::bCheckOnConnect()
{
    // Each check asks the sensor. Only an answered one is kept for the identification that
    // follows it: an unanswered check (or one whose wait the user ended) would otherwise answer
    // every later check, and every later connect, without a word to the sensor.
    m_oChecked.reset();
    const Identity identity = eIdentify();
    if (identity != Identity::Unanswered)
        m_oChecked = identity;
    return identity != Identity::Unanswered;
}

SessionExchange::Identity RegisterSessionExchange::eIdentify()
{
    if (m_oChecked) {
        const Identity checked = *m_oChecked;
        m_oChecked.reset();
        return checked;
    }
    m_oIdentification = oExchange(m_oCommands.oIdentify);
    if (m_oIdentification.empty() || !oOutcome(m_oIdentification).bDone())
        return Identity::Unanswered;
    return m_oCommands.fIdentity ? m_oCommands.fIdentity(m_oIdentification) : Identity::Matches;
}

SessionExchange::Reply RegisterSessionExchange::oRead(const QString& id)
{
    Read read;
    if (!m_oCommands.fRead || !m_oCommands.fRead(id, &read) || read.oRequests.empty())
        return oNotOffered();
    const Replies replies = oExchange(read.oRequests);
    Reply reply = oOutcome(replies);
    if (!reply.bDone())
        return reply;
    QVariant value;
    if (read.fValue && !read.fValue(replies, &value)) {
        reply.eResult = Result::Refused;
        reply.oProblem = tr("unusable answer \"%1\"").arg(replies.back().text());
        return reply;
    }
    reply.oValue = read.fValue ? value : QVariant(replies.back().match());
    return reply;
}

SessionExchange::Reply RegisterSessionExchange::oWrite(const QString& id, const QVariant& value)
{
    Requests requests;
    QString problem;
    if (!m_oCommands.fWrite || !m_oCommands.fWrite(id, value, &requests, &problem) || requests.empty()) {
        Reply reply = oNotOffered();
        reply.oProblem = problem;
        reply.bTold = problem.isEmpty();
        return reply;
    }
    return oOutcome(oExchange(requests));
}

SessionExchange::Reply RegisterSessionExchange::oPoll()
{
    return m_oCommands.fPoll ? m_oCommands.fPoll() : oNotOffered();
}

SessionExchange::Reply RegisterSessionExchange::oCommand(Command command)
{
    Requests requests;
    if (!m_oCommands.fCommand || !m_oCommands.fCommand(command, &requests) || requests.empty())
        return oNotOffered();
    return oOutcome(oExchange(requests));
}

} // namespace Core
} // namespace CorvelSensorPlugin
