// The value boxes, the range selector and the timeline navigators.
#include "tst_chartwidgets.h"

void TestChartWidgets::valueBoxText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<bool>("hideSignal");
    QTest::addColumn<QString>("markerText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two decimals") << 3.14159 << 2 << false << QString() << "Signal 3.14";
    QTest::newRow("padded to three") << 5.0 << 0 << false << QString() << "Signal   5";
    QTest::newRow("signal hidden") << 3.14159 << 1 << true << QString() << " 3.1";
    QTest::newRow("marker text wins") << 7.0 << 0 << true << QString("Teach") << "Teach";
}

void TestChartWidgets::valueBoxText()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(bool, hideSignal);
    QFETCH(QString, markerText);
    QFETCH(QString, expected);
    Plot plot(nullptr, true);
    Utils::ValueMarker box(&plot);
    QCOMPARE(box.parentWidget(), plot.canvas());
    QCOMPARE(box.geometry(), QRect(0, 3, 100, 30));
    box.vSetValuePrecision(precision);
    box.vHideSignal(hideSignal);
    box.vSetMarkerText(markerText);
    box.vSetValue(value, 0);
    QCOMPARE(box.oDisplayText(), expected);
}

namespace {

// The box as the text layout draws it: the canvas under it, its background, then the text left
// aligned.
QImage boxAsTextLayout(Utils::ValueMarker* box)
{
    QImage expected(box->size(), QImage::Format_ARGB32_Premultiplied);
    // At the box's resolution, so that the font is as large in both.
    expected.setDotsPerMeterX(qRound(box->logicalDpiX() / 0.0254));
    expected.setDotsPerMeterY(qRound(box->logicalDpiY() / 0.0254));
    expected.fill(Qt::transparent);
    box->parentWidget()->render(&expected, QPoint(), QRegion(box->geometry()), QWidget::DrawWindowBackground);
    QPainter painter(&expected);
    painter.setFont(box->font());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 97, 158), 2));
    const QRect area = box->geometry().translated(2, -2);
    painter.fillRect(area, QColor(255, 255, 255, 150));
    painter.drawText(area, Qt::AlignLeft, box->oDisplayText());
    return expected;
}

// What the box paints.
QImage renderedBox(Utils::ValueMarker* box)
{
    QImage painted(box->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    box->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    return painted;
}

} // namespace

void TestChartWidgets::valueBoxPaintsItsTextOnce_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("next");
    QTest::newRow("integer") << 97.0 << 0 << -100.0;
    QTest::newRow("three decimals") << 1234.567 << 3 << 1234.568;
    QTest::newRow("padded") << 5.0 << 0 << 6.0;
}

// A box shown at a chart's pace paints a new text, not the one it shows already, and draws it
// as the text layout would.
void TestChartWidgets::valueBoxPaintsItsTextOnce()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(double, next);
    auto plot = shownPlot();
    auto* box = new Utils::ValueMarker(plot.get());
    box->vSetValuePrecision(precision);
    box->show();
    PaintCounter counter;
    box->installEventFilter(&counter);
    box->vStoreValue(value, 0);
    box->vShowChangedValue();
    QTRY_VERIFY(counter.paints > 0);

    QCOMPARE(renderedBox(box), boxAsTextLayout(box));

    counter.paints = 0;
    box->vStoreValue(value, 0);
    box->vShowChangedValue();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    box->vStoreValue(next, 0);
    box->vShowChangedValue();
    QTRY_COMPARE(counter.paints, 1);
}

// A reading that comes back is drawn as the first time, and after a change of the box's font in
// the new font, never with the glyphs of the old one.
void TestChartWidgets::valueBoxDrawsAReadingAgainAsTheTextLayout()
{
    auto plot = shownPlot();
    auto* box = new Utils::ValueMarker(plot.get());
    box->show();
    for (double value : {42.0, 17.0, 42.0}) {
        box->vSetValue(value, 0);
        QCOMPARE(renderedBox(box), boxAsTextLayout(box));
    }
    QFont larger = box->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    box->setFont(larger);
    box->vSetValue(42.0, 0);
    const QImage painted = renderedBox(box);
    QCOMPARE(painted, boxAsTextLayout(box));
    box->setFont(QFont());
    box->vSetValue(42.0, 0);
    QVERIFY(renderedBox(box) != painted);
    QCOMPARE(renderedBox(box), boxAsTextLayout(box));
}

