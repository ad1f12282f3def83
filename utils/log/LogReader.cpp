#include "utils/log/LogReader.h"

#include <QByteArray>
#include <QCoreApplication>

namespace Utils {
namespace LoggingSystem {

LogReader::LogReader() = default;

LogReader::LogReader(const QString& path)
{
    if (openFile(path))
        start();
}

LogReader::~LogReader()
{
    stopFollowing();
    m_oFile.close();
}

bool LogReader::bSetLogFilePath(const QString& path)
{
    // The loop reads the file: it must have ended before the file changes.
    stopFollowing();
    if (!openFile(path))
        return false;
    start();
    return true;
}

void LogReader::start()
{
    m_bRunning = true;
    QThread::start();
}

bool LogReader::openFile(const QString& path)
{
    m_oFile.close();
    m_oFile.setFileName(path);
    return m_oFile.open(QIODevice::ReadOnly);
}

void LogReader::stopFollowing()
{
    m_bRunning = false;
    wait();
}

void LogReader::run()
{
    while (m_bRunning) {
        if (m_oFile.isOpen() && m_oFile.bytesAvailable() > 0) {
            const qint64 lineStart = m_oFile.pos();
            const QByteArray line = m_oFile.readLine();
            // A line still being written is read again once its line feed has arrived.
            if (line.endsWith('\n'))
                emit vDataAvailable(QString::fromUtf8(line));
            else
                m_oFile.seek(lineStart);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
        QThread::msleep(1);
    }
}

} // namespace LoggingSystem
} // namespace Utils
