#include "app/communication/AnswerMatcher.h"

#include "utils/codecs/LengthFrame.h"

namespace AppCore {
namespace Communication {

namespace {

// The text a pattern stands for when it has no special meaning anywhere; false otherwise.
bool bPlainText(const QString& pattern, std::string* text)
{
    static const QString special = QStringLiteral("^$.|?*+()[]{}");
    std::string result;
    for (int i = 0; i < pattern.size(); ++i) {
        QChar c = pattern.at(i);
        if (c == QLatin1Char('\\')) {
            // Only an escaped punctuation character stands for itself (\d, \x41, \1 ... do not).
            if (i + 1 >= pattern.size())
                return false;
            c = pattern.at(++i);
            if (c.isLetterOrNumber() || c.unicode() > 0x7F)
                return false;
        } else if (special.contains(c)) {
            return false;
        }
        if (c.unicode() > 0xFF)
            return false;  // received bytes are read as Latin-1: leave it to the expression
        result += char(c.unicode());
    }
    *text = result;
    return true;
}

} // namespace

AnswerMatcher::AnswerMatcher(const std::string& pattern)
    : m_eKind(Kind::Expression)
{
    if (bAnything(pattern)) {
        m_eKind = Kind::Anything;
        return;
    }
    const QString expression = QString::fromUtf8(pattern.c_str());
    if (bPlainText(expression, &m_oText) && !m_oText.empty()) {
        m_eKind = Kind::PlainText;
        return;
    }
    m_oExpression = QRegExp(expression, Qt::CaseSensitive, QRegExp::RegExp);
}

void AnswerMatcher::vSetFraming(int lengthAt, int overhead, std::size_t maxFrame, const std::string& endMark)
{
    m_nLengthAt = lengthAt;
    m_nOverhead = overhead > 0 ? std::size_t(overhead) : 0;
    m_nMaxFrame = maxFrame;
    m_oEndMark = endMark;
}

bool AnswerMatcher::bMatches(const std::string& buffer, std::size_t newFrom)
{
    if (!bPatternMatches(buffer, newFrom))
        return false;
    return m_nLengthAt < 0 || bEndsOnWholeFrame(buffer);
}

bool AnswerMatcher::bEndsOnWholeFrame(const std::string& buffer) const
{
    std::size_t at = 0;
    while (at < buffer.size()) {
        std::size_t end = 0;
        switch (Utils::LengthFrame::eEnd(buffer, at, std::size_t(m_nLengthAt), m_nOverhead, m_oEndMark, m_nMaxFrame, &end)) {
        case Utils::LengthFrame::Status::Incomplete:
            return false;
        case Utils::LengthFrame::Status::NoFrame:
            return true;  // no frame of ours: the pattern has decided
        case Utils::LengthFrame::Status::Whole:
            at = end;
            break;
        }
    }
    return at == buffer.size();
}

bool AnswerMatcher::bPatternMatches(const std::string& buffer, std::size_t newFrom)
{
    switch (m_eKind) {
    case Kind::Anything:
        return true;
    case Kind::PlainText: {
        // A match that ends in the new bytes starts at most length - 1 bytes before them.
        const std::size_t overlap = m_oText.size() - 1;
        const std::size_t from = newFrom > overlap ? newFrom - overlap : 0;
        return buffer.find(m_oText, from) != std::string::npos;
    }
    case Kind::Expression:
        break;
    }
    const QString text = QString::fromLatin1(buffer.data(), int(buffer.size()));
    return m_oExpression.indexIn(text, 0) != -1;
}

} // namespace Communication
} // namespace AppCore