// A new value repaints the box alone: it paints the canvas's picture under its half-transparent
// background itself, so the canvas under it is not painted for it.
void TestChartWidgets::valueBoxRepaintsAlone()
{
    auto plot = shownPlot();
    // A style sheet on the plot reaches the box as well.
    plot->setStyleSheet(QStringLiteral("QwtPlotCanvas { background-color: white; }"));
    auto* box = new Utils::ValueMarker(plot.get());
    box->show();
    PaintCounter boxPaints;
    box->installEventFilter(&boxPaints);
    PaintCounter canvasPaints;
    plot->canvas()->installEventFilter(&canvasPaints);
    QTRY_VERIFY(boxPaints.paints > 0);
    for (double value : {12.0, 13.0, 14.0}) {
        boxPaints.paints = 0;
        canvasPaints.paints = 0;
        box->vSetValue(value, 0);
        QTRY_COMPARE(boxPaints.paints, 1);
        QCOMPARE(canvasPaints.paints, 0);
    }
}

// A grab of the box (a screenshot, a print) paints its new text elsewhere: the window has not
// shown it yet, so the next showing still paints it there.
void TestChartWidgets::valueBoxGrabIsNoShowing()
{
    auto plot = shownPlot();
    auto* box = new Utils::ValueMarker(plot.get());
    box->show();
    PaintCounter counter;
    box->installEventFilter(&counter);
    box->vStoreValue(1, 0);
    box->vShowChangedValue();
    QTRY_VERIFY(counter.paints > 0);
    box->vStoreValue(2, 0);
    box->grab();
    counter.paints = 0;
    box->vShowChangedValue();
    QTRY_COMPARE(counter.paints, 1);
}

void TestChartWidgets::boxesFitTheirText_data()
{
    QTest::addColumn<bool>("colour");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("precision");
    QTest::newRow("value box, 101.4") << false << QList<double>{101.4} << 1;
    QTest::newRow("value box, six digits and three decimals") << false << QList<double>{-123456.789} << 3;
    QTest::newRow("colour box, three channels") << true << QList<double>{255, 255, 255} << 0;
    QTest::newRow("colour box, large channels") << true << QList<double>{-99999.5, 88888.25, 77777.75} << 0;
}

// However wide the installed font draws the text, the box holds all of it, and it keeps its
// nominal width for short texts.
void TestChartWidgets::boxesFitTheirText()
{
    QFETCH(bool, colour);
    QFETCH(QList<double>, values);
    QFETCH(int, precision);
    Plot plot(nullptr, true);
    std::unique_ptr<Utils::ValueMarkerBase> box;
    QString text;
    int nominal = 0;
    if (colour) {
        auto* c = new Utils::ValueMarkerColor(&plot);
        box.reset(c);
        nominal = c->width();
        c->vSetValueColor(values, QStringLiteral("Signal"));
        text = c->oDisplayText();
        QVERIFY(text.contains(QLatin1String("B: ")));
    } else {
        auto* v = new Utils::ValueMarker(&plot);
        box.reset(v);
        nominal = v->width();
        v->vSetValuePrecision(precision);
        v->vSetValue(values.first(), 0);
        text = v->oDisplayText();
    }
    QVERIFY(box->width() >= nominal);
    QVERIFY2(box->width() >= QFontMetrics(box->font()).horizontalAdvance(text),
             qPrintable(QStringLiteral("%1: %2 pixels").arg(text).arg(box->width())));
}

void TestChartWidgets::listBoxTexts()
{
    Plot plot(nullptr, true);
    Utils::ValueMarkerColor colour(&plot);
    QCOMPARE(colour.width(), 140);
    QCOMPARE(colour.oDisplayText(), QString("Signal 0"));
    colour.vSetValueList({1, 2, 3, 4, 5}, {0, 0, 0, 2, 0});
    QCOMPARE(colour.oDisplayText(), QString("Signal: 1 S1: 4"));
    colour.vSetValueList({1, 2}, {2, 2});
    QCOMPARE(colour.oDisplayText(), QString());
    colour.vSetValueColor({7}, "Red");
    QCOMPARE(colour.oDisplayText(), QString("Red  7"));
    colour.vSetValueColor({1, 2.5, 3, 4}, "x");
    QCOMPARE(colour.oDisplayText(), QString("R: 1  G: 2.5  B: 3"));
    colour.vSetValue(1.234567, 0);
    QCOMPARE(colour.oDisplayText(), QString("Signal: 1.23457"));
    Utils::ValueMarkerMultiList list(&plot);
    QCOMPARE(list.width(), 770);
    list.vSetValueList({1, 2, 3, 4}, {0, 0, 0, 2}, {});
    QCOMPARE(list.oDisplayText(), QString("Signal: 1 S1: 4"));
}

