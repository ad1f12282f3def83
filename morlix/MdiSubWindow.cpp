#include "morlix/MdiSubWindow.h"

#include "morlix/PluginInterface.h"

#include <QCloseEvent>
#include <QPointer>

namespace Morlix {

MdiSubWindow::MdiSubWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMdiSubWindow(parent, flags)
{
}

const char* MdiSubWindow::closePendingProperty()
{
    return "closePending";
}

MdiSubWindow::~MdiSubWindow()
{
    delete m_poInterface;
}

void MdiSubWindow::setInterface(PluginInterface* plugin)
{
    m_poInterface = plugin;
}

PluginInterface* MdiSubWindow::poInterface() const
{
    return m_poInterface;
}

void MdiSubWindow::closeEvent(QCloseEvent* event)
{
    if (!m_poInterface) {
        event->accept();
        return;
    }
    // The instance closes its window; a window that refuses (the user chose to keep it) keeps
    // the sub-window open too. A plug-in that does not close its window leaves the close as is.
    // (The sub-window filters the events of the widget it holds: the close reaching the window
    // is seen there.)
    QPointer<QWidget> inner = widget();
    m_bInnerCloseSeen = false;
    m_poInterface->vActionExit(QString(""));
    if (inner && m_bInnerCloseSeen && !inner->isHidden()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool MdiSubWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched == widget())
        m_bInnerCloseSeen = true;
    return QMdiSubWindow::eventFilter(watched, event);
}

} // namespace Morlix
