#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtAbstractPropertyManager.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

class QtBoolPropertyManager;
class QtDoublePropertyManager;
class QtEnumPropertyManager;
class QtGroupPropertyManager;
class QtIntPropertyManager;
class QtStringPropertyManager;
class QtVariantProperty;

/**
 * One manager for properties of several kinds, whose values and attributes
 * are QVariants. Each property has a type fixed at creation:
 *
 * | type                   | value        | attributes                                         |
 * |------------------------|--------------|----------------------------------------------------|
 * | QVariant::Bool         | bool         | -                                                  |
 * | QVariant::Int          | int          | "minimum", "maximum", "singleStep", "readOnly"     |
 * | QVariant::Double       | double       | the int ones and "decimals"                        |
 * | QVariant::String       | QString      | "regExp", "echoMode", "readOnly"                   |
 * | enumTypeId()           | int (index)  | "enumNames" (QStringList), "enumIcons" (QMap<int, QIcon>) |
 * | groupTypeId()          | none         | -                                                  |
 *
 * Values and ranges behave as with the managers of the single kinds (which
 * do the work inside); valueChanged and attributeChanged report changes.
 * QtVariantEditorFactory edits its properties.
 */
class PROPERTYBROWSER_EXPORT QtVariantPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT

public:
    explicit QtVariantPropertyManager(QObject* parent = nullptr);
    ~QtVariantPropertyManager() override;

    // A property of propertyType; null for an unsupported type.
    QtVariantProperty* addProperty(int propertyType, const QString& name = QString());

    QtVariantProperty* variantProperty(const QtProperty* property) const;
    QVariant value(const QtProperty* property) const;
    QVariant attributeValue(const QtProperty* property, const QString& attribute) const;
    // The type given at creation; 0 for a property of another manager.
    int propertyType(const QtProperty* property) const;
    int valueType(const QtProperty* property) const;

    bool isPropertyTypeSupported(int propertyType) const;
    int valueType(int propertyType) const;
    QStringList attributes(int propertyType) const;
    // The QVariant type of attribute for propertyType; 0 when it has none.
    int attributeType(int propertyType, const QString& attribute) const;

    static int enumTypeId();
    static int groupTypeId();

public Q_SLOTS:
    // A value that cannot convert to the property's value type is ignored.
    void setValue(QtProperty* property, const QVariant& value);
    void setAttribute(QtProperty* property, const QString& attribute, const QVariant& value);

Q_SIGNALS:
    void valueChanged(QtProperty* property, const QVariant& value);
    void attributeChanged(QtProperty* property, const QString& attribute, const QVariant& value);

protected:
    bool hasValue(const QtProperty* property) const override;
    QIcon valueIcon(const QtProperty* property) const override;
    QString valueText(const QtProperty* property) const override;
    QString displayText(const QtProperty* property) const override;
    QLineEdit::EchoMode echoMode(const QtProperty* property) const override;
    void initializeProperty(QtProperty* property) override;
    void uninitializeProperty(QtProperty* property) override;
    QtProperty* createProperty() override;

private:
    friend class QtVariantEditorFactory;

    struct Entry
    {
        int type = 0;
        QtProperty* inner = nullptr;
    };
    QtAbstractPropertyManager* innerManager(int propertyType) const;
    QtProperty* innerProperty(const QtProperty* property) const;
    void connectInnerManagers();
    void forwardValue(QtProperty* inner, const QVariant& value);
    void forwardAttribute(QtProperty* inner, const QString& attribute, const QVariant& value);

    QtBoolPropertyManager* m_poBoolManager;
    QtIntPropertyManager* m_poIntManager;
    QtDoublePropertyManager* m_poDoubleManager;
    QtStringPropertyManager* m_poStringManager;
    QtEnumPropertyManager* m_poEnumManager;
    QtGroupPropertyManager* m_poGroupManager;
    QHash<const QtProperty*, Entry> m_oEntries;
    QHash<const QtProperty*, QtVariantProperty*> m_oByInner;
    int m_nCreatingType = 0;
};
