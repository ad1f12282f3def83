#include "app/pluginsystem/PluginManagerForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>

namespace AppCore {
namespace PluginSystem {

void PluginManagerForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PluginManagerForm"));
    dialog->resize(556, 232);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/newPrefix/icons/Kalvio.svg")));

    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    CentralWidget = new QWidget(dialog);
    CentralWidget->setObjectName(QStringLiteral("CentralWidget"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    CentralWidget->setSizePolicy(policy);
    gridLayout->addWidget(CentralWidget, 0, 0);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    InstallPlugin = new QPushButton(dialog);
    InstallPlugin->setObjectName(QStringLiteral("InstallPlugin"));
    horizontalLayout->addWidget(InstallPlugin);
    UninstallPlugin = new QPushButton(dialog);
    UninstallPlugin->setObjectName(QStringLiteral("UninstallPlugin"));
    UninstallPlugin->setEnabled(false);
    horizontalLayout->addWidget(UninstallPlugin);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 1, 0);

    retranslateUi(dialog);
}

void PluginManagerForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("PluginManagerForm", "Plugin Manager", "Plugin Manager Form"));
    InstallPlugin->setText(QCoreApplication::translate("PluginManagerForm", "Install Module"));
    UninstallPlugin->setText(QCoreApplication::translate("PluginManagerForm", "Uninstall module"));
}

} // namespace PluginSystem
} // namespace AppCore
