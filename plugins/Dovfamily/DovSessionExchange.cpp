#include "DovSessionExchange.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

DovSessionExchange::DovSessionExchange(std::function<bool()> probe)
    : m_fProbe(std::move(probe))
{
}

bool DovSessionExchange::bCheckConnection()
{
    return m_fProbe && m_fProbe();
}

SessionExchange::Identity DovSessionExchange::eIdentify()
{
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

SessionExchange::Reply DovSessionExchange::oCommand(Command)
{
    return oNotOffered();
}

} // namespace Core
} // namespace CorvelSensorPlugin
