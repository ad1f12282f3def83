#include "DovCommand.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

namespace CorvelSensorPlugin {
namespace Core {

std::string DovCommand::oRequest(const std::string& literal, bool blank)
{
    return blank ? literal + ' ' : literal;
}

std::string DovCommand::oRequest(const std::string& literal, int value, bool blank)
{
    return oRequest(literal + std::to_string(value), blank);
}

std::string DovCommand::oRequest(const std::string& literal, double value, bool blank)
{
    return oRequest(literal + oNumberText(value), blank);
}

std::string DovCommand::oNumberText(double value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

double DovCommand::dTimeout(int characterDelay, int lineDelay, std::size_t requestLength, double allowanceMs)
{
    const double timeout = double(characterDelay) * double(requestLength) + double(lineDelay) + allowanceMs;
    return std::max(timeout, kMinimumTimeoutMs);
}

bool DovCommand::bAnswerValue(const std::string& answer, const QString& pattern, int maxChars, std::string* value)
{
    const QString text = QString::fromLatin1(answer.data(), int(answer.size()));
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch())
        return false;
    const QString matched = match.captured(0);
    const int equals = matched.indexOf(QLatin1Char('='));
    const QString rest = equals < 0 ? matched : matched.mid(equals + 1);
    if (value)
        *value = rest.left(std::max(0, maxChars)).toLatin1().toStdString();
    return true;
}

int DovCommand::nInteger(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    long long number = 0;
    stream >> number;
    if (stream.fail())
        return 0;
    return int(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, number)));
}

double DovCommand::dNumber(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double number = 0.0;
    stream >> number;
    if (stream.fail() || !std::isfinite(number))
        return 0.0;
    return number;
}

QString DovCommand::oText(const std::string& text)
{
    const std::size_t end = text.find_first_of("\r\n");
    return QString::fromLatin1(text.substr(0, end).c_str()).trimmed();
}

std::string DovCommand::oTolkValue(int code, int value)
{
    std::string bytes;
    bytes += char(code & 0xFF);
    bytes += char((value >> 8) & 0xFF);
    bytes += char(value & 0xFF);
    return bytes;
}

std::string DovCommand::oTolkRate(int value)
{
    std::string bytes;
    bytes += char(0x2B);
    bytes += char(value & 0xFF);
    return bytes;
}

int DovCommand::nTolkRaw(int value, int scale)
{
    if (scale == 0)
        return 0;
    const float raw = float(value) * 65535.0f / float(scale);
    return int(std::floor(raw + 0.5f));
}

int DovCommand::nTolkRateByte(int entry)
{
    if (entry <= 0)
        return -1;
    return (5 * entry - 5) & 0xFF;
}

} // namespace Core
} // namespace CorvelSensorPlugin
