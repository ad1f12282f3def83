// Axis numbers after a language switch: a chart's plot and a bare plot redraw their labels in
// the number format of the language now in force, also those drawn before the switch.
#include "utils/charts/AxisLabelLocale.h"
#include "utils/charts/Plot.h"

#include <QEvent>
#include <QLocale>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_scale_draw.h>
#include <qwt_text.h>

namespace {

// A scale draw whose drawn labels (as the axis keeps them) the test can read.
class ProbeScaleDraw : public QwtScaleDraw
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
        QTest::addColumn<QString>("label");
        QTest::newRow("chart, German") << true << "de_DE" << "8.000";
        QTest::newRow("chart, English again") << true << "en_US" << "8,000";
        QTest::newRow("bare plot, German") << false << "de_DE" << "8.000";
    }
    void labelsFollowTheLanguage()
    {
        QFETCH(bool, chartPlot);
        QFETCH(QString, language);
        QFETCH(QString, label);
        QLocale::setDefault(QLocale(language == QLatin1String("en_US") ? "de_DE" : "en_US"));
        std::unique_ptr<QwtPlot> plot(chartPlot ? new Utils::Plot(nullptr, false) : new QwtPlot);
        auto* probe = new ProbeScaleDraw;
        plot->setAxisScaleDraw(QwtPlot::yLeft, probe);
        plot->setAxisScale(QwtPlot::yLeft, 0.0, 10000.0, 2000.0);
        plot->replot();
        const QString before = probe->drawn(8000.0);
        QVERIFY(before != label);

        QLocale::setDefault(QLocale(language));
        if (chartPlot) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(plot.get(), &change);
        } else {
            Utils::AxisLabelLocale::vRefresh(plot.get());
        }
        QCOMPARE(probe->drawn(8000.0), label);
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 10000.0);
    }
};

QTEST_MAIN(tst_axislabellocale)
#include "tst_axislabellocale.moc"
