#include "plugins/framework/DigitsValidator.h"

namespace CorvelSensorPlugin {
namespace Core {

DigitsValidator::DigitsValidator(quint64 top, QObject* parent)
    : QValidator(parent)
    , m_nTop(top)
{
}

QValidator::State DigitsValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    // Only the ASCII digits: other scripts' digits are not what the device takes either.
    quint64 value = 0;
    for (const QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
        const quint64 digit = quint64(c.unicode() - '0');
        if (digit > m_nTop || value > (m_nTop - digit) / 10)
            return Invalid;
        value = value * 10 + digit;
    }
    return Acceptable;
}

} // namespace Core
} // namespace CorvelSensorPlugin
