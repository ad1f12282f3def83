#include "plugins/framework/settingsfile/PropertyTreeText.h"

#include <QByteArray>
#include <limits>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QChar cEntryEnd(';');
const QChar cValueStart('=');

bool bSpace(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool bDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

int nSkipSpace(const QString& text)
{
    int pos = 0;
    while (pos < text.size() && bSpace(text.at(pos)))
        ++pos;
    return pos;
}

} // namespace

PropertyTreeText::PropertyTreeText(const QStringList& secretIds)
    : m_oSecretIds(secretIds)
{
}

bool PropertyTreeText::bSecret(const QString& id) const
{
    return id.contains(QLatin1String("Password")) || m_oSecretIds.contains(id);
}

void PropertyTreeText::vAdd(const QString& id, const QString& value)
{
    // An id that would break the split, or a password, is never stored.
    if (id.isEmpty() || id.contains(cEntryEnd) || id.contains(cValueStart) || bSecret(id))
        return;
    m_oEntries.append(Entry{id, value});
}

void PropertyTreeText::vAddInt(const QString& id, int value)
{
    vAdd(id, QString::number(value));
}

void PropertyTreeText::vAddBool(const QString& id, bool value)
{
    vAdd(id, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void PropertyTreeText::vAddDouble(const QString& id, double value, int decimals)
{
    vAdd(id, formatDouble(value, decimals));
}

void PropertyTreeText::vAddText(const QString& id, const QString& value)
{
    vAdd(id, value);
}

QString PropertyTreeText::text() const
{
    QString result;
    for (const Entry& entry : m_oEntries)
        result += entry.id + cValueStart + encodeText(entry.value) + cEntryEnd;
    return result;
}

void PropertyTreeText::vParse(const QString& text)
{
    m_oEntries.clear();
    const QStringList parts = text.split(cEntryEnd);
    for (const QString& part : parts) {
        const QStringList fields = part.split(cValueStart);
        const QString& id = fields.at(0);
        if (id.isEmpty() || bSecret(id))
            continue;
        m_oEntries.append(Entry{id, fields.size() > 1 ? decodeText(fields.at(1)) : QString()});
    }
}

const PropertyTreeText::Entry* PropertyTreeText::poFind(const QString& id) const
{
    for (const Entry& entry : m_oEntries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

int PropertyTreeText::nToInt(const QString& text)
{
    int pos = nSkipSpace(text);
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == '+' || text.at(pos) == '-'))
        negative = text.at(pos++) == '-';
    qint64 value = 0;
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    for (; pos < text.size() && bDigit(text.at(pos)); ++pos) {
        value = value * 10 + text.at(pos).unicode() - '0';
        if (value > limit)
            value = limit;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(value);
}

bool PropertyTreeText::bStartsWithNumber(const QString& text, bool fraction)
{
    int pos = nSkipSpace(text);
    if (pos < text.size() && (text.at(pos) == '+' || text.at(pos) == '-'))
        ++pos;
    if (fraction && text.midRef(pos).startsWith(QLatin1String("inf"), Qt::CaseInsensitive))
        return true;
    if (pos < text.size() && bDigit(text.at(pos)))
        return true;
    return fraction && pos + 1 < text.size() && text.at(pos) == '.' && bDigit(text.at(pos + 1));
}

double PropertyTreeText::dToDouble(const QString& text)
{
    const int start = nSkipSpace(text);
    int pos = start;
    if (pos < text.size() && (text.at(pos) == '+' || text.at(pos) == '-'))
        ++pos;
    const bool negative = pos > start && text.at(start) == '-';
    const QStringRef rest = text.midRef(pos);
    if (rest.startsWith(QLatin1String("inf"), Qt::CaseInsensitive))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (rest.startsWith(QLatin1String("nan"), Qt::CaseInsensitive))
        return std::numeric_limits<double>::quiet_NaN();

    int digits = 0;
    for (; pos < text.size() && bDigit(text.at(pos)); ++pos)
        ++digits;
    if (pos < text.size() && text.at(pos) == '.') {
        ++pos;
        for (; pos < text.size() && bDigit(text.at(pos)); ++pos)
            ++digits;
    }
    if (digits == 0)
        return 0.0;
    if (pos < text.size() && (text.at(pos) == 'e' || text.at(pos) == 'E')) {
        int exponent = pos + 1;
        if (exponent < text.size() && (text.at(exponent) == '+' || text.at(exponent) == '-'))
            ++exponent;
        if (exponent < text.size() && bDigit(text.at(exponent))) {
            pos = exponent;
            while (pos < text.size() && bDigit(text.at(pos)))
                ++pos;
        }
    }
    // QByteArray converts in the C locale whatever the user's locale is.
    bool ok = false;
    const double value = text.mid(start, pos - start).toLatin1().toDouble(&ok);
    if (ok)
        return value;
    // Out of range: the nearest representable end, as the C library does.
    const bool tiny = text.midRef(start, pos - start).contains(QLatin1String("e-"), Qt::CaseInsensitive);
    if (tiny)
        return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

QString PropertyTreeText::formatDouble(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString PropertyTreeText::encodeText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == '%')
            result += QLatin1String("%25");
        else if (c == cEntryEnd)
            result += QLatin1String("%3B");
        else if (c == cValueStart)
            result += QLatin1String("%3D");
        else
            result += c;
    }
    return result;
}

QString PropertyTreeText::decodeText(const QString& text)
{
    if (!text.contains('%'))
        return text;
    QString result;
    result.reserve(text.size());
    for (int pos = 0; pos < text.size(); ++pos) {
        const QStringRef code = text.midRef(pos, 3);
        if (code.compare(QLatin1String("%25"), Qt::CaseInsensitive) == 0) {
            result += '%';
            pos += 2;
        } else if (code.compare(QLatin1String("%3B"), Qt::CaseInsensitive) == 0) {
            result += cEntryEnd;
            pos += 2;
        } else if (code.compare(QLatin1String("%3D"), Qt::CaseInsensitive) == 0) {
            result += cValueStart;
            pos += 2;
        } else {
            result += text.at(pos);  // any other "%" stays as it was written
        }
    }
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin
