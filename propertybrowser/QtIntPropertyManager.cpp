#include "propertybrowser/QtIntPropertyManager.h"

QtIntPropertyManager::QtIntPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
{
}

QtIntPropertyManager::~QtIntPropertyManager()
{
    clear();
}

int QtIntPropertyManager::value(const QtProperty* property) const
{
    return m_oData.value(property).range.value;
}

int QtIntPropertyManager::minimum(const QtProperty* property) const
{
    return m_oData.value(property).range.minimum;
}

int QtIntPropertyManager::maximum(const QtProperty* property) const
{
    return m_oData.value(property).range.maximum;
}

int QtIntPropertyManager::singleStep(const QtProperty* property) const
{
    return m_oData.value(property).singleStep;
}

bool QtIntPropertyManager::isReadOnly(const QtProperty* property) const
{
    return m_oData.value(property).readOnly;
}

void QtIntPropertyManager::setValue(QtProperty* property, int value)
{
    Range::change(this, property, range(property), [value](Range& r) { return r.setValue(value); });
}

void QtIntPropertyManager::setMinimum(QtProperty* property, int minimum)
{
    Range::change(this, property, range(property), [minimum](Range& r) { return r.setMinimum(minimum); });
}

void QtIntPropertyManager::setMaximum(QtProperty* property, int maximum)
{
    Range::change(this, property, range(property), [maximum](Range& r) { return r.setMaximum(maximum); });
}

void QtIntPropertyManager::setRange(QtProperty* property, int minimum, int maximum)
{
    Range::change(this, property, range(property),
                  [minimum, maximum](Range& r) { return r.setRange(minimum, maximum); });
}

void QtIntPropertyManager::setSingleStep(QtProperty* property, int step)
{
    if (step >= 0 && m_oData.assign(property, &Data::singleStep, step))
        emit singleStepChanged(property, step);
}

void QtIntPropertyManager::setReadOnly(QtProperty* property, bool readOnly)
{
    if (!m_oData.assign(property, &Data::readOnly, readOnly))
        return;
    emit propertyChanged(property);
    emit readOnlyChanged(property, readOnly);
}

QtIntPropertyManager::Range* QtIntPropertyManager::range(const QtProperty* property)
{
    Data* data = m_oData.find(property);
    return data ? &data->range : nullptr;
}

QString QtIntPropertyManager::valueText(const QtProperty* property) const
{
    return QString::number(value(property));
}

void QtIntPropertyManager::initializeProperty(QtProperty* property)
{
    m_oData.insert(property);
}

void QtIntPropertyManager::uninitializeProperty(QtProperty* property)
{
    m_oData.remove(property);
}
