#include "plugins/framework/folvarr/FolvarrRequest.h"

#include "plugins/framework/folvarr/FolvarrReply.h"

#include "utils/codecs/FolvarrDataHeader.h"

#include <cstdio>

namespace CorvelSensorPlugin {
namespace Core {

FolvarrRequest FolvarrRequest::oRead(quint8 command, quint8 subCommand, double timeoutMs)
{
    return oWrite(command, subCommand, 0, 0, 0, 0, timeoutMs);
}

FolvarrRequest FolvarrRequest::oWrite(quint8 command, quint8 subCommand, quint16 p1, quint16 p2, quint16 p3,
                                      quint32 value, double timeoutMs)
{
    FolvarrRequest request;
    request.m_bValid = true;
    request.m_u8Command = command;
    request.m_u8SubCommand = subCommand;
    request.m_u16P1 = p1;
    request.m_u16P2 = p2;
    request.m_u16P3 = p3;
    request.m_u32Value = value == kNoValue ? 0 : value;
    request.m_dTimeoutMs = timeoutMs;
    return request;
}

std::string FolvarrRequest::frame() const
{
    if (!m_bValid)
        return std::string();
    Utils::FolvarrDataHeader header{std::string()};
    header.vSetCommand0(m_u8Command);
    header.vSetCommand1(m_u8SubCommand);
    header.vSetParameter1(m_u16P1);
    header.vSetParameter2(m_u16P2);
    header.vSetParameter3(m_u16P3);
    header.vSetParameter4(m_u32Value);
    return header.encode();
}

std::string FolvarrRequest::oAnswerPattern() const
{
    char named[64];
    // Any byte as a set, and two hex digits to each escape: read alike by every expression syntax
    // the channels use.
    std::snprintf(named, sizeof named, "\\$[\\s\\S]{11}\\x%02x\\x%02x[\\s\\S]*\\.;$", unsigned(m_u8Command),
                  unsigned(m_u8SubCommand));
    return named;
}

Morlix::CommunicationInterface::DataSequence FolvarrRequest::oSequence(int characterDelayMs) const
{
    Morlix::CommunicationInterface::DataSequence sequence;
    sequence.oRequest = frame();
    sequence.oExpectedAnswer = oAnswerPattern();
    sequence.dTimeout = m_dTimeoutMs;
    sequence.nCharDelay = characterDelayMs;
    sequence.nPostSendPause = 0;
    // Data may hold ".;", and a sensor may put a check word before its ".;": the reply ends at the
    // first ".;" at or beyond the length its header names.
    sequence.nLengthAt = int(FolvarrReply::kLengthAt);
    sequence.nFrameOverhead = int(FolvarrReply::kLeastOverhead);
    sequence.oFrameEnd = FolvarrReply::kEndMark;
    return sequence;
}

} // namespace Core
} // namespace CorvelSensorPlugin
