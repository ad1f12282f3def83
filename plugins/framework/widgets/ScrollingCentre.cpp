#include "plugins/framework/widgets/ScrollingCentre.h"

#include <QScrollArea>

namespace CorvelSensorPlugin {
namespace Core {

QScrollArea* ScrollingCentre::poWrap(QWidget* window, QWidget* centre)
{
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("centreScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(centre);
    return scroll;
}

} // namespace Core
} // namespace CorvelSensorPlugin
