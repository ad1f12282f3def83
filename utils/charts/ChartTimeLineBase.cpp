#include "utils/charts/ChartTimeLineBase.h"

#include <QPointer>

#include "utils/charts/CanvasPixels.h"
#include "utils/charts/CurveFactory.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotMagnifier.h"
#include "utils/charts/RangeSelector.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QResizeEvent>

#include <qwt_plot_canvas.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

namespace Utils {

class ChartTimeLinePrivate
{
public:
    Plot* m_poPlot = nullptr;
    QPointer<QWidget> m_poCanvas;  // the watched canvas
    PlotMagnifier* m_poMagnifier = nullptr;
    std::unique_ptr<CurveFactory> m_poCurveFactory;
    RangeSelector* m_poSelector = nullptr;
    double m_dLeft = 0;
    double m_dRight = 0;
    bool m_bJumpOnReset = true;
};

ChartTimeLineBase::ChartTimeLineBase(QWidget* parent, bool bJumpOnReset)
    : QWidget(parent)
    , d(new ChartTimeLinePrivate)
{
    d->m_bJumpOnReset = bJumpOnReset;
}

ChartTimeLineBase::~ChartTimeLineBase()
{
    d->m_poCurveFactory.reset();
    delete d->m_poPlot;
}

QPushButton* ChartTimeLineBase::poNavigationButton(QWidget* parent, const char* name, const char* icon,
                                                  const QSize& minimum, const QSize& maximum)
{
    QPushButton* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setEnabled(false);
    button->setFlat(true);
    button->setMinimumSize(minimum);
    button->setMaximumSize(maximum);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(32, 32));
    return button;
}

QPushButton* ChartTimeLineBase::poZoomButton(QWidget* parent, const char* name, const char* icon)
{
    QPushButton* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHorizontalStretch(20);
    policy.setVerticalStretch(20);
    button->setSizePolicy(policy);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    return button;
}

void ChartTimeLineBase::vSetUpTopWidget(const char* name, const QSize& size, const QSize& minimum,
                                        const QSize& maximum)
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(name));
    resize(size);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumSize(minimum);
    setMaximumSize(maximum);
}

void ChartTimeLineBase::vRetranslateButtons(const char* context)
{
    setWindowTitle(QCoreApplication::translate(context, "Form"));
    m_poFirst->setToolTip(QCoreApplication::translate(context, "First"));
    m_poPrev->setToolTip(QCoreApplication::translate(context, "Previous"));
    m_poNext->setToolTip(QCoreApplication::translate(context, "Next"));
    m_poLast->setToolTip(QCoreApplication::translate(context, "Last"));
    m_poZoomMinus->setToolTip(QCoreApplication::translate(context, "Zoom Out"));
    m_poReset->setToolTip(QCoreApplication::translate(context, "Reset Zoom"));
    m_poZoomPlus->setToolTip(QCoreApplication::translate(context, "Zoom In"));
    for (QPushButton* button : {m_poFirst, m_poPrev, m_poNext, m_poLast, m_poZoomMinus, m_poReset, m_poZoomPlus})
        button->setText(QString());
}

