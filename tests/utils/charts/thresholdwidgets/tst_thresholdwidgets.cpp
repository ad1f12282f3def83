// The threshold window widgets (plain, generic, universal, colour, without time axis), driven the
// way a sensor window and its user drive them: values set from code, marks dragged with the mouse.

#include "TestPlot.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotMarker.h"
#include "utils/charts/PlotMarkerNoTime.h"
#include "utils/charts/thresholdwidgets/CustomWidget.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericColor.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericNoTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

using namespace Utils;

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses the left button in the middle of the widget, moves it by the offset and releases it.
void drag(QWidget* widget, const QPoint& offset)
{
    const QPoint start = widget->rect().center();
    sendMouse(widget, QEvent::MouseButtonPress, start, Qt::LeftButton);
    if (!offset.isNull())
        sendMouse(widget, QEvent::MouseMove, start + offset, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, widget->rect().center(), Qt::NoButton);
}

// The messages of one logging category, collected while an instance lives.
class CategoryMessages
{
public:
    explicit CategoryMessages(const char* category)
        : m_oCategory(QLatin1String(category))
    {
        s_poCurrent = this;
        m_fPrevious = qInstallMessageHandler(&CategoryMessages::vHandle);
    }
    ~CategoryMessages()
    {
        qInstallMessageHandler(m_fPrevious);
        s_poCurrent = nullptr;
    }
    QStringList oLines;

private:
    static void vHandle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_poCurrent && context.category && s_poCurrent->m_oCategory == QLatin1String(context.category))
            s_poCurrent->oLines << text;
        else if (s_poCurrent && s_poCurrent->m_fPrevious)
            s_poCurrent->m_fPrevious(type, context, text);
    }
    static CategoryMessages* s_poCurrent;
    QString m_oCategory;
    QtMessageHandler m_fPrevious = nullptr;
};
CategoryMessages* CategoryMessages::s_poCurrent = nullptr;

// A paint device that draws nothing and counts the rectangles drawn with a pen (an outline).
class OutlineCount : public QPaintDevice
{
public:
    explicit OutlineCount(const QSize& size) : m_oSize(size) {}
    QPaintEngine* paintEngine() const override { return &m_oEngine; }
    int nOutlined() const { return m_oEngine.nOutlined; }
    int nDrawn() const { return m_oEngine.nDrawn; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_oSize.width();
        case PdmHeight: return m_oSize.height();
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    struct Engine : QPaintEngine
    {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyPen)
                oPen = state.pen();
        }
        void drawRects(const QRect*, int count) override { vCount(count); }
        void drawRects(const QRectF*, int count) override { vCount(count); }
        void drawPath(const QPainterPath&) override { vCount(1); }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return QPaintEngine::User; }
        void vCount(int count)
        {
            nDrawn += count;
            if (oPen.style() != Qt::NoPen)
                nOutlined += count;
        }
        QPen oPen;
        int nOutlined = 0;
        int nDrawn = 0;
    };
    QSize m_oSize;
    mutable Engine m_oEngine;
};

} // namespace

class TestThresholdWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The icons live in the program's resources, which this test does not load.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    }
    void init() { Prompt::setHandler(nullptr); }

    // Threshold window widget
    void windowStartsAtAxisBounds();
    void windowSetFromCodeKeepsBoundsAndEmitsNothing();
    void windowDraggedMarkReportsOnceAndStaysApart();
    void markEdgeOnTheValuesPixel_data();
    void markEdgeOnTheValuesPixel();
    void windowMarksNeverCross_data();
    void windowMarksNeverCross();
    void windowOverlappingTurnsBandsAndZones();
    void windowNoiseAndZoneRules();
    void windowWithoutPlotOrAfterPlotIsGone();
    // Generic and universal
    void genericMiddleMarkDragAndNoise();
    void universalLeftRightMarks();
    // Colour widget
    void colourMarksAreIndependent();
    // Without time axis
    void noTimePairs();

    void zoneDebugOnlyWhenSwitchedOn();
    // The shaded zone
    void zoneRepaintStrokesOutlineOnlyNearIt_data();
    void zoneRepaintStrokesOutlineOnlyNearIt();
    void zoneRepaintShowsTheSamePixels_data();
    void zoneRepaintShowsTheSamePixels();
};

