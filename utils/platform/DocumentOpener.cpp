#include "utils/platform/DocumentOpener.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace Utils {
namespace Platform {

namespace {
const char* const kOpener = "xdg-open";
// The opener's exit code when the desktop has no program for the document's type; its other
// failures (4: the program it started failed) come from a viewer that was found.
const int kNoViewerFound = 3;
}

DocumentOpener::DocumentOpener(QObject* parent)
    : QObject(parent)
{
}

DocumentOpener::~DocumentOpener()
{
    // The opener itself goes; a viewer it started keeps running on its own.
    if (m_poProcess) {
        m_poProcess->disconnect(this);
        m_poProcess->kill();
        m_poProcess->waitForFinished(1000);
        delete m_poProcess;
    }
}

bool DocumentOpener::bRunning() const
{
    return m_poProcess != nullptr;
}

DocumentOpener::Result DocumentOpener::eOpen(const QString& path)
{
    if (m_poProcess)
        return Result::Busy;
    const QFileInfo file(path);
    if (!file.isFile())
        return Result::Missing;
    const QString opener = QStandardPaths::findExecutable(QString::fromLatin1(kOpener));
    if (opener.isEmpty())
        return Result::NoOpener;

    m_oPath = path;
    m_poProcess = new QProcess();
    // The viewer may outlive the opener and write where the program writes; it reads nothing.
    m_poProcess->setProcessChannelMode(QProcess::ForwardedChannels);
    m_poProcess->setStandardInputFile(QProcess::nullDevice());
    connect(m_poProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &DocumentOpener::vFinished);
    connect(m_poProcess, &QProcess::errorOccurred, this, &DocumentOpener::vError);
    m_poProcess->start(opener, QStringList() << file.absoluteFilePath());
    return Result::Started;
}

void DocumentOpener::vFinished(int exitCode, QProcess::ExitStatus status)
{
    const QString path = m_oPath;
    vRelease();
    if (status == QProcess::NormalExit && exitCode == kNoViewerFound)
        emit notShown(path);
    else if (status != QProcess::NormalExit || exitCode != 0)
        emit viewerFailed(path);
}

void DocumentOpener::vError(QProcess::ProcessError error)
{
    // A crash also reports finished; only a start that failed ends here.
    if (error != QProcess::FailedToStart)
        return;
    const QString path = m_oPath;
    vRelease();
    emit notShown(path);
}

void DocumentOpener::vRelease()
{
    if (!m_poProcess)
        return;
    m_poProcess->disconnect(this);
    m_poProcess->deleteLater();
    m_poProcess = nullptr;
}

} // namespace Platform
} // namespace Utils
