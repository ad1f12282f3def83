#include "utils/charts/Plot.h"

#include "utils/charts/AxisLabelLocale.h"
#include "utils/charts/AxisScaleEngine.h"
#include "utils/charts/ExtScaleDraw1.h"
#include "utils/charts/KPlotMagnifier.h"
#include "utils/charts/KPlotMagnifierXAxis.h"
#include "utils/charts/KPlotPanner.h"
#include "utils/charts/KSelectionZoomer.h"
#include "utils/charts/NumberScaleDraw.h"
#include "utils/charts/PlotAxisSetting.h"
#include "utils/charts/PlotSteps.h"
#include "utils/charts/ScaleBorders.h"
#include "utils/charts/StepLabels.h"
#include "utils/charts/TimeScaleDraw.h"
#include "utils/charts/ValueMarkerBase.h"
#include "utils/charts/ZoomButtons.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_picker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>
#include <qwt_text_label.h>

namespace Utils {

class PlotPrivate
{
public:
    explicit PlotPrivate(QwtPlot* plot)
        : m_oBottomLabels(plot, QwtPlot::xBottom)
    {
    }

    StepLabels m_oBottomLabels;
    KSelectionZoomer* m_poZoomer = nullptr;
    TimeScaleDraw* m_poTimeScaleDraw = nullptr;
    AxisScaleEngine* m_poScaleEngine = nullptr;
    KPlotMagnifier* m_poYMagnifier = nullptr;
    KPlotMagnifierXAxis* m_poXMagnifier = nullptr;
    KPlotPanner* m_poPanner = nullptr;
    int m_nPanMinOffset = 0;
    int m_nPanMaxOffset = 0;
    int m_nNarrowest = 0;
    bool m_bEnabled = true;
    // The zoom bar and its container live in the window that shows the plot and can go before
    // the plot does.
    QPointer<QPushButton> m_poZoomOut;
    QPointer<QPushButton> m_poZoomIn;
    QPointer<QPushButton> m_poReset;
    QPointer<QHBoxLayout> m_poContainer;
};

namespace {

// The steps the scale engine may make of a range without a step of its own (Qwt's default).
constexpr int kMostEngineSteps = 8;

double axisSpan(const QwtScaleDiv& div)
{
    return std::fabs(div.upperBound() - div.lowerBound());
}

QRectF viewRect(const QwtPlot* plot)
{
    const QwtScaleDiv& x = plot->axisScaleDiv(QwtPlot::xBottom);
    const QwtScaleDiv& y = plot->axisScaleDiv(QwtPlot::yLeft);
    return QRectF(x.lowerBound(), y.lowerBound(), x.range(), y.range()).normalized();
}

} // namespace

Plot::Plot(QWidget* parent, bool bWithoutTools)
    : QwtPlot(parent)
    , d(new PlotPrivate(this))
{
    vInitMembers(bWithoutTools);
}

Plot::~Plot() = default;

void Plot::vInitMembers(bool bWithoutTools)
{
    setAutoReplot(false);
    if (!bWithoutTools) {
        d->m_poPanner = new KPlotPanner(canvas());
        d->m_poPanner->setAxisEnabled(QwtPlot::yLeft, true);
        d->m_poPanner->setAxisEnabled(QwtPlot::xBottom, false);
        d->m_poPanner->setOrientations(Qt::Vertical);
        d->m_poPanner->setMouseButton(Qt::RightButton, Qt::NoModifier);
        connect(d->m_poPanner, &QwtPanner::panned, this, &Plot::plotPanned);

        d->m_poXMagnifier = new KPlotMagnifierXAxis(canvas());
        d->m_poXMagnifier->setAxisEnabled(QwtPlot::xBottom, true);
        d->m_poXMagnifier->setAxisEnabled(QwtPlot::yLeft, false);
        d->m_poXMagnifier->setMouseButton(Qt::NoButton);
        d->m_poXMagnifier->SetMinimumZoomLevel(1);

        d->m_poYMagnifier = new KPlotMagnifier(canvas());
        d->m_poYMagnifier->setAxisEnabled(QwtPlot::yLeft, true);
        d->m_poYMagnifier->setAxisEnabled(QwtPlot::xBottom, false);
        d->m_poYMagnifier->setMouseButton(Qt::NoButton);
        d->m_poYMagnifier->SetMinimumZoomLevel(1);
        connect(d->m_poYMagnifier, &KPlotMagnifier::PlotScrollMagnified, this, &Plot::PlotScrollMagnified);
        connect(d->m_poYMagnifier, &KPlotMagnifier::PlotZoomed, this, &Plot::zoomCenter);
        connect(d->m_poYMagnifier, &KPlotMagnifier::plotZoomedReset, this, &Plot::zommResetForNoiseLine);

        setAxisAutoScale(QwtPlot::xBottom, false);
        setAxisAutoScale(QwtPlot::yLeft, false);
        setAxisAutoScale(QwtPlot::yRight, false);
        QwtPlot::setAxisScale(QwtPlot::yLeft, 0, 300);
        d->m_poYMagnifier->setMinYRange(0);
        d->m_poYMagnifier->setMaxYRange(300);
        d->m_poPanner->setMinimum(0 - d->m_nPanMinOffset);
        d->m_poPanner->setMaximum(300 + d->m_nPanMaxOffset);

        d->m_poZoomer = new KSelectionZoomer(canvas());
        d->m_poZoomer->setRubberBand(QwtPicker::RectRubberBand);
        d->m_poZoomer->setRubberBandPen(QColor(Qt::blue));
        d->m_poZoomer->setTrackerMode(QwtPicker::AlwaysOff);
        d->m_poZoomer->setKeyPattern(QwtEventPattern::KeyRedo, Qt::Key_I, Qt::ShiftModifier);
        d->m_poZoomer->setKeyPattern(QwtEventPattern::KeyUndo, Qt::Key_O, Qt::ShiftModifier);
        d->m_poZoomer->setKeyPattern(QwtEventPattern::KeyHome, Qt::Key_Home);
        connect(d->m_poZoomer, &QwtPlotZoomer::zoomed, this, &Plot::plotZoomed);
        connect(d->m_poZoomer, &QwtPlotZoomer::zoomed, this, &Plot::changeXSignal);
        connect(d->m_poZoomer, &QwtPlotZoomer::zoomed, this, &Plot::slotCenterZoom);
    }

    d->m_poTimeScaleDraw = new TimeScaleDraw;
    setAxisScaleDraw(QwtPlot::xBottom, d->m_poTimeScaleDraw);
    // The value axes' numbers as the tree shows its numbers: without group separators.
    setAxisScaleDraw(QwtPlot::yLeft, new NumberScaleDraw);
    setAxisScaleDraw(QwtPlot::yRight, new NumberScaleDraw);
    d->m_poScaleEngine = new AxisScaleEngine;
    setAxisScaleEngine(QwtPlot::yLeft, d->m_poScaleEngine);
    setAxisLabelAlignment(QwtPlot::xBottom, Qt::AlignLeft | Qt::AlignBottom);
    QwtScaleWidget* left = axisWidget(QwtPlot::yLeft);
    axisScaleDraw(QwtPlot::yLeft)->setMinimumExtent(left->fontMetrics().horizontalAdvance("-1.000"));

    QPalette palette = canvas()->palette();
    palette.setBrush(QPalette::Window, QBrush(Qt::white));
    canvas()->setPalette(palette);
    // The canvas lies inside the plot, never at a window's edge: its contents are its frame's
    // inside. (Respecting safe areas, every contentsRect() - one per live draw and per scale
    // map - climbs to the window to ask for margins a desktop window never has.)
    canvas()->setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
    plotLayout()->setAlignCanvasToScales(true);

    QwtPlotGrid* grid = new QwtPlotGrid;
    grid->setPen(QPen(QBrush(Qt::gray), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    grid->enableX(true);
    grid->enableXMin(true);
    grid->enableY(true);
    grid->enableYMin(false);
    grid->attach(this);

    connect(PlotAxisSetting::instance(), &PlotAxisSetting::axisTypeChanged, this, &Plot::vAxisTypeChanged);
    replot();
}

void Plot::replot()
{
    QwtPlot::replot();
    ValueMarkerBase::vCanvasChanged(canvas(), canvas()->rect());
}

QWidget* Plot::embedZoomToolBar()
{
    QWidget* outer = new QWidget;
    outer->setStyleSheet("QWidget {border: 0px; margin: 0px; padding:0px;}");
    QWidget* bar = new QWidget;
    bar->setStyleSheet("QWidget {border: 0px margin: 0px; padding:0px;}");
    QVBoxLayout* barLayout = new QVBoxLayout(bar);
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);

    d->m_poZoomIn = ZoomButtons::poAdd(barLayout, "zoomInButton", ":/newPrefix/icons/Zoom_in_new-01.svg", QString());
    d->m_poReset = ZoomButtons::poAdd(barLayout, "zoomResetButton", ":/newPrefix/icons/Zoom_reset_Hor.svg", QString());
    d->m_poZoomOut = ZoomButtons::poAdd(barLayout, "zoomOutButton", ":/newPrefix/icons/Zoom_out_new-01.svg", QString());
    translateElements();
    // As high as its three buttons, whatever the plot's height.
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    d->m_poContainer = new QHBoxLayout(outer);
    d->m_poContainer->setContentsMargins(0, 0, 0, 0);
    d->m_poContainer->addWidget(bar);
    d->m_poContainer->addWidget(this);
    // The outer style sheet reaches the canvas, whose palette it would override: keep it white.
    canvas()->setStyleSheet("QwtPlotCanvas { background-color: white; }");

    connect(d->m_poZoomIn, &QPushButton::clicked, this, &Plot::zoomPlusButtonClicked);
    connect(d->m_poZoomOut, &QPushButton::clicked, this, &Plot::zoomMinusButtonClicked);
    connect(d->m_poReset, &QPushButton::clicked, this, &Plot::zoomResetButtonClicked);
    connect(d->m_poReset, &QPushButton::clicked, this, &Plot::vZoomResetButtonClicked);
    return outer;
}

QHBoxLayout* Plot::getPlotContainer()
{
    return d->m_poContainer;
}

void Plot::setAxisScale(int axisId, double min, double max, double step)
{
    QwtPlot::setAxisScale(axisId, min, max, step);
    // The tools read the scale back at once.
    updateAxes();
    if (axisId == QwtPlot::xBottom) {
        d->m_oBottomLabels.vSetStepped(step > 0);
        // The callers replot.
        if (isVisible())
            d->m_oBottomLabels.vFit(false);
    }
    if (axisId == QwtPlot::yLeft) {
        if (d->m_poYMagnifier) {
            d->m_poYMagnifier->setMinYRange(min);
            d->m_poYMagnifier->setMaxYRange(max);
        }
        if (d->m_poZoomer)
            d->m_poZoomer->setMaximum(max);
        if (d->m_poPanner) {
            d->m_poPanner->setMinimum(min - d->m_nPanMinOffset);
            d->m_poPanner->setMaximum(max + d->m_nPanMaxOffset);
        }
    } else if (axisId == QwtPlot::yRight && d->m_poYMagnifier) {
        d->m_poYMagnifier->setMinYRightRange(min);
        d->m_poYMagnifier->setMaxYRightRange(max);
    }
    if (d->m_poZoomer)
        d->m_poZoomer->setZoomBase(false);
}

void Plot::vShowTimeRange(double left, double right)
{
    const int steps = PlotSteps::nTimeIntervals(width());
    setAxisScale(QwtPlot::xBottom, left, right, (right - left) / steps);
    setZoomBase();
    replot();
    setZoomBase();
}

void Plot::vSetXAxis(const double& min, const double& max)
{
    if (d->m_poXMagnifier) {
        d->m_poXMagnifier->setMinXRange(min);
        d->m_poXMagnifier->setMaxXRange(max);
    }
}

void Plot::enableRightAxis(bool on)
{
    enableAxis(QwtPlot::yRight, on);
}

void Plot::setYRightRange(double min, double max)
{
    QwtPlot::setAxisScale(QwtPlot::yRight, min, max, 2);
}

void Plot::setPanMinOffset(int offset)
{
    d->m_nPanMinOffset = offset;
}

void Plot::setPanMaxOffset(int offset)
{
    d->m_nPanMaxOffset = offset;
}

int Plot::panMinOffset() const
{
    return d->m_nPanMinOffset;
}

int Plot::panMaxOffset() const
{
    return d->m_nPanMaxOffset;
}

void Plot::setMinimumZoomLevel(double level)
{
    if (d->m_poYMagnifier)
        d->m_poYMagnifier->SetMinimumZoomLevel(level);
}

void Plot::setEnabled(bool on)
{
    d->m_bEnabled = on;
    if (d->m_poPanner)
        d->m_poPanner->setEnabled(on);
    if (d->m_poYMagnifier)
        d->m_poYMagnifier->setEnabled(on);
    if (d->m_poZoomer)
        d->m_poZoomer->setEnabled(on);
    if (d->m_poXMagnifier)
        d->m_poXMagnifier->setEnabled(on);
}

bool Plot::isPlotEnabled() const
{
    return d->m_bEnabled;
}

void Plot::setEnableNegativeValues(bool on)
{
    m_bNegativeValues = on;
}

void Plot::setIndependentPlot(bool on)
{
    m_bIndependentPlot = on;
}

bool Plot::checkIndependentPlot() const
{
    return m_bIndependentPlot;
}

void Plot::setSecondValue(double value)
{
    m_dSecondValue = value;
}

double Plot::secondValue() const
{
    return m_dSecondValue;
}

void Plot::enableXAxisDisplayValue(bool on)
{
    d->m_poTimeScaleDraw->vSetDisplayValue(on);
    d->m_poTimeScaleDraw->vInvalidate();
}

void Plot::vZoomWithIntVal(bool on)
{
    m_bIntegerStep = on;
    if (d->m_poZoomer)
        d->m_poZoomer->setIntegerStep(on);
}

void Plot::vSetZoomUnderMouse(bool on)
{
    m_bZoomUnderMouse = on;
    QwtPlotPicker* picker = new QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand,
                                              QwtPicker::ActiveOnly, canvas());
    picker->setStateMachine(new QwtPickerClickPointMachine);
    connect(picker, static_cast<void (QwtPlotPicker::*)(const QPointF&)>(&QwtPlotPicker::selected), this,
            &Plot::onSelected);
}

bool Plot::getZoomResetClick() const
{
    return m_bZoomResetClick;
}

void Plot::setZoomResetClick(bool on)
{
    m_bZoomResetClick = on;
}

QRectF Plot::zoomReset(const double& value)
{
    if (!d->m_poZoomer)
        return QRectF(0, 0, 0, 0);
    const QRectF before = viewRect(this);
    d->m_poZoomer->zoom(0);
    const QRectF after = viewRect(this);
    if (before.width() != after.width() && after.width() > before.width())
        return before;
    if (before.height() == after.height() || value == 0)
        return QRectF(0, 0, 0, 0);
    return QRectF(value, before.y(), before.width(), before.height()).normalized();
}

void Plot::setZoomBase()
{
    if (d->m_poZoomer)
        d->m_poZoomer->setZoomBase(true);
}

void Plot::zoomToRect(QRectF rect)
{
    if (d->m_poZoomer)
        d->m_poZoomer->zoom(rect);
}

void Plot::zoomPlusButtonClicked()
{
    m_bZoomResetClick = false;
    if (d->m_poYMagnifier)
        d->m_poYMagnifier->rescale(0.8);
}

void Plot::zoomMinusButtonClicked()
{
    m_bZoomResetClick = false;
    if (d->m_poYMagnifier)
        d->m_poYMagnifier->rescale(1.2);
}

void Plot::zoomPlusXButtonClicked()
{
    m_bZoomResetClick = false;
    if (d->m_poXMagnifier)
        d->m_poXMagnifier->rescale(0.8);
}

void Plot::zoomMinusXButtonClicked()
{
    m_bZoomResetClick = false;
    if (d->m_poXMagnifier)
        d->m_poXMagnifier->rescale(1.2);
}

void Plot::zoomResetButtonClicked()
{
    KPlotMagnifier* magnifier = d->m_poYMagnifier;
    if (!magnifier)
        return;
    m_bZoomResetClick = true;
    setAxisScale(QwtPlot::yLeft, magnifier->getMinYRange(), magnifier->getMaxYRange(), 0);
    magnifier->rescale(0);
    m_bZoomResetClick = false;
    magnifier->rescale(0.8);
    m_bZoomResetClick = false;
    magnifier->rescale(1.2);
    setAxisScale(QwtPlot::yLeft, magnifier->getMinYRange(), magnifier->getMaxYRange(), 0);
    magnifier->rescale(0);
    if (axisEnabled(QwtPlot::yRight))
        setAxisScale(QwtPlot::yRight, magnifier->getMinYRightRange(), magnifier->getMaxYRightRange(), 2);
    update();
}

void Plot::zoomResetXButtonClicked()
{
    KPlotMagnifierXAxis* magnifier = d->m_poXMagnifier;
    if (!magnifier)
        return;
    m_bZoomResetClick = true;
    const auto toDefault = [this, magnifier]() {
        QwtPlot::setAxisScale(QwtPlot::xBottom, magnifier->getMinXRange(), magnifier->getMaxXRange());
        setZoomBase();
        magnifier->rescale(0);
    };
    toDefault();
    m_bZoomResetClick = false;
    magnifier->rescale(0.8);
    m_bZoomResetClick = false;
    magnifier->rescale(1.2);
    toDefault();
}

void Plot::vZoomResetButtonClicked()
{
    emit zommResetForNoiseLine();
}

double Plot::getStep(double span)
{
    static const double table[][2] = {{1.5, 0.5},   {1, 0.2},       {0.3, 0.1},    {0.18, 0.05}, {0.1, 0.02},
                                      {0.03, 0.01}, {0.018, 0.005}, {0.01, 0.002}, {0.008, 0.001}};
    double step = 0.0005;
    for (const auto& row : table) {
        if (span >= row[0]) {
            step = row[1];
            break;
        }
    }
    if (step <= 0.01)
        emit plotUltraZoomed();
    return step;
}

void Plot::zoomCenter()
{
    const QwtScaleDiv& left = axisScaleDiv(QwtPlot::yLeft);
    const bool leftInverted = left.lowerBound() > left.upperBound();
    const double spanL = axisSpan(left);
    double spanR = 0;
    double rightLow = 0;
    double rightHigh = 0;
    const bool rightShown = axisEnabled(QwtPlot::yRight);
    if (rightShown) {
        const QwtScaleDiv& right = axisScaleDiv(QwtPlot::yRight);
        spanR = right.upperBound() - right.lowerBound();
        if (spanR == 0)
            spanR = 0.15;
        emit zoomCenterRightSignalEvent(0.0, 0);
        rightLow = m_dSecondValue - spanR / 2;
        rightHigh = m_dSecondValue + spanR / 2;
    }
    // A chart that does not answer leaves the view centred where it is.
    double c = (left.lowerBound() + left.upperBound()) / 2;
    emit zoomCenterSignalEvent(c);
    double low = c - spanL / 2;
    double high = c + spanL / 2;
    if (!m_bNegativeValues && low < 0) {
        low = 0;
        high = spanL;
        rightLow = 0;
        rightHigh = spanR;
    }
    const double rightStep = spanR < 1 ? 0.1 : (spanR > 20 ? 2 : 1);
    double step = 0;
    if (spanL < 4) {
        step = getStep(spanL);
        if (step <= 0.0005)
            setAxisScaleDraw(QwtPlot::yLeft, new ExtScaleDraw1);
    }
    if (leftInverted)
        QwtPlot::setAxisScale(QwtPlot::yLeft, high, low, step);
    else
        QwtPlot::setAxisScale(QwtPlot::yLeft, low, high, step);
    if (rightShown && spanR > 0.15) {
        QwtPlot::setAxisScale(QwtPlot::yRight, rightLow, rightHigh, rightStep);
        emit SignalsetBaselineTo(0);
    }
    replot();
}

void Plot::slotCenterZoom(QRectF)
{
}

void Plot::setZoomRectRight()
{
}

void Plot::deleteZoomRectRight()
{
}

void Plot::onSelected(QPointF point)
{
    emit getMouseCoordinate(QPoint(qRound(point.x()), qRound(point.y())));
}

KSelectionZoomer* Plot::zoomer() const
{
    return d->m_poZoomer;
}

KPlotMagnifier* Plot::yMagnifier() const
{
    return d->m_poYMagnifier;
}

KPlotMagnifierXAxis* Plot::xMagnifier() const
{
    return d->m_poXMagnifier;
}

KPlotPanner* Plot::panner() const
{
    return d->m_poPanner;
}

TimeScaleDraw* Plot::timeScaleDraw() const
{
    return d->m_poTimeScaleDraw;
}

void Plot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bIndependentPlot)
        emit getMouseCoordinate(mapToGlobal(event->pos()));
    if (event->button() == Qt::RightButton && !m_bIndependentPlot
        && axisWidget(QwtPlot::xBottom)->geometry().contains(event->pos())) {
        event->accept();
        vShowAxisMenu(event->globalPos());
        return;
    }
    QwtPlot::mousePressEvent(event);
}