namespace {
// The value boxes' texts in upper case, as a language switch changes them.
class UpperCaseBoxTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QByteArray(context) == "Utils::ValueMarkerBase" ? QString::fromLatin1(sourceText).toUpper() : QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

// The boxes name the signal in the language installed, at once, before the next value comes.
void TestChartWidgets::boxTextsFollowTheLanguage()
{
    Plot plot(nullptr, true);
    Utils::ValueMarker box(&plot);
    box.vSetValuePrecision(1);
    box.vSetValue(12.5, 0);
    Utils::ValueMarkerColor colour(&plot);
    colour.vSetValue(3.0, 0);
    Utils::ValueMarkerMultiList list(&plot);
    list.vSetValueList({1, 2, 3, 4}, {0, 0, 0, 2}, {});
    QCOMPARE(box.oDisplayText(), QStringLiteral("Signal 12.5"));
    UpperCaseBoxTexts translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(box.oDisplayText(), QStringLiteral("SIGNAL 12.5"));
    QCOMPARE(colour.oDisplayText(), QStringLiteral("SIGNAL: 3"));
    QCOMPARE(list.oDisplayText(), QStringLiteral("SIGNAL: 1 S1: 4"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(colour.oDisplayText(), QStringLiteral("Signal: 3"));
}

// The numbers of the value boxes and of a dragged mark's hint show the decimal mark of the
// program's language and no group separators, as the parameter tree shows its numbers.
void TestChartWidgets::numbersInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("hint");
    QTest::newRow("English") << "en_US" << "Signal 7962.5" << "Signal: 12345.7" << "Off: 1500.0";
    QTest::newRow("German") << "de_DE" << "Signal 7962,5" << "Signal: 12345,7" << "Off: 1500,0";
}

void TestChartWidgets::numbersInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, box);
    QFETCH(QString, colour);
    QFETCH(QString, hint);
    QLocale::setDefault(QLocale(language));
    Plot plot(nullptr, true);
    Utils::ValueMarker valueBox(&plot);
    valueBox.vSetValuePrecision(1);
    valueBox.vSetValue(7962.5, 0);
    Utils::ValueMarkerColor colourBox(&plot);
    colourBox.vSetValue(12345.67, 0);
    const QString boxText = valueBox.oDisplayText();
    const QString colourText = colourBox.oDisplayText();
    auto shown = shownPlot();
    Utils::PlotMarker marker(shown.get(), Utils::PlotMarker::ModeThreshold);
    marker.setMoveable(true);
    marker.setLowerValue(1500, "Off: ");
    marker.setValue(1500.0);
    marker.setText(true);
    QTest::mousePress(&marker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 1));
    const QString hintText = marker.hintText();
    QTest::mouseRelease(&marker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 1));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(boxText, box);
    QCOMPARE(colourText, colour);
    QCOMPARE(hintText, hint);
}

void TestChartWidgets::shownBoxFollowsWhatItsTextIsMadeOf_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");
    QTest::newRow("number locale") << "locale" << "Signal 12,5";
    QTest::newRow("decimals") << "decimals" << "Signal 12.50";
    QTest::newRow("marker text") << "marker" << "Teach";
    QTest::newRow("signal hidden") << "hide" << " 12.5";
    QTest::newRow("value") << "value" << "Signal 13.0";
}

