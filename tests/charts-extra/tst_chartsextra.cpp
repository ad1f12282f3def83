// Threshold window widgets, colour chart, colour renderer and plot documents, driven the way a
// sensor window and its user drive them: values set from code, marks dragged with the mouse,
// files written to a temporary folder and read back by independent readers.

#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLine.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotMarker.h"
#include "utils/charts/PlotMarkerNoTime.h"
#include "utils/charts/colour/ColorChart.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "utils/charts/thresholdwidgets/CustomWidget.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericColor.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericNoTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <limits>
#include <memory>

#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>

using namespace Utils;

namespace {

// A shown plot of a fixed size with the left axis 0 ... 100 and the bottom axis 0 ... 100.
std::unique_ptr<Plot> makePlot(const QString& name = QString())
{
    std::unique_ptr<Plot> plot(new Plot(nullptr, false));
    plot->setObjectName(name);
    plot->resize(600, 400);
    plot->setAxisScale(QwtPlot::yLeft, 0, 100);
    plot->setAxisScale(QwtPlot::xBottom, 0, 100);
    plot->show();
    plot->replot();
    QApplication::processEvents();
    return plot;
}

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

// Answers every prompt: save dialogs with a fixed name, messages by recording them.
struct PromptRecorder
{
    QString saveName;
    QList<Prompt::Request> requests;

    PromptRecorder()
    {
        Prompt::setHandler([this](const Prompt::Request& request) {
            requests << request;
            Prompt::Answer answer;
            if (request.kind == Prompt::Kind::SaveFile && !saveName.isEmpty())
                answer.files << saveName;
            answer.button = QMessageBox::Close;
            answer.accepted = true;
            return answer;
        });
    }
    ~PromptRecorder() { Prompt::setHandler(nullptr); }

    int count(Prompt::Kind kind) const
    {
        int n = 0;
        for (const Prompt::Request& r : requests)
            n += r.kind == kind ? 1 : 0;
        return n;
    }
};

bool isPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    return data.startsWith("%PDF-") && data.contains("%%EOF");
}

// Renders the first page with an independent PDF reader; empty when the reader is missing.
QString renderFirstPage(const QString& pdf, const QString& prefix, bool* ok)
{
    *ok = false;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return QString();
    QProcess process;
    process.start(tool, {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                         QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("30"), pdf, prefix});
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    QDir dir = QFileInfo(prefix).dir();
    const QStringList pngs = dir.entryList({QFileInfo(prefix).fileName() + QStringLiteral("*.png")});
    return pngs.isEmpty() ? QString() : dir.filePath(pngs.first());
}

QString pdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess process;
    process.start(tool, {pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestChartsExtra : public QObject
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
    // Colour chart
    void colourChartTextForm_data();
    void colourChartTextForm();
    void colourChartLiveSamplesAndRoundTrip();
    void colourChartFollowsAndPauses();
    void colourChartBoundsHistoryAndWritesUsableNumbers();
    void colourChartPagesWithTheSharedStep();
    // Colour renderer
    void colourRendererCalibration();
    void colourRendererBalanceThroughPrompt();
    void colourRendererValuesFitTheirLabels();
    // Plot documents
    void exportFilters();
    void exportWritesReadableFiles_data();
    void exportWritesReadableFiles();
    void exportFailureIsReported();
    void calibrationProtocolIsPdf();
    void printRendersOrCancels();
};

void TestChartsExtra::windowStartsAtAxisBounds()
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

void TestChartsExtra::windowSetFromCodeKeepsBoundsAndEmitsNothing()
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

void TestChartsExtra::windowDraggedMarkReportsOnceAndStaysApart()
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

void TestChartsExtra::windowMarksNeverCross_data()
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
void TestChartsExtra::windowMarksNeverCross()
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

void TestChartsExtra::windowOverlappingTurnsBandsAndZones()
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

void TestChartsExtra::windowNoiseAndZoneRules()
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

void TestChartsExtra::windowWithoutPlotOrAfterPlotIsGone()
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

void TestChartsExtra::genericMiddleMarkDragAndNoise()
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

void TestChartsExtra::universalLeftRightMarks()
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

void TestChartsExtra::colourMarksAreIndependent()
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

void TestChartsExtra::noTimePairs()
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

void TestChartsExtra::colourChartTextForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("written");
    QTest::newRow("example") << "3e8:c:ff:0;fa:d:fe:-1;" << 2 << "3e8:c:ff:0;fa:d:fe:-1;";
    QTest::newRow("empty") << "" << 0 << "";
    QTest::newRow("no record") << "1:2:3;4:5;;" << 0 << "";
    QTest::newRow("bad field counts 0") << "10:zz:1:2;5:3:4:5;" << 2 << "10:0:1:2;5:3:4:5;";
    QTest::newRow("first part not a record") << "1:2;64:1:2:3;" << 1 << "64:1:2:3;";
}

