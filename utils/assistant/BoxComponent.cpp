#include "utils/assistant/BoxComponent.h"

namespace Assistant {

BoxComponent::BoxComponent(QObject* parent, QString buttonText, QString iconText, QString labelText)
    : Element(Box, parent)
    , m_oIconText(iconText)
    , m_oIconTextSource(iconText)
    , m_oLabelText(labelText)
    , m_oLabelTextSource(labelText)
    , m_oButtonText(buttonText)
    , m_oButtonTextSource(buttonText)
    , m_oButtonColor(QStringLiteral("white"))
{
}

QString BoxComponent::iconText() const
{
    return m_oIconText;
}

QString BoxComponent::labelText() const
{
    return m_oLabelText;
}

QString BoxComponent::buttonText() const
{
    return m_oButtonText;
}

QString BoxComponent::buttonColor() const
{
    return m_oButtonColor;
}

void BoxComponent::translate()
{
    Element::translate();
    setLabelText(translatedText(m_oLabelTextSource));
    setButtonText(translatedText(m_oButtonTextSource));
    setIconText(translatedText(m_oIconTextSource));
}

void BoxComponent::setButtonText(QString buttonText)
{
    if (assign(m_oButtonText, buttonText))
        emit buttonTextChanged(buttonText);
}

void BoxComponent::setButtonColor(QString buttonColor)
{
    if (assign(m_oButtonColor, buttonColor))
        emit buttonColorChanged(buttonColor);
}

void BoxComponent::setIconText(QString iconText)
{
    if (assign(m_oIconText, iconText))
        emit iconTextChanged(iconText);
}

void BoxComponent::setLabelText(QString labelText)
{
    if (assign(m_oLabelText, labelText))
        emit labelTextChanged(labelText);
}

} // namespace Assistant