// A live box shown at a chart's pace keeps its text while what it is made of stays, and paints
// the new text as soon as the number locale, its decimals, its marker text, its label or its
// value change, also when the value it is handed again is the same.
void TestChartWidgets::shownBoxFollowsWhatItsTextIsMadeOf()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale::c());
    auto plot = shownPlot();
    auto* box = new Utils::ValueMarker(plot.get());
    box->vSetValuePrecision(1);
    box->show();
    PaintCounter counter;
    box->installEventFilter(&counter);
    box->vStoreValue(12.5, 0);
    box->vShowChangedValue();
    QTRY_VERIFY(counter.paints > 0);
    const QString before = box->oDisplayText();
    const int paintsBefore = counter.paints;

    double next = 12.5;
    if (change == QLatin1String("locale"))
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    else if (change == QLatin1String("decimals"))
        box->vSetValuePrecision(2);
    else if (change == QLatin1String("marker"))
        box->vSetMarkerText(QStringLiteral("Teach"));
    else if (change == QLatin1String("hide"))
        box->vHideSignal(true);
    else if (change == QLatin1String("value"))
        next = 13.0;
    box->vStoreValue(next, 0);
    box->vShowChangedValue();
    QTRY_VERIFY(counter.paints > paintsBefore);
    const QString display = box->oDisplayText();
    const QString painted = box->oPaintedText();
    QLocale::setDefault(QLocale::c());
    QCOMPARE(before, QStringLiteral("Signal 12.5"));
    QCOMPARE(display, expected);
    QCOMPARE(painted, expected);
}

void TestChartWidgets::selectorRefusesNarrowRanges()
{
    QWidget parent;
    parent.resize(800, 60);
    Utils::RangeSelector selector(&parent);
    QSignalSpy spy(&selector, &Utils::RangeSelector::vRange);
    const QRect before = selector.geometry();
    selector.vSetRange(10, 39, true);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(selector.geometry(), before);
    selector.vSetRange(10, 40, true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toDouble(), 10.0);
    QCOMPARE(spy.first().at(1).toDouble(), 40.0);
    QCOMPARE(selector.geometry().left(), 10);
    QCOMPARE(selector.geometry().right(), 40);
    QCOMPARE(selector.height(), 60);
}

void TestChartWidgets::selectorEnableWidth_data()
{
    QTest::addColumn<int>("parentWidth");
    QTest::addColumn<int>("right");
    QTest::newRow("699") << 699 << 200;
    QTest::newRow("700") << 700 << 480;
}

void TestChartWidgets::selectorEnableWidth()
{
    QFETCH(int, parentWidth);
    QFETCH(int, right);
    QWidget parent;
    parent.resize(parentWidth, 60);
    Utils::RangeSelector selector(&parent);
    QSignalSpy spy(&selector, &Utils::RangeSelector::vRange);
    selector.vSetEnabled(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toDouble(), 0.0);
    QCOMPARE(spy.first().at(1).toDouble(), double(right));
    QVERIFY(!selector.isHidden());
    selector.vSetEnabled(false);
    QVERIFY(selector.isHidden());
}

void TestChartWidgets::selectorEdgeGrip()
{
    QWidget parent;
    parent.resize(800, 60);
    Utils::RangeSelector selector(&parent);
    selector.vSetRange(100, 300, false);
    // Five pixels off the edge grips nothing: the press goes on to the parent's own tools.
    drag(&parent, QPoint(95, 30), QPoint(55, 30));
    QCOMPARE(selector.geometry().left(), 100);
    drag(&parent, QPoint(96, 30), QPoint(56, 30));
    QCOMPARE(selector.geometry().left(), 56);
    QCOMPARE(selector.geometry().right(), 300);
}

void TestChartWidgets::selectorKeepsMinimumWidth()
{
    QWidget parent;
    parent.resize(800, 60);
    Utils::RangeSelector selector(&parent);
    selector.vSetRange(100, 300, false);
    drag(&parent, QPoint(100, 30), QPoint(700, 30));
    QCOMPARE(selector.geometry().right(), 300);
    QCOMPARE(selector.width(), 30);
    drag(&parent, QPoint(300, 30), QPoint(0, 30));
    QVERIFY(selector.width() >= 30);
    QCOMPARE(selector.geometry().left(), 271);
}

void TestChartWidgets::selectorReportsWhileMovingOnlyWhenAsked()
{
    QWidget parent;
    parent.resize(800, 60);
    Utils::RangeSelector selector(&parent);
    selector.vSetRange(100, 300, false);
    QSignalSpy spy(&selector, &Utils::RangeSelector::vRange);
    drag(&parent, QPoint(200, 30), QPoint(240, 30));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toDouble(), 140.0);
    QCOMPARE(spy.last().at(1).toDouble(), 340.0);
    spy.clear();
    selector.vUpdateWhileMoving(true);
    QVERIFY(selector.bUpdateWhileMoving());
    drag(&parent, QPoint(200, 30), QPoint(240, 30));
    QCOMPARE(spy.count(), 5);

    QSignalSpy doubleClicks(&selector, &Utils::RangeSelector::rangeSelectorDoubleClicked);
    QTest::mouseDClick(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(doubleClicks.count(), 1);
}