void Plot::vShowAxisMenu(const QPoint& pos)
{
    QMenu menu(this);
    const int type = PlotAxisSetting::instance()->nAxisType();
    QAction* time = menu.addAction(tr("Time"));
    QAction* dateTime = menu.addAction(tr("Date + Time"));
    QAction* current = type == 1 ? dateTime : (type == 0 ? time : nullptr);
    if (current) {
        current->setCheckable(true);
        current->setChecked(true);
    }
    connect(time, &QAction::triggered, this, [this]() {
        PlotAxisSetting::instance()->vSetAxisType(0);
        emit axisChanged();
    });
    connect(dateTime, &QAction::triggered, this, [this]() {
        PlotAxisSetting::instance()->vSetAxisType(1);
        emit axisChanged();
    });
    menu.exec(pos);
}

void Plot::vAxisTypeChanged()
{
    d->m_poTimeScaleDraw->vInvalidate();
    axisWidget(QwtPlot::xBottom)->update();
    updateLayout();
    replot();
}

void Plot::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit zoomRectangle();
    QwtPlot::mouseReleaseEvent(event);
}

void Plot::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        zoomResetButtonClicked();
        zoomReset(0.0);
        emit zommResetForNoiseLine();
        if (m_bIndependentPlot)
            emit IndependentPlotDoubleClick();
    }
    QwtPlot::mouseDoubleClickEvent(event);
}

