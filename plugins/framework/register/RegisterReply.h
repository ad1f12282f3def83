#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// What arrived for one register request: the text, whether its pattern matched in time, the
// matched part (the first, minimal match) and the "register:value" pairs it carries, each an
// upper-case two-digit hex register, ":" and two hex digits.
class RegisterReply
{
public:
    RegisterReply() = default;
    // text: every byte received; pattern: the request's answer pattern; matched: the channel's flag.
    RegisterReply(QString text, const QString& pattern, bool matched);

    bool bMatched() const { return m_bMatched; }
    bool bArrived() const { return !m_oText.isEmpty(); }
    const QString& text() const { return m_oText; }
    // The part of the text the pattern matched (minimal), empty when it did not match.
    const QString& match() const { return m_oMatch; }

    // The two digits register `address` holds in text (its first pair); empty when text has none.
    static QString oDigits(const QString& text, int address);
    // The value of register `address` in text, -1 when text carries none.
    static int nValue(const QString& text, int address);
    QString oDigits(int address) const { return oDigits(m_oText, address); }
    int nValue(int address) const { return nValue(m_oText, address); }

private:
    QString m_oText;
    QString m_oMatch;
    bool m_bMatched = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
