#pragma once

#include "utils/UtilsGlobal.h"

#include <QFile>
#include <QString>
#include <QThread>
#include <atomic>

namespace Utils {
namespace LoggingSystem {

// A thread that follows a text file and publishes each new complete line.
class UTILS_EXPORT LogReader : public QThread
{
    Q_OBJECT

public:
    LogReader();
    // Opens path for reading and starts following it; a file that cannot be opened is not followed.
    explicit LogReader(const QString& path);
    // Stops following and waits for the thread to end.
    ~LogReader() override;

    // Follows path from its beginning; false when it cannot be opened.
    bool bSetLogFilePath(const QString& path);

signals:
    void vDataAvailable(const QString& line);

public slots:
    void start();

protected:
    void run() override;

private:
    bool openFile(const QString& path);
    void stopFollowing();

    QFile m_oFile;
    std::atomic<bool> m_bRunning{false};
};

} // namespace LoggingSystem
} // namespace Utils
