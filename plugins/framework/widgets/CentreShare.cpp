#include "plugins/framework/widgets/CentreShare.h"

#include <QLabel>
#include <QMainWindow>
#include <QVector>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

bool bInTimeline(const QWidget* widget, const QWidget* centre)
{
    for (const QWidget* at = widget; at && at != centre; at = at->parentWidget()) {
        if (at->inherits("Utils::ChartTimeLineBase"))
            return true;
    }
    return false;
}

// The canvases of the centre's plots in rows (those that share a band of height stand side by
// side): the width of the narrowest row, or -1 without plots.
int nNarrowestRow(const QMainWindow* window, const QWidget* centre)
{
    // A plot's canvas, the part of it that draws the curves (the chart library's plots are Qwt's).
    QVector<QRect> canvases;
    for (const QWidget* canvas : centre->findChildren<const QWidget*>()) {
        if (!canvas->inherits("QwtPlotCanvas") || !canvas->isVisibleTo(window) || bInTimeline(canvas, centre))
            continue;
        canvases << QRect(canvas->mapTo(window, QPoint(0, 0)), canvas->size());
    }
    std::sort(canvases.begin(), canvases.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    QVector<bool> taken(canvases.size(), false);
    int narrowest = -1;
    for (int i = 0; i < canvases.size(); ++i) {
        if (taken.at(i))
            continue;
        int width = canvases.at(i).width();
        for (int j = i + 1; j < canvases.size(); ++j) {
            const QRect& a = canvases.at(i);
            const QRect& b = canvases.at(j);
            if (!taken.at(j) && qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top()) > qMin(a.height(), b.height()) / 2) {
                taken[j] = true;
                width += b.width();
            }
        }
        narrowest = narrowest < 0 ? width : qMin(narrowest, width);
    }
    return narrowest;
}

// The width of the device picture that stands in the centre, or -1 without one.
int nPicture(const QMainWindow* window, const QWidget* centre)
{
    QList<const QLabel*> labels = centre->findChildren<const QLabel*>();
    if (auto* label = qobject_cast<const QLabel*>(centre))
        labels << label;
    for (const QLabel* label : labels) {
        if (label->isVisibleTo(window) && !label->pixmap(Qt::ReturnByValue).isNull())
            return label->width();
    }
    return -1;
}

} // namespace

int CentreShare::nShortfall(const QMainWindow* window)
{
    const QWidget* centre = window->centralWidget();
    if (!centre || !centre->isVisibleTo(window))
        return -window->width();
    const int share = window->width() / kShareDivisor;
    const int plots = nNarrowestRow(window, centre);
    if (plots >= 0)
        return share - plots;
    const int picture = nPicture(window, centre);
    if (picture >= 0)
        return share - picture;
    return -window->width();
}

} // namespace Core
} // namespace CorvelSensorPlugin
