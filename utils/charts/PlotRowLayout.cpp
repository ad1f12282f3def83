#include "utils/charts/PlotRowLayout.h"

#include "utils/charts/Plot.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Utils {

namespace {

const char* const scrollStyle = "QScrollArea {border: 0px; margin: 0px; padding:0px;}";
const char* const rowStyle = "QWidget {border: 0px; margin: 0px; padding:0px;}";

QScrollArea* poScrollArea(QWidget* parent)
{
    QScrollArea* area = new QScrollArea(parent);
    area->setContentsMargins(0, 0, 0, 0);
    area->setStyleSheet(QString::fromLatin1(scrollStyle));
    area->setWidgetResizable(true);
    return area;
}

} // namespace

QList<QScrollArea*> PlotRowLayout::build(QWidget* host, const QList<int>& rows, const QList<Plot*>& plots,
                                         QWidget* timeline, const HeaderMaker& header, Shortage shortage)
{
    QList<QScrollArea*> rowAreas;
    QScrollArea* outer = poScrollArea(host);
    QVBoxLayout* hostLayout = new QVBoxLayout(host);
    hostLayout->setSpacing(0);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->addWidget(outer);
    QWidget* inner = new QWidget;
    QVBoxLayout* innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    outer->setWidget(inner);

    int next = 0;
    int heights = 0;
    for (int r = 0; r < rows.size(); ++r) {
        if (next >= plots.size() && shortage == PlaceTimeline)
            break;
        if (header)
            if (QWidget* top = header(r, next))
                innerLayout->addWidget(top);
        // Parented to the inner widget so that a row left unfinished is not lost.
        QWidget* row = new QWidget(inner);
        row->hide();
        row->setStyleSheet(QString::fromLatin1(rowStyle));
        QHBoxLayout* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        int height = 0;
        for (int c = 0; c < rows.at(r); ++c, ++next) {
            if (next >= plots.size()) {
                if (shortage == StopWithoutTimeline)
                    return rowAreas;
                break;
            }
            rowLayout->addWidget(plots.at(next)->embedZoomToolBar());
            height = plots.at(next)->height();
        }
        QScrollArea* area = poScrollArea(nullptr);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidget(row);
        row->show();
        rowAreas << area;
        innerLayout->addWidget(area, 1);
        heights += height;
    }
    if (timeline) {
        innerLayout->addWidget(timeline, 0);
        heights += timeline->height();
    }
    innerLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    inner->setMinimumHeight(heights);
    return rowAreas;
}

} // namespace Utils