void ChartTimeLineBase::vBuild()
{
    vBuildForm();
    vRetranslate();

    d->m_poPlot = new Plot(this, true);
    QWidget* canvas = d->m_poPlot->canvas();
    d->m_poMagnifier = new PlotMagnifier(canvas);
    d->m_poMagnifier->setAxisEnabled(QwtPlot::yLeft, false);
    d->m_poMagnifier->setAxisEnabled(QwtPlot::yRight, false);
    d->m_poMagnifier->vSetMinLimit(10000);
    d->m_poCurveFactory.reset(new CurveFactory(d->m_poPlot));
    d->m_poSelector = new RangeSelector(canvas);
    canvas->setMouseTracking(true);
    canvas->setFocusPolicy(Qt::StrongFocus);
    // The selector keeps its times when the canvas changes size.
    d->m_poCanvas = canvas;
    canvas->installEventFilter(this);

    connect(m_poPrev, &QPushButton::clicked, this, &ChartTimeLineBase::vActionPrev);
    connect(m_poNext, &QPushButton::clicked, this, &ChartTimeLineBase::vActionNext);
    connect(m_poFirst, &QPushButton::clicked, this, &ChartTimeLineBase::vActionFirst);
    connect(m_poLast, &QPushButton::clicked, this, &ChartTimeLineBase::vActionLast);
    connect(d->m_poMagnifier, &PlotMagnifier::vScaleUpdated, this, &ChartTimeLineBase::vPlotScaleUpdated);
    connect(m_poZoomMinus, &QPushButton::clicked, this, &ChartTimeLineBase::zoomMinusButtonClicked);
    connect(m_poZoomPlus, &QPushButton::clicked, this, &ChartTimeLineBase::zoomPlusButtonClicked);
    connect(m_poReset, &QPushButton::clicked, this, &ChartTimeLineBase::zoomResetButtonClicked);
    connect(d->m_poSelector, &RangeSelector::rangeSelectorDoubleClicked, this,
            &ChartTimeLineBase::timeLineChartSelectorDoubleClicked);
    connect(d->m_poSelector, &RangeSelector::vRange, this, &ChartTimeLineBase::vRangeSelectorUpdated,
            Qt::UniqueConnection);

    QHBoxLayout* layout = new QHBoxLayout(m_poFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->m_poPlot);

    d->m_poPlot->setMinimumHeight(40);
    d->m_poPlot->setMidLineWidth(230);
    d->m_poPlot->enableAxis(QwtPlot::yLeft, false);
    vSetUpAxes();
    QPalette palette = canvas->palette();
    palette.setBrush(QPalette::Window, QBrush(Qt::white));
    canvas->setPalette(palette);

    const double now = double(QDateTime::currentMSecsSinceEpoch());
    vUpdateXAxisScale(now, now + 30000);
    // The canvas may have no size yet: the times are kept and placed on the pixels at layout.
    d->m_dLeft = now;
    d->m_dRight = now + 30000;
    d->m_poSelector->vSetRange(dPixel(now), dPixel(now + 30000), false);
    emit vRangeChanged(now, now + 30000);
    d->m_poPlot->plotLayout()->setAlignCanvasToScales(true);
    m_bYScaleUpdate = false;
}

QwtPlot& ChartTimeLineBase::poPlot()
{
    return *d->m_poPlot;
}

CurveFactory* ChartTimeLineBase::poCurveFactory()
{
    return d->m_poCurveFactory.get();
}

RangeSelector* ChartTimeLineBase::poRangeSelector() const
{
    return d->m_poSelector;
}

PlotMagnifier* ChartTimeLineBase::poMagnifier() const
{
    return d->m_poMagnifier;
}

double ChartTimeLineBase::dPixel(double time)
{
    return CanvasPixels(*d->m_poPlot, QwtPlot::xBottom).dPixel(time);
}

double ChartTimeLineBase::dTime(double pixel)
{
    return d->m_poPlot->canvasMap(QwtPlot::xBottom).invTransform(pixel);
}

void ChartTimeLineBase::vUpdateXAxisScale(const double& min, const double& max)
{
    d->m_poPlot->setAxisScale(QwtPlot::xBottom, min, max, 0);
    d->m_poPlot->replot();
    const QRect r = d->m_poSelector->geometry();
    vRangeSelectorUpdated(r.left(), r.right());
    emit vScaleUpdated();
}

void ChartTimeLineBase::vSetRange(const double& left, const double& right, bool bEmit)
{
    d->m_poSelector->vSetRange(dPixel(left), dPixel(right), bEmit);
}

void ChartTimeLineBase::setSelectorRange(const double& left, const double& right, bool bEmit)
{
    if (left < s64LeftRange() || right > s64RightRange())
        vUpdateXAxisScale(left, right);
    vSetRange(left, right, bEmit);
}

double ChartTimeLineBase::s64LeftRange()
{
    return dTime(d->m_poSelector->geometry().left());
}

