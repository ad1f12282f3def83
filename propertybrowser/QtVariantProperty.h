#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtProperty.h"

#include <QVariant>

class QtVariantPropertyManager;

/**
 * A property of QtVariantPropertyManager: its value and attributes are read
 * and written as QVariant through the manager.
 */
class PROPERTYBROWSER_EXPORT QtVariantProperty : public QtProperty
{
public:
    ~QtVariantProperty() override;

    QVariant value() const;
    QVariant attributeValue(const QString& attribute) const;
    int valueType() const;
    int propertyType() const;

    void setValue(const QVariant& value);
    void setAttribute(const QString& attribute, const QVariant& value);

protected:
    explicit QtVariantProperty(QtVariantPropertyManager* manager);

private:
    friend class QtVariantPropertyManager;

    QtVariantPropertyManager* m_poVariantManager;
};
