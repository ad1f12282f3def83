#include "app/AboutDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace AppCore {

AboutDialog::AboutDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    m_oUi.setupUi(this);
    setWindowFlags(Qt::SplashScreen);
    vSetTexts();
}

AboutDialogUi* AboutDialog::poUi()
{
    return &m_oUi;
}

QString AboutDialog::oVersionText()
{
    return tr("Version: %1").arg(QStringLiteral(" 2" "." "29" "." "0" "."));
}

void AboutDialog::vSetTexts()
{
    setWindowTitle(QCoreApplication::translate("MainWindow", "About"));
    m_oUi.infoLbl->setText(oVersionText());
}

void AboutDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        close();
}

void AboutDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_oUi.retranslateUi(this);
        vSetTexts();
    } else {
        QDialog::changeEvent(event);
    }
}

} // namespace AppCore
