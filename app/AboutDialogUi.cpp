#include "app/AboutDialogUi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace AppCore {

void AboutDialogUi::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("AboutDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->resize(660, 350);
    dialog->setMinimumSize(660, 350);
    dialog->setMaximumSize(660, 350);
    dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    dialog->setContextMenuPolicy(Qt::NoContextMenu);

    infoLbl = new QLabel(dialog);
    infoLbl->setObjectName(QStringLiteral("infoLbl"));
    infoLbl->setGeometry(450, 330, 181, 21);
    infoLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblInfo = new QLabel(dialog);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setGeometry(0, 0, 671, 351);
    lblInfo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lblInfo->setMinimumSize(671, 351);
    lblInfo->setMaximumWidth(671);
    QPalette palette = lblInfo->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(107, 107, 107));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(107, 107, 107));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    lblInfo->setPalette(palette);
    lblInfo->setPixmap(QPixmap(QStringLiteral(":/newPrefix/icons/Kalvio_2_alb_glob.png")));
    lblInfo->setTextInteractionFlags(Qt::NoTextInteraction);
    // The picture lies below the version text.
    lblInfo->lower();

    retranslateUi(dialog);
}

void AboutDialogUi::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("AboutDialog", "About"));
}

} // namespace AppCore
