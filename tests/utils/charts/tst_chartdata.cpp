// Time series, curves drawn straight from them, chart items and the chart plotter.
#include "utils/charts/ChartHistory.h"
#include "utils/charts/ChartItem.h"
#include "utils/charts/ChartPlotter.h"
#include "utils/charts/ChartThresholdManager.h"
#include "utils/charts/CurveFactory.h"
#include "utils/charts/CustomCurve.h"
#include "utils/TimeValueData.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotMarker.h"
#include "utils/platform/ProcessMemory.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

#include <qwt_legend.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_renderer.h>
#include <qwt_plot_marker.h>
#include <qwt_point_data.h>

using Utils::ValueOverTime;

Q_DECLARE_METATYPE(const double*)

class TestChartData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void appendKeepsOrderAndSignals();
    void repeatedSampleIsDropped_data();
    void repeatedSampleIsDropped();
    void longSeriesHoldLittleMoreThanTheirSamples_data();
    void longSeriesHoldLittleMoreThanTheirSamples();
    void zeroTimeMeansNow();
    void clearEraseRemoveReplace();
    void emptySeries();
    void copyAndAssignment();
    void timeValueDataOwnsItsStartTime();

    void curveDrawsStraightFromSeries();
    void factoryGivesOneCurvePerSeries();
    void curveDrawsTheClippedPicture_data();
    void curveDrawsTheClippedPicture();
    void factoryForgetsDeletedSeriesAndCurves();
    void redrawingAFullHistoryLeavesTheHeapAsItWas();

    void chartItemBase();
    void managerNamesAndRemovesItems();
    void draggedItemIsReportedOnceWithItemThenName();

    void plotterLabels();
    void plotterExportsDocument();
    void plotterLegendAndLabelsStayReadable();
};

namespace {

class NamelessItem : public Utils::ChartItem
{
public:
    void setValue(const double& value) override { m_value = value; }
    void setValueText(const std::string&) override {}
    double value() const override { return m_value; }
    std::string valueText() const override { return std::string(); }
    double m_value = 0;
};

} // namespace

void TestChartData::initTestCase()
{
    qRegisterMetaType<const double*>("const double*");
}

void TestChartData::appendKeepsOrderAndSignals()
{
    ValueOverTime series;
    QSignalSpy spy(&series, &ValueOverTime::vDataUpdated);
    for (int i = 0; i < 1000; ++i)
        series.vAppend(i * 0.5, 1000.0 + i);
    QCOMPARE(series.size(), 1000);
    QCOMPARE(spy.count(), 1000);
    // The last signal hands out the arrays as they stand after the change.
    const QList<QVariant> last = spy.last();
    QCOMPARE(last.at(0).value<const double*>(), series.pxData());
    QCOMPARE(last.at(1).value<const double*>(), series.pyData());
    QCOMPARE(last.at(2).toInt(), 1000);
    for (int i = 0; i < 1000; ++i) {
        QCOMPARE(series.pxData()[i], 1000.0 + i);
        QCOMPARE(series.pyData()[i], i * 0.5);
    }
    QCOMPARE(series.oFirst(), QPointF(1000, 0));
    QCOMPARE(series.oLast(), QPointF(1999, 499.5));
    QCOMPARE(series.s64Range(), 999.0);
    // Times are kept as passed, even when they go backwards.
    series.vAppend(7, 10);
    QCOMPARE(series.oLast(), QPointF(10, 7));
}

void TestChartData::longSeriesHoldLittleMoreThanTheirSamples_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("just past the heap") << 4100;
    QTest::newRow("30 s at 1 kHz") << 30000;
    QTest::newRow("just past a growth step") << 33000;
    QTest::newRow("a long history") << 1234567;
}

