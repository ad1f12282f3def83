#include "utils/assistant/Element.h"

#include <QCoreApplication>

namespace Assistant {

Element::Element(Assistant::Element::Type type, QObject* parent)
    : QObject(parent)
    , m_eType(type)
{
}

Element::Type Element::typeID() const
{
    return m_eType;
}

void Element::restore()
{
}

void Element::translate()
{
    emit languageChanged();
}

bool Element::enabled() const
{
    return m_bEnabled;
}

bool Element::visible() const
{
    return m_bVisible;
}

QString Element::getForceTranslate() const
{
    return QString();
}

void Element::setEnabled(bool enabled)
{
    if (assign(m_bEnabled, enabled))
        emit enabledChanged(enabled);
}

void Element::setVisible(bool visible)
{
    if (assign(m_bVisible, visible))
        emit visibleChanged(visible);
}

QString Element::translatedText(const QString& source)
{
    const QByteArray utf8 = source.toUtf8();
    return QCoreApplication::translate("AssistantManager", utf8.constData());
}

} // namespace Assistant
