// The generic live chart: scales, zoom bar, value boxes, x-lines, colours and fonts.
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/generic/GenericChartPrivate.h"

namespace Utils {
namespace Charts {

// ---------------------------------------------------------------- scales, zoom bar, markers

void GenericChart::setScale(const int& chart, const double& low, const double& high)
{
    if (!bValid(chart))
        return;
    Plot* plot = d->plots[chart];
    plot->setAxisScale(QwtPlot::yLeft, low, high, 0);
    plot->setZoomBase();
    plot->replot();
}

void GenericChart::vSetYScale(const int& plot, const double& low, const double& high)
{
    setScale(plot, low, high);
    d->timeline->poPlot().replot();
}

void GenericChart::setPlotAxisScale(const int& plot, double min, double max, double step)
{
    if (!bValid(plot))
        return;
    Plot* p = d->plots[plot];
    p->setAxisScale(QwtPlot::xBottom, min, max, step);
    p->setZoomBase();
    p->replot();
    p->setZoomBase();
}

void GenericChart::vSetXMax(const int& plot, double x)
{
    if (!bValid(plot))
        return;
    d->plots[plot]->setAxisScale(QwtPlot::xBottom, 0, x, 0);
    d->plots[plot]->setZoomBase();
}

void GenericChart::setMaxPanOffset(const int& plot, const int& v)
{
    if (bValid(plot))
        d->plots[plot]->setPanMaxOffset(v);
}

void GenericChart::setMinPanOffset(const int& plot, const int& v)
{
    if (bValid(plot))
        d->plots[plot]->setPanMinOffset(v);
}

void GenericChart::setPlotMinimumWidth(const int& plot, int width)
{
    if (bValid(plot))
        d->plots[plot]->setMinimumWidth(width);
}

void GenericChart::setMinimumZoomLevel(const int& plot, double x)
{
    if (bValid(plot))
        d->plots[plot]->setMinimumZoomLevel(x);
}

void GenericChart::setAllowNegativeValues(const int& plot, bool on)
{
    if (bValid(plot))
        d->plots[plot]->setEnableNegativeValues(on);
}

void GenericChart::setIndependentPlot(const int& plot, bool on)
{
    if (bValid(plot))
        d->plots[plot]->setIndependentPlot(on);
}

bool GenericChart::checkIndependentPlot(const int& plot) const
{
    return bValid(plot) && d->plots[plot]->checkIndependentPlot();
}

void GenericChart::enableXAxisDisplayValue(const int& plot, bool on)
{
    if (bValid(plot))
        d->plots[plot]->enableXAxisDisplayValue(on);
}

void GenericChart::vResetZooming()
{
    for (Plot* plot : d->plots)
        plot->zoomResetButtonClicked();
}

void GenericChart::replotChart(const int& plot)
{
    if (bValid(plot))
        d->plots[plot]->replot();
}

double GenericChart::dAxisBound(int plot, int axis, bool upper) const
{
    if (!bValid(plot))
        return 0;
    const QwtScaleDiv& div = d->plots[plot]->axisScaleDiv(axis);
    return upper ? div.upperBound() : div.lowerBound();
}

double GenericChart::plotLowerBound(const int& plot) const
{
    return dAxisBound(plot, QwtPlot::xBottom, false);
}

double GenericChart::plotUpperBound(const int& plot) const
{
    return dAxisBound(plot, QwtPlot::xBottom, true);
}

double GenericChart::getXMax(const int& plot) const
{
    return plotUpperBound(plot);
}

int GenericChart::plotWidth(const int& plot) const
{
    return bValid(plot) ? d->plots[plot]->width() : 0;
}

QwtPlot* GenericChart::poPlot(const int& plot) const
{
    return bValid(plot) ? d->plots[plot].data() : nullptr;
}

void GenericChart::setPlotObjectName(const int& plot, const QString& name)
{
    if (bValid(plot))
        d->plots[plot]->setObjectName(name);
}

void GenericChart::IndependentPlotDoubleClickSlot()
{
    const int index = d->plots.indexOf(qobject_cast<Plot*>(sender()));
    if (index >= 0)
        emit IndependentPlotDoubleClick(index);
}

void GenericChart::zoomCenterSlotEvent(double& value)
{
    const int index = d->plots.indexOf(qobject_cast<Plot*>(sender()));
    if (index < 0)
        return;
    const ValueOverTime* s = d->series[index];
    value = s->size() ? s->oLast().y() : 0;
}

void GenericChart::vSlotZommResetForNoiseLine()
{
    emit vSignalZommResetForNoiseLine();
}

void GenericChart::addZoomBarX(const int& plot, bool)
{
    // The bar sits in the plot's container of the dock layouts.
    if (!bValid(plot) || plot >= d->plotContainerLayouts.size() || !d->plotContainerLayouts[plot])
        return;
    QWidget* bar = new QWidget;
    bar->setStyleSheet("QWidget {border: 0px margin: 0px; padding:0px;}");
    QHBoxLayout* layout = new QHBoxLayout(bar);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // As large as its three buttons.
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPushButton* in = ZoomButtons::poAdd(layout, "zoomInButton",
                                         ":/newPrefix/icons/Zoom_in_new-01.svg", tr("Zoom In"));
    QPushButton* reset = ZoomButtons::poAdd(layout, "zoomResetButton",
                                            ":/newPrefix/icons/Zoom_reset_Ver.svg", tr("Reset Zoom"));
    QPushButton* out = ZoomButtons::poAdd(layout, "zoomOutButton",
                                          ":/newPrefix/icons/Zoom_out_new-01.svg", tr("Zoom Out"));
    d->zoomInButton = in;
    d->plotContainerLayouts[plot]->addWidget(bar, 0, Qt::AlignRight);
    connect(in, &QPushButton::clicked, this, &GenericChart::zoomPlusxButtonClicked);
    connect(reset, &QPushButton::clicked, this, &GenericChart::zoomResetxButtonClicked);
    connect(out, &QPushButton::clicked, this, &GenericChart::zoomMinusXButtonClicked);
}

void GenericChart::vSetXDefaultRange(int plot, double first, double second)
{
    if (!bValid(plot) || !d->plots[plot]->xMagnifier())
        return;
    d->plots[plot]->vSetXAxis(first, second);
    d->zoomBarPlot = plot;
}

void GenericChart::zoomPlusxButtonClicked()
{
    if (!bValid(d->zoomBarPlot))
        return;
    d->plots[d->zoomBarPlot]->zoomPlusXButtonClicked();
    emit IndependentPlotZoomPlusClick();
}

void GenericChart::zoomMinusXButtonClicked()
{
    if (!bValid(d->zoomBarPlot))
        return;
    d->plots[d->zoomBarPlot]->zoomMinusXButtonClicked();
    emit IndependentPlotZoomMinusClick();
}

void GenericChart::zoomResetxButtonClicked()
{
    if (!bValid(d->zoomBarPlot))
        return;
    d->plots[d->zoomBarPlot]->zoomResetXButtonClicked();
    emit IndependentPlotZoomResetClick();
}

void GenericChart::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange && d->zoomInButton)
        ZoomButtons::vRetranslate(d->zoomInButton->parentWidget(), staticMetaObject.className());
    QWidget::changeEvent(e);
}

