#include "utils/platform/Prompt.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QStandardPaths>

namespace Utils {

namespace {
Prompt::Handler& handlerSlot()
{
    static Prompt::Handler handler;
    return handler;
}

// Every dialog is made on the heap as a child of its parent: a window that goes while its dialog
// is up (closed meanwhile) takes the dialog with it, and the dialog's event loop then ends as
// cancelled. A dialog on this stack frame would be deleted a second time by its parent.
template <typename Dialog>
int runDialog(const QPointer<Dialog>& dialog)
{
    const int result = dialog->exec();
    return dialog ? result : int(QDialog::Rejected);
}

QStringList chosenFiles(QWidget* parent, const Prompt::Request& r)
{
    QPointer<QFileDialog> dialog = new QFileDialog(parent, r.title, r.directory, r.filter);
    switch (r.kind) {
    case Prompt::Kind::OpenFiles:
        dialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    case Prompt::Kind::SaveFile:
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        break;
    case Prompt::Kind::Directory:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
        break;
    default:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    }
    QStringList files;
    if (runDialog(dialog) == QDialog::Accepted)
        files = dialog->selectedFiles();
    delete dialog.data();
    return files;
}

Prompt::Answer showDialog(QWidget* parent, const Prompt::Request& r)
{
    Prompt::Answer a;
    switch (r.kind) {
    case Prompt::Kind::Message: {
        QPointer<QMessageBox> box = new QMessageBox(r.icon, r.title, r.text, r.buttons, parent);
        if (r.defaultButton != QMessageBox::NoButton)
            box->setDefaultButton(r.defaultButton);
        for (auto it = r.buttonTexts.constBegin(); it != r.buttonTexts.constEnd(); ++it) {
            if (QAbstractButton* button = box->button(it.key()))
                button->setText(it.value());
        }
        const int result = runDialog(box);
        a.button = box ? QMessageBox::StandardButton(result) : QMessageBox::NoButton;
        a.accepted = a.button != QMessageBox::NoButton;
        delete box.data();
        break;
    }
    case Prompt::Kind::OpenFile:
    case Prompt::Kind::SaveFile:
    case Prompt::Kind::Directory:
        a.files = chosenFiles(parent, r).mid(0, 1);
        break;
    case Prompt::Kind::OpenFiles:
        a.files = chosenFiles(parent, r);
        break;
    case Prompt::Kind::Text: {
        QPointer<QInputDialog> input = new QInputDialog(parent);
        input->setWindowTitle(r.title);
        input->setLabelText(r.text);
        input->setTextEchoMode(r.echoMode);
        input->setTextValue(r.directory);
        a.accepted = runDialog(input) == QDialog::Accepted;
        if (a.accepted)
            a.text = input->textValue();
        delete input.data();
        break;
    }
    case Prompt::Kind::Print: {
        if (!r.printer)
            break;
        QPointer<QPrintDialog> dialog = new QPrintDialog(r.printer, parent);
        if (r.printSelection)
            dialog->addEnabledOption(QAbstractPrintDialog::PrintSelection);
        dialog->setWindowTitle(r.title);
        a.accepted = runDialog(dialog) == QDialog::Accepted;
        delete dialog.data();
        break;
    }
    case Prompt::Kind::Colour: {
        QPointer<QColorDialog> dialog = new QColorDialog(QColor(r.directory), parent);
        dialog->setWindowTitle(r.title);
        dialog->setOptions(QColorDialog::DontUseNativeDialog | QColorDialog::ShowAlphaChannel);
        a.accepted = runDialog(dialog) == QDialog::Accepted && dialog->selectedColor().isValid();
        if (a.accepted)
            a.text = dialog->selectedColor().name(QColor::HexArgb);
        delete dialog.data();
        break;
    }
    }
    if (r.kind != Prompt::Kind::Message && r.kind != Prompt::Kind::Text && r.kind != Prompt::Kind::Colour
        && r.kind != Prompt::Kind::Print)
        a.accepted = !a.files.isEmpty();
    return a;
}

QString& lastDialogFolder()
{
    static QString folder;
    return folder;
}

Prompt::Request fileRequest(Prompt::Kind kind, const QString& caption, const QString& directory, const QString& filter)
{
    Prompt::Request r;
    r.kind = kind;
    r.title = caption;
    r.directory = Prompt::dialogStart(directory);
    r.filter = filter;
    return r;
}

// The files of an accepted file dialog; their folder is where the next dialog starts.
QStringList chosen(Prompt::Kind kind, const QStringList& files)
{
    if (!files.isEmpty() && !files.first().isEmpty()) {
        const QFileInfo first(files.first());
        lastDialogFolder() = kind == Prompt::Kind::Directory ? first.absoluteFilePath() : first.absolutePath();
    }
    return files;
}
} // namespace

QString Prompt::dialogFolder()
{
    if (!lastDialogFolder().isEmpty() && QFileInfo(lastDialogFolder()).isDir())
        return lastDialogFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString Prompt::dialogStart(const QString& suggested)
{
    if (suggested.isEmpty())
        return dialogFolder();
    if (QFileInfo(suggested).isAbsolute())
        return suggested;
    return QDir(dialogFolder()).filePath(suggested);
}

void Prompt::setHandler(const Handler& handler)
{
    handlerSlot() = handler;
}

bool Prompt::hasHandler()
{
    return bool(handlerSlot());
}

Prompt::Answer Prompt::ask(QWidget* parent, const Request& request)
{
    if (handlerSlot())
        return handlerSlot()(request);
    return showDialog(parent, request);
}

QMessageBox::StandardButton Prompt::message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    Request r;
    r.kind = Kind::Message;
    r.icon = icon;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return ask(parent, r).button;
}

bool Prompt::getPrinter(QWidget* parent, const QString& title, QPrinter* printer, bool selection)
{
    Request r;
    r.kind = Kind::Print;
    r.title = title;
    r.printer = printer;
    r.printSelection = selection;
    return ask(parent, r).accepted;
}

QMessageBox::StandardButton Prompt::message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            const QMap<QMessageBox::StandardButton, QString>& buttonTexts)
{
    Request r;
    r.kind = Kind::Message;
    r.icon = icon;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    r.buttonTexts = buttonTexts;
    return ask(parent, r).button;
}

