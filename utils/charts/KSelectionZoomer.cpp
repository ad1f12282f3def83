#include "utils/charts/KSelectionZoomer.h"

#include "utils/charts/PlotSteps.h"

#include <QDateTime>

#include <cmath>

#include <qwt_plot.h>
#include <qwt_scale_div.h>

KSelectionZoomer::KSelectionZoomer(QWidget* canvas, bool doReplot)
    : QwtPlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, canvas, doReplot)
{
    setMousePattern(QwtEventPattern::MouseSelect1, Qt::LeftButton, Qt::NoModifier);
    for (int i = QwtEventPattern::MouseSelect2; i <= QwtEventPattern::MouseSelect6; ++i)
        setMousePattern(static_cast<QwtEventPattern::MousePatternCode>(i), Qt::NoButton);
}

void KSelectionZoomer::setEnabled(bool on)
{
    m_bEnabled = on;
    QwtPlotZoomer::setEnabled(on);
}

QwtText KSelectionZoomer::trackerTextF(const QPointF& pos) const
{
    const QString time = QDateTime::fromMSecsSinceEpoch(qint64(pos.x())).toString("hh:mm:ss.zzz");
    QwtText text(QString("%1, %2").arg(time).arg(pos.y(), 0, 'g'), QwtText::RichText);
    QColor background(Qt::white);
    background.setAlpha(200);
    text.setBackgroundBrush(background);
    return text;
}

void KSelectionZoomer::zoom(int)
{
    if (plot())
        Utils::PlotSteps::vApplyTimeStep(plot(), false);
}

void KSelectionZoomer::zoom(const QRectF& rect)
{
    QwtPlot* p = plot();
    if (!m_bEnabled || !p)
        return;
    if (p->axisEnabled(QwtPlot::yRight)) {
        if (rect.height() > m_dMinimumHeight) {
            const QwtScaleDiv& right = p->axisScaleDiv(QwtPlot::yRight);
            const QwtScaleDiv& left = p->axisScaleDiv(QwtPlot::yLeft);
            const double rightUpper = right.upperBound();
            if (std::fabs(rightUpper - right.lowerBound()) > 0.5) {
                const double ratio = std::fabs((rightUpper - right.lowerBound())
                                               / (left.upperBound() - left.lowerBound()));
                const double e = std::fabs(rightUpper - std::fabs(left.upperBound() - rect.y()) * ratio);
                const double f = std::fabs(rightUpper
                                           - std::fabs(left.upperBound() - std::fabs(rect.y() + rect.height())) * ratio);
                const double g = std::fabs(f - e);
                const double step = g > 2 ? 1 : (g < 1 ? 0.2 : 0.1);
                p->setAxisScale(QwtPlot::yRight, qMin(e, f), qMax(e, f), step);
                QwtPlotZoomer::zoom(rect);
            }
        }
    } else if (rect.height() > m_dMinimumHeight) {
        QwtPlotZoomer::zoom(rect);
    }
    Utils::PlotSteps::vApplyTimeStep(p, m_bIntegerStep);
    Utils::PlotSteps::vApplyLeftFineStep(p);
}