void TestThresholdWidgets::windowStartsAtAxisBounds()
{
    auto plot = makePlot();
    ThresholdWindowWidget widget(plot.get(), 3);
    QCOMPARE(widget.getComponentIndex(), 3);
    QCOMPARE(widget.getUpperMark(), 100.0);
    QCOMPARE(widget.getLowerMark(), 0.0);
    auto* upper = qobject_cast<PlotMarker*>(widget.poMark(ThresholdWindowWidget::UpperMark));
    auto* lower = qobject_cast<PlotMarker*>(widget.poMark(ThresholdWindowWidget::LowerMark));
    QVERIFY(upper && lower);
    QCOMPARE(upper->lower(), 1.0);
    QCOMPARE(upper->upper(), 100.0);
    QCOMPARE(upper->noiseOrientation(), PlotMarkerBase::Above);
    QCOMPARE(lower->noiseOrientation(), PlotMarkerBase::Below);
    QVERIFY(upper->bMovable() && lower->bMovable());
    QCOMPARE(upper->mode(), PlotMarkerBase::ModeThreshold);
    QVERIFY(!widget.poMark(ThresholdWindowWidget::MiddleMark));
}

void TestThresholdWidgets::windowSetFromCodeKeepsBoundsAndEmitsNothing()
{
    auto plot = makePlot();
    ThresholdWindowWidget widget(plot.get(), 0);
    QSignalSpy spy(&widget, &ThresholdWindowWidget::emitValueChanged);
    widget.setUpperMark(60);
    widget.setLowerMark(20);
    QCOMPARE(spy.count(), 0);
    auto* upper = qobject_cast<PlotMarker*>(widget.poMark(ThresholdWindowWidget::UpperMark));
    auto* lower = qobject_cast<PlotMarker*>(widget.poMark(ThresholdWindowWidget::LowerMark));
    QCOMPARE(upper->lower(), 21.0);
    QCOMPARE(lower->upper(), 59.0);
    widget.setMinDifference(4);
    widget.setLowerMark(20);
    QCOMPARE(upper->lower(), 24.0);
    QCOMPARE(lower->upper(), 56.0);

    // No clamping from code; the bands stay until the next drag.
    widget.setUpperMark(10);
    QCOMPARE(widget.getUpperMark(), 10.0);
    QCOMPARE(upper->noiseOrientation(), PlotMarkerBase::Above);

    widget.setUpperMark(10.7);
    widget.setLowerMark(3.2);
    QCOMPARE(widget.windowSize(), 7);

    widget.setThresholdsRange(5, 95);
    QCOMPARE(upper->upper(), 95.0);
    QCOMPARE(lower->lower(), 5.0);
    widget.setReadOnly(true);
    QVERIFY(!upper->bMovable() && !lower->bMovable());
}

void TestThresholdWidgets::windowDraggedMarkReportsOnceAndStaysApart()
{
    auto plot = makePlot();
    ThresholdWindowWidget widget(plot.get(), 0);
    widget.setUpperMark(60);
    widget.setLowerMark(40);
    QSignalSpy spy(&widget, &ThresholdWindowWidget::emitValueChanged);

    QWidget* lower = widget.poMark(ThresholdWindowWidget::LowerMark);
    drag(lower, QPoint(0, 40));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), 0u);
    QCOMPARE(spy.at(0).at(1).toDouble(), widget.getLowerMark());
    QVERIFY(widget.getLowerMark() < 40);
    QCOMPARE(qobject_cast<PlotMarker*>(widget.poMark(ThresholdWindowWidget::UpperMark))->lower(),
             widget.getLowerMark() + 1.0);

    // The upper mark stops at the lower value plus the minimum difference.
    spy.clear();
    widget.vSetRestrictionFactor(0);
    QWidget* upper = widget.poMark(ThresholdWindowWidget::UpperMark);
    drag(upper, QPoint(0, 380));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), 1u);
    QVERIFY2(widget.getUpperMark() > widget.getLowerMark(), qPrintable(QString::number(widget.getUpperMark())));
    QVERIFY(widget.poUpperZone()->isVisible());
    QVERIFY(widget.poLowerZone()->isVisible());
    QCOMPARE(widget.poUpperZone()->topValue(), 100.0);
    QCOMPARE(widget.poLowerZone()->bottomValue(), 0.0);

    // A read-only mark is not dragged and reports nothing.
    spy.clear();
    widget.setReadOnly(true);
    drag(lower, QPoint(0, 20));
    QCOMPARE(spy.count(), 0);
}