void TestChartsExtra::colourChartTextForm()
{
    QFETCH(QString, text);
    QFETCH(int, records);
    QFETCH(QString, written);
    Charts::ColorChart chart;
    chart.resize(700, 800);
    chart.show();
    chart.appendData(text.toStdString());
    QCOMPARE(chart.redData()->size(), records);
    QCOMPARE(chart.greenData()->size(), records);
    QCOMPARE(QString::fromStdString(chart.dataToString()), written);
}

void TestChartsExtra::colourChartLiveSamplesAndRoundTrip()
{
    Charts::ColorChart chart;
    chart.resize(700, 800);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCOMPARE(chart.dataToString(), std::string());
    chart.vAppendData(12.9, 255, 0);
    chart.vAppendData(13, 254.5, -1.5);
    QCOMPARE(chart.redData()->size(), 2);
    const QStringList records =
        QString::fromStdString(chart.dataToString()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].section(QLatin1Char(':'), 1), QStringLiteral("c:ff:0"));
    QCOMPARE(records[1].section(QLatin1Char(':'), 1), QStringLiteral("d:fe:-1"));
    bool ok = false;
    QCOMPARE(records[0].section(QLatin1Char(':'), 0, 0).toLongLong(&ok, 16),
             qint64(chart.redData()->oFirst().x()));

    // A channel that dropped a repeated sample still writes its value for every record.
    chart.appendData("3e8:1:7:9;a:2:7:9;14:3:8:9;");
    QCOMPARE(chart.redData()->size(), 3);
    QCOMPARE(chart.blueData()->size(), 3);
    Charts::ColorChart second;
    second.appendData(chart.dataToString());
    QCOMPARE(second.dataToString(), chart.dataToString());
    QCOMPARE(chart.dataToString(), std::string("3e8:1:7:9;a:2:7:9;14:3:8:9;"));

    chart.setScale(1, -5, 300);
    QCOMPARE(chart.poGreenPlot()->axisScaleDiv(QwtPlot::yLeft).upperBound(), 300.0);
    chart.setScale(3, 0, 1);
    chart.setAutoYAxisScale(7, true);
    chart.clear();
    QCOMPARE(chart.redData()->size(), 0);
}

// The live history is cut like the generic chart's: past 900,000 samples the oldest 225,000 go,
// on all three channels alike. A sample that is no usable number leaves its record out of the
// text form instead of turning into the smallest 64-bit integer.
void TestChartsExtra::colourChartBoundsHistoryAndWritesUsableNumbers()
{
    Charts::ColorChart chart;
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - 1000000;
    std::string text = QString::asprintf("%llx:1:2:3;", start).toStdString();
    text.reserve(900000 * 14);
    char record[32];
    for (int i = 1; i < 900000; ++i)
        text.append(record, size_t(std::snprintf(record, sizeof record, "%x:%x:2:3;", i, i % 200)));
    chart.appendData(text);
    QCOMPARE(chart.redData()->size(), 900000);
    chart.vAppendData(7, 8, 9);
    for (const ValueOverTime* s : {chart.redData(), chart.greenData(), chart.blueData()}) {
        QCOMPARE(s->size(), 900001 - 225000);
        QCOMPARE(s->oFirst().x(), double(start + 225000));
    }
    QCOMPARE(chart.redData()->oLast().y(), 7.0);

    Charts::ColorChart small;
    // Samples at distinct times, so that each record reads its own green and blue.
    const auto appendAtNextMs = [&small](double r, double g, double b) {
        const qint64 last = QDateTime::currentMSecsSinceEpoch();
        QTRY_VERIFY(QDateTime::currentMSecsSinceEpoch() > last);
        small.vAppendData(r, g, b);
    };
    appendAtNextMs(1, 2, 3);
    appendAtNextMs(std::numeric_limits<double>::quiet_NaN(), 5, 6);
    appendAtNextMs(4, 1e300, 6);
    appendAtNextMs(7, 8, 9);
    const QString written = QString::fromStdString(small.dataToString());
    QCOMPARE(written.count(QLatin1Char(';')), 2);
    QVERIFY2(!written.contains(QLatin1String("8000000000000000")), qPrintable(written));
    QVERIFY(written.endsWith(QLatin1String(":7:8:9;")));
}