void GenericChart::vSetMarkerVisible(int plot, bool visible)
{
    if (bValid(plot))
        d->valueMarkers[plot]->setVisible(visible);
}

void GenericChart::setValueMarkerVisible(const int& plot, bool visible)
{
    vSetMarkerVisible(plot, visible);
}

void GenericChart::vHideSignalText(int plot, bool hide)
{
    if (bValid(plot))
        d->valueMarkers[plot]->vHideSignal(hide);
}

void GenericChart::vSetGraphNoText(int plot, bool on)
{
    if (bValid(plot))
        d->valueMarkers[plot]->vSetMarkerText(on);
}

void GenericChart::vSetValueMarkerCustomTextGraph(int plot, QString text)
{
    if (bValid(plot))
        d->valueMarkers[plot]->vSetMarkerText(text);
}

void GenericChart::vSetValueMarkerCustomText(QString text)
{
    d->valueMarkers[0]->vSetMarkerText(text);
}

void GenericChart::translateChartLabels(const int& plot, QString str)
{
    qDebug() << str;
    if (bValid(plot))
        d->valueMarkers[plot]->translateElements(str);
}

void GenericChart::vEnableYRightAxis(const int& plot, bool b)
{
    if (!bValid(plot))
        return;
    d->plots[plot]->enableRightAxis(b);
    d->rightAxisPlot = plot;
}

bool GenericChart::isRightAxisEnabled(const int& plot) const
{
    return bValid(plot) && d->plots[plot]->axisEnabled(QwtPlot::yRight);
}

void GenericChart::setYRightAxisScale(const int& plot, double min, double max, double step)
{
    if (!bValid(plot))
        return;
    d->plots[plot]->setAxisScale(QwtPlot::yRight, min, max, step);
    d->plots[plot]->setZoomBase();
}