// Two doubles a sample, and room for at most an eighth more once a series is long.
void TestChartData::longSeriesHoldLittleMoreThanTheirSamples()
{
    QFETCH(int, count);
    ValueOverTime series;
    QCOMPARE(series.allocatedBytes(), size_t(0));
    for (int i = 0; i < count; ++i)
        series.vAppend(i % 100, 1000.0 + i);
    const size_t samples = size_t(count) * 2 * sizeof(double);
    QVERIFY(series.allocatedBytes() >= samples);
    QVERIFY2(series.allocatedBytes() <= samples + samples / 8 + 8192,
             qPrintable(QString::number(series.allocatedBytes())));
    for (int i = 0; i < count; ++i)
        QCOMPARE(series.pyData()[i], double(i % 100));
    series.vEraseFirstValues(count / 2);
    QCOMPARE(series.pxData()[0], 1000.0 + count / 2);
}

void TestChartData::repeatedSampleIsDropped_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("time");
    QTest::addColumn<int>("expectedSize");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("same time and value") << 5.0 << 100.0 << 1;
    QTest::newRow("same time, other value") << 6.0 << 100.0 << 2;
    QTest::newRow("same value, other time") << 5.0 << 101.0 << 2;
    QTest::newRow("time 0 is never a repetition") << 5.0 << 0.0 << 2;
    QTest::newRow("NaN never compares equal") << nan << 100.0 << 2;
}

void TestChartData::repeatedSampleIsDropped()
{
    QFETCH(double, value);
    QFETCH(double, time);
    QFETCH(int, expectedSize);
    ValueOverTime series;
    series.vAppend(std::isnan(value) ? value : 5.0, 100.0);
    QSignalSpy spy(&series, &ValueOverTime::vDataUpdated);
    series.vAppend(value, time);
    QCOMPARE(series.size(), expectedSize);
    QCOMPARE(spy.count(), expectedSize - 1);
}

void TestChartData::zeroTimeMeansNow()
{
    ValueOverTime series;
    const double before = double(QDateTime::currentMSecsSinceEpoch());
    series.vAppend(3.0);
    series.vReplace(0, 4.0, 0);
    const double after = double(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(series.oLast().x() >= before && series.oLast().x() <= after);
    QCOMPARE(series.oLast().y(), 4.0);
}

void TestChartData::clearEraseRemoveReplace()
{
    ValueOverTime series;
    for (int i = 0; i < 10; ++i)
        series.vAppend(i, 100 + i);
    QSignalSpy spy(&series, &ValueOverTime::vDataUpdated);

    // Trimming moves the rest to the front and stays silent.
    series.vEraseFirstValues(11);
    QCOMPARE(series.size(), 10);
    series.vEraseFirstValues(4);
    QCOMPARE(series.size(), 6);
    QCOMPARE(series.oFirst(), QPointF(104, 4));
    series.vEraseFirstValues(-1);
    QCOMPARE(series.size(), 6);
    QCOMPARE(spy.count(), 0);

    series.vRemove(1);
    QCOMPARE(series.size(), 5);
    QCOMPARE(series.pyData()[1], 6.0);
    QCOMPARE(series.pxData()[1], 106.0);
    series.vReplace(0, 40, 400);
    QCOMPARE(series.oFirst(), QPointF(400, 40));
    QCOMPARE(spy.count(), 2);

    // Indexes outside the series change nothing.
    series.vRemove(5);
    series.vRemove(-1);
    series.vReplace(5, 1, 1);
    QCOMPARE(series.size(), 5);
    QCOMPARE(spy.count(), 2);

    series.vClear();
    QCOMPARE(series.size(), 0);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.last().at(0).value<const double*>(), static_cast<const double*>(nullptr));
    QCOMPARE(spy.last().at(2).toInt(), 0);
    series.vAppend(1, 1);
    QCOMPARE(series.size(), 1);
}

void TestChartData::emptySeries()
{
    ValueOverTime series;
    QCOMPARE(series.size(), 0);
    QVERIFY(!series.pxData());
    QVERIFY(!series.pyData());
    QCOMPARE(series.oFirst(), QPointF(0, 0));
    QCOMPARE(series.oLast(), QPointF(0, 0));
    QCOMPARE(series.s64Range(), 0.0);
    series.vAppend(2, 50);
    QCOMPARE(series.s64Range(), 0.0);
}

