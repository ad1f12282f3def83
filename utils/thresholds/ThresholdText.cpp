#include "utils/thresholds/ThresholdText.h"

#include <QByteArray>

#include <algorithm>

namespace Utils {
namespace ThresholdText {

namespace {

QByteArray group(qint64 value)
{
    const quint32 word = static_cast<quint32>(value);
    return QByteArray::number(word, 16).toUpper().rightJustified(4, '0');
}

} // namespace

std::string format(qint64 group1, qint64 group2, qint64 group3, qint64 group4)
{
    return (group(group1) + group(group2) + group(group3) + group(group4)).toStdString();
}

bool parse(const std::string& text, std::array<qint64, 4>& groups)
{
    if (text.size() != 16)
        return false;
    const QByteArray bytes = QByteArray::fromStdString(text);
    for (int i = 0; i < 4; ++i) {
        const QByteArray digits = bytes.mid(i * 4, 4);
        for (const char c : digits) {
            const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
            if (!hex)
                return false;
        }
        groups[static_cast<size_t>(i)] = digits.toLongLong(nullptr, 16);
    }
    return true;
}

qint64 truncated(double value)
{
    if (!(value == value))
        return 0;
    return static_cast<qint64>(std::clamp(value, -2147483648.0, 2147483647.0));
}

} // namespace ThresholdText
} // namespace Utils