void Plot::resizeEvent(QResizeEvent* event)
{
    // A time range shown without a step of its own gets its steps from the scale engine: no more
    // of them than the time steps of vShowTimeRange for the plot's width, so that the labels
    // ("hh:mm:ss") of a narrow plot stand apart; a wide plot keeps the engine's eight at most.
    const int most = qMin(PlotSteps::nTimeIntervals(event->size().width()), kMostEngineSteps);
    if (axisMaxMajor(QwtPlot::xBottom) != most) {
        setAxisMaxMajor(QwtPlot::xBottom, most);
        updateAxes();
    }
    QwtPlot::resizeEvent(event);
    d->m_oBottomLabels.vFit(true);
    emit axisChanged();
}

void Plot::vSetNarrowestWidth(int width)
{
    d->m_nNarrowest = width;
    updateGeometry();
}

QSize Plot::minimumSizeHint() const
{
    QSize hint = QwtPlot::minimumSizeHint();
    if (d->m_nNarrowest <= 0)
        return hint;
    int width = d->m_nNarrowest;
    const QwtTextLabel* label = titleLabel();
    const QwtText& title = label->text();
    if (!title.isEmpty()) {
        const QFontMetrics metrics(title.usedFont(label->font()));
        int word = 0;
        for (const QString& part : title.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            word = qMax(word, metrics.horizontalAdvance(part));
        // The title stands above the canvas alone; the value axes beside the canvas come on top
        // (as the plot is laid out now, or as wide as they ask before it is).
        int beside = 0;
        if (label->width() > 0 && this->width() > label->width()) {
            beside = this->width() - label->width();
        } else {
            for (int axis : {int(QwtPlot::yLeft), int(QwtPlot::yRight)}) {
                if (axisEnabled(axis))
                    beside += axisWidget(axis)->sizeHint().width();
            }
        }
        width = qMax(width, word + beside);
    }
    hint.setWidth(width);
    return hint;
}

void Plot::updateLayout()
{
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (axisEnabled(axis))
            ScaleBorders::vHold(axisWidget(axis));
    }
    QwtPlot::updateLayout();
}

bool Plot::event(QEvent* event)
{
    // A new title (another language, another mode) may need another width: the layout around
    // the plot asks again.
    if (event->type() == QEvent::LayoutRequest && d->m_nNarrowest > 0)
        updateGeometry();
    return QwtPlot::event(event);
}

void Plot::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translateElements();
        AxisLabelLocale::vRefresh(this);
        return;
    }
    QwtPlot::changeEvent(event);
}

void Plot::translateElements()
{
    if (d->m_poZoomIn)
        ZoomButtons::vRetranslate(d->m_poZoomIn->parentWidget(), staticMetaObject.className());
}

} // namespace Utils
