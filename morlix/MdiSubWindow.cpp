#include "morlix/MdiSubWindow.h"

#include "morlix/PluginInterface.h"

#include <QCloseEvent>

namespace Morlix {

MdiSubWindow::MdiSubWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMdiSubWindow(parent, flags)
{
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
    if (m_poInterface)
        m_poInterface->vActionExit(QString(""));
    event->accept();
}

} // namespace Morlix