void TestChartWidgets::selectorBandStaysInside()
{
    QWidget parent;
    parent.resize(800, 60);
    Utils::RangeSelector selector(&parent);
    selector.vSetRange(100, 300, false);
    drag(&parent, QPoint(200, 30), QPoint(2000, 30));
    QCOMPARE(selector.geometry().right(), 799);
    QCOMPARE(selector.width(), 201);
    drag(&parent, QPoint(700, 30), QPoint(-2000, 30));
    QCOMPARE(selector.geometry().left(), 0);
}

namespace {

template <typename T>
std::unique_ptr<T> shownTimeline()
{
    auto timeline = std::make_unique<T>();
    timeline->resize(900, 126);
    timeline->show();
    if (!QTest::qWaitForWindowExposed(timeline.get()))
        qWarning("timeline not exposed");
    QCoreApplication::processEvents();
    return timeline;
}

// Time of one pixel on the overview.
double pixelTime(Utils::ChartTimeLineBase& timeline)
{
    const QwtScaleDiv& div = timeline.poPlot().axisScaleDiv(QwtPlot::xBottom);
    return div.range() / timeline.poPlot().canvas()->width();
}

} // namespace

void TestChartWidgets::timelineStartsOverThirtySeconds()
{
    const double before = double(QDateTime::currentMSecsSinceEpoch());
    auto timeline = shownTimeline<Utils::ChartTimeLine>();
    const double after = double(QDateTime::currentMSecsSinceEpoch());
    const double pixel = pixelTime(*timeline);
    QVERIFY(timeline->s64LeftRange() >= before - 2 * pixel && timeline->s64LeftRange() <= after + 2 * pixel);
    QVERIFY(std::fabs(timeline->s64RightRange() - timeline->s64LeftRange() - 30000) <= 2 * pixel);
    for (const char* name : {"PB_First", "PB_Prev", "PB_Next", "PB_Last"})
        QVERIFY(!timeline->findChild<QPushButton*>(name)->isEnabled());
    QVERIFY(timeline->poCurveFactory());
    QCOMPARE(timeline->poCurveFactory()->poPlotter(), &timeline->poPlot());
}

void TestChartWidgets::timelineReset_data()
{
    QTest::addColumn<bool>("independent");
    QTest::newRow("time charts") << false;
    QTest::newRow("independent plots") << true;
}

void TestChartWidgets::timelineReset()
{
    QFETCH(bool, independent);
    std::unique_ptr<Utils::ChartTimeLineBase> timeline;
    if (independent)
        timeline = shownTimeline<Utils::ChartTimeLineIndependent>();
    else
        timeline = shownTimeline<Utils::ChartTimeLine>();
    QSignalSpy jump(timeline.get(), &Utils::ChartTimeLineBase::jumpToPlottingArea);
    QSignalSpy range(timeline.get(), &Utils::ChartTimeLineBase::vRangeChanged);
    const double before = double(QDateTime::currentMSecsSinceEpoch());
    timeline->zoomResetButtonClicked();
    QCOMPARE(span(timeline->poPlot(), QwtPlot::xBottom), 60000.0);
    const double pixel = pixelTime(*timeline);
    QVERIFY(std::fabs(timeline->s64LeftRange() - before) <= 2 * pixel + 1000);
    QVERIFY(std::fabs(timeline->s64RightRange() - timeline->s64LeftRange() - 10000) <= 2 * pixel);
    QVERIFY(range.count() >= 1);
    QCOMPARE(jump.count(), independent ? 0 : 1);
}

void TestChartWidgets::timelineRefusesNarrowSelection()
{
    auto timeline = shownTimeline<Utils::ChartTimeLine>();
    const double left = timeline->s64LeftRange();
    QSignalSpy range(timeline.get(), &Utils::ChartTimeLineBase::vRangeChanged);
    timeline->vSetRange(left + 1000, left + 1000 + 20 * pixelTime(*timeline), true);
    QCOMPARE(range.count(), 0);
    QCOMPARE(timeline->s64LeftRange(), left);
    timeline->vSetRange(left + 1000, left + 11000, true);
    QCOMPARE(range.count(), 1);
    QVERIFY(std::fabs(range.first().at(0).toDouble() - (left + 1000)) <= 2 * pixelTime(*timeline));
}

