#include "plugins/framework/ascii/AsciiSessionExchange.h"

#include <QCoreApplication>
#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kVersionPattern[] = "/070V[0-9A-Z]{1,1}[0-9A-Z]:[0-9A-F]{6,6}\\.";

QString tr(const char* text)
{
    return QCoreApplication::translate("AsciiSessionExchange", text);
}

} // namespace

AsciiSessionExchange::AsciiSessionExchange(Port port, Commands commands)
    : m_oPort(std::move(port))
    , m_oCommands(std::move(commands))
{
}

AsciiRequest AsciiSessionExchange::oVersionRequest()
{
    return oVersionRequest(kVersionPattern);
}

AsciiRequest AsciiSessionExchange::oVersionRequest(const std::string& pattern, int extraMs)
{
    // Character delay times its eight characters plus 100 ms (or the family's wait): the line
    // delay is not added.
    return AsciiRequest::oFramed("0V", pattern, extraMs).withoutLineDelay();
}

AsciiRequest AsciiSessionExchange::oFactoryResetRequest()
{
    return AsciiRequest::oFixed("/000Rqq.", "/(.*)\\.", 2000);
}

std::vector<AsciiAnswer> AsciiSessionExchange::oExchange(const std::vector<AsciiRequest>& requests)
{
    Morlix::CommunicationInterface::DataFrame frame;
    for (const AsciiRequest& request : requests)
        frame.push_back(oSequence(request));
    if (m_oPort.fSend)
        m_oPort.fSend(&frame);
    std::vector<AsciiAnswer> answers;
    auto sequence = frame.begin();
    for (const AsciiRequest& request : requests)
        answers.push_back(oAnswerOf(*sequence++, request));
    return answers;
}

Morlix::CommunicationInterface::DataSequence AsciiSessionExchange::oSequence(const AsciiRequest& request) const
{
    return request.oSequence(m_oPort.nCharacterDelayMs, m_oPort.nLineDelayMs);
}

AsciiAnswer AsciiSessionExchange::oAnswerOf(const Morlix::CommunicationInterface::DataSequence& sequence,
                                            const AsciiRequest& request)
{
    // A record the channel did not match keeps what arrived instead, for the refusal.
    return sequence.nResult == 1 ? AsciiAnswer::oFrom(sequence.oAnswer, request.pattern())
                                 : AsciiAnswer::oUnmatched(sequence.oAnswer);
}

AsciiAnswer AsciiSessionExchange::oExchange(const AsciiRequest& request)
{
    return oExchange(std::vector<AsciiRequest>{request}).front();
}

bool AsciiSessionExchange::bEnded() const
{
    return m_oPort.fEnded && m_oPort.fEnded();
}

bool AsciiSessionExchange::bCheckConnection()
{
    return eIdentify() != Identity::Unanswered;
}

std::vector<int> AsciiSessionExchange::oRatesToAsk() const
{
    const std::vector<int> listed = m_oPort.fBaudRates ? m_oPort.fBaudRates() : m_oPort.oBaudRates;
    std::vector<int> rates(listed.rbegin(), listed.rend());
    if (rates.empty())
        rates.push_back(0);
    return rates;
}

AsciiSessionExchange::Asked AsciiSessionExchange::oAskAtEachRate(const std::vector<int>& rates,
                                                                  const AsciiRequest& request,
                                                                  bool (AsciiAnswer::*accepts)() const)
{
    Asked asked;
    for (int rate : rates) {
        if (rate > 0 && m_oPort.fSetBaudRate)
            m_oPort.fSetBaudRate(rate);
        asked.nRate = rate;
        asked.oAnswer = oExchange(request);
        if ((asked.oAnswer.*accepts)()) {
            asked.bAnswered = true;
            return asked;
        }
        if (bEnded()) {
            asked.bEnded = true;
            return asked;
        }
    }
    return asked;
}