// Each mark's edge lies on the pixel nearest to its value, where the plot draws the same value,
// also where the value falls past the middle of a pixel.
void TestThresholdWidgets::markEdgeOnTheValuesPixel_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("whole pixels") << 0.0 << 100.0 << 25.0 << 50.0;
    QTest::newRow("past the middle of a pixel") << -50.0 << 400.0 << 25.0 << 50.0;
    QTest::newRow("before the middle of a pixel") << -50.0 << 400.0 << 26.0 << 51.0;
}

void TestThresholdWidgets::markEdgeOnTheValuesPixel()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(double, lower);
    QFETCH(double, upper);
    auto plot = makePlot();
    plot->setAxisScale(QwtPlot::yLeft, bottom, top);
    plot->replot();
    ThresholdWindowWidget widget(plot.get(), 0);
    widget.setUpperMark(upper);
    widget.setLowerMark(lower);
    QApplication::processEvents();
    const QwtScaleMap map = plot->canvasMap(QwtPlot::yLeft);
    // The upper mark lies above its value, the lower one below it.
    const QWidget* upperMark = widget.poMark(ThresholdWindowWidget::UpperMark);
    QCOMPARE(upperMark->geometry().bottom() + 1, int(std::lround(map.transform(upper))));
    const QWidget* lowerMark = widget.poMark(ThresholdWindowWidget::LowerMark);
    QCOMPARE(lowerMark->geometry().top(), int(std::lround(map.transform(lower))));
}

void TestThresholdWidgets::windowMarksNeverCross_data()
{
    QTest::addColumn<double>("axisUpper");
    QTest::addColumn<int>("restriction"); // below 0: left at its default
    QTest::addColumn<double>("minDifference");
    QTest::addColumn<bool>("dragUpper");
    QTest::newRow("upper, default restriction, 0-300") << 300.0 << -2 << 1.0 << true;
    QTest::newRow("upper, default restriction, 0-100") << 100.0 << -2 << 1.0 << true;
    QTest::newRow("upper, restriction -1, distance 4") << 300.0 << -1 << 4.0 << true;
    QTest::newRow("upper, restriction 0") << 300.0 << 0 << 1.0 << true;
    QTest::newRow("upper, restriction 5, distance 7") << 300.0 << 5 << 7.0 << true;
    QTest::newRow("lower, default restriction, 0-300") << 300.0 << -2 << 1.0 << false;
    QTest::newRow("lower, restriction 5, distance 4") << 100.0 << 5 << 4.0 << false;
}

