#include "plugins/framework/register/RegisterReply.h"

#include <QRegExp>
#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

RegisterReply::RegisterReply(QString text, const QString& pattern, bool matched)
    : m_oText(std::move(text))
    , m_bMatched(matched)
{
    if (!m_bMatched)
        return;
    QRegExp expression(pattern);
    expression.setMinimal(true);
    if (expression.indexIn(m_oText) >= 0)
        m_oMatch = expression.cap(0);
}

QString RegisterReply::oDigits(const QString& text, int address)
{
    QRegExp expression(QStringLiteral("%1:([0-9A-F]{2,2})").arg(address, 2, 16, QLatin1Char('0')).toUpper());
    if (expression.indexIn(text) < 0)
        return QString();
    return expression.cap(1);
}

int RegisterReply::nValue(const QString& text, int address)
{
    const QString digits = oDigits(text, address);
    bool ok = false;
    const int value = digits.toInt(&ok, 16);
    return ok ? value : -1;
}

} // namespace Core
} // namespace CorvelSensorPlugin
