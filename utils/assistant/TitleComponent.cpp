#include "utils/assistant/TitleComponent.h"

namespace Assistant {

TitleComponent::TitleComponent(QObject* parent, const QString& title, const QString& icon, QString thirdText)
    : Element(Title, parent)
    , m_oTitle(title)
    , m_oTitleSource(title)
    , m_oIcon(icon)
    , m_oThirdText(thirdText)
{
}

QString TitleComponent::title() const
{
    return m_oTitle;
}

QString TitleComponent::icon() const
{
    return m_oIcon;
}

void TitleComponent::translate()
{
    Element::translate();
    setTitle(translatedText(m_oTitleSource));
}

void TitleComponent::setTitle(QString title)
{
    if (assign(m_oTitle, title))
        emit titleChanged(title);
}

} // namespace Assistant
