#include "utils/assistant/LabelComponent.h"

namespace Assistant {

LabelComponent::LabelComponent(QObject* parent, const QString& labelText, const QString& iconText, uchar xPos)
    : Element(Label, parent)
    , m_oIconText(iconText)
    , m_oIconTextSource(iconText)
    , m_oLabelText(labelText)
    , m_oLabelTextSource(labelText)
    , m_nXPos(xPos)
{
}

QString LabelComponent::iconText() const
{
    return m_oIconText;
}

QString LabelComponent::labelText() const
{
    return m_oLabelText;
}

uchar LabelComponent::xPos() const
{
    return m_nXPos;
}

void LabelComponent::translate()
{
    Element::translate();
    showLabelText(translatedText(m_oLabelTextSource));
    setIconText(translatedText(m_oIconTextSource));
}

void LabelComponent::setIconText(QString text)
{
    if (assign(m_oIconText, text))
        emit iconTextChanged(text);
}

void LabelComponent::setText(QString text)
{
    m_oLabelTextSource = text;
    showLabelText(translatedText(text));
}

void LabelComponent::showLabelText(const QString& text)
{
    if (assign(m_oLabelText, text))
        emit textChanged(text);
}

} // namespace Assistant
