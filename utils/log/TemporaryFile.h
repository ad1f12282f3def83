#pragma once

#include "utils/Observer.h"
#include "utils/UtilsGlobal.h"

#include <QPointer>
#include <QTemporaryFile>

namespace Utils {
namespace LoggingSystem {

class Log;

// A self-deleting temporary file beside the program, meant to receive the log. A concrete log
// file derives from it and implements update(). When given a log, the file holds one reference
// to it and gives it back on destruction.
class UTILS_EXPORT TemporaryFile : public QTemporaryFile, public Utils::Observer
{
    Q_OBJECT

public:
    explicit TemporaryFile(Log* log = nullptr);
    ~TemporaryFile() override;

    // Opens the file (again) for reading and writing, unbuffered.
    bool open();

protected:
    QPointer<Log> m_poLog;
};

} // namespace LoggingSystem
} // namespace Utils
