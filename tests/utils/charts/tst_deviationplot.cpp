// The still deviation plot of the chart library and its two scale draws: axes, curve, limit
// lines and labels as a document renders them, and the labels and ticks each axis marks.
#include "utils/charts/DeviationPlot.h"
#include "utils/charts/FontScaleDraw.h"
#include "utils/charts/ZeroLineScaleDraw.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>
#include <qwt_text.h>

using Utils::Charts::DeviationPlot;
using Utils::Charts::FontScaleDraw;
using Utils::Charts::ZeroLineScaleDraw;

namespace {

QList<QwtPlotCurve*> curves(const QwtPlot& plot)
{
    QList<QwtPlotCurve*> out;
    for (QwtPlotItem* item : plot.itemList(QwtPlotItem::Rtti_PlotCurve))
        out << static_cast<QwtPlotCurve*>(item);
    return out;
}

QVector<QPointF> samples(const QwtPlotCurve* curve)
{
    QVector<QPointF> out;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        out << curve->sample(int(i));
    return out;
}

DeviationPlot::Axes axes()
{
    DeviationPlot::Axes a;
    a.xTitle = QStringLiteral("Working Range [mm]");
    a.yTitle = QStringLiteral("Deviation");
    a.titleFont = QFont(QStringLiteral("Sans"), 9);
    a.xLabelFont = QFont(QStringLiteral("Sans"), 8);
    a.yLabelFont = QFont(QStringLiteral("Sans"), 9);
    a.xFrom = 40;
    a.xTo = 240;
    a.xStep = 40;
    a.yRange = 1200;
    return a;
}

} // namespace

