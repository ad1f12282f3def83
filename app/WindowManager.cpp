#include "app/WindowManager.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace AppCore {

WindowManager::WindowManager(QMdiArea* area)
    : QDialog(area)
    , m_poArea(area)
{
    m_oUi.setupUi(this);
    vDisplayWindows();
    connect(m_oUi.treeWidget, &QTreeWidget::itemSelectionChanged, this, &WindowManager::vSetActionsEnable);
    connect(m_oUi.Activate, &QPushButton::released, this, &WindowManager::vActivateSelected);
    connect(m_oUi.CloseWindow, &QPushButton::released, this, &WindowManager::vCloseSelected);
}

WindowManagerUi* WindowManager::poUi()
{
    return &m_oUi;
}

void WindowManager::vSetActionsEnable()
{
    const bool selected = !m_oUi.treeWidget->selectedItems().isEmpty();
    m_oUi.Activate->setEnabled(selected);
    m_oUi.CloseWindow->setEnabled(selected);
}

void WindowManager::vDisplayWindows()
{
    if (!m_poArea)
        return;
    m_oWindows.clear();
    m_oUi.treeWidget->clear();
    const QList<QMdiSubWindow*> windows = m_poArea->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < windows.size(); ++i) {
        m_oWindows.append(windows.at(i));
        new QTreeWidgetItem(m_oUi.treeWidget, QStringList{QString::number(i + 1), windows.at(i)->windowTitle()});
    }
    vSetActionsEnable();
}

void WindowManager::vActivateSelected()
{
    if (QMdiSubWindow* window = poSelectedWindow())
        m_poArea->setActiveSubWindow(window);
}

void WindowManager::vCloseSelected()
{
    QMdiSubWindow* window = poSelectedWindow();
    if (!window)
        return;
    window->close();
    vDisplayWindows();
}

QMdiSubWindow* WindowManager::poSelectedWindow() const
{
    const QList<QTreeWidgetItem*> selected = m_oUi.treeWidget->selectedItems();
    if (selected.isEmpty() || !m_poArea)
        return nullptr;
    bool ok = false;
    const int n = selected.first()->text(0).toInt(&ok);
    if (!ok || n < 1 || n > m_oWindows.size())
        return nullptr;
    return m_oWindows.at(n - 1).data();
}

} // namespace AppCore
