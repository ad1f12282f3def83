#include "app/AboutDialogUi.h"

#include <QPushButton>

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
    infoLbl->setGeometry(400, 62, 236, 24);
    infoLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    infoLbl->setStyleSheet(QStringLiteral("color: #ffffff; background: transparent;"));

    lblLibraries = new QLabel(dialog);
    lblLibraries->setObjectName(QStringLiteral("lblLibraries"));
    lblLibraries->setGeometry(24, 108, 612, 186);
    lblLibraries->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLibraries->setWordWrap(true);
    lblLibraries->setTextFormat(Qt::RichText);
    lblLibraries->setStyleSheet(QStringLiteral("color: #31363b; background: transparent;"));

    closeButton = new QPushButton(dialog);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(536, 306, 100, 30);
    closeButton->setDefault(true);
    QObject::connect(closeButton, &QPushButton::clicked, dialog, &QDialog::accept);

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
    lblInfo->setPixmap(QPixmap(QStringLiteral(":/newPrefix/icons/About.svg")));
    lblInfo->setTextInteractionFlags(Qt::NoTextInteraction);
    // The picture lies below the version text.
    lblInfo->lower();

    retranslateUi(dialog);
}

void AboutDialogUi::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("AboutDialog", "About"));
    closeButton->setText(QCoreApplication::translate("AboutDialog", "Close"));
}

} // namespace AppCore
