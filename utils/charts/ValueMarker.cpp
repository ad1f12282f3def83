#include "utils/charts/ValueMarker.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstring>

#include <qwt_plot.h>

namespace Utils {

namespace {

// The room the second text of a custom box has at least, left of the box's right edge.
constexpr int SignalRoom = 155;

} // namespace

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
    // Bit by bit: two not-a-numbers compare unequal, yet show alike.
    if (std::memcmp(&value, &m_dValue, sizeof value) != 0 || std::memcmp(&second, &m_dSecondValue, sizeof second) != 0)
        vTextsChanged();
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
    vMakeTexts();
    return m_oPaintedMade;
}

void ValueMarker::vMakeTexts() const
{
    if (bTextsCurrent())
        return;
    m_oDisplayMade = oMakeDisplayText();
    m_oPaintedMade = m_bCustom && m_oMarkerText.isEmpty() ? m_oDisplayMade + QLatin1Char('\n') + oSecondText()
                                                          : m_oDisplayMade;
    vTextsMade();
}

void ValueMarker::vSetFlag(bool& flag, bool on)
{
    if (flag != on)
        vTextsChanged();
    flag = on;
}

void ValueMarker::vSetCustom(bool on)
{
    vSetFlag(m_bCustom, on);
}

bool ValueMarker::getCustom() const
{
    return m_bCustom;
}

void ValueMarker::vSetTIFFCustom(bool on)
{
    vSetFlag(m_bTiffCustom, on);
}

void ValueMarker::vHideSignal(bool hide)
{
    vSetFlag(m_bHideSignal, hide);
}

void ValueMarker::vSetMarkerText(bool on)
{
    vSetFlag(m_bMarkerTextFlag, on);
}

int ValueMarker::nRightEdge() const
{
    // A custom box reaches the right end of the canvas it lies on (which ends at the right axis),
    // so that its second text ends in sight.
    if (!m_bCustom)
        return ValueMarkerBase::nRightEdge();
    const QWidget* canvas = parentWidget();
    return (canvas ? canvas->width() : m_poPlot->width()) - 1;
}

QRect ValueMarker::oSignalTextArea() const
{
    const int w = m_oPen.width();
    const int textWidth = nTextWidth(oSecondText());
    const int right = width() - 1 - w;
    const int left = qMax(0, right + 1 - qMax(SignalRoom, textWidth));
    return QRect(left, geometry().top() - w, textWidth, QFontMetrics(font()).height());
}

QString ValueMarker::oDisplayText() const
{
    vMakeTexts();
    return m_oDisplayMade;
}

QString ValueMarker::oMakeDisplayText() const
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
        // In custom mode the second value stands at the box' right edge.
        QPainter painter(this);
        painter.setPen(m_oPen);
        QRect area = oSignalTextArea();
        area.setRight(qMax(area.right(), width() - 1));
        painter.drawText(area, Qt::AlignLeft, oSecondText());
    }
    // Only what reaches the window counts as shown: a rendering elsewhere (a grab, a print)
    // leaves it to the next showing to paint the box.
    if (shown)
        m_oPainted = painted;
}

} // namespace Utils