SessionExchange::Identity AsciiSessionExchange::eIdentify()
{
    m_oVersion = AsciiAnswer();
    m_nAnsweredRate = 0;
    const std::vector<int> rates = oRatesToAsk();
    OtherIdentification other;
    if (m_oCommands.fOtherIdentification && m_oCommands.fOtherIdentification(&other) && other.oRequest.bValid()) {
        const Asked asked = oAskAtEachRate(rates, other.oRequest, &AsciiAnswer::bMatched);
        if (!asked.bAnswered)
            return Identity::Unanswered;
        m_nAnsweredRate = asked.nRate;
        return other.fRule ? other.fRule(asked.oAnswer.text()) : Identity::Matches;
    }
    const AsciiRequest request =
        m_oCommands.oOwnVersionRequest.bValid()
            ? m_oCommands.oOwnVersionRequest
            : oVersionRequest(m_oCommands.oVersionPattern.empty() ? std::string(kVersionPattern) : m_oCommands.oVersionPattern,
                              m_oCommands.nVersionExtraMs);
    const auto identified = [this](const AsciiAnswer& answer, int rate) {
        m_oVersion = answer;
        m_nAnsweredRate = rate;
        return m_oCommands.fIdentity ? m_oCommands.fIdentity(answer) : Identity::Matches;
    };
    // An answer failing the frame check counts as none at its rate.
    const Asked asked = oAskAtEachRate(rates, request, &AsciiAnswer::bValid);
    if (asked.bAnswered)
        return identified(asked.oAnswer, asked.nRate);
    if (!asked.bEnded && m_oCommands.bFinalDoubleRequest) {
        const AsciiAnswer answer = oExchange(std::vector<AsciiRequest>{request, request}).front();
        if (answer.bValid())
            return identified(answer, asked.nRate);
    }
    return Identity::Unanswered;
}

SessionExchange::Reply AsciiSessionExchange::oRead(const QString& id)
{
    Reply reply;
    Read read;
    if (!m_oCommands.fRead || !m_oCommands.fRead(id, &read) || !read.oRequest.bValid()) {
        reply.eResult = Result::Refused;
        reply.bTold = true;
        return reply;
    }
    const AsciiAnswer answer = oExchange(read.oRequest);
    if (!answer.bArrived())
        return reply;
    QVariant value;
    if (!answer.bValid() || (read.fValue && !read.fValue(answer, &value))) {
        reply.eResult = Result::Refused;
        reply.oProblem = tr("unusable answer \"%1\"").arg(QString::fromLatin1(answer.text().c_str()));
        return reply;
    }
    reply.eResult = Result::Done;
    reply.oValue = read.fValue ? value : QVariant(QString::fromLatin1(answer.payload().c_str()));
    return reply;
}

SessionExchange::Reply AsciiSessionExchange::oConfirmation(const AsciiAnswer& answer)
{
    Reply reply;
    if (answer.bValid()) {
        reply.eResult = Result::Done;
    } else if (answer.bArrived()) {
        reply.eResult = Result::Refused;
        reply.oProblem = tr("the sensor answered \"%1\"").arg(QString::fromLatin1(answer.text().c_str()));
    }
    return reply;
}

SessionExchange::Reply AsciiSessionExchange::oWrite(const QString& id, const QVariant& value)
{
    AsciiRequest request;
    QString problem;
    if (!m_oCommands.fWrite || !m_oCommands.fWrite(id, value, &request, &problem) || !request.bValid()) {
        Reply reply;
        reply.eResult = Result::Refused;
        reply.oProblem = problem;
        reply.bTold = problem.isEmpty();
        reply.bUnsent = true;
        return reply;
    }
    return oConfirmation(oExchange(request));
}

SessionExchange::Reply AsciiSessionExchange::oPoll()
{
    if (m_oCommands.fPoll)
        return m_oCommands.fPoll();
    Reply reply;
    reply.eResult = Result::Refused;
    reply.bTold = true;
    return reply;
}

SessionExchange::Reply AsciiSessionExchange::oCommand(Command command)
{
    AsciiRequest request;
    if (!m_oCommands.fCommand || !m_oCommands.fCommand(command, &request) || !request.bValid()) {
        Reply reply;
        reply.eResult = Result::Refused;
        reply.bTold = true;
        return reply;
    }
    return oConfirmation(oExchange(request));
}

} // namespace Core
} // namespace CorvelSensorPlugin
