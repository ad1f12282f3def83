// The live chart's drawing of its newest samples: where values lie on a canvas without the
// plot's map, and the samples drawn onto the canvas's picture as the plot draws them.
#include "utils/charts/CanvasPixels.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/LiveSegmentPainter.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_map.h>

#include <cmath>
#include <memory>
#include <vector>

using Utils::CanvasPixels;
using Utils::CustomCurve;
using Utils::LiveSegmentPainter;

Q_DECLARE_METATYPE(QwtPlot::Axis)

namespace {

// A shown plot of a fixed size whose canvas keeps its picture.
std::unique_ptr<QwtPlot> shownPlot()
{
    auto plot = std::make_unique<QwtPlot>();
    plot->resize(420, 260);
    plot->show();
    if (!QTest::qWaitForWindowExposed(plot.get()))
        return nullptr;
    return plot;
}

// Two arrays a curve draws from, kept as long as the test runs.
struct Samples
{
    std::vector<double> x;
    std::vector<double> y;
};

} // namespace

class TestLiveSegmentPainter : public QObject
{
    Q_OBJECT
private slots:
    void pixelsAsThePlotsMap_data();
    void pixelsAsThePlotsMap();
    void segmentsDrawnAsThePlotDrawsThem();
    void heldValueDrawnEveryFewPixels_data();
    void heldValueDrawnEveryFewPixels();
};

void TestLiveSegmentPainter::pixelsAsThePlotsMap_data()
{
    QTest::addColumn<QwtPlot::Axis>("axis");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("aligned");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    const double t = 1.7e12; // a time axis in milliseconds, as the live charts have
    QTest::newRow("time axis") << QwtPlot::xBottom << true << false << false << t << t + 60000;
    QTest::newRow("time axis hidden, margins") << QwtPlot::xBottom << false << false << false << t << t + 30000;
    QTest::newRow("time axis hidden, aligned") << QwtPlot::xBottom << false << true << false << t << t + 30000;
    QTest::newRow("top axis hidden, aligned") << QwtPlot::xTop << false << true << false << t << t + 1000;
    QTest::newRow("top axis reversed") << QwtPlot::xTop << true << false << false << 50.0 << -50.0;
    QTest::newRow("left axis") << QwtPlot::yLeft << true << false << false << -3.5 << 120.25;
    QTest::newRow("left axis hidden") << QwtPlot::yLeft << false << false << false << 0.0 << 1.0;
    QTest::newRow("left axis hidden, aligned") << QwtPlot::yLeft << false << true << false << 0.0 << 1.0;
    QTest::newRow("right axis hidden, aligned") << QwtPlot::yRight << false << true << false << -1e6 << 1e6;
    QTest::newRow("empty range") << QwtPlot::xBottom << true << false << false << 5.0 << 5.0;
    QTest::newRow("logarithmic axis") << QwtPlot::yLeft << true << false << true << 1.0 << 1000.0;
}

// The pixels reckoned without a map are the very figures of the plot's map, to the last bit.
void TestLiveSegmentPainter::pixelsAsThePlotsMap()
{
    QFETCH(QwtPlot::Axis, axis);
    QFETCH(bool, shown);
    QFETCH(bool, aligned);
    QFETCH(bool, logarithmic);
    QFETCH(double, lower);
    QFETCH(double, upper);
    auto plot = shownPlot();
    QVERIFY(plot);
    plot->enableAxis(axis, shown);
    // Margins of their own beside each axis; "aligned" aligns the left and bottom ones only.
    for (int a = 0; a < QwtPlot::axisCnt; ++a) {
        plot->plotLayout()->setCanvasMargin(5 + a, a);
        plot->plotLayout()->setAlignCanvasToScale(a, aligned && (a == QwtPlot::yLeft || a == QwtPlot::xBottom));
    }
    if (logarithmic)
        plot->setAxisScaleEngine(axis, new QwtLogScaleEngine);
    plot->setAxisScale(axis, lower, upper);
    plot->replot();
    QApplication::processEvents();

    const QwtScaleMap map = plot->canvasMap(axis);
    const CanvasPixels pixels(*plot, axis);
    const double span = upper - lower;
    for (int i = -4; i <= 24; ++i) {
        const double v = logarithmic ? std::pow(10.0, i / 8.0) : lower + span * i / 20.0 + 0.37;
        const double w = logarithmic ? v * 1.01 : v + span / 1e4;
        QVERIFY2(pixels.dPixel(v) == map.transform(v), qPrintable(QString::number(v, 'g', 17)));
        QVERIFY(pixels.dDistance(v, w) == std::abs(map.transform(w) - map.transform(v)));
        QVERIFY(pixels.dDistance(w, v) == pixels.dDistance(v, w));
    }
}