// A new timeline range reaches the plots with the step rule every chart uses: one major step
// per 115 pixels of plot width.
void TestChartsExtra::colourChartPagesWithTheSharedStep()
{
    Charts::ColorChart chart;
    chart.resize(700, 800);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const double left = 1.7e12;
    const double right = left + 60000;
    QVERIFY(QMetaObject::invokeMethod(&chart, "timeLineRangeUpdated", Q_ARG(double, left), Q_ARG(double, right)));
    for (QwtPlot* plot : {chart.poRedPlot(), chart.poGreenPlot(), chart.poBluePlot()}) {
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), left);
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).upperBound(), right);
        QCOMPARE(plot->axisStepSize(QwtPlot::xBottom), (right - left) / qMax(1, plot->width() / 115));
    }
}

void TestChartsExtra::colourChartFollowsAndPauses()
{
    Charts::ColorChart chart;
    chart.resize(700, 800);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ChartTimeLine* timeLine = chart.poTimeLine();

    // Old data, then a live sample after more than 10 s: the chart shows the newest data.
    const qint64 old = QDateTime::currentMSecsSinceEpoch() - 120000;
    chart.appendData(QString::asprintf("%llx:1:2:3;3e8:4:5:6;", old).toStdString());
    QCOMPARE(chart.redData()->size(), 2);
    chart.vAppendData(7, 8, 9);
    const double newest = chart.redData()->oLast().x();
    QVERIFY2(timeLine->s64LeftRange() <= newest + 1 && newest <= timeLine->s64RightRange() + 1,
             qPrintable(QStringLiteral("%1 %2 %3")
                            .arg(timeLine->s64LeftRange(), 0, 'f', 0)
                            .arg(newest, 0, 'f', 0)
                            .arg(timeLine->s64RightRange(), 0, 'f', 0)));
    QCOMPARE(chart.poRedPlot()->axisScaleDiv(QwtPlot::xBottom).lowerBound(), timeLine->s64LeftRange());

    // Paging back stops the live drawing; samples are still stored.
    QVERIFY(QMetaObject::invokeMethod(&chart, "actionPrev"));
    QVERIFY(!chart.isPlottingEnabled());
    QPushButton* next = timeLine->findChild<QPushButton*>(QStringLiteral("PB_Next"));
    QVERIFY(next && next->isEnabled());
    chart.vAppendData(10, 11, 12);
    QCOMPARE(chart.redData()->size(), 4);

    chart.enablePlotting(true);
    QVERIFY(chart.isPlottingEnabled());
    QVERIFY(QMetaObject::invokeMethod(&chart, "actionLast"));
    QVERIFY(!next->isEnabled());

    chart.setEnabled(false);
    QVERIFY(!timeLine->isEnabled());
    QVERIFY(chart.isEnabled());
}

// Three-digit channel values fit their labels whatever width the installed font gives digits.
void TestChartsExtra::colourRendererValuesFitTheirLabels()
{
    ColorRenderer renderer;
    renderer.setColor(QColor(200, 120, 255));
    for (const char* name : {"redValue", "greenValue", "blueValue"}) {
        auto* label = renderer.valueDisplay()->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY(label);
        QVERIFY(label->maximumWidth() >= 21);
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->maximumWidth() >= needed && label->minimumWidth() >= needed,
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels").arg(label->text()).arg(label->maximumWidth()).arg(needed)));
    }
}

