#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>
#include <QString>
#include <string>

namespace Utils {
namespace LoggingSystem {

// The process-wide log: a reference-counted singleton that formats log lines and hands each one
// to the receivers of emitLastLogged. It writes nothing itself.
class UTILS_EXPORT Log : public QObject
{
    Q_OBJECT

public:
    enum TLogLevel { eError = 0, eWarning = 1, eInfo = 2, eDebug = 3 };

    // The one instance, created on first request; each call adds one holder.
    static Log* requestInstance();
    // Gives back one holder's reference; the last one (or force) deletes the instance.
    static void releaseInstance(bool force);

    // Formats a message printf-style (C locale) and publishes the line
    // "hh:mm:ss.zzz | dd.MM.yyyy | level | source | message" on the calling thread.
    void vLog(TLogLevel level, std::string source, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 4, 5)))
#endif
        ;

signals:
    void emitLastLogged(const QString& line);

protected:
    static std::string oLogLevelToString(TLogLevel level);

private:
    Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log() override;

    static Log* m_poInstance;
    static qint32 m_nReferenceCounter;
};

} // namespace LoggingSystem
} // namespace Utils
