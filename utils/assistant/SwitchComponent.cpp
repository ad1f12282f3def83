#include "utils/assistant/SwitchComponent.h"

namespace Assistant {

SwitchComponent::SwitchComponent(QObject* parent, bool status, const QString& iconText, const QString& switchText)
    : Element(Switch, parent)
    , m_oIconText(iconText)
    , m_oIconTextSource(iconText)
    , m_oSwitchText(switchText)
    , m_oSwitchTextSource(switchText)
    , m_bStatus(status)
    , m_bStatusInitial(status)
{
}

QString SwitchComponent::iconText() const
{
    return m_oIconText;
}

QString SwitchComponent::switchText() const
{
    return m_oSwitchText;
}

bool SwitchComponent::status() const
{
    return m_bStatus;
}

void SwitchComponent::restore()
{
    setStatus(m_bStatusInitial);
}

void SwitchComponent::translate()
{
    Element::translate();
    setIconText(translatedText(m_oIconTextSource));
    setSwitchText(translatedText(m_oSwitchTextSource));
}

void SwitchComponent::setStatus(bool status)
{
    if (assign(m_bStatus, status))
        emit statusChanged(status);
}

void SwitchComponent::setIconText(QString iconText)
{
    if (assign(m_oIconText, iconText))
        emit iconTextChanged(iconText);
}

void SwitchComponent::setSwitchText(QString switchText)
{
    if (assign(m_oSwitchText, switchText))
        emit switchTextChanged(switchText);
}

} // namespace Assistant
