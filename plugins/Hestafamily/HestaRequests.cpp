#include "HestaRequests.h"

#include <QRegExp>

namespace CorvelSensorPlugin {
namespace Core {

std::string HestaRequests::oFramePattern(const QString& expect)
{
    return (QStringLiteral("/[0-9A-F]{2}") + expect + QStringLiteral("[0-9A-F]{2}\\.")).toStdString();
}

AsciiRequest HestaRequests::oCommand(const QString& command, const QString& expect, int customTimeoutMs)
{
    if (command.isEmpty())
        return AsciiRequest();
    if (customTimeoutMs < 0)
        return AsciiRequest::oFramed(command.toStdString(), oFramePattern(expect));
    AsciiRequest request = AsciiRequest::oFramed(command.toStdString(), oFramePattern(expect), customTimeoutMs);
    request.withoutLineDelay();
    return request;
}

AsciiRequest HestaRequests::oStatusRow(const QString& command, const QString& expect)
{
    AsciiRequest request = oCommand(command, expect);
    request.withoutCharacterDelay();
    return request;
}

AsciiRequest HestaRequests::oKeepAlive(const QString& command, const QString& expect)
{
    if (command.isEmpty() || expect.isEmpty())
        return AsciiRequest::oFramed("0V", "/070V[0-9A-Z]{2}:[0-9A-F]{6,6}\\.").withoutCharacterDelay();
    return oStatusRow(command, expect);
}

AsciiRequest HestaRequests::oModeQuery()
{
    AsciiRequest request = AsciiRequest::oFramed("0M0", "/(.*)\\.");
    request.withoutCharacterDelay();
    return request;
}

int HestaRequests::nModeOf(const std::string& payload)
{
    if (payload.empty())
        return -1;
    const char last = payload.back();
    return last >= '0' && last <= '2' ? last - '0' : -1;
}

AsciiRequest HestaRequests::oFactoryReset(int versionDigit)
{
    AsciiRequest request = AsciiRequest::oFramed("0R", "/(.*)\\.");
    if (versionDigit >= 4)
        request.withCharacterDelay(1);
    return request;
}

bool HestaRequests::bValueOf(const QString& payload, const QString& expect, int group, const QString& matchType,
                             qint64* value)
{
    QRegExp expression(expect, Qt::CaseSensitive, QRegExp::RegExp);
    expression.setMinimal(true);
    if (!expression.isValid() || group < 0 || group > expression.captureCount() || expression.indexIn(payload) < 0)
        return false;
    bool ok = false;
    const qint64 number = expression.cap(group).toLongLong(&ok, matchType == QLatin1String("hex") ? 16 : 10);
    *value = ok ? number : 0;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