void TestChartData::copyAndAssignment()
{
    ValueOverTime source;
    source.vAppend(1, 10);
    source.vAppend(1, 10.5);
    source.vAppend(2, 11);

    const ValueOverTime copy(source);
    QCOMPARE(copy.size(), 3);
    QVERIFY(copy.pxData() != source.pxData());
    QCOMPARE(copy.oLast(), QPointF(11, 2));

    ValueOverTime target;
    target.vAppend(9, 9);
    QSignalSpy spy(&target, &ValueOverTime::vDataUpdated);
    target = source;
    // One signal for the clearing, one for the new contents.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(2).toInt(), 0);
    QCOMPARE(spy.at(1).at(2).toInt(), 3);
    QCOMPARE(target.oFirst(), QPointF(10, 1));

    spy.clear();
    ValueOverTime& self = target;
    target = self;
    QCOMPARE(spy.count(), 0);
    QCOMPARE(target.size(), 3);
}

void TestChartData::timeValueDataOwnsItsStartTime()
{
    Utils::TimeValueData data;
    QVERIFY(qAbs(data.oStartTime().msecsTo(QDateTime::currentDateTime())) < 5000);
    const QDateTime start(QDate(2020, 1, 2), QTime(3, 4, 5));
    data.vSetStartTime(start);
    data.append(QPointF(1, 2));
    Utils::TimeValueData copy(data);
    data.vSetStartTime(start.addDays(1));
    QCOMPARE(copy.oStartTime(), start);
    QCOMPARE(copy.size(), 1);
}

void TestChartData::curveDrawsStraightFromSeries()
{
    QwtPlot plot;
    Utils::CurveFactory factory(&plot);
    ValueOverTime series;
    Utils::CustomCurve* curve = factory.poAttachData(&series);
    QVERIFY(curve);
    QCOMPARE(curve->plot(), &plot);
    QCOMPARE(int(curve->dataSize()), 0);

    // Appending is all it takes; the curve reads the series' own arrays.
    series.vAppend(7, 1000);
    QCOMPARE(int(curve->dataSize()), 1);
    QCOMPARE(curve->sample(0), QPointF(1000, 7));
    for (int i = 1; i < 5000; ++i)
        series.vAppend(i, 1000 + i);
    QCOMPARE(curve->pxData(), series.pxData());
    QCOMPARE(curve->pyData(), series.pyData());
    QCOMPARE(int(curve->dataSize()), 5000);
    // One data object serves every append.
    const QwtSeriesData<QPointF>* data = curve->data();
    series.vAppend(1, 7000);
    QCOMPARE(curve->data(), data);
    QCOMPARE(int(curve->dataSize()), 5001);
    QCOMPARE(curve->boundingRect(), QRectF(1000, 1, 6000, 4998));

    // A trim wakes no owner, but the curve draws the moved arrays and the new size.
    series.vEraseFirstValues(1000);
    QCOMPARE(int(curve->dataSize()), 4001);
    QCOMPARE(curve->sample(0), QPointF(2000, 1000));
    QCOMPARE(curve->boundingRect(), QRectF(2000, 1, 5000, 4998));
    // A changed value without a change of size renews the bounds as well.
    series.vReplace(0, 9000, 2000);
    QCOMPARE(curve->boundingRect(), QRectF(2000, 1, 5000, 8999));

    series.vClear();
    QCOMPARE(int(curve->dataSize()), 0);
}

void TestChartData::curveDrawsTheClippedPicture_data()
{
    QTest::addColumn<double>("yLower");
    QTest::addColumn<double>("yUpper");
    QTest::addColumn<double>("xUpper");
    QTest::addColumn<int>("penWidth");
    QTest::newRow("all samples inside") << 0.0 << 300.0 << 12000.0 << 1;
    QTest::newRow("inside, wide pen") << 0.0 << 300.0 << 12000.0 << 4;
    QTest::newRow("peaks above the canvas") << 0.0 << 200.0 << 12000.0 << 1;
    QTest::newRow("older samples left of the canvas") << 0.0 << 300.0 << 7000.0 << 2;
    QTest::newRow("a gap of NaN samples") << 0.0 << 300.0 << 12000.0 << 1;
}