void TestChartWidgets::timelineSelectorRange()
{
    auto timeline = shownTimeline<Utils::ChartTimeLineIndependent>();
    const QwtScaleDiv before = timeline->poPlot().axisScaleDiv(QwtPlot::xBottom);
    const double left = timeline->s64LeftRange();
    timeline->setSelectorRange(left + 5000, left + 15000, false);
    QCOMPARE(timeline->poPlot().axisScaleDiv(QwtPlot::xBottom), before);
    QVERIFY(std::fabs(timeline->s64LeftRange() - (left + 5000)) <= 2 * pixelTime(*timeline));

    timeline->setSelectorRange(left - 50000, left + 100000, true);
    QCOMPARE(timeline->poPlot().axisScaleDiv(QwtPlot::xBottom).lowerBound(), left - 50000);
    QCOMPARE(timeline->poPlot().axisScaleDiv(QwtPlot::xBottom).upperBound(), left + 100000);
}

void TestChartWidgets::timelineYScaleNeedsTheFlag()
{
    auto timeline = shownTimeline<Utils::ChartTimeLine>();
    const double before = span(timeline->poPlot(), QwtPlot::yLeft);
    timeline->vSetYAxisScale(10, 5);
    QCOMPARE(span(timeline->poPlot(), QwtPlot::yLeft), before);
    timeline->updateYscaleRange(true);
    timeline->vSetYAxisScale(10, 5);
    QCOMPARE(timeline->poPlot().axisScaleDiv(QwtPlot::yLeft).lowerBound(), 5.0);
    QCOMPARE(timeline->poPlot().axisScaleDiv(QwtPlot::yLeft).upperBound(), 10.0);
}

void TestChartWidgets::timelineZoomStopsAtTenSeconds()
{
    auto timeline = shownTimeline<Utils::ChartTimeLine>();
    QSignalSpy scale(timeline.get(), &Utils::ChartTimeLineBase::vScaleUpdated);
    auto* zoomIn = timeline->findChild<QPushButton*>("zoomPlusButton");
    for (int i = 0; i < 20; ++i)
        zoomIn->click();
    const double narrowest = span(timeline->poPlot(), QwtPlot::xBottom);
    QVERIFY(narrowest >= 10000);
    QVERIFY(narrowest < 10000 / 0.8);
    QVERIFY(scale.count() >= 1);
    // The zoom keeps the overview where it was (no mouse over the canvas yet).
    const double middle = timeline->poPlot().axisScaleDiv(QwtPlot::xBottom).lowerBound() + narrowest / 2;
    QVERIFY(std::fabs(middle - double(QDateTime::currentMSecsSinceEpoch())) < 60000);
    timeline->findChild<QPushButton*>("zoomMinusButton")->click();
    QVERIFY(span(timeline->poPlot(), QwtPlot::xBottom) > narrowest);
}

void TestChartWidgets::timelineButtonsReport()
{
    auto timeline = shownTimeline<Utils::ChartTimeLine>();
    QSignalSpy first(timeline.get(), &Utils::ChartTimeLineBase::vActionFirst);
    QSignalSpy prev(timeline.get(), &Utils::ChartTimeLineBase::vActionPrev);
    QSignalSpy next(timeline.get(), &Utils::ChartTimeLineBase::vActionNext);
    QSignalSpy last(timeline.get(), &Utils::ChartTimeLineBase::vActionLast);
    timeline->vEnableFirst(true);
    timeline->vEnablePrev(true);
    timeline->vEnableNext(true);
    timeline->vEnableLast(true);
    for (const char* name : {"PB_First", "PB_Prev", "PB_Next", "PB_Last", "PB_Next"})
        timeline->findChild<QPushButton*>(name)->click();
    QCOMPARE(first.count(), 1);
    QCOMPARE(prev.count(), 1);
    QCOMPARE(next.count(), 2);
    QCOMPARE(last.count(), 1);
    timeline->vSetCursorUpdate(true);
    QVERIFY(timeline->bCursorUpdate());
}
