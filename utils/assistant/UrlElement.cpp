#include "utils/assistant/UrlElement.h"

namespace Assistant {

UrlElement::UrlElement(QObject* parent, const QString& text, const QString& url, const QString& icon)
    : Element(Url, parent)
    , m_oText(text)
    , m_oTextSource(text)
    , m_oUrl(url)
    , m_oIcon(icon)
{
}

QString UrlElement::text() const
{
    return m_oText;
}

QString UrlElement::url() const
{
    return m_oUrl;
}

QString UrlElement::icon() const
{
    return m_oIcon;
}

void UrlElement::translate()
{
    Element::translate();
    setText(translatedText(m_oTextSource));
}

void UrlElement::setUrl(QString url)
{
    if (assign(m_oUrl, url))
        emit urlChanged(url);
}

void UrlElement::setText(QString text)
{
    if (assign(m_oText, text))
        emit textChanged(text);
}

void UrlElement::updateURL()
{
}

} // namespace Assistant