// Without overlapping a dragged mark stops at its neighbour's value plus or minus the minimum
// difference, whatever restriction factor the upper mark was given: crossed thresholds would
// reach the device.
void TestThresholdWidgets::windowMarksNeverCross()
{
    QFETCH(double, axisUpper);
    QFETCH(int, restriction);
    QFETCH(double, minDifference);
    QFETCH(bool, dragUpper);
    auto plot = makePlot();
    plot->setAxisScale(QwtPlot::yLeft, 0, axisUpper);
    plot->replot();
    ThresholdWindowWidget widget(plot.get(), 0);
    widget.setMinDifference(minDifference);
    if (restriction >= -1)
        widget.vSetRestrictionFactor(restriction);
    widget.setUpperMark(60);
    widget.setLowerMark(40);
    QSignalSpy spy(&widget, &ThresholdWindowWidget::emitValueChanged);
    QWidget* mark = widget.poMark(dragUpper ? ThresholdWindowWidget::UpperMark : ThresholdWindowWidget::LowerMark);
    drag(mark, QPoint(0, dragUpper ? plot->height() : -plot->height()));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), dragUpper ? 1u : 0u);
    const double moved = spy.at(0).at(1).toDouble();
    const QString values = QStringLiteral("upper %1, lower %2").arg(widget.getUpperMark()).arg(widget.getLowerMark());
    if (dragUpper) {
        QCOMPARE(moved, widget.getUpperMark());
        QVERIFY2(moved < 60, qPrintable(values));
    } else {
        QCOMPARE(moved, widget.getLowerMark());
        QVERIFY2(moved > 40, qPrintable(values));
    }
    QVERIFY2(widget.getUpperMark() >= widget.getLowerMark() + minDifference, qPrintable(values));
}

void TestThresholdWidgets::windowOverlappingTurnsBandsAndZones()
{
    auto plot = makePlot();
    ThresholdWindowWidget widget(plot.get(), 0);
    widget.setUpperMark(60);
    widget.setLowerMark(40);
    widget.allowOverlapping(true);
    QVERIFY(widget.overlapping());
    QSignalSpy spy(&widget, &ThresholdWindowWidget::emitValueChanged);
    drag(widget.poMark(ThresholdWindowWidget::UpperMark), QPoint(0, 160));
    QCOMPARE(spy.count(), 1);
    QVERIFY(widget.getUpperMark() < widget.getLowerMark());
    QCOMPARE(widget.poMark(ThresholdWindowWidget::UpperMark)->noiseOrientation(), PlotMarkerBase::Below);
    QCOMPARE(widget.poMark(ThresholdWindowWidget::LowerMark)->noiseOrientation(), PlotMarkerBase::Above);
    QVERIFY(widget.poUpperZone()->isVisible());
    QVERIFY(!widget.poLowerZone()->isVisible());
    // The shaded region lies between the lines.
    QVERIFY(widget.poUpperZone()->bottomValue() < widget.getLowerMark());
    QVERIFY(widget.poUpperZone()->topValue() > widget.getUpperMark());

    // Crossed marks: offline thresholds change nothing.
    const double before = widget.poUpperZone()->bottomValue();
    widget.setOfflineThresholds(1, 2, 3, 4);
    QCOMPARE(widget.poUpperZone()->bottomValue(), before);

    // Inward orientation on request, outward again on the next change.
    widget.setNoiseOrientation(false, false, false);
    QCOMPARE(widget.poMark(ThresholdWindowWidget::UpperMark)->noiseOrientation(), PlotMarkerBase::Above);
    widget.setNoiseOrientation(true, true, false);
    QCOMPARE(widget.poMark(ThresholdWindowWidget::UpperMark)->noiseOrientation(), PlotMarkerBase::Above);
    widget.setNoiseOrientation(true, false, true);
    QCOMPARE(widget.poMark(ThresholdWindowWidget::UpperMark)->noiseOrientation(), PlotMarkerBase::Below);
}

