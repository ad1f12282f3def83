#include "utils/charts/ValueMarkerBase.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <qwt_plot.h>

namespace Utils {

QString oValueBoxNumber(double value, int precision)
{
    return QString("%1").arg(value, 3, 'f', precision, QLatin1Char(' '));
}

ValueMarkerBase::ValueMarkerBase(QwtPlot* plot, int boxWidth)
    : QWidget(plot->canvas())
    , m_poPlot(plot)
    , m_oPen(QColor(0, 97, 158), 2)
    , m_nBoxWidth(boxWidth)
{
}

ValueMarkerBase::~ValueMarkerBase() = default;

void ValueMarkerBase::vSetValuePrecision(const int& precision)
{
    m_nPrecision = precision;
}

int ValueMarkerBase::nSetValuePrecision() const
{
    return m_nPrecision;
}

const double& ValueMarkerBase::s64Value() const
{
    return m_dValue;
}

double ValueMarkerBase::getSecondValue() const
{
    return m_dSecondValue;
}

void ValueMarkerBase::vSetMarkerText(QString text)
{
    m_oMarkerText = text;
}

void ValueMarkerBase::vSetVisible(bool visible)
{
    setVisible(visible);
}

void ValueMarkerBase::vItemChanged()
{
    update();
}

void ValueMarkerBase::resize(const QSize&)
{
    labelUpdate();
}

int ValueMarkerBase::nRightEdge() const
{
    const int textWidth = nTextWidth(oDisplayText());
    return qMax(m_nBoxWidth, textWidth + 2 * m_oPen.width() + 4) - 1;
}

int ValueMarkerBase::nTextWidth(const QString& text) const
{
    if (m_nEvenDigits < 0) {
        const QFontMetrics metrics(font());
        const int zero = metrics.horizontalAdvance(QLatin1Char('0'));
        m_nEvenDigits = 1;
        for (char digit = '1'; digit <= '9'; ++digit)
            if (metrics.horizontalAdvance(QLatin1Char(digit)) != zero)
                m_nEvenDigits = 0;
    }
    QString key = text;
    if (m_nEvenDigits == 1) {
        for (QChar& c : key)
            if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
                c = QLatin1Char('0');
    }
    if (m_nMeasuredWidth < 0 || key != m_oMeasuredText) {
        m_nMeasuredWidth = QFontMetrics(font()).horizontalAdvance(text);
        m_oMeasuredText = key;
    }
    return m_nMeasuredWidth;
}

void ValueMarkerBase::vFitText()
{
    if (geometry().right() != nRightEdge())
        labelUpdate();
}

void ValueMarkerBase::labelUpdate()
{
    setGeometry(QRect(QPoint(0, 3), QPoint(nRightEdge(), 32)));
}

QString ValueMarkerBase::oSignalLabel()
{
    return tr("Signal");
}

void ValueMarkerBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_nMeasuredWidth = -1;
        m_nEvenDigits = -1;
        vFitText();
    }
    if (event->type() == QEvent::LanguageChange) {
        vFitText();
        update();
    }
}

void ValueMarkerBase::translateElements(QString text)
{
    m_oKeptText = text;
}

void ValueMarkerBase::vPaintBox(const QString& text)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_oPen);
    const int w = m_oPen.width();
    const QRect area = geometry().translated(w, -w);
    painter.fillRect(area, QColor(255, 255, 255, 150));
    painter.drawText(area, Qt::AlignLeft, text);
}

} // namespace Utils
