#pragma once

#include <QString>

class QWidget;

namespace AppCore {

// Style sheets of the program: chosen by the user from the styles folder beside the program
// folder and applied to the whole application.
class StyleSheetLoader
{
public:
    // Asks for a style file ("Open Style"); empty when cancelled.
    static QString oAskStyleFile(QWidget* parent);
    // The file's text up to its first zero byte, as Latin-1; empty when it cannot be read.
    static QString oReadStyleSheet(const QString& fileName);
    // Applies the file's style sheet; an unreadable file (an empty name included) removes the
    // style sheet applied before.
    static void vApply(const QString& fileName);
};

} // namespace AppCore