void TestThresholdWidgets::windowNoiseAndZoneRules()
{
    auto plot = makePlot();
    ThresholdWindowWidget widget(plot.get(), 0);
    widget.setUpperMark(70);
    widget.setLowerMark(30);
    PlotMarkerBase* upper = widget.poMark(ThresholdWindowWidget::UpperMark);
    PlotMarkerBase* lower = widget.poMark(ThresholdWindowWidget::LowerMark);
    widget.setNoise(5, -1);
    QCOMPARE(lower->thickness(), 5u);
    QCOMPARE(upper->thickness(), 5u);
    widget.setNoise(5, 8);
    QCOMPARE(lower->thickness(), 5u);
    QCOMPARE(upper->thickness(), 8u);

    widget.setBothWindowZoneVisible(false);
    QVERIFY(widget.poUpperZone()->isVisible());
    QCOMPARE(widget.poLowerZone()->bottomValue(), 50000.0);
    widget.setUpperMark(72);
    QVERIFY(!widget.poUpperZone()->isVisible());
    QVERIFY(!widget.poLowerZone()->isVisible());
    widget.setBothWindowZoneVisible(true);
    QVERIFY(widget.poUpperZone()->isVisible() && widget.poLowerZone()->isVisible());

    widget.setOfflineThresholds(80, 20, 90, 10);
    QCOMPARE(widget.poUpperZone()->bottomValue(), 80.0);
    QCOMPARE(widget.poUpperZone()->topValue(), 90.0);
    QCOMPARE(widget.poLowerZone()->bottomValue(), 10.0);
    QCOMPARE(widget.poLowerZone()->topValue(), 20.0);

    // A zoom keeps the marks at their values; the magnifier's reset restores the saved band.
    plot->setAxisScale(QwtPlot::yLeft, 0, 200);
    plot->replot();
    emit plot->plotZoomed(QRectF());
    QCOMPARE(widget.getUpperMark(), 72.0);
    widget.vSetCustomThreshold(true);
    const int saved = upper->thicknessPixels();
    upper->setThickness(20);
    emit plot->PlotScrollMagnified(0.0);
    QCOMPARE(upper->thicknessPixels(), saved);

    widget.enableUpperMark(false);
    QVERIFY(!widget.isUpperMarkVisible());
    QVERIFY(!widget.poUpperZone()->isVisible());
    widget.enableUpperMark(true);
    QVERIFY(widget.isUpperMarkVisible());
}

void TestThresholdWidgets::windowWithoutPlotOrAfterPlotIsGone()
{
    {
        ThresholdWindowWidget widget(nullptr, 0);
        widget.setUpperMark(5);
        widget.setNoise(1, 2);
        widget.updateZoneGeometry();
        widget.setBothWindowZoneVisible(false);
        widget.allowOverlapping(true);
        QCOMPARE(widget.getUpperMark(), 0.0);
        QVERIFY(!widget.isUpperMarkVisible());
        ThresholdWindowWidgetUniversal universal(nullptr, 0);
        universal.setLeftMark(0, 3);
        ThresholdWindowWidgetGenericColor colour(nullptr, 0);
        colour.setColorMark(1, 3);
        ThresholdWindowWidgetGenericNoTime noTime(nullptr, 0);
        noTime.setLeftMark(0, 3);
    }
    // The plot goes first: the widget must not delete its marks twice.
    auto plot = makePlot();
    auto widget = std::make_unique<ThresholdWindowWidgetGeneric>(plot.get(), 0);
    plot.reset();
    widget->setUpperMark(3);
    widget.reset();
}

void TestThresholdWidgets::genericMiddleMarkDragAndNoise()
{
    auto plot = makePlot();
    ThresholdWindowWidgetGeneric widget(plot.get(), 0);
    widget.setUpperMark(80);
    widget.setLowerMark(20);
    widget.setMiddleMark(40);
    widget.setMiddleMark1(60);
    QVERIFY(widget.isMiddleMarkVisible() && widget.isMiddleMark1Visible());
    auto* upper = qobject_cast<PlotMarker*>(widget.poMark(ThresholdWindowWidget::UpperMark));
    auto* lower = qobject_cast<PlotMarker*>(widget.poMark(ThresholdWindowWidget::LowerMark));
    const double upperBound = upper->lower();
    const double lowerBound = lower->upper();

    QSignalSpy spy(&widget, &ThresholdWindowWidget::emitValueChanged);
    drag(widget.poMark(ThresholdWindowWidget::MiddleMark1), QPoint(0, -20));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), 3u);
    QVERIFY(spy.at(0).at(1).toDouble() > 60);
    QCOMPARE(upper->lower(), upperBound);
    QCOMPARE(lower->upper(), lowerBound);

    widget.setNoise(4, 9, false);
    QCOMPARE(upper->thickness(), 9u);
    emit plot->PlotScrollMagnified(1.25);
    QCOMPARE(upper->thickness(), 4u);

    widget.setNoiseOrientation(true, true, false);
    QCOMPARE(widget.poMark(ThresholdWindowWidget::MiddleMark)->noiseOrientation(), PlotMarkerBase::Above);
    QCOMPARE(upper->noiseOrientation(), PlotMarkerBase::Above);
    QCOMPARE(lower->noiseOrientation(), PlotMarkerBase::Below);
    widget.setNoiseMiddleMark(3, false);
    QCOMPARE(widget.poMark(ThresholdWindowWidget::MiddleMark1)->noiseOrientation(), PlotMarkerBase::Below);
    QCOMPARE(widget.poMark(ThresholdWindowWidget::MiddleMark1)->thickness(), 3u);
    widget.setNoiseOrientationUltraSonic(true, true, false);
    QCOMPARE(lower->noiseOrientation(), PlotMarkerBase::Above);

    widget.setReadOnlyUpperLower(true);
    QVERIFY(!upper->bMovable());
    QVERIFY(widget.poMark(ThresholdWindowWidget::MiddleMark)->bMovable());
    widget.setReadOnly(true);
    QVERIFY(!widget.poMark(ThresholdWindowWidget::MiddleMark)->bMovable());
}