double ChartTimeLineBase::s64RightRange()
{
    return dTime(d->m_poSelector->geometry().right());
}

void ChartTimeLineBase::vClear()
{
    const QRect r = d->m_poSelector->geometry();
    vRangeSelectorUpdated(r.left(), r.right());
    emit vScaleUpdated();
    d->m_poPlot->replot();
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    vUpdateXAxisScale(now, now + 30000);
    d->m_poSelector->vSetRange(dPixel(now), 100, true);
}

void ChartTimeLineBase::vEnableFirst(bool on)
{
    m_poFirst->setEnabled(on);
}

void ChartTimeLineBase::vEnablePrev(bool on)
{
    m_poPrev->setEnabled(on);
}

void ChartTimeLineBase::vEnableNext(bool on)
{
    m_poNext->setEnabled(on);
}

void ChartTimeLineBase::vEnableLast(bool on)
{
    m_poLast->setEnabled(on);
}

void ChartTimeLineBase::setEnabled(bool on)
{
    QWidget::setEnabled(on);
    d->m_poSelector->vSetEnabled(on);
    d->m_poMagnifier->setEnabled(on);
}

void ChartTimeLineBase::redraw()
{
    update();
    d->m_poSelector->update();
}

void ChartTimeLineBase::vSetCursorUpdate(bool on)
{
    d->m_poSelector->vUpdateWhileMoving(on);
}

bool ChartTimeLineBase::bCursorUpdate() const
{
    return d->m_poSelector->bUpdateWhileMoving();
}

void ChartTimeLineBase::vTimelineUpdate(bool on)
{
    d->m_poSelector->vDoUpdate(on);
}

void ChartTimeLineBase::vSetNewWithRangeSelector(int width)
{
    d->m_poSelector->vSetWidth(width);
}

void ChartTimeLineBase::updateYscaleRange(bool on)
{
    m_bYScaleUpdate = on;
}

void ChartTimeLineBase::vSetYAxisScale(double a, double b)
{
    if (m_bYScaleUpdate)
        d->m_poPlot->setAxisScale(QwtPlot::yLeft, qMin(a, b), qMax(a, b), 0);
    d->m_poPlot->replot();
}

void ChartTimeLineBase::vRangeSelectorUpdated(const double& left, const double& right)
{
    d->m_dLeft = dTime(left);
    d->m_dRight = dTime(right);
    emit vRangeChanged(d->m_dLeft, d->m_dRight);
}

void ChartTimeLineBase::vPlotScaleUpdated()
{
    const QRect r = d->m_poSelector->geometry();
    vRangeSelectorUpdated(r.left(), r.right());
    emit vScaleUpdated();
}

void ChartTimeLineBase::zoomMinusButtonClicked()
{
    d->m_poMagnifier->rescale(1.2);
}

void ChartTimeLineBase::zoomPlusButtonClicked()
{
    d->m_poMagnifier->rescale(0.8);
}

void ChartTimeLineBase::zoomResetButtonClicked()
{
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    vUpdateXAxisScale(now, now + 60000);
    d->m_poSelector->vSetRange(dPixel(now), dPixel(now + 10000), true);
    if (d->m_bJumpOnReset)
        emit jumpToPlottingArea();
    d->m_poPlot->replot();
}

void ChartTimeLineBase::timeLineChartSelectorDoubleClicked()
{
    zoomResetButtonClicked();
}

void ChartTimeLineBase::vPlaceSelectorAtTimes()
{
    d->m_poPlot->updateAxes();
    d->m_poSelector->vSetRange(dPixel(d->m_dLeft), dPixel(d->m_dRight), false);
}

bool ChartTimeLineBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == d->m_poCanvas.data())
        vPlaceSelectorAtTimes();
    return QWidget::eventFilter(watched, event);
}

void ChartTimeLineBase::resizeEvent(QResizeEvent* event)
{
    event->accept();
    vPlaceSelectorAtTimes();
    d->m_poPlot->replot();
}

void ChartTimeLineBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        vRetranslate();
    else
        QWidget::changeEvent(event);
}

} // namespace Utils
