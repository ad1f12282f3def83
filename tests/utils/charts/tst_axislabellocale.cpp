// Axis numbers after a language switch: a chart's plot and a bare plot redraw their labels in
// the number format of the language now in force, also those drawn before the switch. A chart's
// value axes write their numbers as the tree does: the language's decimal mark, no group
// separator ("8000" in English and German).
#include "utils/charts/AxisLabelLocale.h"
#include "utils/charts/NumberScaleDraw.h"
#include "utils/charts/Plot.h"

#include <QEvent>
#include <QLocale>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_scale_draw.h>
#include <qwt_text.h>

namespace {

// A value axis of the charts whose drawn labels (as the axis keeps them) the test can read.
class ProbeScaleDraw : public Utils::NumberScaleDraw
{
public:
    QString drawn(double value) const { return tickLabel(QFont(), value).text(); }
};

} // namespace

class tst_axislabellocale : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void labelsFollowTheLanguage_data()
    {
        QTest::addColumn<bool>("chartPlot");  // the charts' plot, else a bare plot refreshed
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fraction");  // the label of 2.5
        QTest::newRow("chart, German") << true << "de_DE" << "2,5";
        QTest::newRow("chart, English again") << true << "en_US" << "2.5";
        QTest::newRow("bare plot, German") << false << "de_DE" << "2,5";
    }
    void labelsFollowTheLanguage()
    {
        QFETCH(bool, chartPlot);
        QFETCH(QString, language);
        QFETCH(QString, fraction);
        QLocale::setDefault(QLocale(language == QLatin1String("en_US") ? "de_DE" : "en_US"));
        std::unique_ptr<QwtPlot> plot(chartPlot ? new Utils::Plot(nullptr, false) : new QwtPlot);
        auto* probe = new ProbeScaleDraw;
        plot->setAxisScaleDraw(QwtPlot::yLeft, probe);
        plot->setAxisScale(QwtPlot::yLeft, 0.0, 10000.0, 2000.0);
        plot->replot();
        const QString before = probe->drawn(2.5);
        QVERIFY(before != fraction);
        QCOMPARE(probe->drawn(8000.0), QStringLiteral("8000"));

        QLocale::setDefault(QLocale(language));
        if (chartPlot) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(plot.get(), &change);
        } else {
            Utils::AxisLabelLocale::vRefresh(plot.get());
        }
        QCOMPARE(probe->drawn(2.5), fraction);
        QCOMPARE(probe->drawn(8000.0), QStringLiteral("8000"));
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 10000.0);
    }

    // A chart's plot labels both value axes so from the start, in either language: thousands
    // without a group separator, fractions with the language's decimal mark.
    void valueAxesWithoutGroupSeparators_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fraction");
        QTest::newRow("English") << "en_US" << "0.25";
        QTest::newRow("German") << "de_DE" << "0,25";
    }
    void valueAxesWithoutGroupSeparators()
    {
        QFETCH(QString, language);
        QFETCH(QString, fraction);
        QLocale::setDefault(QLocale(language));
        Utils::Plot plot(nullptr, false);
        for (int axis : {QwtPlot::yLeft, QwtPlot::yRight}) {
            const QwtScaleDraw* draw = plot.axisScaleDraw(axis);
            QVERIFY(draw);
            QCOMPARE(draw->label(4000.0).text(), QStringLiteral("4000"));
            QCOMPARE(draw->label(-12500.0).text(), QStringLiteral("-12500"));
            QCOMPARE(draw->label(0.25).text(), fraction);
        }
    }
};

QTEST_MAIN(tst_axislabellocale)
#include "tst_axislabellocale.moc"
