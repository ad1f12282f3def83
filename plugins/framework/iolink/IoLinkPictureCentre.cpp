#include "plugins/framework/iolink/IoLinkPictureCentre.h"

#include "plugins/framework/chartwindow/Ui_SensorWindow.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

QList<QAction*> IoLinkPictureCentre::oChartActions(const Ui_SensorWindow& ui)
{
    QList<QAction*> actions;
    for (QAction* action : {ui.actionEnable_live_data, ui.actionClear_History, ui.actionPrint_chart_view,
                            ui.actionExport_chart_view, ui.actionExportChartData}) {
        if (action)
            actions.append(action);
    }
    return actions;
}

void IoLinkPictureCentre::vFitPicture(QLabel* picture)
{
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    picture->setMinimumSize(1, 1);
}

void IoLinkPictureCentre::vHideChartActions(Ui_SensorWindow* ui)
{
    for (QAction* action : oChartActions(*ui))
        action->setVisible(false);
    if (ui->chartToolbar)
        ui->chartToolbar->hide();
}

} // namespace Core
} // namespace CorvelSensorPlugin
