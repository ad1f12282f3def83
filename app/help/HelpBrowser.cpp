#include "app/help/HelpBrowser.h"

#include "app/ProgramFolder.h"
#include "utils/platform/Prompt.h"

#include <QProcess>

namespace AppCore {
namespace HelpSystem {

namespace {
const int StartTimeoutMs = 20000;
const int StopTimeoutMs = 3000;
}

HelpBrowser::HelpBrowser(QWidget* parent)
    : QDockWidget(parent)
{
}

HelpBrowser::~HelpBrowser()
{
    vAssistantClosed();
}

void HelpBrowser::vSetHelpEnabled(bool on)
{
    m_bHelpEnabled = on;
}

bool HelpBrowser::bHelpEnabled() const
{
    return m_bHelpEnabled;
}

void HelpBrowser::vSetHelpFiles(const QStringList& files)
{
    m_oHelpFiles = files;
}

QStringList HelpBrowser::oHelpFiles() const
{
    return m_oHelpFiles;
}

QStringList HelpBrowser::oArguments() const
{
    return m_oArguments;
}

bool HelpBrowser::bViewerRunning() const
{
    return m_poProcess && m_poProcess->state() == QProcess::Running;
}

QString HelpBrowser::oViewerPath()
{
    return ProgramFolder::oParentFolder() + QStringLiteral("/process/") + QStringLiteral("assistant");
}

void HelpBrowser::vSendCommand(QString command)
{
    if (!bViewerRunning())
        return;
    m_poProcess->write(command.toLocal8Bit() + '\n');
}

void HelpBrowser::vAssistantClosed()
{
    if (!m_poProcess)
        return;
    // May run inside the process's own finished signal: delete it once that has returned.
    m_poProcess->disconnect(this);
    if (m_poProcess->state() != QProcess::NotRunning) {
        m_poProcess->kill();
        m_poProcess->waitForFinished(StopTimeoutMs);
    }
    m_poProcess->deleteLater();
    m_poProcess = nullptr;
}

void HelpBrowser::vShowHelpForKeyword(QString id)
{
    if (!m_bHelpEnabled)
        return;
    if (!m_poProcess && !vStartAssistant())
        return;
    vSendCommand(QStringLiteral("ActivateKeyword ") + id);
}

bool HelpBrowser::vStartAssistant()
{
    const QString program = oViewerPath();
    vAssistantClosed();
    m_poProcess = new QProcess;

    // Built anew for every start, so a restarted viewer gets the same collection.
    m_oArguments.clear();
    if (!m_oHelpFiles.isEmpty())
        m_oArguments << QStringLiteral("-collectionFile") << m_oHelpFiles.first();
    if (m_oHelpFiles.size() > 1)
        m_oArguments << QStringLiteral("-register") << m_oHelpFiles.mid(1);
    m_oArguments << QStringLiteral("-enableRemoteControl");

    connect(m_poProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &HelpBrowser::vAssistantClosed);
    m_poProcess->start(program, m_oArguments, QIODevice::ReadWrite);
    if (m_poProcess->waitForStarted(StartTimeoutMs))
        return true;

    const QString reason = m_poProcess->errorString();
    vAssistantClosed();
    Utils::Prompt::warning(this, tr("Help"),
                           tr("The help viewer %1 could not be started: %2").arg(program, reason));
    return false;
}

} // namespace HelpSystem
} // namespace AppCore
