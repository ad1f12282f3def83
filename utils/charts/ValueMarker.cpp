#include "utils/charts/ValueMarker.h"

#include <QPainter>

#include <qwt_plot.h>

namespace Utils {

ValueMarker::ValueMarker(QwtPlot* plot)
    : ValueMarkerBase(plot, 100)
{
    labelUpdate();
}

ValueMarker::~ValueMarker() = default;

void ValueMarker::vSetValue(const double& value, const double& second)
{
    vStoreValue(value, second);
    vShowValue();
}

void ValueMarker::vStoreValue(const double& value, const double& second)
{
    m_dValue = value;
    m_dSecondValue = second;
}

void ValueMarker::vShowValue()
{
    vFitText();
    update();
}

void ValueMarker::vShowChangedValue()
{
    vFitText();
    // A paint still to come shows the values as they are then.
    if (m_oPainted.isNull() || oPaintedText() != m_oPainted)
        update();
}

QString ValueMarker::oPaintedText() const
{
    return m_bCustom && m_oMarkerText.isEmpty() ? oDisplayText() + QLatin1Char('\n') + oSecondText()
                                                : oDisplayText();
}

void ValueMarker::vSetCustom(bool on)
{
    m_bCustom = on;
}

bool ValueMarker::getCustom() const
{
    return m_bCustom;
}

void ValueMarker::vSetTIFFCustom(bool on)
{
    m_bTiffCustom = on;
}

void ValueMarker::vHideSignal(bool hide)
{
    m_bHideSignal = hide;
}

void ValueMarker::vSetMarkerText(bool on)
{
    m_bMarkerTextFlag = on;
}

int ValueMarker::nRightEdge() const
{
    return m_bCustom ? m_poPlot->width() - 1 : ValueMarkerBase::nRightEdge();
}

QString ValueMarker::oDisplayText() const
{
    if (!m_oMarkerText.isEmpty())
        return m_oMarkerText;
    const QString value = oValueBoxNumber(m_dValue, m_nPrecision);
    if (m_bCustom)
        return m_bTiffCustom ? oSignalLabel() + QLatin1Char(' ') + value : QString();
    if (m_bHideSignal || m_bMarkerTextFlag)
        return QString(" %1").arg(value);
    return oSignalLabel() + QLatin1Char(' ') + value;
}

QString ValueMarker::oSecondText() const
{
    const QString second = oValueBoxNumber(m_dSecondValue, 2);
    return m_bHideSignal ? QString(" %1").arg(second) : oSignalLabel() + QLatin1Char(' ') + second;
}

void ValueMarker::paintEvent(QPaintEvent*)
{
    const QString painted = oPaintedText();
    bool shown = false;
    if (!m_oMarkerText.isEmpty() || !m_bCustom) {
        shown = bPaintBox(oDisplayText());
    } else {
        if (m_bRelayout)
            labelUpdate();
        shown = bPaintBox(oDisplayText());
        // In custom mode the second value stands 155 pixels left of the box' right edge.
        QPainter painter(this);
        painter.setPen(m_oPen);
        const int w = m_oPen.width();
        QRect area = geometry().translated(w, -w);
        area.setLeft(area.right() - 155);
        painter.drawText(area, Qt::AlignLeft, oSecondText());
    }
    // Only what reaches the window counts as shown: a rendering elsewhere (a grab, a print)
    // leaves it to the next showing to paint the box.
    if (shown)
        m_oPainted = painted;
}

} // namespace Utils