void TestThresholdWidgets::universalLeftRightMarks()
{
    auto plot = makePlot(QStringLiteral("1"));
    ThresholdWindowWidgetUniversal widget(plot.get(), 0);
    PlotMarkerBase* left = widget.poMark(ThresholdWindowWidget::LeftMark);
    PlotMarkerBase* right = widget.poMark(ThresholdWindowWidget::RightMark);
    QVERIFY(left && right);
    QCOMPARE(left->noiseOrientation(), PlotMarkerBase::RightOf);
    QCOMPARE(right->noiseOrientation(), PlotMarkerBase::LeftOf);
    QCOMPARE(left->mode(), PlotMarkerBase::ModeLine);

    widget.setLeftMark(7, 2.5);
    QCOMPARE(left->value(), 2.5);
    widget.setRightMark(0, 50);

    // The left mark passes the right one: the bands swap.
    widget.setLeftMark(0, 70);
    widget.allowOverlapping(false);
    QCOMPARE(left->noiseOrientation(), PlotMarkerBase::RightOf);
    QCOMPARE(right->noiseOrientation(), PlotMarkerBase::LeftOf);
    widget.setLeftMark(0, 30);
    widget.allowOverlapping(false);
    QCOMPARE(left->noiseOrientation(), PlotMarkerBase::LeftOf);
    QCOMPARE(right->noiseOrientation(), PlotMarkerBase::RightOf);

    QSignalSpy spy(&widget, &ThresholdWindowWidget::emitValueChanged);
    drag(left, QPoint());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), 4u);
    QCOMPARE(spy.at(0).at(1).toDouble(), left->value());

    widget.setReadOnly(true);
    QVERIFY(left->bMovable() && right->bMovable());
    QVERIFY(!widget.poMark(ThresholdWindowWidget::UpperMark)->bMovable());
}

