#include "plugins/framework/core/PropertyAccess.h"

#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/ButtonManager.h"

namespace CorvelSensorPlugin {
namespace Core {

// Reading through a const window is as safe as through any other: only the setters change it.
PropertyAccess::PropertyAccess(const SensorWindowBase* window)
    : m_poWindow(const_cast<SensorWindowBase*>(window))
{
}

PropertyAccess::Kind PropertyAccess::eKind(const QtProperty* property) const
{
    if (!property)
        return Kind::None;
    const SensorWindowData* d = m_poWindow->data();
    const QtAbstractPropertyManager* manager = property->propertyManager();
    if (manager == d->poBoolManager)
        return Kind::Bool;
    if (manager == d->poIntManager)
        return Kind::Int;
    if (manager == d->poDoubleManager)
        return Kind::Double;
    if (manager == d->poEnumManager)
        return Kind::Enum;
    if (manager == d->poStringManager || manager == d->poEditStringManager)
        return Kind::Text;
    if (manager == d->poButtonManager)
        return Kind::Button;
    return Kind::None;
}

PropertyAccess::Kind PropertyAccess::eStoredKind(const QtProperty* property) const
{
    if (property && property->propertyManager() == m_poWindow->data()->poCounterManager)
        return Kind::Int;
    return eKind(property);
}

QtProperty* PropertyAccess::poProperty(const QString& id) const
{
    const SensorWindowData* d = m_poWindow->data();
    if (!d->poRootProperty)
        return nullptr;
    return m_poWindow->poFindSubProperty(d->poRootProperty, id.toStdString());
}

int PropertyAccess::nValue(const QString& id, int missing) const
{
    return nValue(poProperty(id), missing);
}

int PropertyAccess::nValue(QtProperty* property, int missing) const
{
    const Kind kind = eKind(property);
    if (kind != Kind::Bool && kind != Kind::Int && kind != Kind::Enum)
        return missing;
    return oValue(property).toInt();
}

double PropertyAccess::dValue(const QString& id, double missing) const
{
    QtProperty* property = poProperty(id);
    return eKind(property) == Kind::Double ? oValue(property).toDouble() : missing;
}

QVariant PropertyAccess::oValue(QtProperty* property) const
{
    const SensorWindowData* d = m_poWindow->data();
    switch (eStoredKind(property)) {
    case Kind::Bool:
        return d->poBoolManager->value(property);
    case Kind::Int:
        return static_cast<const QtIntPropertyManager*>(property->propertyManager())->value(property);
    case Kind::Double:
        return d->poDoubleManager->value(property);
    case Kind::Enum:
        return d->poEnumManager->value(property);
    case Kind::Text:
        return static_cast<const QtStringPropertyManager*>(property->propertyManager())->value(property);
    default:
        return QVariant();
    }
}

void PropertyAccess::vSetValue(QtProperty* property, const QVariant& value) const
{
    const SensorWindowData* d = m_poWindow->data();
    switch (eStoredKind(property)) {
    case Kind::Bool:
        d->poBoolManager->setValue(property, value.toBool());
        break;
    case Kind::Int:
        static_cast<QtIntPropertyManager*>(property->propertyManager())->setValue(property, value.toInt());
        break;
    case Kind::Double:
        d->poDoubleManager->setValue(property, value.toDouble());
        break;
    case Kind::Enum:
        d->poEnumManager->setValue(property, value.toInt());
        break;
    case Kind::Text:
        static_cast<QtStringPropertyManager*>(property->propertyManager())->setValue(property, value.toString());
        break;
    default:
        break;
    }
}

void PropertyAccess::vSetItem(const QString& id, int item) const
{
    QtProperty* property = poProperty(id);
    if (eKind(property) == Kind::Enum)
        m_poWindow->data()->poEnumManager->setValue(property, item);
}

void PropertyAccess::vSetDouble(const QString& id, double value) const
{
    QtProperty* property = poProperty(id);
    if (eKind(property) == Kind::Double)
        m_poWindow->data()->poDoubleManager->setValue(property, value);
}

void PropertyAccess::vSetDoubleRange(const QString& id, double minimum, double maximum) const
{
    QtProperty* property = poProperty(id);
    if (eKind(property) == Kind::Double)
        m_poWindow->data()->poDoubleManager->setRange(property, minimum, maximum);
}

void PropertyAccess::vShow(const QString& id, bool visible) const
{
    m_poWindow->vSetPropertyVisible(id, visible);
}

void PropertyAccess::vShow(const QStringList& ids, bool visible) const
{
    for (const QString& id : ids)
        m_poWindow->vSetPropertyVisible(id, visible);
}

void PropertyAccess::vEnable(const QString& id, bool enabled) const
{
    if (QtProperty* property = poProperty(id))
        property->setEnabled(enabled);
}

void PropertyAccess::vRefreshNumberTexts() const
{
    const SensorWindowData* d = m_poWindow->data();
    for (QtAbstractPropertyManager* manager :
         {static_cast<QtAbstractPropertyManager*>(d->poIntManager), static_cast<QtAbstractPropertyManager*>(d->poDoubleManager)}) {
        if (!manager)
            continue;
        for (QtProperty* property : manager->properties())
            emit manager->propertyChanged(property);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
