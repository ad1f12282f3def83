#include "plugins/IoLinkEskarfamily/EskarTreeAccess.h"

#include "plugins/framework/SensorWindowBase.h"
#include "plugins/framework/SensorWindowData.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"

namespace CorvelSensorPlugin {
namespace Core {

EskarTreeAccess::EskarTreeAccess(SensorWindowBase* window)
    : m_poWindow(window)
{
}

QtProperty* EskarTreeAccess::poProperty(const QString& id) const
{
    const SensorWindowData* d = m_poWindow->data();
    if (!d->poRootProperty)
        return nullptr;
    return m_poWindow->poFindSubProperty(d->poRootProperty, id.toStdString());
}

int EskarTreeAccess::nValue(const QString& id, int missing) const
{
    return nValue(poProperty(id), missing);
}

int EskarTreeAccess::nValue(QtProperty* property, int missing) const
{
    if (!property)
        return missing;
    const SensorWindowData* d = m_poWindow->data();
    const QtAbstractPropertyManager* manager = property->propertyManager();
    if (manager == d->poEnumManager)
        return d->poEnumManager->value(property);
    if (manager == d->poBoolManager)
        return d->poBoolManager->value(property) ? 1 : 0;
    if (manager == d->poIntManager)
        return d->poIntManager->value(property);
    return missing;
}

double EskarTreeAccess::dValue(const QString& id, double missing) const
{
    QtProperty* property = poProperty(id);
    const SensorWindowData* d = m_poWindow->data();
    if (!property || property->propertyManager() != d->poDoubleManager)
        return missing;
    return d->poDoubleManager->value(property);
}

QVariant EskarTreeAccess::oValue(QtProperty* property) const
{
    if (!property)
        return QVariant();
    const SensorWindowData* d = m_poWindow->data();
    const QtAbstractPropertyManager* manager = property->propertyManager();
    if (manager == d->poBoolManager)
        return d->poBoolManager->value(property);
    if (manager == d->poIntManager)
        return d->poIntManager->value(property);
    if (manager == d->poDoubleManager)
        return d->poDoubleManager->value(property);
    if (manager == d->poEnumManager)
        return d->poEnumManager->value(property);
    if (manager == d->poStringManager || manager == d->poEditStringManager)
        return static_cast<const QtStringPropertyManager*>(manager)->value(property);
    return QVariant();
}

void EskarTreeAccess::vSetValue(QtProperty* property, const QVariant& value) const
{
    if (!property)
        return;
    const SensorWindowData* d = m_poWindow->data();
    QtAbstractPropertyManager* manager = property->propertyManager();
    if (manager == d->poBoolManager)
        d->poBoolManager->setValue(property, value.toBool());
    else if (manager == d->poIntManager)
        d->poIntManager->setValue(property, value.toInt());
    else if (manager == d->poDoubleManager)
        d->poDoubleManager->setValue(property, value.toDouble());
    else if (manager == d->poEnumManager)
        d->poEnumManager->setValue(property, value.toInt());
    else if (manager == d->poStringManager || manager == d->poEditStringManager)
        static_cast<QtStringPropertyManager*>(manager)->setValue(property, value.toString());
}

void EskarTreeAccess::vSetItem(const QString& id, int item) const
{
    QtProperty* property = poProperty(id);
    const SensorWindowData* d = m_poWindow->data();
    if (property && property->propertyManager() == d->poEnumManager)
        d->poEnumManager->setValue(property, item);
}

void EskarTreeAccess::vSetDouble(const QString& id, double value) const
{
    QtProperty* property = poProperty(id);
    const SensorWindowData* d = m_poWindow->data();
    if (property && property->propertyManager() == d->poDoubleManager)
        d->poDoubleManager->setValue(property, value);
}

void EskarTreeAccess::vSetDoubleRange(const QString& id, double minimum, double maximum) const
{
    QtProperty* property = poProperty(id);
    const SensorWindowData* d = m_poWindow->data();
    if (property && property->propertyManager() == d->poDoubleManager)
        d->poDoubleManager->setRange(property, minimum, maximum);
}

void EskarTreeAccess::vShow(const QString& id, bool visible) const
{
    m_poWindow->vSetPropertyVisible(id, visible);
}

void EskarTreeAccess::vShow(const QStringList& ids, bool visible) const
{
    for (const QString& id : ids)
        m_poWindow->vSetPropertyVisible(id, visible);
}

void EskarTreeAccess::vEnable(const QString& id, bool enabled) const
{
    if (QtProperty* property = poProperty(id))
        property->setEnabled(enabled);
}

} // namespace Core
} // namespace CorvelSensorPlugin
