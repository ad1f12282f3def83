#pragma once

#include "app/AboutDialogUi.h"

#include <QDialog>

namespace AppCore {

// The about box: a frameless picture with the program's name and version, the libraries it uses
// with their licences, and a Close button; a left click anywhere closes it too.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    AboutDialogUi* poUi();
    // "Version: " followed by the program's version text.
    static QString oVersionText();
    // The libraries the program is built with, their versions and licences (rich text).
    static QString oLibrariesText();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void vSetTexts();

    AboutDialogUi m_oUi;
};

} // namespace AppCore
