#include "plugins/framework/chartwindow/DockTreeBackground.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Whether the tree's background brush is a colour that covers whatever lies beneath it.
bool bSolid(const QBrush& brush)
{
    return brush.style() == Qt::SolidPattern && brush.isOpaque();
}

// The brush the tree fills its background with.
QBrush oBackground(const QAbstractScrollArea* tree)
{
    return tree->palette().brush(tree->backgroundRole());
}

} // namespace

DockTreeBackground::DockTreeBackground(QAbstractScrollArea* tree)
    : QObject(tree)
    , m_poTree(tree)
    , m_poViewport(tree->viewport())
{
    m_poViewport->installEventFilter(this);
}

bool DockTreeBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_poViewport)
        return false;
    QWidget* viewport = m_poViewport;
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::Show:
        // Only where it paints all of itself; the style sheet's polish comes before the first
        // showing.
        viewport->setAttribute(Qt::WA_OpaquePaintEvent, bSolid(oBackground(m_poTree)));
        break;
    case QEvent::Paint:
        if (viewport->testAttribute(Qt::WA_OpaquePaintEvent)) {
            const QBrush brush = oBackground(m_poTree);
            if (bSolid(brush)) {
                QPainter painter(viewport);
                for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                    painter.fillRect(rect, brush);
            } else {
                // The palette changed on the way: the tree paints under the viewport again from
                // the next paint on.
                viewport->setAttribute(Qt::WA_OpaquePaintEvent, false);
                viewport->update();
            }
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace Core
} // namespace CorvelSensorPlugin
