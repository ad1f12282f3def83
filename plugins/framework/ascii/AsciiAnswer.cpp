#include "plugins/framework/ascii/AsciiAnswer.h"

#include "plugins/framework/ascii/AsciiFrame.h"

#include <QRegExp>
#include <QString>

#include <string>

namespace CorvelSensorPlugin {
namespace Core {

AsciiAnswer AsciiAnswer::oFrom(const std::string& text, const std::string& pattern)
{
    AsciiAnswer answer;
    answer.m_oText = text;
    if (text.empty())
        return answer;
    const QString received = QString::fromLatin1(text.data(), int(text.size()));
    // The channel's own rule: an empty pattern or ".*" takes any answer, the whole text.
    int start = 0;
    int end = received.size();
    if (!pattern.empty() && pattern != ".*") {
        // A polling window checks the same pattern answer after answer: it is compiled once
        // for as long as it does.
        thread_local std::string lastPattern;
        thread_local QRegExp expression;
        if (pattern != lastPattern || !expression.isValid()) {
            expression = QRegExp(QString::fromUtf8(pattern.c_str()), Qt::CaseSensitive, QRegExp::RegExp);
            lastPattern = pattern;
        }
        const int at = expression.indexIn(received, 0);
        if (at < 0)
            return answer;
        start = at;
        end = at + expression.matchedLength();
    }
    answer.m_bMatched = true;
    // A pattern that begins inside the frame: the frame starts at the "/" before the match.
    if (received.at(start) != QLatin1Char('/')) {
        const int slash = received.lastIndexOf(QLatin1Char('/'), start);
        if (slash >= 0)
            start = slash;
    }
    answer.m_oFrame = text.substr(std::size_t(start), std::size_t(end - start));
    answer.m_oPayload = AsciiFrame::oDecode(answer.m_oFrame);
    return answer;
}

AsciiAnswer AsciiAnswer::oUnmatched(const std::string& text)
{
    AsciiAnswer answer;
    answer.m_oText = text;
    return answer;
}

int AsciiAnswer::nFrameHex(std::size_t position, std::size_t digits) const
{
    if (m_oFrame.size() < position + digits)
        return -1;
    int value = 0;
    for (std::size_t i = position; i < position + digits; ++i) {
        const char c = m_oFrame[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

long AsciiAnswer::nPayloadNumber(std::size_t position, std::size_t count) const
{
    if (position >= m_oPayload.size())
        return 0;
    const std::string text = m_oPayload.substr(position, count);
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    long sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        sign = text[i++] == '-' ? -1 : 1;
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return sign * value;
}

} // namespace Core
} // namespace CorvelSensorPlugin
