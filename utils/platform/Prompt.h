#pragma once

#include "utils/UtilsGlobal.h"

#include <QColor>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

namespace Utils {

// The one way the program and the plug-ins show message boxes, questions, text inputs and file
// dialogs. Production shows the real dialog; tests install a handler that answers without a display.
class UTILS_EXPORT Prompt
{
public:
    enum class Kind { Message, OpenFile, OpenFiles, SaveFile, Directory, Text, Colour, Print };

    struct Request
    {
        Kind kind = Kind::Message;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;      // window title or dialog caption
        QString text;       // message text or input label
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString directory;  // file dialogs: start folder or file; text input: initial text; colour: initial colour (#aarrggbb)
        QString filter;     // file dialogs
        QLineEdit::EchoMode echoMode = QLineEdit::Normal;
        // Messages: buttons shown with a text of their own (e.g. Ok as "Override").
        QMap<QMessageBox::StandardButton, QString> buttonTexts;
        // Print dialog: the printer it sets up (title: the dialog's), and whether printing the
        // selection is offered.
        QPrinter* printer = nullptr;
        bool printSelection = false;
    };

    struct Answer
    {
        QMessageBox::StandardButton button = QMessageBox::NoButton;  // messages
        QStringList files;   // file dialogs; empty = cancelled
        QString text;        // text input; colour: the chosen colour (#aarrggbb)
        bool accepted = false;
    };

    typedef std::function<Answer(const Request&)> Handler;

    // Installs a handler that answers every prompt instead of a dialog (null restores dialogs).
    static void setHandler(const Handler& handler);
    static bool hasHandler();

    static QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                               const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // A message whose buttons show texts of their own (Ok as "Override" ...).
    static QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                               const QString& text, QMessageBox::StandardButtons buttons,
                                               const QMap<QMessageBox::StandardButton, QString>& buttonTexts);
    static QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // Every file dialog starts where the user's files are: `directory` names the start folder
    // or the suggested file; one without a folder of its own (a bare name, or nothing) is taken
    // in dialogFolder(). A file or folder the user chooses makes its folder the next start.
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory = QString(),
                                   const QString& filter = QString());
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory = QString(),
                                        const QString& filter = QString());
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& directory = QString(),
                                   const QString& filter = QString());
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& directory = QString());
    // A line of text; echoMode Password masks it. ok tells whether the user accepted.
    static QString getText(QWidget* parent, const QString& title, const QString& label,
                           QLineEdit::EchoMode echoMode = QLineEdit::Normal, const QString& text = QString(),
                           bool* ok = nullptr);

    // The folder of the last file or folder the user chose in a file dialog while the program
    // runs; else the user's documents folder where it exists; else the home folder.
    static QString dialogFolder();
    // Where a file dialog given `suggested` starts: an absolute path as it is; a relative one
    // (a bare file name) in dialogFolder(); nothing: dialogFolder() itself.
    static QString dialogStart(const QString& suggested);

    // A colour chosen in the program's own colour dialog (not the desktop's), starting from
    // initial; an invalid colour when the user cancelled.
    static QColor getColour(QWidget* parent, const QString& title, const QColor& initial);
    // The print dialog for the printer; true when the user chose to print.
    static bool getPrinter(QWidget* parent, const QString& title, QPrinter* printer, bool selection = false);

private:
    static Answer ask(QWidget* parent, const Request& request);
};

} // namespace Utils
