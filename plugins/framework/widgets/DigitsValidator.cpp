#include "plugins/framework/widgets/DigitsValidator.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Only the ASCII digits: other scripts' digits are not what the device takes either.
bool isDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

DigitsValidator::DigitsValidator(quint64 top, QObject* parent)
    : QValidator(parent)
    , m_nTop(top)
{
}

QValidator::State DigitsValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    return isDigits(input) ? Acceptable : Invalid;
}

bool DigitsValidator::bFits(const QString& text) const
{
    if (text.isEmpty() || !isDigits(text))
        return false;
    quint64 value = 0;
    for (const QChar c : text) {
        const quint64 digit = quint64(c.unicode() - '0');
        if (digit > m_nTop || value > (m_nTop - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
