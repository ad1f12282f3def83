#include "plugins/framework/folvarr/FolvarrSessionExchange.h"

#include <QCoreApplication>
#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("FolvarrSessionExchange", text);
}

constexpr quint8 kIdentification = 0x00;
constexpr quint8 kReadOut = 0x0A;
constexpr quint8 kProcessData = 0x00;
constexpr quint8 kAllParameters = 0x01;
constexpr quint8 kAnalogOutputs = 0x05;
constexpr quint8 kConfiguration = 0x07;

} // namespace

FolvarrSessionExchange::FolvarrSessionExchange(Port port, Commands commands)
    : m_oPort(std::move(port))
    , m_oCommands(std::move(commands))
{
}

FolvarrRequest FolvarrSessionExchange::oIdentificationRequest()
{
    return FolvarrRequest::oRead(kIdentification, 0x00, kIdentificationTimeoutMs);
}

FolvarrRequest FolvarrSessionExchange::oProcessDataRequest()
{
    return FolvarrRequest::oRead(kReadOut, kProcessData, kProcessDataTimeoutMs);
}

FolvarrRequest FolvarrSessionExchange::oAllParametersRequest() const
{
    return FolvarrRequest::oRead(kReadOut, kAllParameters, m_oPort.nLineDelayMs);
}

FolvarrRequest FolvarrSessionExchange::oAnalogOutputsRequest() const
{
    return FolvarrRequest::oRead(kReadOut, kAnalogOutputs, m_oPort.nLineDelayMs);
}

FolvarrRequest FolvarrSessionExchange::oConfigurationRequest() const
{
    return FolvarrRequest::oRead(kReadOut, kConfiguration, m_oPort.nLineDelayMs);
}

FolvarrRequest FolvarrSessionExchange::oWriteRequest(quint8 command, quint8 subCommand, quint16 p1, quint16 p2,
                                                     quint16 p3, quint32 value) const
{
    return FolvarrRequest::oWrite(command, subCommand, p1, p2, p3, value, double(m_oPort.nLineDelayMs + kWriteExtraMs));
}

FolvarrReply FolvarrSessionExchange::oExchange(const FolvarrRequest& request)
{
    Morlix::CommunicationInterface::DataFrame frame;
    frame.push_back(request.oSequence(m_oPort.nCharacterDelayMs));
    if (!m_oPort.fSend || !request.bValid())
        return FolvarrReply();
    m_oPort.fSend(&frame);
    const auto& sequence = frame.front();
    // The channel waits for the length a reply's header names; one that ends on ".;" short of it
    // is still the sensor's reply, cut short.
    const std::string& bytes = sequence.oAnswer;
    const bool ended = bytes.size() >= 3 && bytes.front() == '$' && bytes.compare(bytes.size() - 2, 2, ".;") == 0;
    return FolvarrReply::oAnswerTo(bytes, sequence.nResult == 1 || ended, request.command(), request.subCommand());
}

SessionExchange::Reply FolvarrSessionExchange::oOutcome(const FolvarrReply& reply)
{
    Reply outcome;
    if (reply.bComplete()) {
        outcome.eResult = Result::Done;
    } else if (reply.bCut()) {
        outcome.eResult = Result::Refused;
        outcome.oProblem = tr("the sensor's reply was cut short (%1 of %2 bytes)")
                               .arg(reply.bytes().size())
                               .arg(FolvarrReply::kHeaderSize + reply.dataLength() + 2);
    } else if (reply.bArrived()) {
        outcome.eResult = Result::Refused;
        outcome.oProblem = tr("the sensor's reply was not understood (%1 bytes)").arg(reply.bytes().size());
    }
    return outcome;
}

SessionExchange::Reply FolvarrSessionExchange::oNotOffered()
{
    Reply reply;
    reply.eResult = Result::Refused;
    reply.bTold = true;
    return reply;
}

bool FolvarrSessionExchange::bCheckConnection()
{
    return eIdentify() != Identity::Unanswered;
}

SessionExchange::Identity FolvarrSessionExchange::eIdentify()
{
    m_oIdentification = FolvarrReply();
    m_nAnsweredRate = 0;
    std::vector<int> rates(m_oPort.oBaudRates.rbegin(), m_oPort.oBaudRates.rend());
    if (rates.empty())
        rates.push_back(0);
    const FolvarrRequest request = oIdentificationRequest();
    for (int rate : rates) {
        if (rate > 0 && m_oPort.fSetBaudRate)
            m_oPort.fSetBaudRate(rate);
        const FolvarrReply reply = oExchange(request);
        // A cut reply counts as none at this rate.
        if (!reply.bComplete()) {
            if (m_oPort.fEnded && m_oPort.fEnded())
                break;
            continue;
        }
        m_oIdentification = reply;
        m_nAnsweredRate = rate;
        return m_oCommands.fIdentity ? m_oCommands.fIdentity(reply) : Identity::Matches;
    }
    return Identity::Unanswered;
}

SessionExchange::Reply FolvarrSessionExchange::oRead(const QString& id)
{
    Read read;
    if (!m_oCommands.fRead || !m_oCommands.fRead(id, &read) || !read.oRequest.bValid())
        return oNotOffered();
    const FolvarrReply reply = oExchange(read.oRequest);
    Reply outcome = oOutcome(reply);
    if (!outcome.bDone())
        return outcome;
    if (read.fValue && !read.fValue(reply, &outcome.oValue)) {
        outcome.eResult = Result::Refused;
        outcome.oProblem = tr("unusable reply to request %1/%2")
                               .arg(read.oRequest.command())
                               .arg(read.oRequest.subCommand());
    }
    return outcome;
}

SessionExchange::Reply FolvarrSessionExchange::oWrite(const QString& id, const QVariant& value)
{
    FolvarrRequest request;
    QString problem;
    if (!m_oCommands.fWrite || !m_oCommands.fWrite(id, value, &request, &problem) || !request.bValid()) {
        Reply reply = oNotOffered();
        reply.oProblem = problem;
        reply.bTold = problem.isEmpty();
        reply.bUnsent = true;
        return reply;
    }
    return oOutcome(oExchange(request));
}

SessionExchange::Reply FolvarrSessionExchange::oPoll()
{
    return m_oCommands.fPoll ? m_oCommands.fPoll() : oNotOffered();
}

SessionExchange::Reply FolvarrSessionExchange::oCommand(Command command)
{
    FolvarrRequest request;
    if (!m_oCommands.fCommand || !m_oCommands.fCommand(command, &request) || !request.bValid())
        return oNotOffered();
    return oOutcome(oExchange(request));
}

} // namespace Core
} // namespace CorvelSensorPlugin