QMessageBox::StandardButton Prompt::information(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons)
{
    return message(parent, QMessageBox::Information, title, text, buttons);
}

QMessageBox::StandardButton Prompt::warning(QWidget* parent, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons)
{
    return message(parent, QMessageBox::Warning, title, text, buttons);
}

QMessageBox::StandardButton Prompt::critical(QWidget* parent, const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons)
{
    return message(parent, QMessageBox::Critical, title, text, buttons);
}

QMessageBox::StandardButton Prompt::question(QWidget* parent, const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return message(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}

QString Prompt::getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter)
{
    const QStringList files = chosen(Kind::OpenFile, ask(parent, fileRequest(Kind::OpenFile, caption, directory, filter)).files);
    return files.isEmpty() ? QString() : files.first();
}

QStringList Prompt::getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                     const QString& filter)
{
    return chosen(Kind::OpenFiles, ask(parent, fileRequest(Kind::OpenFiles, caption, directory, filter)).files);
}

QString Prompt::getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter)
{
    const QStringList files = chosen(Kind::SaveFile, ask(parent, fileRequest(Kind::SaveFile, caption, directory, filter)).files);
    return files.isEmpty() ? QString() : files.first();
}

QString Prompt::getExistingDirectory(QWidget* parent, const QString& caption, const QString& directory)
{
    const QStringList files = chosen(Kind::Directory, ask(parent, fileRequest(Kind::Directory, caption, directory, QString())).files);
    return files.isEmpty() ? QString() : files.first();
}

QString Prompt::getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode echoMode,
                        const QString& text, bool* ok)
{
    Request r;
    r.kind = Kind::Text;
    r.title = title;
    r.text = label;
    r.echoMode = echoMode;
    r.directory = text;
    const Answer a = ask(parent, r);
    if (ok)
        *ok = a.accepted;
    return a.accepted ? a.text : QString();
}

QColor Prompt::getColour(QWidget* parent, const QString& title, const QColor& initial)
{
    Request r;
    r.kind = Kind::Colour;
    r.title = title;
    r.directory = initial.name(QColor::HexArgb);
    const Answer a = ask(parent, r);
    const QColor colour(a.text);
    return a.accepted && colour.isValid() ? colour : QColor();
}

} // namespace Utils
