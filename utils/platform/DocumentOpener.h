#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>
#include <QProcess>
#include <QString>

namespace Utils {
namespace Platform {

// Opens a document (a PDF manual) in the viewer the desktop has for its type, through the
// desktop's opener program (xdg-open, found on PATH) started without a shell, and tells when
// nothing could show it. One document at a time: while the opener runs, a request is refused.
class UTILS_EXPORT DocumentOpener : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Started,   // the opener runs; notShown follows if it finds no viewer
        Busy,      // the opener of an earlier request still runs: nothing done
        Missing,   // there is no such file
        NoOpener   // the desktop has no opener program
    };

    explicit DocumentOpener(QObject* parent = nullptr);
    ~DocumentOpener() override;

    Result eOpen(const QString& path);
    bool bRunning() const;

signals:
    // Nothing could show `path`: the opener did not start, or found no viewer for its type.
    void notShown(const QString& path);
    // The viewer that was started for `path` (or the opener) ended abnormally: crashed, or failed
    // with an error of its own.
    void viewerFailed(const QString& path);

private:
    void vFinished(int exitCode, QProcess::ExitStatus status);
    void vError(QProcess::ProcessError error);
    void vRelease();

    QProcess* m_poProcess = nullptr;
    QString m_oPath;
};

} // namespace Platform
} // namespace Utils