// Curves of one canvas drawn in one pass, on axes of their own and with pens and brushes of
// their own: each as the plot draws it from the painter's first state, on its own axes' maps.
void TestLiveSegmentPainter::segmentsDrawnAsThePlotDrawsThem()
{
    auto plot = shownPlot();
    QVERIFY(plot);
    plot->enableAxis(QwtPlot::yRight, true);
    plot->enableAxis(QwtPlot::xTop, true);
    plot->setAxisScale(QwtPlot::xBottom, 0, 100);
    plot->setAxisScale(QwtPlot::xTop, 20, 60);
    plot->setAxisScale(QwtPlot::yLeft, -10, 10);
    plot->setAxisScale(QwtPlot::yRight, 0, 1000);
    auto* canvas = qobject_cast<QwtPlotCanvas*>(plot->canvas());
    QVERIFY(canvas && canvas->testPaintAttribute(QwtPlotCanvas::BackingStore));

    // Curves: the left axis, the right one, the top and right ones, the left one again; filled
    // or not, antialiased or not, of different pens.
    struct Kind
    {
        int xAxis;
        int yAxis;
        QPen pen;
        QBrush brush;
        bool antialiased;
    };
    const std::vector<Kind> kinds = {
        {QwtPlot::xBottom, QwtPlot::yLeft, QPen(Qt::red, 3), QBrush(QColor(0, 0, 255, 90)), true},
        {QwtPlot::xBottom, QwtPlot::yRight, QPen(Qt::darkGreen, 1, Qt::DashLine), QBrush(), false},
        {QwtPlot::xTop, QwtPlot::yRight, QPen(QColor(20, 20, 20, 160), 5), QBrush(), true},
        {QwtPlot::xBottom, QwtPlot::yLeft, QPen(Qt::magenta, 2), QBrush(Qt::yellow, Qt::Dense4Pattern), false},
    };
    std::vector<Samples> samples(kinds.size());
    std::vector<std::unique_ptr<CustomCurve>> curves;
    for (size_t k = 0; k < kinds.size(); ++k) {
        Samples& s = samples[k];
        for (int i = 0; i < 60; ++i) {
            s.x.push_back(i * 1.5 + double(k));
            const double wave = std::sin(i / (3.0 + double(k)));
            s.y.push_back(kinds[k].yAxis == QwtPlot::yLeft ? 8 * wave : 500 + 450 * wave);
        }
        auto curve = std::make_unique<CustomCurve>();
        curve->setAxes(kinds[k].xAxis, kinds[k].yAxis);
        curve->setPen(kinds[k].pen);
        curve->setBrush(kinds[k].brush);
        curve->setRenderHint(QwtPlotItem::RenderAntialiased, kinds[k].antialiased);
        curve->vUpdateData(s.x.data(), s.y.data(), int(s.x.size()));
        curve->attach(plot.get());
        curves.push_back(std::move(curve));
    }
    plot->replot();
    QTRY_VERIFY(canvas->backingStore() && !canvas->backingStore()->isNull()
                && canvas->backingStore()->size() == canvas->size() * canvas->backingStore()->devicePixelRatio());

    // What the plot draws for each curve's samples 20..45, each from the painter's first state.
    QPixmap expected = canvas->backingStore()->copy();
    {
        QPainter painter(&expected);
        for (const auto& curve : curves) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, curve->testRenderHint(QwtPlotItem::RenderAntialiased));
            static_cast<const QwtPlotSeriesItem*>(curve.get())
                ->drawSeries(&painter, plot->canvasMap(curve->xAxis()), plot->canvasMap(curve->yAxis()),
                             canvas->contentsRect(), 20, 45);
            painter.restore();
        }
    }
    QVector<LiveSegmentPainter::Segment> segments;
    for (const auto& curve : curves)
        segments.append({curve.get(), 20, 45});
    LiveSegmentPainter painter;
    painter.vDraw(segments);
    QCOMPARE(canvas->backingStore()->toImage(), expected.toImage());

    // One curve alone, the same.
    {
        QPainter direct(&expected);
        direct.setRenderHint(QPainter::Antialiasing, true);
        static_cast<const QwtPlotSeriesItem*>(curves[2].get())
            ->drawSeries(&direct, plot->canvasMap(QwtPlot::xTop), plot->canvasMap(QwtPlot::yRight),
                         canvas->contentsRect(), 45, 59);
    }
    painter.vDraw(curves[2].get(), 45, 59);
    QCOMPARE(canvas->backingStore()->toImage(), expected.toImage());
}

