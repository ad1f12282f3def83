#include "utils/charts/ValueMarkerColor.h"

#include "utils/ShownNumber.h"

namespace Utils {

namespace {
QString number6(double value)
{
    return ShownNumber::oSignificant(value, 6);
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
    m_eContent = Content::Value;
    vFitText();
    update();
}

void ValueMarkerColor::vSetValueList(QList<double> values, QList<int> kinds)
{
    m_eContent = Content::List;
    m_oValues = values;
    m_oKinds = kinds;
    vFitText();
}

void ValueMarkerColor::vSetValueColor(QList<double> values, QString name)
{
    m_eContent = values.size() > 1 ? Content::Colours : Content::Named;
    m_oValues = values;
    m_oName = name;
    vFitText();
}

void ValueMarkerColor::vHideSignal(bool hide)
{
    m_bFlag = hide;
}

QString ValueMarkerColor::oDisplayText() const
{
    switch (m_eContent) {
    case Content::Start:
        return oSignalLabel() + QStringLiteral(" 0");
    case Content::Value:
        return oSignalLabel() + QStringLiteral(": ") + number6(m_dValue);
    case Content::List: {
        if (m_oValues.size() <= 2)
            return QString();
        QString text = oSignalLabel() + QStringLiteral(": ") + number6(m_oValues.at(0));
        for (int i = 3; i < m_oValues.size(); ++i) {
            if (i < m_oKinds.size() && m_oKinds.at(i) == 2)
                text += QStringLiteral(" S") + QString::number(i - 2) + QStringLiteral(": ") + number6(m_oValues.at(i));
        }
        return text;
    }
    case Content::Colours: {
        QString text = QStringLiteral("R: ") + number6(m_oValues.at(0)) + QStringLiteral("  G: ") + number6(m_oValues.at(1));
        if (m_oValues.size() > 2)
            text += QStringLiteral("  B: ") + number6(m_oValues.at(2));
        return text;
    }
    case Content::Named:
        return m_oValues.isEmpty() ? QString() : m_oName + QStringLiteral("  ") + number6(m_oValues.at(0));
    }
    return QString();
}

void ValueMarkerColor::paintEvent(QPaintEvent*)
{
    bPaintBox(oDisplayText());
}

} // namespace Utils
