#include "utils/assistant/ButtonComponent.h"

namespace Assistant {

ButtonComponent::ButtonComponent(QObject* parent, const QString& buttonText, QString labelText, QString iconText,
                                 bool alignRight)
    : Element(Button, parent)
    , m_oIconText(iconText)
    , m_oIconTextSource(iconText)
    , m_oLabelText(labelText)
    , m_oLabelTextSource(labelText)
    , m_oButtonText(buttonText)
    , m_oButtonTextSource(buttonText)
    , m_bAlignRight(alignRight)
{
}

QString ButtonComponent::iconText() const
{
    return m_oIconText;
}

QString ButtonComponent::labelText() const
{
    return m_oLabelText;
}

QString ButtonComponent::buttonText() const
{
    return m_oButtonText;
}

bool ButtonComponent::alignRight() const
{
    return m_bAlignRight;
}

void ButtonComponent::translate()
{
    Element::translate();
    showButtonText(translatedText(m_oButtonTextSource));
    setIconText(translatedText(m_oIconTextSource));
    setLabelText(translatedText(m_oLabelTextSource));
}

void ButtonComponent::setButtonText(QString text)
{
    m_oButtonTextSource = text;
    showButtonText(translatedText(text));
}

void ButtonComponent::setIconText(QString iconText)
{
    if (assign(m_oIconText, iconText))
        emit iconTextChanged(iconText);
}

void ButtonComponent::setLabelText(QString labelText)
{
    if (assign(m_oLabelText, labelText))
        emit labelTextChanged(labelText);
}

void ButtonComponent::showButtonText(const QString& text)
{
    if (assign(m_oButtonText, text))
        emit buttonTextChanged(text);
}

} // namespace Assistant
