#pragma once

#include <QRegExp>
#include <QString>

#include <string>

// Decides whether the bytes received for one request sequence hold its expected answer.
// The bytes grow read by read; the matcher is asked again after each read with the position
// where the new bytes start, so that it does not search the whole buffer over and over where
// the pattern allows:
//   - "anything" (an empty pattern or ".*") matches any bytes at once;
//   - a pattern that is plain text (no special characters of the regular expression syntax,
//     a backslash only before a punctuation character) is searched for only where it could
//     newly appear: in the new bytes and the few before them;
//   - any other pattern is compiled once and run over the whole buffer (which the channel
//     bounds).
//
// With a framing set, bytes that match are the answer only once they end on a whole frame: the
// frames are walked from the first byte, each as long as the data length its header names plus
// the overhead, or, with an end mark, each up to the first end mark at or beyond that length
// (Utils::LengthFrame); a length beyond the bound leaves the decision to the pattern.
//
//   AnswerMatcher matcher(sequence.oExpectedAnswer);
//   buffer += bytes; if (matcher.bMatches(buffer, buffer.size() - bytes.size())) ...
namespace AppCore {
namespace Communication {

class AnswerMatcher
{
public:
    explicit AnswerMatcher(const std::string& pattern);

    // True when the buffer holds the answer; `newFrom` is where the bytes not seen before start.
    bool bMatches(const std::string& buffer, std::size_t newFrom);

    // Frames that name their own data length (32-bit little-endian at `lengthAt` of each frame),
    // `overhead` bytes around the data (at least, when they end on `endMark`); a negative
    // `lengthAt` turns the framing off.
    void vSetFraming(int lengthAt, int overhead, std::size_t maxFrame, const std::string& endMark = std::string());

    bool bMatchesAnything() const { return m_eKind == Kind::Anything; }
    // Whether a matcher of pattern would match anything.
    static bool bAnything(const std::string& pattern) { return pattern.empty() || pattern == ".*"; }
    bool bIsPlainText() const { return m_eKind == Kind::PlainText; }

private:
    enum class Kind { Anything, PlainText, Expression };

    bool bPatternMatches(const std::string& buffer, std::size_t newFrom);
    bool bEndsOnWholeFrame(const std::string& buffer) const;

    Kind m_eKind;
    std::string m_oText;   // the text a plain-text pattern stands for (Latin-1 bytes)
    QRegExp m_oExpression; // used for Kind::Expression
    int m_nLengthAt = -1;
    std::size_t m_nOverhead = 0;
    std::size_t m_nMaxFrame = 0;
    std::string m_oEndMark;
};

} // namespace Communication
} // namespace AppCore
