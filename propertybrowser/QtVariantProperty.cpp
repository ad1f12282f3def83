#include "propertybrowser/QtVariantProperty.h"

#include "propertybrowser/QtVariantPropertyManager.h"

QtVariantProperty::QtVariantProperty(QtVariantPropertyManager* manager)
    : QtProperty(manager)
    , m_poVariantManager(manager)
{
}

QtVariantProperty::~QtVariantProperty() = default;

QVariant QtVariantProperty::value() const
{
    return m_poVariantManager->value(this);
}

QVariant QtVariantProperty::attributeValue(const QString& attribute) const
{
    return m_poVariantManager->attributeValue(this, attribute);
}

int QtVariantProperty::valueType() const
{
    return m_poVariantManager->valueType(this);
}

int QtVariantProperty::propertyType() const
{
    return m_poVariantManager->propertyType(this);
}

void QtVariantProperty::setValue(const QVariant& value)
{
    m_poVariantManager->setValue(this, value);
}

void QtVariantProperty::setAttribute(const QString& attribute, const QVariant& value)
{
    m_poVariantManager->setAttribute(this, attribute, value);
}
