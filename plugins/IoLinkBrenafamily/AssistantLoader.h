#pragma once

#include <QString>

class QWidget;

namespace Assistant {
class AbstractManager;
}

namespace CorvelSensorPlugin {

class AssistantPanel;

// Makes the setup assistant's dock from the assistant's library (kLibraryName), which lies beside
// the code of the family (the plug-in in the program folder, or a test program). The library is
// opened once, the first time a dock is asked for, and stays. When it cannot be opened the
// window gets a dock that says why instead of the pages.
class AssistantLoader
{
public:
    // The file of the assistant's library: not a "*.so", so the program's search for plug-ins
    // passes it by.
    static const char* const kLibraryName;
    // The function the library exports: AssistantPanel* (Assistant::AbstractManager*, QWidget*).
    static const char* const kFactorySymbol;

    // A new dock showing manager's pages, a child of parent. folder: where the library lies
    // (empty: beside the family's code).
    static AssistantPanel* poCreate(Assistant::AbstractManager* manager, QWidget* parent,
                                    const QString& folder = QString());
    // The folder of the file that holds the family's code.
    static QString oCodeFolder();
    // Why the last dock had to stand in for the pages (empty when the library served).
    static QString oLastError();
};

} // namespace CorvelSensorPlugin
