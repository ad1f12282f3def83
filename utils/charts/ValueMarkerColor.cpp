#include "utils/charts/ValueMarkerColor.h"

namespace Utils {

namespace {
QString number6(double value)
{
    return QString::number(value, 'g', 6);
}
} // namespace

ValueMarkerColor::ValueMarkerColor(QwtPlot* plot)
    : ValueMarkerColor(plot, 140)
{
}

ValueMarkerColor::ValueMarkerColor(QwtPlot* plot, int boxWidth)
    : ValueMarkerBase(plot, boxWidth)
{
    labelUpdate();
}

ValueMarkerColor::~ValueMarkerColor() = default;

void ValueMarkerColor::vSetValue(const double& value, const double& second)
{
    m_dValue = value;
    m_dSecondValue = second;
    m_oDisplayText = "Signal: " + number6(value);
    vFitText();
    update();
}

void ValueMarkerColor::vSetValueList(QList<double> values, QList<int> kinds)
{
    m_oDisplayText.clear();
    if (values.size() <= 2)
        return;
    m_oDisplayText = "Signal: " + number6(values.at(0));
    for (int i = 3; i < values.size(); ++i) {
        if (i < kinds.size() && kinds.at(i) == 2)
            m_oDisplayText += " S" + QString::number(i - 2) + ": " + number6(values.at(i));
    }
    vFitText();
}

void ValueMarkerColor::vSetValueColor(QList<double> values, QString name)
{
    m_oDisplayText.clear();
    if (values.size() > 1) {
        m_oDisplayText = "R: " + number6(values.at(0)) + "  G: " + number6(values.at(1));
        if (values.size() > 2)
            m_oDisplayText += "  B: " + number6(values.at(2));
    } else if (values.size() == 1) {
        m_oDisplayText = name + "  " + number6(values.at(0));
    }
    vFitText();
}

void ValueMarkerColor::vHideSignal(bool hide)
{
    m_bFlag = hide;
}

QString ValueMarkerColor::oDisplayText() const
{
    return m_oDisplayText;
}

void ValueMarkerColor::paintEvent(QPaintEvent*)
{
    vPaintBox(m_oDisplayText);
}

} // namespace Utils