// The curve skips polygon clipping when every sample lies inside the canvas; the picture is the
// one a plain clipped curve draws from the same samples, wherever the samples lie.
void TestChartData::curveDrawsTheClippedPicture()
{
    QFETCH(double, yLower);
    QFETCH(double, yUpper);
    QFETCH(double, xUpper);
    QFETCH(int, penWidth);
    ValueOverTime series;
    const bool gap = QByteArray(QTest::currentDataTag()).contains("NaN");
    for (int i = 0; i < 20000; ++i) {
        const bool missing = gap && i >= 9000 && i < 9100;
        series.vAppend(missing ? std::numeric_limits<double>::quiet_NaN() : 150 + 100 * std::sin(i * 0.003) + (i % 7),
                       2000 + i * 0.5);
    }

    const auto render = [&](bool plain) {
        QwtPlot plot;
        plot.setAxisScale(QwtPlot::yLeft, yLower, yUpper);
        plot.setAxisScale(QwtPlot::xBottom, 1000, xUpper);
        plot.resize(800, 300);
        Utils::CurveFactory factory(&plot);
        QwtPlotCurve* curve = nullptr;
        if (plain) {
            curve = new QwtPlotCurve;
            curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
            curve->setRawSamples(series.pxData(), series.pyData(), series.size());
            curve->attach(&plot);
        } else {
            curve = factory.poAttachData(&series);
        }
        curve->setPen(QPen(Qt::darkBlue, penWidth));
        plot.replot();
        QImage image(800, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QwtPlotRenderer().renderTo(&plot, image);
        return image;
    };
    const QImage fast = render(false);
    const QImage clipped = render(true);
    QCOMPARE(fast.size(), clipped.size());
    QVERIFY(fast == clipped);
}

void TestChartData::factoryGivesOneCurvePerSeries()
{
    Utils::CurveFactory factory;
    QVERIFY(!factory.poPlotter());
    QVERIFY(!factory.poAttachData(nullptr));
    QVERIFY(!factory.poCurve(nullptr));

    ValueOverTime series;
    series.vAppend(1, 1);
    series.vAppend(2, 2);
    QwtPlot plot;
    factory.vSetPlotter(&plot);
    QCOMPARE(factory.poPlotter(), &plot);
    Utils::CustomCurve* first = factory.poAttachData(&series);
    QVERIFY(first);
    QCOMPARE(first->plot(), &plot);
    QCOMPARE(int(first->dataSize()), 2);
    QVERIFY(!factory.poAttachData(&series));
    QCOMPARE(factory.poCurve(&series), first);
    QCOMPARE(plot.itemList(QwtPlotItem::Rtti_PlotCurve).size(), 1);

    // Curves made before a new plot stay where they are.
    QwtPlot other;
    factory.vSetPlotter(&other);
    ValueOverTime second;
    QCOMPARE(factory.poAttachData(&second)->plot(), &other);
    QCOMPARE(first->plot(), &plot);
}

void TestChartData::factoryForgetsDeletedSeriesAndCurves()
{
    Utils::CurveFactory factory;
    auto plot = std::make_unique<QwtPlot>();
    factory.vSetPlotter(plot.get());
    auto series = std::make_unique<ValueOverTime>();
    QVERIFY(factory.poAttachData(series.get()));
    plot.reset();
    QVERIFY(!factory.poCurve(series.get()));
    // Appending after the curve went with its plot must not touch it.
    series->vAppend(1, 1);
    series.reset();

    QwtPlot plot2;
    factory.vSetPlotter(&plot2);
    ValueOverTime fresh;
    QVERIFY(factory.poAttachData(&fresh));

    // A series deleted under its curve leaves the curve empty, not drawing from freed arrays.
    auto doomed = std::make_unique<ValueOverTime>();
    for (int i = 0; i < 100; ++i)
        doomed->vAppend(i, 10 + i);
    Utils::CustomCurve* orphan = factory.poAttachData(doomed.get());
    QCOMPARE(int(orphan->dataSize()), 100);
    doomed.reset();
    QCOMPARE(int(orphan->dataSize()), 0);
    QVERIFY(!orphan->pxData() && !orphan->pyData());
    plot2.replot();

    // The same when the factory went first.
    auto lasting = std::make_unique<ValueOverTime>();
    lasting->vAppend(1, 1);
    lasting->vAppend(2, 2);
    Utils::CustomCurve* kept = nullptr;
    {
        Utils::CurveFactory shortLived(&plot2);
        kept = shortLived.poAttachData(lasting.get());
    }
    QCOMPARE(int(kept->dataSize()), 2);
    lasting.reset();
    QCOMPARE(int(kept->dataSize()), 0);
    plot2.replot();
}

// A live chart redraws its whole bounded history again and again; every replot allocates point
// arrays of 10-20 MB for the curve and frees them. With large blocks mapped on their own, as the
// program sets up at its start, the allocator's heaps end where they began however often the
// history grows, is cut and is drawn.
void TestChartData::redrawingAFullHistoryLeavesTheHeapAsItWas()
{
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps the heap itself: the C library's figures stay at zero.
    QSKIP("the heap figures are the address sanitizer's");
#endif
    Utils::Platform::ProcessMemory::vMapLargeBlocks();
    using Utils::Charts::ChartHistory;
    ValueOverTime series;
    QwtPlot plot;
    plot.resize(1000, 300);
    Utils::CurveFactory factory(&plot);
    Utils::CustomCurve* curve = factory.poAttachData(&series);
    QVERIFY(curve);
    QImage image(1000, 300, QImage::Format_ARGB32);
    double time = 0;
    const auto vAppendSamples = [&](int count) {
        for (int i = 0; i < count; ++i, time += 1.0 / 30.0)
            series.vAppend(100 + 50 * std::sin(time * 0.01) + (int(time * 30) % 5), time);
    };
    const auto vRedraw = [&]() {
        plot.setAxisScale(QwtPlot::xBottom, series.oFirst().x(), series.oLast().x());
        plot.setAxisScale(QwtPlot::yLeft, 0, 200);
        plot.replot();
        image.fill(Qt::white);
        QwtPlotRenderer().renderTo(&plot, image);
    };
    // The history at its bound, drawn once: fonts, caches and the image are in place.
    vAppendSamples(ChartHistory::limit);
    vRedraw();
    const quint64 heapBefore = Utils::Platform::ProcessMemory::heapBytes();
    QVERIFY(heapBefore > 0);

    // The history shrinks by a cut and grows back again; the arrays of each replot differ in
    // size from those of the one before, and small blocks come and go in between.
    for (int round = 0; round < 24; ++round) {
        vAppendSamples(ChartHistory::cut / 6);
        if (ChartHistory::nTrim(series) > 0)
            QVERIFY(series.size() <= ChartHistory::limit);
        vRedraw();
    }
    QVERIFY(curve->dataSize() > size_t(ChartHistory::limit - ChartHistory::cut));
    const quint64 heapAfter = Utils::Platform::ProcessMemory::heapBytes();
    const qint64 growth = qint64(heapAfter) - qint64(heapBefore);
    QVERIFY2(growth < 2 * 1024 * 1024,
             qPrintable(QStringLiteral("heap %1 -> %2 bytes").arg(heapBefore).arg(heapAfter)));
}

void TestChartData::chartItemBase()
{
    NamelessItem item;
    item.setName("abc");
    QCOMPARE(item.name(), std::string());
}

void TestChartData::managerNamesAndRemovesItems()
{
    Utils::Plot plot(nullptr, false);
    Utils::ChartThresholdManager manager(&plot);
    QVERIFY(manager.allowOverlapping());
    QVERIFY(!manager.addItem(""));
    QVERIFY(!manager.item(""));
    QVERIFY(!manager.item("none"));
    manager.removeItem("none");
    manager.setItemRange("none", 1, 2);
    manager.setItemValue("none", 5);

    Utils::ChartItem* item = manager.addItem("upper");
    QVERIFY(item);
    QCOMPARE(manager.item("upper"), item);
    auto* marker = dynamic_cast<Utils::PlotMarker*>(item);
    QVERIFY(marker);
    QCOMPARE(int(marker->mode()), 1);
    manager.setItemValue("upper", 42);
    QCOMPARE(item->value(), 42.0);
    manager.setItemRange("upper", 10, 200);
    QCOMPARE(marker->lower(), 10.0);
    QCOMPARE(marker->upper(), 200.0);

    QSignalSpy spy(&manager, qOverload<std::string, double>(&Utils::AbstractChartItemManager::itemChanged));
    manager.removeItem("upper");
    QVERIFY(!manager.item("upper"));
    QCOMPARE(spy.count(), 0);
}

void TestChartData::draggedItemIsReportedOnceWithItemThenName()
{
    Utils::Plot plot(nullptr, false);
    plot.resize(600, 400);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.replot();
    Utils::ChartThresholdManager manager(&plot);
    Utils::ChartItem* item = manager.addItem("lower");
    auto* marker = dynamic_cast<Utils::PlotMarker*>(item);
    marker->setMoveable(true);
    manager.setItemValue("lower", 150);
    QVERIFY(marker->isVisible());

    QList<QString> order;
    double byItem = -1;
    double byName = -1;
    connect(&manager, qOverload<Utils::ChartItem*, double>(&Utils::AbstractChartItemManager::itemChanged), this,
            [&](Utils::ChartItem* changed, double value) {
                QCOMPARE(changed, item);
                byItem = value;
                order << "item";
            });
    connect(&manager, qOverload<std::string, double>(&Utils::AbstractChartItemManager::itemChanged), this,
            [&](std::string name, double value) {
                QCOMPARE(name, std::string("lower"));
                byName = value;
                order << "name";
            });
    QSignalSpy markerSpy(marker, &Utils::PlotMarker::valueChanged);

    const QPoint grip(50, marker->height() / 2);
    QTest::mousePress(marker, Qt::LeftButton, Qt::NoModifier, grip);
    QMouseEvent move(QEvent::MouseMove, grip + QPoint(0, 60), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(marker, &move);
    QCOMPARE(markerSpy.count(), 0);
    QVERIFY(order.isEmpty());
    QTest::mouseRelease(marker, Qt::LeftButton, Qt::NoModifier, grip);

    QCOMPARE(markerSpy.count(), 1);
    QCOMPARE(order, QList<QString>({"item", "name"}));
    QVERIFY(item->value() < 150);
    QCOMPARE(byItem, item->value());
    QCOMPARE(byName, item->value());
}

void TestChartData::plotterLabels()
{
    Utils::ChartPlotter plotter;
    QVERIFY(plotter.poCurveFactory());
    QCOMPARE(plotter.poPlot()->axisScaleDiv(QwtPlot::yLeft).upperBound(), 255.0);
    plotter.setCurrentValue(12.3456);
    QCOMPARE(plotter.poCurrentValueMarker()->label().text(), QString("12.3"));
    plotter.setCurrentValue(1234567);
    QCOMPARE(plotter.poCurrentValueMarker()->label().text(), QString("1.23e+06"));
    QCOMPARE(plotter.poCurrentValueMarker()->yValue(), 250.0);

    QVERIFY(!plotter.poMinMarker()->plot());
    plotter.vSetMinMarker(12.5);
    plotter.vSetMaxMarker(200);
    QCOMPARE(plotter.poMinMarker()->label().text(), QString("Min 12.5"));
    QCOMPARE(plotter.poMaxMarker()->label().text(), QString("Max 200"));
    QCOMPARE(plotter.poMinMarker()->yValue(), 12.5);
    QCOMPARE(plotter.poMaxMarker()->plot(), static_cast<QwtPlot*>(plotter.poPlot()));
}

void TestChartData::plotterExportsDocument()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath("chart.pdf");
    Utils::Prompt::Request asked;
    Utils::Prompt::setHandler([&](const Utils::Prompt::Request& request) {
        asked = request;
        Utils::Prompt::Answer answer;
        answer.files << target;
        answer.accepted = true;
        return answer;
    });
    Utils::ChartPlotter plotter;
    ValueOverTime series;
    for (int i = 0; i < 100; ++i)
        series.vAppend(i % 50, 1000 + i);
    plotter.poCurveFactory()->poAttachData(&series);
    QVERIFY(QMetaObject::invokeMethod(&plotter, "vExportDocument"));
    Utils::Prompt::setHandler(nullptr);
    QCOMPARE(asked.kind, Utils::Prompt::Kind::SaveFile);
    QCOMPARE(asked.title, QString("Export File Name"));
    // Qt 5 writes no PostScript: only what can be written is offered.
    QCOMPARE(asked.filter, Utils::PlotDocument::oExportFilters().join(";;"));
    QVERIFY(!asked.filter.contains("*.ps"));
    QVERIFY(QFileInfo(target).size() > 0);

    // A file that cannot be written is reported, not passed over in silence.
    QList<Utils::Prompt::Request> requests;
    Utils::Prompt::setHandler([&](const Utils::Prompt::Request& request) {
        requests << request;
        Utils::Prompt::Answer answer;
        answer.files << dir.filePath("missing-folder/chart.pdf");
        answer.accepted = true;
        return answer;
    });
    QVERIFY(QMetaObject::invokeMethod(&plotter, "vExportDocument"));
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.last().kind, Utils::Prompt::Kind::Message);
    QCOMPARE(requests.last().icon, QMessageBox::Warning);

    // Printing asks through the documents' dialog hook; a cancelled dialog prints nothing.
    int dialogs = 0;
    Utils::PlotDocument::setPrintDialogHandler([&dialogs](QPrinter*) {
        ++dialogs;
        return false;
    });
    requests.clear();
    QVERIFY(QMetaObject::invokeMethod(&plotter, "vPrintDocument"));
    Utils::PlotDocument::setPrintDialogHandler(nullptr);
    Utils::Prompt::setHandler(nullptr);
    QCOMPARE(dialogs, 1);
    QCOMPARE(requests.size(), 0);
}

