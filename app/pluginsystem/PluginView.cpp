#include "app/pluginsystem/PluginView.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QTreeWidget>

namespace AppCore {
namespace PluginSystem {

QString PluginView::oTreeStyleSheet()
{
    return QStringLiteral(
        "QTreeView { show-decoration-selected: 1; }\n"
        "QTreeView::item { border: 1px solid #d9d9d9; border-top-color: transparent;"
        " border-bottom-color: transparent; }\n"
        "QTreeView::item:hover { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
        " stop: 0 #e7effd, stop: 1 #cbdaf1); border: 1px solid #bfcde4; }\n"
        "QTreeView::item:selected { border: 1px solid #567dbc; }\n"
        "QTreeView::item:selected:active { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
        " stop: 0 #6ea1f1, stop: 1 #567dbc); }\n"
        "QTreeView::item:selected:!active { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
        " stop: 0 #6b9be8, stop: 1 #577fbf); }\n");
}

void PluginView::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("PluginView"));
    widget->resize(649, 318);
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(2, 2, 2, 2);

    categoryWidget = new QTreeWidget(widget);
    categoryWidget->setObjectName(QStringLiteral("categoryWidget"));
    categoryWidget->setColumnCount(5);
    // The fifth column says why a plug-in file did not load (or cannot be used as loaded).
    categoryWidget->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Version"),
                                     QStringLiteral("Description"), QStringLiteral("Path"),
                                     QStringLiteral("Problem")});
    categoryWidget->setAlternatingRowColors(true);
    categoryWidget->setIndentation(20);
    categoryWidget->setRootIsDecorated(true);
    categoryWidget->setUniformRowHeights(false);
    categoryWidget->setItemsExpandable(true);
    categoryWidget->setSortingEnabled(true);
    categoryWidget->header()->setDefaultSectionSize(120);
    categoryWidget->header()->setMinimumSectionSize(35);
    categoryWidget->header()->setHighlightSections(false);
    categoryWidget->setStyleSheet(oTreeStyleSheet());
    gridLayout->addWidget(categoryWidget, 1, 0);
}

} // namespace PluginSystem
} // namespace AppCore
