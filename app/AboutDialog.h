#pragma once

#include "app/AboutDialogUi.h"

#include <QDialog>

namespace AppCore {

// The about box: a frameless picture with the program's version; a left click closes it.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    AboutDialogUi* poUi();
    // "Version: " followed by the program's version text.
    static QString oVersionText();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void vSetTexts();

    AboutDialogUi m_oUi;
};

} // namespace AppCore
