#include "DovSessionExchange.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

DovSessionExchange::DovSessionExchange(std::function<bool()> probe, std::function<bool()> factoryReset,
                                       std::function<bool()> connectProbe)
    : m_fProbe(std::move(probe))
    , m_fFactoryReset(std::move(factoryReset))
    , m_fConnectProbe(std::move(connectProbe))
{
}

bool DovSessionExchange::bCheckConnection()
{
    return m_fProbe && m_fProbe();
}

bool DovSessionExchange::bCheckOnConnect()
{
    m_bProbedOnConnect = m_fConnectProbe ? m_fConnectProbe() : bCheckConnection();
    return m_bProbedOnConnect;
}

SessionExchange::Identity DovSessionExchange::eIdentify()
{
    // The connect's probe has had the model's own answer: it is not asked again.
    if (m_bProbedOnConnect) {
        m_bProbedOnConnect = false;
        return Identity::Matches;
    }
    // The probe asks for the model's own answer: another device does not give it.
    return bCheckConnection() ? Identity::Matches : Identity::Unanswered;
}

SessionExchange::Reply DovSessionExchange::oNotOffered()
{
    Reply reply;
    reply.eResult = Result::Refused;
    reply.oProblem = QStringLiteral("not a request of the command protocol");
    return reply;
}

SessionExchange::Reply DovSessionExchange::oRead(const QString&)
{
    return oNotOffered();
}

SessionExchange::Reply DovSessionExchange::oWrite(const QString&, const QVariant&)
{
    return oNotOffered();
}

SessionExchange::Reply DovSessionExchange::oPoll()
{
    return oNotOffered();
}

SessionExchange::Reply DovSessionExchange::oCommand(Command command)
{
    if (command != Command::FactoryReset || !m_fFactoryReset)
        return oNotOffered();
    // The request has no answer of its own: gone out is done.
    Reply reply;
    if (m_fFactoryReset())
        reply.eResult = Result::Done;
    return reply;
}

} // namespace Core
} // namespace CorvelSensorPlugin