void TestThresholdWidgets::colourMarksAreIndependent()
{
    auto plot = makePlot();
    ThresholdWindowWidgetGenericColor widget(plot.get(), 2);
    for (int i = 0; i < 12; ++i)
        widget.setColorMark(i, 5.0 + 7.0 * i);
    QCOMPARE(widget.poColorMark(0)->pen().style(), Qt::DotLine);
    QCOMPARE(widget.poColorMark(9)->pen().color(), QColor(0, 0, 188, 50));
    QCOMPARE(widget.poColorMark(9)->pen().width(), 2);
    const double upperBound8 = widget.poColorMark(8)->upper();

    QSignalSpy spy(&widget, &ThresholdWindowWidgetGenericColor::emitValueChanged);
    drag(widget.poColorMark(9), QPoint(0, -15));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), 9u);
    QCOMPARE(spy.at(0).at(1).toDouble(), widget.poColorMark(9)->value());
    for (int i = 0; i < 12; ++i)
        if (i != 9)
            QCOMPARE(widget.poColorMark(i)->value(), 5.0 + 7.0 * i);
    QCOMPARE(widget.poColorMark(8)->upper(), upperBound8);

    widget.setColorMark(12, 1.0);
    widget.setColorMark(-1, 1.0);
    widget.setColorVisible(9, false);
    QVERIFY(!widget.poColorMark(9)->isVisible());
    QVERIFY(widget.poColorMark(8)->isVisible());
    widget.setNoiseColorMark(11, 3, false);
    QCOMPARE(widget.poColorMark(11)->thickness(), 3u);
    QCOMPARE(widget.poColorMark(10)->thickness(), 0u);
    widget.setNoiseColorMark(12, 3, false);
    QCOMPARE(widget.windowSize(), 0);
    QVERIFY(!widget.poUpperZone()->isVisible() && !widget.poLowerZone()->isVisible());
    widget.setColorReadOnly(true);
    QVERIFY(!widget.poColorMark(5)->bMovable());
}

void TestThresholdWidgets::noTimePairs()
{
    auto plot = makePlot();
    ThresholdWindowWidgetGenericNoTime widget(plot.get(), 0);
    QCOMPARE(widget.poLeftMark(0)->noiseOrientation(), PlotMarkerBase::Above);
    QCOMPARE(widget.poRightMark(0)->noiseOrientation(), PlotMarkerBase::Below);

    widget.setLeftMark(0, 60);
    widget.setRightMark(0, 10.0);
    QCOMPARE(widget.poLeftMark(0)->lower(0), 11.0);
    QCOMPARE(widget.poRightMark(0)->upper(0), 59.0);

    widget.setLeftMark(1, 80);
    widget.setRightMark(1, 30);
    QSignalSpy spy(&widget, &ThresholdWindowWidgetGenericNoTime::emitValueChanged);
    drag(widget.poRightMark(1), QPoint());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Right"));
    QCOMPARE(spy.at(0).at(1).toUInt(), 1u);
    QCOMPARE(spy.at(0).at(2).toDouble(), 30.0);

    widget.setNoise(0, 3, -1, false);
    QCOMPARE(widget.poLeftMark(0)->thickness(), 3u);
    QCOMPARE(widget.poRightMark(0)->thickness(), 3u);
    widget.setNoise(0, 3, 6, false);
    QCOMPARE(widget.poLeftMark(0)->thickness(), 6u);
    QCOMPARE(widget.poRightMark(0)->thickness(), 3u);

    widget.setLeftMark(1, 8);
    widget.setRightMark(1, 2);
    widget.setNoiseOrientation(1, false, false, false);
    QCOMPARE(widget.poLeftMark(1)->noiseOrientation(), PlotMarkerBase::Below);
    QCOMPARE(widget.poRightMark(1)->noiseOrientation(), PlotMarkerBase::Below);

    widget.setReadOnly(true);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(widget.poLeftMark(i)->cursor().shape(), plot->canvas()->cursor().shape());
        QCOMPARE(widget.poRightMark(i)->cursor().shape(), plot->canvas()->cursor().shape());
    }

    // Pair indexes other than 0 and 1 are ignored.
    widget.setLeftMark(2, 5);
    widget.setNoise(-1, 3, 3, false);
    widget.setNoiseOrientation(7, true, false, false);
    QCOMPARE(widget.getLeftMark(2), 0.0);
    QCOMPARE(widget.getLeftMark(1), 8.0);
}

// The zones' debug lines stay off the error output while marks are set and dragged, until the
// user switches the category on (QT_LOGGING_RULES="kalvio.charts.thresholds.debug=true").
void TestThresholdWidgets::zoneDebugOnlyWhenSwitchedOn()
{
    auto plot = makePlot();
    ThresholdWindowWidget widget(plot.get(), 0);
    CategoryMessages messages("kalvio.charts.thresholds");
    widget.setUpperMark(60);
    widget.setLowerMark(40);
    drag(widget.poMark(ThresholdWindowWidget::LowerMark), QPoint(0, 40));
    QCOMPARE(messages.oLines, QStringList());

    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\nkalvio.charts.thresholds.debug=true"));
    drag(widget.poMark(ThresholdWindowWidget::LowerMark), QPoint(0, 20));
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QVERIFY(!messages.oLines.isEmpty());
    QVERIFY(messages.oLines.first().startsWith(QLatin1String("zones visible")));
}

