// What the time charts show of samples they already hold when their plots are laid out anew (a
// window shown, resized, a dock moved): the overview keeps them in view, however few they are.
// Each kind of chart on the screen, filled the way its windows fill it (a settings file's text,
// or the live record of a sensor), its overview read for the samples in its range.
#include "utils/charts/ChartTimeLine.h"
#include "utils/charts/ChartTimeLineBase.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/colour/ColorChart.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/variants/GenericChartMultiList.h"
#include "utils/charts/variants/SimpleTimeChart.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QTest>

#include <memory>

#include <qwt_plot.h>

namespace {

enum class Kind { Generic, MultiList, Simple, Colour };

// The chart of the kind holding as many samples as times are given: read from a settings file's
// text at those times, or (the colour chart, which draws only what a sensor sends) recorded live.
std::unique_ptr<QWidget> poFilledChart(Kind kind, const QList<double>& times)
{
    QString text;
    double origin = 0;
    for (double time : times) {
        // A settings file's text: the first record's time whole, the others after it.
        const qint64 field = origin == 0 ? qint64(time) : qint64(time - origin);
        if (origin == 0)
            origin = time;
        text += kind == Kind::Simple ? QStringLiteral("%1;5;").arg(qint64(time))
                                     : QStringLiteral("%1:5:7;").arg(field);
    }
    switch (kind) {
    case Kind::Generic: {
        auto chart = std::make_unique<Utils::Charts::GenericChart>(2, nullptr, nullptr, false, false);
        chart->AddLayoutRow(1);
        chart->AddLayoutRow(1);
        chart->UpdateLayout();
        if (!chart->setDataFromString(text.toStdString(), ';'))
            return nullptr;
        return chart;
    }
    case Kind::MultiList: {
        auto chart = std::make_unique<Utils::Charts::GenericChartMultiList>(2, nullptr, nullptr, false, false);
        if (!chart->setDataFromString(text.toStdString(), ';'))
            return nullptr;
        return chart;
    }
    case Kind::Simple: {
        auto chart = std::make_unique<Utils::SimpleTimeChart>(nullptr);
        if (!chart->setDataFromString(text.toStdString(), ';'))
            return nullptr;
        return chart;
    }
    case Kind::Colour: {
        // A sensor's live records, each at the moment it comes.
        auto chart = std::make_unique<Utils::Charts::ColorChart>(nullptr);
        for (int i = 0; i < times.size(); ++i)
            chart->vAppendData(12, 255, 0);
        return chart;
    }
    }
    return nullptr;
}

// The overview's time range.
QwtInterval oOverview(QWidget* chart)
{
    Utils::ChartTimeLineBase* timeline = nullptr;
    if (auto* variant = qobject_cast<Utils::Charts::ChartVariantBase*>(chart))
        timeline = variant->poTimeLine();
    else if (auto* colour = qobject_cast<Utils::Charts::ColorChart*>(chart))
        timeline = colour->poTimeLine();
    else if (auto* simple = qobject_cast<Utils::SimpleTimeChart*>(chart))
        timeline = qobject_cast<Utils::ChartTimeLineBase*>(simple->poTimeLineWidget());
    else
        timeline = chart->findChild<Utils::ChartTimeLineBase*>();
    return timeline ? timeline->poPlot().axisInterval(QwtPlot::xBottom) : QwtInterval();
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestChartViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false")); }
    void heldSamplesStayInViewThroughALayout_data();
    void heldSamplesStayInViewThroughALayout();
};

void TestChartViews::heldSamplesStayInViewThroughALayout_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("samples");
    // The samples of a file two minutes old, as in a file saved a while ago.
    for (int samples : {1, 2}) {
        const QString count = samples == 1 ? QStringLiteral("one sample") : QStringLiteral("two samples");
        QTest::newRow(qPrintable(QStringLiteral("generic chart, %1 from a file").arg(count))) << Kind::Generic << samples;
        QTest::newRow(qPrintable(QStringLiteral("multi-signal chart, %1 from a file").arg(count))) << Kind::MultiList << samples;
        QTest::newRow(qPrintable(QStringLiteral("single-signal chart, %1 from a file").arg(count))) << Kind::Simple << samples;
        QTest::newRow(qPrintable(QStringLiteral("colour chart, %1 recorded").arg(count))) << Kind::Colour << samples;
    }
}

void TestChartViews::heldSamplesStayInViewThroughALayout()
{
    QFETCH(Kind, kind);
    QFETCH(int, samples);
    double newest = double(QDateTime::currentMSecsSinceEpoch()) - 120000;
    QList<double> times{newest};
    if (samples == 2)
        times.prepend(newest - 400);
    std::unique_ptr<QWidget> chart = poFilledChart(kind, times);
    QVERIFY(chart);
    if (kind == Kind::Colour) {
        newest = qobject_cast<Utils::Charts::ColorChart*>(chart.get())->redData()->oLast().x();
        // The layout comes later than the record, as the next one would.
        QTRY_VERIFY(double(QDateTime::currentMSecsSinceEpoch()) > newest + 10);
    }
    const auto inView = [&chart, newest]() { return oOverview(chart.get()).contains(newest); };
    // Shown, then laid out at another size as a window gives its chart the room it has.
    chart->resize(900, 800);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    QVERIFY2(inView(), qPrintable(QStringLiteral("overview %1 .. %2, newest sample %3")
                                      .arg(oOverview(chart.get()).minValue(), 0, 'f', 0)
                                      .arg(oOverview(chart.get()).maxValue(), 0, 'f', 0)
                                      .arg(newest, 0, 'f', 0)));
    for (const QSize& size : {QSize(700, 760), QSize(1100, 900)}) {
        chart->resize(size);
        QTRY_COMPARE(chart->size(), size);
        QCoreApplication::sendPostedEvents();
        QVERIFY2(inView(), qPrintable(QStringLiteral("at %1 x %2: overview %3 .. %4, newest sample %5")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(oOverview(chart.get()).minValue(), 0, 'f', 0)
                                          .arg(oOverview(chart.get()).maxValue(), 0, 'f', 0)
                                          .arg(newest, 0, 'f', 0)));
    }
}

QTEST_MAIN(TestChartViews)
#include "tst_chartviews.moc"