void TestChartsExtra::colourRendererCalibration()
{
    ColorRenderer renderer;
    auto* red = renderer.valueDisplay()->findChild<QLabel*>(QStringLiteral("redValue"));
    QVERIFY(red);
    renderer.setColor(QColor(10, 20, 30));
    QCOMPARE(renderer.displayedColor(), QColor(10, 20, 30));
    QCOMPARE(red->text(), QStringLiteral("10"));

    renderer.setBlackColorRef(QColor(50, 50, 50));
    renderer.setWhiteColorRef(QColor(250, 250, 250));
    QVERIFY(renderer.isCalibrated());
    renderer.setColor(QColor(150, 20, 255));
    QCOMPARE(renderer.displayedColor(), QColor(127, 0, 255));
    QCOMPARE(red->text(), QStringLiteral("127"));
    auto* reset = renderer.findChild<QAction*>(QStringLiteral("actionReset"));
    QVERIFY(reset && reset->isEnabled());
    reset->trigger();
    QVERIFY(!renderer.isCalibrated() && !reset->isEnabled());
    QCOMPARE(renderer.whiteColorRef(), QColor(255, 255, 255));

    // A white reference equal to the black one cannot calibrate.
    renderer.setBlackColorRef(QColor(80, 90, 100));
    renderer.setWhiteColorRef(QColor(80, 90, 100));
    QVERIFY(!renderer.isCalibrated());
    renderer.setColor(QColor(81, 89, 100));
    QCOMPARE(renderer.displayedColor(), QColor(81, 89, 100));

    // Without tools only the references and the flag change; the display waits for a colour.
    ColorRenderer bare(nullptr, false, false);
    QVERIFY(!bare.findChild<QAction*>(QStringLiteral("actionReset")));
    bare.setColor(QColor(100, 100, 100));
    bare.setWhiteColorRef(QColor(200, 200, 200));
    QVERIFY(bare.isCalibrated());
    QCOMPARE(bare.displayedColor(), QColor(100, 100, 100));
    bare.setColor(QColor(100, 100, 100));
    QCOMPARE(bare.displayedColor(), QColor(127, 127, 127));
}

void TestChartsExtra::colourRendererBalanceThroughPrompt()
{
    PromptRecorder prompts;
    ColorRenderer renderer;
    renderer.setColor(QColor(20, 30, 40));
    renderer.findChild<QAction*>(QStringLiteral("actionBlackCalibration"))->trigger();
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests[0].title, QStringLiteral("Color calibration"));
    QVERIFY(prompts.requests[0].text.contains(QStringLiteral("black object")));
    QCOMPARE(renderer.blackColorRef(), QColor(20, 30, 40));
    renderer.setColor(QColor(220, 230, 240));
    renderer.findChild<QAction*>(QStringLiteral("actionWhiteCalibration"))->trigger();
    QVERIFY(prompts.requests[1].text.contains(QStringLiteral("white object")));
    QCOMPARE(renderer.whiteColorRef(), QColor(220, 230, 240));
    renderer.setColor(QColor(220, 30, 240));
    QCOMPARE(renderer.displayedColor(), QColor(255, 0, 255));
}

void TestChartsExtra::exportFilters()
{
    const QStringList filters = PlotDocument::oExportFilters();
    QCOMPARE(filters.at(0), QStringLiteral("PDF Documents (*.pdf)"));
    QCOMPARE(filters.at(1), QStringLiteral("SVG Documents (*.svg)"));
    QVERIFY(!filters.join(QString()).contains(QStringLiteral("*.ps")));
    QCOMPARE(filters.size(), 3);
    QVERIFY(filters.at(2).startsWith(QStringLiteral("Images (*.")));
    QVERIFY(filters.at(2).contains(QStringLiteral("*.png")));
}

void TestChartsExtra::exportWritesReadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pdf") << "chart.pdf";
    QTest::newRow("svg") << "chart.svg";
    QTest::newRow("png") << "chart.png";
}

void TestChartsExtra::exportWritesReadableFiles()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    auto plot = makePlot();
    plot->setTitle(QStringLiteral("Distance"));
    PromptRecorder prompts;
    prompts.saveName = dir.filePath(name);
    PlotDocument(plot.get()).vExportDocument();
    QCOMPARE(prompts.count(Prompt::Kind::SaveFile), 1);
    QCOMPARE(prompts.requests[0].title, QStringLiteral("Export File Name"));
    QCOMPARE(prompts.requests[0].directory, QStringLiteral("chart.pdf"));
    QCOMPARE(prompts.count(Prompt::Kind::Message), 0);
    QVERIFY(QFile::exists(prompts.saveName));

    if (name.endsWith(QLatin1String(".pdf"))) {
        QVERIFY(isPdf(prompts.saveName));
        bool ok = false;
        const QString png = renderFirstPage(prompts.saveName, dir.filePath(QStringLiteral("page")), &ok);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QVERIFY(ok);
        QVERIFY(!QImage(png).isNull());
    } else if (name.endsWith(QLatin1String(".svg"))) {
        QVERIFY(QSvgRenderer(prompts.saveName).isValid());
    } else {
        const QImage image(prompts.saveName);
        QCOMPARE(image.size(), QSize(1004, 669));
    }
}

