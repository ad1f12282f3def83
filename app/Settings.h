#pragma once

#include <QSettings>

namespace AppCore {

// The program's settings object on settings.ini in the user's configuration folder (window state,
// language, view modes). A process-wide TSingleton: made on first use, deleted by the close handler.
//
// Every writer of the program's own settings stores (settings.ini, Presentation.ini, the native
// store) ends with bWrittenOut, so a folder that cannot be written does not lose recent files
// or window placement without a word:
//   QSettings file(ProgramFolder::oPresentationFile(), QSettings::IniFormat);
//   file.setValue(...);
//   Settings::bWrittenOut(file);
class Settings : public QSettings
{
    Q_OBJECT
public:
    Settings();

    // Writes what is pending to the file and checks that it got there. A failure is told to the
    // user once per session (Utils::Prompt) and gives false.
    static bool bWrittenOut(QSettings& settings);
    // Whether a failure has been told in this session; tests reset it.
    static bool bFailureReported();
    static void vResetFailureReport();
};

} // namespace AppCore
