#include "utils/charts/ChartPlotter.h"

#include "ui_ChartForm.h"
#include "utils/charts/CurveFactory.h"
#include "utils/charts/Plot.h"
#include "utils/print/PlotDocument.h"

#include <QHBoxLayout>

#include <qwt_legend.h>
#include <qwt_legend_data.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

namespace Utils {

namespace {

// A legend that lists only items with a name: a nameless curve would show as a bare square.
class NamedItemsLegend : public QwtLegend
{
public:
    void updateLegend(const QVariant& itemInfo, const QList<QwtLegendData>& data) override
    {
        QList<QwtLegendData> named;
        for (const QwtLegendData& entry : data)
            if (!entry.title().text().isEmpty())
                named << entry;
        QwtLegend::updateLegend(itemInfo, named);
    }
};

} // namespace

class ChartPlotterPrivate
{
public:
    std::unique_ptr<CurveFactory> m_poCurveFactory;
};

ChartPlotter::ChartPlotter(QWidget* parent)
    : QWidget(parent)
    , m_poForm(new Ui::ChartForm)
    , d(new ChartPlotterPrivate)
{
    m_poForm->setupUi(this);
    QWidget* area = m_poForm->QF_DisplayArea;
    m_poPlot = new Plot(area, false);
    d->m_poCurveFactory.reset(new CurveFactory(m_poPlot));
    m_poPlot->insertLegend(new NamedItemsLegend, QwtPlot::TopLegend);
    m_poPlot->setAutoReplot(false);
    QwtScaleWidget* left = m_poPlot->axisWidget(QwtPlot::yLeft);
    m_poPlot->axisScaleDraw(QwtPlot::yLeft)->setMinimumExtent(left->fontMetrics().horizontalAdvance("23:59:59"));
    setUpYScale(0, 255, 0);

    QwtPlotZoomer* zoomer = new QwtPlotZoomer(m_poPlot->canvas(), true);
    zoomer->setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    zoomer->setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
    QwtPlotPanner* panner = new QwtPlotPanner(m_poPlot->canvas());
    panner->setMouseButton(Qt::MiddleButton);

    m_poCurrentValue = new QwtPlotMarker;
    m_poCurrentValue->setLineStyle(QwtPlotMarker::HLine);
    // Left, where the minimum and maximum labels (on the right) never cover it.
    m_poCurrentValue->setLabelAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_poCurrentValue->attach(m_poPlot);
    m_poMin = new QwtPlotMarker;
    m_poMax = new QwtPlotMarker;

    m_poLayout = new QHBoxLayout(area);
    m_poLayout->addWidget(m_poPlot);
    m_poPlot->setMinimumSize(150, 150);
    m_poPlot->plotLayout()->setAlignCanvasToScales(true);
    m_poPlot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_poPlot, &QWidget::customContextMenuRequested, this, &ChartPlotter::vPopUpMenu);
}

ChartPlotter::~ChartPlotter()
{
    d->m_poCurveFactory.reset();
    // Markers not attached yet are not owned by the plot.
    if (!m_poMin->plot())
        delete m_poMin;
    if (!m_poMax->plot())
        delete m_poMax;
    delete m_poPlot;
}

CurveFactory* ChartPlotter::poCurveFactory()
{
    return d->m_poCurveFactory.get();
}

Plot* ChartPlotter::poPlot() const
{
    return m_poPlot;
}

QwtPlotMarker* ChartPlotter::poCurrentValueMarker() const
{
    return m_poCurrentValue;
}

QwtPlotMarker* ChartPlotter::poMinMarker() const
{
    return m_poMin;
}

QwtPlotMarker* ChartPlotter::poMaxMarker() const
{
    return m_poMax;
}

void ChartPlotter::vSetTitle(const QString& title)
{
    m_poPlot->setTitle(title);
}

void ChartPlotter::setUpYScale(double min, double max, double stepSize)
{
    m_poPlot->setAxisScale(QwtPlot::yLeft, min, max, stepSize);
}

void ChartPlotter::setCurrentValue(double value)
{
    QwtText label(QString::asprintf("%.3g", value));
    QFont font("Helvetica", 12, 75, false);
    label.setFont(font);
    label.setColor(QColor(0, 200, 180));
    m_poCurrentValue->setLabel(label);
    m_poCurrentValue->setLinePen(QPen(QColor(255, 255, 255, 0)));
    m_poCurrentValue->setValue(0, 250);
}

void ChartPlotter::vSetLineMarker(QwtPlotMarker* marker, const QString& label, double value, const QColor& colour,
                                  Qt::Alignment alignment)
{
    marker->setLabel(QwtText(label));
    marker->setLineStyle(QwtPlotMarker::HLine);
    marker->setValue(0, value);
    marker->setLinePen(QPen(QBrush(colour), 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    marker->setLabelAlignment(alignment);
    marker->attach(m_poPlot);
    m_poPlot->replot();
}

void ChartPlotter::vSetMinMarker(double value)
{
    vSetLineMarker(m_poMin, tr("Min %1").arg(value, 0, 'g', -1), value, QColor(255, 188, 188),
                   Qt::AlignRight | Qt::AlignBottom);
}

void ChartPlotter::vSetMaxMarker(double value)
{
    vSetLineMarker(m_poMax, tr("Max %1").arg(value, 0, 'g', -1), value, QColor(188, 188, 255),
                   Qt::AlignRight | Qt::AlignTop);
}

void ChartPlotter::vPopUpMenu(QPoint)
{
}

void ChartPlotter::vSetWindowViewRange(double min, double max)
{
    m_poPlot->setAxisScale(QwtPlot::xBottom, min, max, 0);
    m_poPlot->setZoomBase();
    m_poPlot->replot();
}

void ChartPlotter::vExportDocument()
{
    // The plot documents' export: the file types Qt writes, atomic files, failures reported.
    PlotDocument(m_poPlot).vExportDocument();
}

void ChartPlotter::vPrintDocument()
{
    // The plot documents' printing: its dialog hook, a failed print reported.
    PlotDocument(m_poPlot).vPrintDocument();
}

} // namespace Utils