void TestChartData::plotterLegendAndLabelsStayReadable()
{
    Utils::ChartPlotter plotter;
    ValueOverTime series;
    series.vAppend(1, 1000);
    series.vAppend(2, 2000);
    Utils::CustomCurve* curve = plotter.poCurveFactory()->poAttachData(&series);
    auto* legend = qobject_cast<QwtLegend*>(plotter.poPlot()->legend());
    QVERIFY(legend);
    plotter.poPlot()->updateLegend();
    // A nameless curve has no legend entry (no bare square); once named it has one.
    QVERIFY(legend->legendWidgets(plotter.poPlot()->itemToInfo(curve)).isEmpty());
    curve->setTitle("Signal");
    plotter.poPlot()->updateLegend();
    QCOMPARE(legend->legendWidgets(plotter.poPlot()->itemToInfo(curve)).size(), 1);

    // The current value stands on the left, the minimum and maximum labels on the right.
    plotter.setCurrentValue(240);
    plotter.vSetMaxMarker(245);
    plotter.vSetMinMarker(10);
    QVERIFY(plotter.poCurrentValueMarker()->labelAlignment() & Qt::AlignLeft);
    QVERIFY(plotter.poMaxMarker()->labelAlignment() & Qt::AlignRight);
    QVERIFY(plotter.poMinMarker()->labelAlignment() & Qt::AlignRight);
}

QTEST_MAIN(TestChartData)
#include "tst_chartdata.moc"
