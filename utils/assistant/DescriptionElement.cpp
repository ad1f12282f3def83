#include "utils/assistant/DescriptionElement.h"

namespace Assistant {

DescriptionElement::DescriptionElement(QObject* parent, const QString& description)
    : DescriptionElement(Description, parent, description)
{
}

DescriptionElement::DescriptionElement(Type type, QObject* parent, const QString& description)
    : Element(type, parent)
    , m_oDescription(description)
    , m_oDescriptionSource(description)
{
}

QString DescriptionElement::description() const
{
    return m_oDescription;
}

void DescriptionElement::translate()
{
    Element::translate();
    setDescription(translatedText(m_oDescriptionSource));
}

void DescriptionElement::setDescription(QString description)
{
    if (assign(m_oDescription, description))
        emit descriptionChanged(description);
}

} // namespace Assistant
