#pragma once

#include <QString>

namespace AppCore {

// Where the program keeps its own files: the program folder (the executable's folder), its parent
// folder with translations/, styles/ and help/, and the user's configuration folder with
// settings.ini and Presentation.ini (taken over once from the program folder where an older
// installation kept them, Utils::Platform::ConfigFolder).
class ProgramFolder
{
public:
    // The program folder; the executable's folder unless a test has set another one.
    static QString oPath();
    // Tests point the program's files to a folder of their own; empty restores the default.
    static void vSetPath(const QString& path);

    // The cleaned parent folder of the program folder.
    static QString oParentFolder();
    // In the user's configuration folder.
    static QString oSettingsFile();
    static QString oPresentationFile();
    // Parent folder + "/translations/" (with the trailing separator).
    static QString oTranslationsFolder();
    static QString oStylesFolder();

private:
    static QString m_oOverride;
};

} // namespace AppCore