class TestDeviationPlot : public QObject
{
    Q_OBJECT
private slots:
    void zeroLineLabels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("positive") << 200.0 << "";
        QTest::newRow("negative") << -200.0 << "";
        QTest::newRow("small") << 0.5 << "";
    }
    void zeroLineLabels()
    {
        QFETCH(double, value);
        QFETCH(QString, label);
        const QFont font(QStringLiteral("Sans"), 9);
        ZeroLineScaleDraw draw(font);
        const QwtText text = draw.label(value);
        QCOMPARE(text.text(), label);
        if (!label.isEmpty())
            QCOMPARE(text.font().pointSize(), 9);
        // The plain axis labels every value in its font.
        FontScaleDraw plain(QFont(QStringLiteral("Sans"), 8));
        QCOMPARE(plain.label(value).text(), QwtScaleDraw().label(value).text());
        QCOMPARE(plain.label(value).font().pointSize(), 8);
    }

    void zeroLineTicks()
    {
        // Only the tick at zero reaches the painter: a scale of -2 ... 2 with major ticks at
        // every whole number paints one tick line.
        ZeroLineScaleDraw draw{QFont()};
        draw.setAlignment(QwtScaleDraw::LeftScale);
        draw.enableComponent(QwtAbstractScaleDraw::Backbone, false);
        draw.enableComponent(QwtAbstractScaleDraw::Labels, false);
        draw.setTickLength(QwtScaleDiv::MajorTick, 6);
        draw.setTickLength(QwtScaleDiv::MinorTick, 0);
        draw.setTickLength(QwtScaleDiv::MediumTick, 0);
        QList<double> majors{-2, -1, 0, 1, 2};
        draw.setScaleDiv(QwtScaleDiv(-2, 2, QList<double>(), QList<double>(), majors));
        draw.move(20, 0);
        draw.setLength(100);

        QImage image(40, 101, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 1));
            draw.draw(&painter, QPalette());
        }
        int rows = 0;
        for (int y = 0; y <= 100; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    ++rows;
                    break;
                }
            }
        }
        QCOMPARE(rows, 1);
    }

    void axesAndScaleDraws()
    {
        DeviationPlot plot;
        plot.vSetAxes(axes());
        QCOMPARE(plot.axisTitle(QwtPlot::xBottom).text(), QString("Working Range [mm]"));
        QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QString("Deviation"));
        QCOMPARE(plot.axisTitle(QwtPlot::yLeft).font().pointSize(), 9);
        QCOMPARE(plot.axisTitle(QwtPlot::xBottom).renderFlags(), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 40.0);
        QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 240.0);
        QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick),
                 QList<double>({40, 80, 120, 160, 200, 240}));
        for (int axis : {int(QwtPlot::yLeft), int(QwtPlot::yRight)}) {
            QVERIFY(plot.axisEnabled(axis));
            QCOMPARE(plot.axisScaleDiv(axis).lowerBound(), -1200.0);
            QCOMPARE(plot.axisScaleDiv(axis).upperBound(), 1200.0);
            QVERIFY(dynamic_cast<const ZeroLineScaleDraw*>(plot.axisScaleDraw(axis)));
            QCOMPARE(plot.axisScaleDraw(axis)->tickLength(QwtScaleDiv::MajorTick), 6.0);
            QCOMPARE(plot.axisScaleDraw(axis)->tickLength(QwtScaleDiv::MinorTick), 0.0);
        }
        const QwtScaleDraw* right = plot.axisScaleDraw(QwtPlot::yRight);
        QVERIFY(!right->hasComponent(QwtAbstractScaleDraw::Backbone));
        QVERIFY(!right->hasComponent(QwtAbstractScaleDraw::Labels));
        QVERIFY(plot.axisScaleDraw(QwtPlot::yLeft)->hasComponent(QwtAbstractScaleDraw::Labels));
        auto* bottom = dynamic_cast<const FontScaleDraw*>(plot.axisScaleDraw(QwtPlot::xBottom));
        QVERIFY(bottom && !dynamic_cast<const ZeroLineScaleDraw*>(bottom));
        QCOMPARE(bottom->font().pointSize(), 8);
        QCOMPARE(bottom->tickLength(QwtScaleDiv::MajorTick), 5.0);
        QCOMPARE(plot.canvasBackground().color(), QColor(Qt::white));
    }

    void curveLimitsAndLabels()
    {
        DeviationPlot plot;
        plot.vSetAxes(axes());
        const QPen limitPen(QColor(148, 99, 95), 2.0, Qt::DotLine);
        plot.vAddLimitLine(40, 45, 200, limitPen);
        plot.vAddLimitLine(67, 240, -200, limitPen);
        plot.vAddLabel(55, 200, QStringLiteral("+200"), limitPen.color());
        const QVector<QPointF> first{{41, 5}, {61, -8}};
        plot.vSetDeviation(first, QPen(Qt::blue));
        QCOMPARE(curves(plot).size(), 3);

        // A new deviation replaces the old one; the limit lines stay.
        const QVector<QPointF> second{{41, 7}, {61, 9}, {81, -3}};
        plot.vSetDeviation(second, QPen(QColor(150, 112, 149)));
        const QList<QwtPlotCurve*> all = curves(plot);
        QCOMPARE(all.size(), 3);
        QList<QVector<QPointF>> drawn;
        for (const QwtPlotCurve* curve : all)
            drawn << samples(curve);
        QVERIFY(drawn.contains(second));
        QVERIFY(!drawn.contains(first));
        QVERIFY(drawn.contains(QVector<QPointF>({{40, 200}, {45, 200}})));
        QVERIFY(drawn.contains(QVector<QPointF>({{67, -200}, {240, -200}})));
        for (const QwtPlotCurve* curve : all)
            if (samples(curve).size() == 2)
                QCOMPARE(curve->pen().style(), Qt::DotLine);

        const QwtPlotItemList markers = plot.itemList(QwtPlotItem::Rtti_PlotMarker);
        QCOMPARE(markers.size(), 1);
        auto* label = static_cast<QwtPlotMarker*>(markers.first());
        QCOMPARE(label->label().text(), QString("+200"));
        QCOMPARE(label->label().color(), limitPen.color());
        QCOMPARE(label->value(), QPointF(55, 200));

        // No points: no deviation curve at all.
        plot.vSetDeviation({}, QPen());
        QCOMPARE(curves(plot).size(), 2);

        // It renders into a document image without being shown.
        QImage image(600, 200, QImage::Format_RGB32);
        image.fill(0);
        QPainter painter(&image);
        QwtPlotRenderer().render(&plot, &painter, QRectF(image.rect()));
        painter.end();
        QVERIFY(image.pixelColor(300, 100) != QColor(0, 0, 0));
    }
};

QTEST_MAIN(TestDeviationPlot)
#include "tst_deviationplot.moc"