void TestChartsExtra::exportFailureIsReported()
{
    QTemporaryDir dir;
    auto plot = makePlot();
    {
        PromptRecorder prompts;
        prompts.saveName = dir.filePath(QStringLiteral("missing/folder/chart.pdf"));
        PlotDocument(plot.get()).vExportDocument();
        QCOMPARE(prompts.count(Prompt::Kind::Message), 1);
        QCOMPARE(prompts.requests.last().icon, QMessageBox::Warning);
        QVERIFY(prompts.requests.last().text.contains(QStringLiteral("chart.pdf")));
        QVERIFY(!QFile::exists(prompts.saveName));
    }
    {
        // PostScript cannot be written: said, not silently skipped; the old file stays.
        PromptRecorder prompts;
        prompts.saveName = dir.filePath(QStringLiteral("chart.ps"));
        QFile old(prompts.saveName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        PlotDocument(plot.get()).vExportDocument();
        QCOMPARE(prompts.count(Prompt::Kind::Message), 1);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
    {
        PromptRecorder prompts;
        prompts.saveName = dir.filePath(QStringLiteral("missing/Calibration_Protocol.pdf"));
        PlotDocument(plot.get()).vExportPdfCalibration(QImage(200, 100, QImage::Format_ARGB32), "30 ... 80 mm",
                                                       "12", "S1", "O1");
        QCOMPARE(prompts.count(Prompt::Kind::Message), 1);
    }
    {
        // Cancelled dialogs and a missing plot write nothing and say nothing.
        PromptRecorder prompts;
        PlotDocument(plot.get()).vExportDocument();
        PlotDocument(plot.get()).vExportPdfCalibration(QImage(), QString(), QString(), QString(), QString());
        QCOMPARE(prompts.count(Prompt::Kind::Message), 0);
        PlotDocument(nullptr).vExportDocument();
        PlotDocument(nullptr).vPrintDocument();
        QCOMPARE(prompts.count(Prompt::Kind::SaveFile), 2);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("chart.ps")});
    }
}

void TestChartsExtra::calibrationProtocolIsPdf()
{
    QTemporaryDir dir;
    auto plot = makePlot();
    PromptRecorder prompts;
    prompts.saveName = dir.filePath(QStringLiteral("protocol.svg"));
    PlotDocument(plot.get()).vExportPdfCalibration(QImage(600, 200, QImage::Format_RGB32), "30 ... 80 mm", "12",
                                                   "SN-4711", "ON-0815");
    QCOMPARE(prompts.requests[0].directory, QStringLiteral("Calibration_Protocol.pdf"));
    QCOMPARE(prompts.count(Prompt::Kind::Message), 0);
    QVERIFY(isPdf(prompts.saveName));
    if (qEnvironmentVariableIsSet("KALVIO_KEEP_PROTOCOL"))
        QFile::copy(prompts.saveName, qEnvironmentVariable("KALVIO_KEEP_PROTOCOL"));
    QFile pdf(prompts.saveName);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.readAll().count("/Type /Page\n"), 1);
    const QString text = pdfText(prompts.saveName);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    for (const char* expected : {"Calibration Protocol", "SN-4711", "ON-0815", "30 ... 80 mm", "Linearity Deviation",
                                 "Sensor warmed up", "Inspector: Varnholt"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    QVERIFY(text.contains(QStringLiteral("12 \u00b5m")));
    QVERIFY(text.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
}

void TestChartsExtra::printRendersOrCancels()
{
    QTemporaryDir dir;
    auto plot = makePlot();
    plot->setTitle(QStringLiteral("Distance\nOutput 1"));
    QString docName;
    const QString output = dir.filePath(QStringLiteral("printed.pdf"));
    PlotDocument::setPrintDialogHandler([&](QPrinter* printer) {
        docName = printer->docName();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(output);
        printer->setColorMode(QPrinter::GrayScale);
        return true;
    });
    PlotDocument(plot.get()).vPrintDocument();
    QCOMPARE(docName, QStringLiteral("Distance -- Output 1"));
    QVERIFY(isPdf(output));

    plot->setTitle(QString());
    const QString cancelled = dir.filePath(QStringLiteral("cancelled.pdf"));
    PlotDocument::setPrintDialogHandler([&](QPrinter* printer) {
        docName = printer->docName();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(cancelled);
        return false;
    });
    PlotDocument(plot.get()).vPrintDocument();
    QVERIFY(docName.isEmpty());
    QVERIFY(!QFile::exists(cancelled));
    PlotDocument::setPrintDialogHandler(nullptr);
}

QTEST_MAIN(TestChartsExtra)
#include "tst_chartsextra.moc"
