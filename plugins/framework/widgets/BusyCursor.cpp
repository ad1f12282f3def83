#include "plugins/framework/widgets/BusyCursor.h"

#include <QApplication>

namespace CorvelSensorPlugin {
namespace Core {

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    release();
}

void BusyCursor::release()
{
    if (!m_bHeld)
        return;
    m_bHeld = false;
    QApplication::restoreOverrideCursor();
}

} // namespace Core
} // namespace CorvelSensorPlugin
