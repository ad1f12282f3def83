#pragma once

#include <QString>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The ASCII command protocol of the networked laser sensors: request texts (a literal, an
// optional decimal value, an optional single blank; never a line end), answer time-outs, the
// value of an "OK:<key>=<value>" answer, and the binary requests of the "Tolk" model. Every
// number is written and read in the C locale, whatever the user's locale.
class DovCommand
{
public:
    // The fixed part of every answer time-out, and the least time-out ever given to the channel
    // (a zero time-out would make the channel read nothing).
    static constexpr double kAnswerAllowanceMs = 2000.0;
    static constexpr double kMinimumTimeoutMs = 500.0;

    static std::string oRequest(const std::string& literal, bool blank = false);
    static std::string oRequest(const std::string& literal, int value, bool blank = false);
    static std::string oRequest(const std::string& literal, double value, bool blank = false);

    // A number as the request carries it: integers plain, fractions with six significant digits
    // in the shorter of fixed and exponent form (12.5, 100, 1e+06).
    static std::string oNumberText(double value);

    // characterDelay x length + lineDelay + allowance, never below kMinimumTimeoutMs.
    static double dTimeout(int characterDelay, int lineDelay, std::size_t requestLength,
                           double allowanceMs = kAnswerAllowanceMs);

    // The value an answer gives for a reader: the answer (Latin-1) is searched for `pattern`;
    // the value is the text after the first "=" of the matched text (from the match's start when
    // it holds none), at most `maxChars` characters. False when the pattern is not found.
    static bool bAnswerValue(const std::string& answer, const QString& pattern, int maxChars, std::string* value);

    // Leading blanks, sign and digits (an integer), or a decimal fraction with an optional
    // exponent; the conversion stops at the first character that does not fit, so that a
    // trailing line end is ignored and a text without a leading number gives 0.
    static int nInteger(const std::string& text);
    static double dNumber(const std::string& text);
    // A text value: up to its line end (what follows an answer's line is no part of it),
    // without surrounding blanks.
    static QString oText(const std::string& text);

    // "Tolk" requests: [code][value bits 15..8][value bits 7..0] and [0x2B][rate].
    static std::string oTolkValue(int code, int value);
    static std::string oTolkRate(int value);
    // The raw 16-bit switching value of a "Tolk" limit: value x 65535 / scale, computed in single
    // precision and rounded half up.
    static int nTolkRaw(int value, int scale);
    // The rate byte of a "Tolk" measuring-rate entry (entry 0 sends nothing: -1).
    static int nTolkRateByte(int entry);
};

} // namespace Core
} // namespace CorvelSensorPlugin