// The zone is filled for every repaint; its outline is stroked only where the repaint reaches
// the pixels along the zone's edges, along the repainted area only (the live curve's strips
// beneath the zone cross it).
void TestThresholdWidgets::zoneRepaintStrokesOutlineOnlyNearIt_data()
{
    QTest::addColumn<QRect>("area");  // in the zone's coordinates, the zone 600 x 100 pixels
    QTest::addColumn<QRect>("outline");
    QTest::newRow("whole zone") << QRect() << QRect(0, 0, 600, 100);
    QTest::newRow("strip inside") << QRect(300, 10, 8, 80) << QRect();
    QTest::newRow("three pixels inside every edge") << QRect(4, 4, 592, 92) << QRect();
    QTest::newRow("strip to the top edge") << QRect(300, 1, 8, 80) << QRect(297, 0, 14, 84);
    QTest::newRow("strip to the bottom edge") << QRect(300, 10, 8, 89) << QRect(297, 7, 14, 93);
    QTest::newRow("strip at the left edge") << QRect(0, 10, 8, 80) << QRect(0, 7, 11, 86);
    QTest::newRow("strip across the zone") << QRect(300, -20, 8, 140) << QRect(297, 0, 14, 100);
}

void TestThresholdWidgets::zoneRepaintStrokesOutlineOnlyNearIt()
{
    QFETCH(QRect, area);
    QFETCH(QRect, outline);
    auto plot = makePlot();
    CustomWidget zone(plot.get());
    zone.setValueRange(30, 55);
    zone.resize(600, 100);
    if (area.isNull())
        area = zone.rect();
    QCOMPARE(zone.oOutlineFor(area), outline);
    OutlineCount device(zone.size());
    zone.render(&device, QPoint(), QRegion(area), QWidget::RenderFlags());
    QCOMPARE(device.nDrawn(), outline.isNull() ? 1 : 2);
    QCOMPARE(device.nOutlined(), outline.isNull() ? 0 : 1);
}

// A repaint of part of the zone shows there what a paint of the whole canvas shows.
void TestThresholdWidgets::zoneRepaintShowsTheSamePixels_data()
{
    QTest::addColumn<QRect>("area");  // in the canvas's coordinates (a negative left: from its right)
    QTest::newRow("strip inside the zone") << QRect(300, 150, 8, 40);
    QTest::newRow("strip reaching below the zone") << QRect(200, 120, 9, 250);
    QTest::newRow("strip across the zone") << QRect(250, 0, 7, 400);
    QTest::newRow("strip at the zone's right end") << QRect(-15, 50, 20, 300);
    QTest::newRow("corner of the zone") << QRect(0, 100, 30, 30);
    QTest::newRow("the zone's top edge") << QRect(100, 100, 200, 30);
}

void TestThresholdWidgets::zoneRepaintShowsTheSamePixels()
{
    QFETCH(QRect, area);
    auto plot = makePlot();
    CustomWidget zone(plot.get());
    zone.setValueRange(30, 70);
    QWidget* canvas = plot->canvas();
    QApplication::processEvents();
    if (area.left() < 0)
        area.moveLeft(canvas->width() + area.left());
    QImage whole(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::black);
    canvas->render(&whole);
    QImage part(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::black);
    canvas->render(&part, QPoint(), QRegion(area));
    const QRect shown = area & canvas->rect();
    QVERIFY(zone.geometry().intersects(shown));
    QCOMPARE(part.copy(QRect(QPoint(), shown.size())), whole.copy(shown));
}

QTEST_MAIN(TestThresholdWidgets)
#include "tst_thresholdwidgets.moc"
