#include "utils/platform/Prompt.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>

namespace Utils {

namespace {
Prompt::Handler& handlerSlot()
{
    static Prompt::Handler handler;
    return handler;
}

Prompt::Answer showDialog(QWidget* parent, const Prompt::Request& r)
{
    Prompt::Answer a;
    switch (r.kind) {
    case Prompt::Kind::Message: {
        QMessageBox box(r.icon, r.title, r.text, r.buttons, parent);
        if (r.defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(r.defaultButton);
        a.button = QMessageBox::StandardButton(box.exec());
        a.accepted = a.button != QMessageBox::NoButton;
        break;
    }
    case Prompt::Kind::OpenFile: {
        const QString f = QFileDialog::getOpenFileName(parent, r.title, r.directory, r.filter);
        if (!f.isEmpty())
            a.files << f;
        break;
    }
    case Prompt::Kind::OpenFiles:
        a.files = QFileDialog::getOpenFileNames(parent, r.title, r.directory, r.filter);
        break;
    case Prompt::Kind::SaveFile: {
        const QString f = QFileDialog::getSaveFileName(parent, r.title, r.directory, r.filter);
        if (!f.isEmpty())
            a.files << f;
        break;
    }
    case Prompt::Kind::Directory: {
        const QString f = QFileDialog::getExistingDirectory(parent, r.title, r.directory);
        if (!f.isEmpty())
            a.files << f;
        break;
    }
    case Prompt::Kind::Text:
        a.text = QInputDialog::getText(parent, r.title, r.text, r.echoMode, r.directory, &a.accepted);
        break;
    case Prompt::Kind::Colour: {
        const QColor colour = QColorDialog::getColor(QColor(r.directory), parent, r.title,
                                                     QColorDialog::DontUseNativeDialog | QColorDialog::ShowAlphaChannel);
        a.accepted = colour.isValid();
        if (a.accepted)
            a.text = colour.name(QColor::HexArgb);
        break;
    }
    }
    if (r.kind != Prompt::Kind::Message && r.kind != Prompt::Kind::Text && r.kind != Prompt::Kind::Colour)
        a.accepted = !a.files.isEmpty();
    return a;
}

Prompt::Request fileRequest(Prompt::Kind kind, const QString& caption, const QString& directory, const QString& filter)
{
    Prompt::Request r;
    r.kind = kind;
    r.title = caption;
    r.directory = directory;
    r.filter = filter;
    return r;
}
} // namespace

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
    const Answer a = ask(parent, fileRequest(Kind::OpenFile, caption, directory, filter));
    return a.files.isEmpty() ? QString() : a.files.first();
}

QStringList Prompt::getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                     const QString& filter)
{
    return ask(parent, fileRequest(Kind::OpenFiles, caption, directory, filter)).files;
}

QString Prompt::getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter)
{
    const Answer a = ask(parent, fileRequest(Kind::SaveFile, caption, directory, filter));
    return a.files.isEmpty() ? QString() : a.files.first();
}

QString Prompt::getExistingDirectory(QWidget* parent, const QString& caption, const QString& directory)
{
    const Answer a = ask(parent, fileRequest(Kind::Directory, caption, directory, QString()));
    return a.files.isEmpty() ? QString() : a.files.first();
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
