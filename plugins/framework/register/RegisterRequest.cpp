#include "plugins/framework/register/RegisterRequest.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

RegisterRequest::RegisterRequest(QByteArray bytes, QString pattern, double timeoutMs, int characterDelayMs)
    : m_oBytes(std::move(bytes))
    , m_oPattern(std::move(pattern))
    , m_dTimeoutMs(timeoutMs)
    , m_nCharacterDelayMs(characterDelayMs)
{
}

double RegisterRequest::dTimeoutMs(std::uint32_t lineDelayMs, std::uint32_t baseMs, std::uint32_t length,
                                   std::uint32_t characterDelayMs)
{
    const std::uint32_t sum = lineDelayMs + baseMs + length * characterDelayMs;
    return double(sum);
}

Morlix::CommunicationInterface::DataSequence RegisterRequest::oSequence() const
{
    Morlix::CommunicationInterface::DataSequence sequence;
    sequence.oRequest = m_oBytes.toStdString();
    sequence.oExpectedAnswer = m_oPattern.toStdString();
    sequence.dTimeout = m_dTimeoutMs;
    sequence.nCharDelay = m_nCharacterDelayMs;
    sequence.nPostSendPause = 0;
    return sequence;
}

} // namespace Core
} // namespace CorvelSensorPlugin
