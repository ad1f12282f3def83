#include "utils/log/Log.h"

#include <QByteArray>
#include <QDateTime>
#include <cstdarg>

namespace Utils {
namespace LoggingSystem {

namespace {
// Room of the message, in UTF-8 bytes (the terminating zero of the original buffer excluded).
constexpr int kMaxMessageBytes = 99999;

// Cuts text to at most maxBytes without splitting a UTF-8 sequence.
void cutUtf8(QByteArray& text, int maxBytes)
{
    if (text.size() <= maxBytes)
        return;
    int end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text.at(end)) & 0xC0) == 0x80)
        --end;
    text.truncate(end);
}
} // namespace

Log* Log::m_poInstance = nullptr;
qint32 Log::m_nReferenceCounter = 0;

Log::Log() = default;

Log::~Log() = default;

Log* Log::requestInstance()
{
    if (!m_poInstance)
        m_poInstance = new Log();
    ++m_nReferenceCounter;
    return m_poInstance;
}

void Log::releaseInstance(bool force)
{
    // Without an instance there is no reference to give back.
    if (!m_poInstance)
        return;
    --m_nReferenceCounter;
    if (m_nReferenceCounter <= 0 || force) {
        m_nReferenceCounter = 0;
        delete m_poInstance;
        m_poInstance = nullptr;
    }
}

std::string Log::oLogLevelToString(TLogLevel level)
{
    switch (level) {
    case eError:
        return "ERROR";
    case eWarning:
        return "WARNING";
    case eInfo:
        return "INFO";
    case eDebug:
        return "DEBUG";
    }
    return std::string();
}

void Log::vLog(TLogLevel level, std::string source, const char* format, ...)
{
    const QDateTime now = QDateTime::currentDateTime();

    va_list args;
    va_start(args, format);
    // Qt's formatter ignores the C library's locale, so numbers keep the C form.
    QByteArray message = format ? QString::vasprintf(format, args).toUtf8() : QByteArray();
    va_end(args);
    cutUtf8(message, kMaxMessageBytes);

    const QString separator = QStringLiteral(" | ");
    QString line = now.toString(QStringLiteral("hh:mm:ss.zzz")) + separator + now.toString(QStringLiteral("dd.MM.yyyy"))
        + separator + QString::fromStdString(oLogLevelToString(level)) + separator + QString::fromStdString(source)
        + separator + QString::fromUtf8(message);
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    emit emitLastLogged(line);
}

} // namespace LoggingSystem
} // namespace Utils