double GenericChart::getYRightMax(const int& plot) const
{
    return dAxisBound(plot, QwtPlot::yRight, true);
}

double GenericChart::getYRightMin(const int& plot) const
{
    return dAxisBound(plot, QwtPlot::yRight, false);
}

double GenericChart::getYLeftMax(const int& plot) const
{
    return dAxisBound(plot, QwtPlot::yLeft, true);
}

void GenericChart::setRightMarkerVisible(const int& plot, bool b)
{
    if (d->rightValueMarkers.isEmpty() || !bValid(plot))
        return;
    d->rightValueMarkers[plot]->vSetCustom(b);
    d->rightValueMarkers[plot]->vSetTamsaFCustom(!b);
}

void GenericChart::vSetMarkerRightVisible(const int& plot, bool b)
{
    if (d->rightValueMarkers.isEmpty() || !bValid(plot))
        return;
    d->rightValueMarkers[plot]->setVisible(b);
}

void GenericChart::zoomCenterRightSlotEvent(double value, int)
{
    const int plot = d->rightAxisPlot;
    if (!bValid(plot))
        return;
    const double v = d->rightValueMarkers.isEmpty() ? value : d->rightValueMarkers[plot]->getSecondValue();
    d->plots[plot]->setSecondValue(v);
}

void GenericChart::vSetZoomingRightAxes(const int&, bool)
{
}

// ---------------------------------------------------------------- x-lines, colours, fonts

void GenericChart::vCreateRectangles(int plot, int count)
{
    if (!bValid(plot))
        return;
    for (int i = 0; i < count; ++i) {
        QwtPlotCurve* line = new QwtPlotCurve(QString());
        line->setStyle(QwtPlotCurve::Lines);
        line->setOrientation(Qt::Vertical);
        line->setPen(QPen(QBrush(Qt::darkGray), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        d->xLines.append(line);
        line->attach(d->plots[plot]);
    }
}

void GenericChart::vUpdateXLines(int plot, QList<double> x, QList<double> h)
{
    const int n = qMin(d->xLines.size(), qMin(x.size(), h.size()));
    for (int i = 0; i < n; ++i)
        d->xLines[i]->setSamples(QVector<QPointF>{QPointF(x[i], 0), QPointF(x[i], h[i])});
    if (bValid(plot))
        d->plots[plot]->replot();
}

void GenericChart::vSetXLinesPen(int index, QColor color)
{
    for (QwtPlotCurve* line : d->xLines)
        line->setPen(QPen(QBrush(Qt::gray), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (index >= 0 && index < d->xLines.size())
        d->xLines[index]->setPen(QPen(QBrush(color), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void GenericChart::vClearXLines()
{
    for (QwtPlotCurve* line : d->xLines) {
        line->detach();
        delete line;
    }
    d->xLines.clear();
}

int GenericChart::nGetLinesSize() const
{
    return d->xLines.size();
}

void GenericChart::setPlotColor(const int& plot, const QColor& penColor, bool filling, const QColor& brushColor,
                                const int& plotWidth)
{
    if (!bValid(plot))
        return;
    d->filling = filling;
    QPen pen(penColor);
    pen.setWidth(plotWidth);
    const QBrush brush = filling ? QBrush(brushColor, Qt::SolidPattern) : QBrush(Qt::NoBrush);
    for (CustomCurve* curve : {d->poPlotCurve(plot), d->poTimelineCurve(plot)}) {
        if (!curve)
            continue;
        curve->setPen(pen);
        curve->setBrush(brush);
    }
}

void GenericChart::setFilling(bool filling)
{
    d->filling = filling;
    for (int k = 0; k < count(); ++k) {
        for (CustomCurve* curve : {d->poPlotCurve(k), d->poTimelineCurve(k)}) {
            if (!curve)
                continue;
            curve->setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine));
            curve->setBrush(QBrush(Qt::NoBrush));
        }
    }
}

void GenericChart::setPlotFont(const int& plot, const QFont& font)
{
    if (!bValid(plot))
        return;
    d->plots[plot]->setAxisFont(QwtPlot::yLeft, font);
    d->plots[plot]->setAxisFont(QwtPlot::xBottom, font);
}

void GenericChart::setPlotStyleSheet(const int& plot, const QString& styleSheet)
{
    if (bValid(plot))
        d->plots[plot]->setStyleSheet(d->plots[plot]->styleSheet() + styleSheet);
}

} // namespace Charts
} // namespace Utils
