// The scrolling plot-row layout the charts share: rows take the plots in order, headers come
// from the chart, and a shortage of plots ends the layout as the chart asks.
#include "utils/charts/Plot.h"
#include "utils/charts/PlotRowLayout.h"

#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <memory>
#include <vector>

using Utils::Plot;
using Utils::PlotRowLayout;

class TestPlotRowLayout : public QObject
{
    Q_OBJECT

private slots:
    void rowsTakeThePlotsInOrder_data();
    void rowsTakeThePlotsInOrder();
};

void TestPlotRowLayout::rowsTakeThePlotsInOrder_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("plotCount");
    QTest::addColumn<int>("shortage");
    QTest::addColumn<QList<int>>("plotsPerRow"); // plots found in each row area
    QTest::addColumn<bool>("timelinePlaced");
    QTest::addColumn<QList<int>>("headerFirstPlots");

    QTest::newRow("one per row") << QList<int>{1, 1, 1} << 3 << int(PlotRowLayout::PlaceTimeline)
                                 << QList<int>{1, 1, 1} << true << QList<int>{0, 1, 2};
    QTest::newRow("two then one") << QList<int>{2, 1} << 3 << int(PlotRowLayout::PlaceTimeline)
                                  << QList<int>{2, 1} << true << QList<int>{0, 2};
    QTest::newRow("short, rows end with the plots") << QList<int>{1, 2, 1} << 2 << int(PlotRowLayout::PlaceTimeline)
                                                    << QList<int>{1, 1} << true << QList<int>{0, 1};
    QTest::newRow("short, layout stops without timeline")
        << QList<int>{1, 2} << 2 << int(PlotRowLayout::StopWithoutTimeline) << QList<int>{1} << false
        << QList<int>{0, 1};
}

void TestPlotRowLayout::rowsTakeThePlotsInOrder()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, plotCount);
    QFETCH(int, shortage);
    QFETCH(QList<int>, plotsPerRow);
    QFETCH(bool, timelinePlaced);
    QFETCH(QList<int>, headerFirstPlots);

    QWidget host;
    std::vector<std::unique_ptr<Plot>> owned;
    QList<Plot*> plots;
    for (int i = 0; i < plotCount; ++i) {
        owned.emplace_back(new Plot(nullptr, false));
        owned.back()->setObjectName(QString::number(i));
        plots << owned.back().get();
    }
    auto* timeline = new QLabel(QStringLiteral("timeline"));
    QList<int> headers;
    const auto header = [&headers](int, int firstPlot) -> QWidget* {
        headers << firstPlot;
        return new QLabel(QString::number(firstPlot));
    };
    const QList<QScrollArea*> areas =
        PlotRowLayout::build(&host, rows, plots, timeline, header, PlotRowLayout::Shortage(shortage));
    QCOMPARE(headers, headerFirstPlots);
    QCOMPARE(areas.size(), plotsPerRow.size());
    int next = 0;
    for (int r = 0; r < areas.size(); ++r) {
        const QList<Plot*> inRow = areas.at(r)->widget()->findChildren<Plot*>();
        QCOMPARE(inRow.size(), plotsPerRow.at(r));
        for (int c = 0; c < inRow.size(); ++c, ++next)
            QVERIFY(inRow.contains(plots.at(next)));
    }
    QCOMPARE(host.isAncestorOf(timeline), timelinePlaced);
    if (!timelinePlaced)
        delete timeline;
    // The plots now belong to the layout's widgets.
    for (auto& plot : owned)
        plot.release();
}

QTEST_MAIN(TestPlotRowLayout)
#include "tst_plotrowlayout.moc"
