#include "plugins/framework/ascii/AsciiRequest.h"

#include "plugins/framework/ascii/AsciiFrame.h"

#include <QRegExp>
#include <QString>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

AsciiRequest AsciiRequest::oFramed(const std::string& payload, const std::string& pattern, int extraMs)
{
    AsciiRequest request;
    request.m_oFrame = AsciiFrame::oEncode(payload);
    request.m_oPattern = pattern;
    request.m_nExtraMs = extraMs;
    return request;
}

AsciiRequest AsciiRequest::oEchoed(const std::string& payload, int extraMs)
{
    return oFramed(payload, oEchoPattern(payload), extraMs);
}

AsciiRequest AsciiRequest::oFixed(const std::string& frame, const std::string& pattern, int extraMs)
{
    AsciiRequest request;
    request.m_oFrame = frame;
    request.m_oPattern = pattern;
    request.m_nExtraMs = extraMs;
    return request;
}

std::string AsciiRequest::oEchoPattern(const std::string& payload)
{
    const std::string echo = AsciiFrame::oEncode("0M" + payload);
    if (echo.empty())
        return std::string();
    return QRegExp::escape(QString::fromLatin1(echo.data(), int(echo.size()))).toStdString();
}

AsciiRequest& AsciiRequest::withoutLineDelay()
{
    m_bLineDelay = false;
    return *this;
}

AsciiRequest& AsciiRequest::withoutCharacterDelay()
{
    m_bCharacterDelay = false;
    return *this;
}

AsciiRequest& AsciiRequest::withCharacterDelay(int ms)
{
    m_bCharacterDelay = true;
    m_nOwnCharacterDelayMs = ms;
    return *this;
}

double AsciiRequest::dTimeoutMs(int characterDelayMs, int lineDelayMs) const
{
    const double computed = double(characterDelayMs) * double(m_oFrame.size()) + (m_bLineDelay ? lineDelayMs : 0)
                            + m_nExtraMs;
    return std::max(dMinTimeoutMs, computed);
}

Morlix::CommunicationInterface::DataSequence AsciiRequest::oSequence(int characterDelayMs, int lineDelayMs) const
{
    Morlix::CommunicationInterface::DataSequence sequence;
    sequence.oRequest = m_oFrame;
    sequence.oExpectedAnswer = m_oPattern;
    sequence.dTimeout = dTimeoutMs(characterDelayMs, lineDelayMs);
    sequence.nCharDelay = !m_bCharacterDelay ? 0 : m_nOwnCharacterDelayMs >= 0 ? m_nOwnCharacterDelayMs : characterDelayMs;
    sequence.nPostSendPause = 0;
    return sequence;
}

} // namespace Core
} // namespace CorvelSensorPlugin
