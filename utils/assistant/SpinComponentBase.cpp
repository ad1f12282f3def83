#include "utils/assistant/SpinComponentBase.h"

namespace Assistant {

SpinComponentBase::SpinComponentBase(Type type, QObject* parent, int value, int from, int to, int step,
                                     const QString& iconText, const QString& spinText)
    : Element(type, parent)
    , m_oIconText(iconText)
    , m_oIconTextSource(iconText)
    , m_oSpinText(spinText)
    , m_oSpinTextSource(spinText)
    , m_nSpinValue(value)
    , m_nSpinValueInitial(value)
    , m_nSpinFrom(from)
    , m_nSpinTo(to)
    , m_nStep(step)
{
}

QString SpinComponentBase::iconText() const
{
    return m_oIconText;
}

QString SpinComponentBase::spinText() const
{
    return m_oSpinText;
}

int SpinComponentBase::spinValue() const
{
    return m_nSpinValue;
}

int SpinComponentBase::spinFrom() const
{
    return m_nSpinFrom;
}

int SpinComponentBase::spinTo() const
{
    return m_nSpinTo;
}

int SpinComponentBase::step() const
{
    return m_nStep;
}

void SpinComponentBase::restore()
{
    setSpinValue(m_nSpinValueInitial);
}

void SpinComponentBase::translate()
{
    Element::translate();
    setSpinText(translatedText(m_oSpinTextSource));
    setIconText(translatedText(m_oIconTextSource));
}

void SpinComponentBase::setSpinValue(int spinValue)
{
    if (assign(m_nSpinValue, spinValue))
        emit spinValueChanged(spinValue);
}

void SpinComponentBase::setSpinFrom(int spinFrom)
{
    if (assign(m_nSpinFrom, spinFrom))
        emit spinFromChanged(spinFrom);
}

void SpinComponentBase::setSpinTo(int spinTo)
{
    if (assign(m_nSpinTo, spinTo))
        emit spinToChanged(spinTo);
}

void SpinComponentBase::setStep(int step)
{
    if (assign(m_nStep, step))
        emit stepChanged(step);
}

void SpinComponentBase::setSpinText(QString spinText)
{
    if (assign(m_oSpinText, spinText))
        emit spinTextChanged(spinText);
}

void SpinComponentBase::setIconText(QString iconText)
{
    if (assign(m_oIconText, iconText))
        emit iconTextChanged(iconText);
}

} // namespace Assistant
