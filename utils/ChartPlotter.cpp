#include "utils/ChartPlotter.h"

#include "ui_ChartForm.h"
#include "utils/CurveFactory.h"
#include "utils/charts/Plot.h"
#include "utils/platform/Prompt.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <qwt_legend.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_renderer.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

namespace Utils {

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
    m_poPlot->insertLegend(new QwtLegend, QwtPlot::TopLegend);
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
    m_poCurrentValue->setLabelAlignment(Qt::AlignRight | Qt::AlignBottom);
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
    QStringList filters;
    filters << "PDF Documents (*.pdf)"
            << "SVG Documents (*.svg)"
            << "Postscript Documents (*.ps)";
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    if (!formats.isEmpty()) {
        QStringList patterns;
        for (const QByteArray& format : formats)
            patterns << "*." + QString::fromLatin1(format);
        filters << "Images (" + patterns.join(' ') + ")";
    }
    const QString fileName =
        Prompt::getSaveFileName(this, tr("Export File Name"), "chart.pdf", filters.join(";;"));
    if (fileName.isEmpty())
        return;
    QwtPlotRenderer renderer;
    renderer.setDiscardFlag(QwtPlotRenderer::DiscardBackground, false);
    renderer.renderDocument(m_poPlot, fileName, QSizeF(300, 200), 85);
}

void ChartPlotter::vPrintDocument()
{
    QPrinter printer(QPrinter::HighResolution);
    const QString title = m_poPlot->title().text();
    if (!title.isEmpty())
        printer.setDocName(QString(title).replace("\n", tr(" -- ")));
    printer.setCreator("Bode example");
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QwtPlotRenderer renderer;
    if (printer.colorMode() == QPrinter::GrayScale) {
        renderer.setDiscardFlag(QwtPlotRenderer::DiscardBackground);
        renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasBackground);
        renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasFrame);
        renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales);
    }
    renderer.renderTo(m_poPlot, printer);
}

} // namespace Utils
