#include "utils/assistant/DoubleSpinBoxComponent.h"

#include <QtGlobal>

namespace Assistant {

DoubleSpinBoxComponent::DoubleSpinBoxComponent(QObject* parent, double value, double from, double to, double step,
                                               const QString& iconText, const QString& spinText)
    : Element(DoubleSpinBox, parent)
    , m_dSpinValue(value)
    , m_dSpinValueInitial(value)
    , m_dSpinFrom(from)
    , m_dSpinTo(to)
    , m_dStep(step)
    , m_oIconText(iconText)
    , m_oIconTextSource(iconText)
    , m_oSpinText(spinText)
    , m_oSpinTextSource(spinText)
{
}

double DoubleSpinBoxComponent::spinValue() const
{
    return m_dSpinValue;
}

double DoubleSpinBoxComponent::spinFrom() const
{
    return m_dSpinFrom;
}

double DoubleSpinBoxComponent::spinTo() const
{
    return m_dSpinTo;
}

double DoubleSpinBoxComponent::step() const
{
    return m_dStep;
}

QString DoubleSpinBoxComponent::iconText() const
{
    return m_oIconText;
}

QString DoubleSpinBoxComponent::spinText() const
{
    return m_oSpinText;
}

void DoubleSpinBoxComponent::restore()
{
    setSpinValue(m_dSpinValueInitial);
}

void DoubleSpinBoxComponent::translate()
{
    Element::translate();
    setSpinText(translatedText(m_oSpinTextSource));
    setIconText(translatedText(m_oIconTextSource));
}

bool DoubleSpinBoxComponent::assignFuzzy(double& member, double value)
{
    if (qFuzzyCompare(member, value))
        return false;
    member = value;
    return true;
}

void DoubleSpinBoxComponent::setSpinValue(double spinValue)
{
    if (assignFuzzy(m_dSpinValue, spinValue))
        emit spinValueChanged(spinValue);
}

void DoubleSpinBoxComponent::setSpinFrom(double spinFrom)
{
    if (assignFuzzy(m_dSpinFrom, spinFrom))
        emit spinFromChanged(spinFrom);
}

void DoubleSpinBoxComponent::setSpinTo(double spinTo)
{
    if (assignFuzzy(m_dSpinTo, spinTo))
        emit spinToChanged(spinTo);
}

void DoubleSpinBoxComponent::setStep(double step)
{
    if (assignFuzzy(m_dStep, step))
        emit stepChanged(step);
}

void DoubleSpinBoxComponent::setSpinText(QString spinText)
{
    if (assign(m_oSpinText, spinText))
        emit spinTextChanged(spinText);
}

void DoubleSpinBoxComponent::setIconText(QString iconText)
{
    if (assign(m_oIconText, iconText))
        emit iconTextChanged(iconText);
}

} // namespace Assistant
