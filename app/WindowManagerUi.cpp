#include "app/WindowManagerUi.h"

#include "app/pluginsystem/PluginView.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>

namespace AppCore {

void WindowManagerUi::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("WindowManagerUi"));
    dialog->resize(447, 246);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    treeWidget = new QTreeWidget(dialog);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setColumnCount(3);
    // Placeholder rows of the form; the first refresh replaces them.
    new QTreeWidgetItem(treeWidget);
    new QTreeWidgetItem(treeWidget);
    treeWidget->setStyleSheet(PluginSystem::PluginView::oTreeStyleSheet());
    gridLayout->addWidget(treeWidget, 0, 0);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    Activate = new QPushButton(dialog);
    Activate->setObjectName(QStringLiteral("Activate"));
    Activate->setEnabled(false);
    horizontalLayout->addWidget(Activate);
    CloseWindow = new QPushButton(dialog);
    CloseWindow->setObjectName(QStringLiteral("CloseWindow"));
    CloseWindow->setEnabled(false);
    horizontalLayout->addWidget(CloseWindow);
    pushButton = new QPushButton(dialog);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setEnabled(false);
    horizontalLayout->addWidget(pushButton);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 1, 0);

    retranslateUi(dialog);
    QObject::connect(treeWidget, &QTreeWidget::itemDoubleClicked, Activate, &QPushButton::click);
}

void WindowManagerUi::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("WindowManagerUi", "Active Windows"));
    treeWidget->setHeaderLabels({QCoreApplication::translate("WindowManagerUi", "Index"),
                                 QCoreApplication::translate("WindowManagerUi", "Window Name"),
                                 QCoreApplication::translate("WindowManagerUi", "Com Port")});
    Activate->setText(QCoreApplication::translate("WindowManagerUi", "Activate"));
    CloseWindow->setText(QCoreApplication::translate("WindowManagerUi", "Close Window"));
    pushButton->setText(QCoreApplication::translate("WindowManagerUi", "Close All"));
}

} // namespace AppCore
