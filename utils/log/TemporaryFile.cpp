#include "utils/log/TemporaryFile.h"

#include "utils/log/Log.h"

#include <QCoreApplication>

namespace Utils {
namespace LoggingSystem {

TemporaryFile::TemporaryFile(Log* log)
    : m_poLog(log)
{
    setFileTemplate(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QCoreApplication::applicationName()
                    + QStringLiteral("-log-XXXXXX"));
    setAutoRemove(true);
    open();
}

TemporaryFile::~TemporaryFile()
{
    // A log deleted meanwhile (forced release) is not released again.
    if (m_poLog)
        Log::releaseInstance(false);
    close();
}

bool TemporaryFile::open()
{
    return QTemporaryFile::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

} // namespace LoggingSystem
} // namespace Utils
