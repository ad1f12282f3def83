#include "utils/assistant/SignalComponent.h"

namespace Assistant {

SignalComponent::SignalComponent(QObject* parent, QString, QString iconText, QString)
    : Element(DoubleSpinBox, parent)
    , m_oIconText(iconText)
    , m_oIconTextSource(iconText)
    , m_oLabelText(QStringLiteral("test"))
    , m_oButtonText(QStringLiteral("67847"))
{
    for (QString& color : m_oBackgroundColor)
        color = QStringLiteral("white");
}

QString SignalComponent::backgroundColor() const
{
    return m_oBackgroundColor[0];
}

QString SignalComponent::backgroundColor1() const
{
    return m_oBackgroundColor[1];
}

QString SignalComponent::backgroundColor2() const
{
    return m_oBackgroundColor[2];
}

QString SignalComponent::backgroundColor3() const
{
    return m_oBackgroundColor[3];
}

void SignalComponent::setBackgroundColor(const QString& color)
{
    m_oBackgroundColor[0] = color;
    emit backgroundColorChanged();
}

void SignalComponent::setBackgroundColor1(const QString& color)
{
    m_oBackgroundColor[1] = color;
    emit backgroundColorChanged1();
}

void SignalComponent::setBackgroundColor2(const QString& color)
{
    m_oBackgroundColor[2] = color;
    emit backgroundColorChanged2();
}

void SignalComponent::setBackgroundColor3(const QString& color)
{
    m_oBackgroundColor[3] = color;
    emit backgroundColorChanged3();
}

QString SignalComponent::iconText() const
{
    return m_oIconText;
}

QString SignalComponent::labelText() const
{
    return m_oLabelText;
}

QString SignalComponent::buttonText() const
{
    return m_oButtonText;
}

QString SignalComponent::buttonColor() const
{
    return m_oButtonColor;
}

uchar SignalComponent::nisDefaultText() const
{
    return m_nIsDefaultText;
}

void SignalComponent::translate()
{
    Element::translate();
    setLabelText(translatedText(m_oLabelText));
    setButtonText(translatedText(QStringLiteral("444")));
    setIconText(translatedText(m_oIconTextSource));
}

void SignalComponent::setButtonText(QString buttonText)
{
    if (assign(m_oButtonText, buttonText))
        emit buttonTextChanged(buttonText);
}

void SignalComponent::setButtonColor(QString buttonColor)
{
    if (assign(m_oButtonColor, buttonColor))
        emit buttonColorChanged(buttonColor);
}

void SignalComponent::setIconText(QString iconText)
{
    if (assign(m_oIconText, iconText))
        emit iconTextChanged(iconText);
}

void SignalComponent::setLabelText(QString labelText)
{
    if (assign(m_oLabelText, labelText))
        emit labelTextChanged(labelText);
}

} // namespace Assistant
