#pragma once

#include <QDockWidget>
#include <QStringList>

class QProcess;

namespace AppCore {
namespace HelpSystem {

// Client of the external help viewer: starts it with the help collection and remote control
// and shows the page of a keyword by writing "ActivateKeyword <id>" to its standard input.
class HelpBrowser : public QDockWidget
{
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    ~HelpBrowser() override;

    // Help is off until enabled; the first file is the help collection, the others are
    // registered with the viewer.
    void vSetHelpEnabled(bool on);
    bool bHelpEnabled() const;
    void vSetHelpFiles(const QStringList& files);
    QStringList oHelpFiles() const;
    // The arguments of the last start of the viewer.
    QStringList oArguments() const;
    bool bViewerRunning() const;
    // "assistant" in the folder "process" beside the program folder.
    static QString oViewerPath();

public slots:
    void vSendCommand(QString command);
    void vAssistantClosed();
    void vShowHelpForKeyword(QString id);

protected:
    // False (after telling the user) when the viewer cannot be started.
    bool vStartAssistant();

private:
    bool m_bHelpEnabled = false;
    QProcess* m_poProcess = nullptr;
    QStringList m_oHelpFiles;
    QStringList m_oArguments;
};

} // namespace HelpSystem
} // namespace AppCore