void TestLiveSegmentPainter::heldValueDrawnEveryFewPixels_data()
{
    QTest::addColumn<double>("pixels");  // how far the newest sample lies past the last drawn one
    QTest::addColumn<double>("value");   // the newest sample's value; the drawn one's is 5
    QTest::addColumn<bool>("drawn");
    const double step = LiveSegmentPainter::kSteadyStepPixels;
    QTest::newRow("value holds, two pixels on") << 2.0 << 5.0 << false;
    QTest::newRow("value holds, just short of the step") << step - 0.01 << 5.0 << false;
    QTest::newRow("value holds, the step on") << step + 0.01 << 5.0 << true;
    QTest::newRow("value holds, further") << 2 * step << 5.0 << true;
    QTest::newRow("new value within the pixel") << 0.0 << 6.0 << true;
    QTest::newRow("new value a pixel on") << 1.0 << 4.0 << true;
    QTest::newRow("no value (a break)") << 0.5 << std::nan("") << true;
}

// A held value's line grows by a few pixels at a time; any new value is drawn at once.
void TestLiveSegmentPainter::heldValueDrawnEveryFewPixels()
{
    QFETCH(double, pixels);
    QFETCH(double, value);
    QFETCH(bool, drawn);
    auto plot = shownPlot();
    QVERIFY(plot);
    plot->setAxisScale(QwtPlot::xBottom, 0, 60000);
    plot->setAxisScale(QwtPlot::yLeft, 0, 10);
    plot->replot();
    const CanvasPixels canvas(*plot, QwtPlot::xBottom);
    const double perPixel = 1.0 / canvas.dDistance(0, 1);
    const double first = 30000;
    // Three samples drawn, then two more: one between, the newest `pixels` past the last drawn.
    const std::vector<double> x = {first - 200, first - 100, first, first + perPixel * pixels / 2,
                                   first + perPixel * pixels};
    const std::vector<double> y = {5, 5, 5, std::isnan(value) ? 5 : value, value};
    QCOMPARE(LiveSegmentPainter::bChangesCurve(*plot, QwtPlot::xBottom, x.data(), y.data(), int(x.size()), 3), drawn);
    // Nothing drawn yet: the first samples are drawn whatever they are.
    QVERIFY(LiveSegmentPainter::bChangesCurve(*plot, QwtPlot::xBottom, x.data(), y.data(), int(x.size()), 0));
}

QTEST_MAIN(TestLiveSegmentPainter)
#include "tst_livesegmentpainter.moc"
