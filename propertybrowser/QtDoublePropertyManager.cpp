#include "propertybrowser/QtDoublePropertyManager.h"

#include <QLocale>

#include <cmath>

QtDoublePropertyManager::QtDoublePropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
{
}

QtDoublePropertyManager::~QtDoublePropertyManager()
{
    clear();
}

double QtDoublePropertyManager::value(const QtProperty* property) const
{
    return m_oData.value(property).range.value;
}

double QtDoublePropertyManager::minimum(const QtProperty* property) const
{
    return m_oData.value(property).range.minimum;
}

double QtDoublePropertyManager::maximum(const QtProperty* property) const
{
    return m_oData.value(property).range.maximum;
}

double QtDoublePropertyManager::singleStep(const QtProperty* property) const
{
    return m_oData.value(property).singleStep;
}

int QtDoublePropertyManager::decimals(const QtProperty* property) const
{
    return m_oData.value(property).decimals;
}

bool QtDoublePropertyManager::isReadOnly(const QtProperty* property) const
{
    return m_oData.value(property).readOnly;
}

void QtDoublePropertyManager::setValue(QtProperty* property, double value)
{
    if (!std::isnan(value))
        Range::change(this, property, range(property), [value](Range& r) { return r.setValue(value); });
}

void QtDoublePropertyManager::setMinimum(QtProperty* property, double minimum)
{
    if (!std::isnan(minimum))
        Range::change(this, property, range(property),
                      [minimum](Range& r) { return r.setMinimum(minimum); });
}

void QtDoublePropertyManager::setMaximum(QtProperty* property, double maximum)
{
    if (!std::isnan(maximum))
        Range::change(this, property, range(property),
                      [maximum](Range& r) { return r.setMaximum(maximum); });
}

void QtDoublePropertyManager::setRange(QtProperty* property, double minimum, double maximum)
{
    if (!std::isnan(minimum) && !std::isnan(maximum))
        Range::change(this, property, range(property),
                      [minimum, maximum](Range& r) { return r.setRange(minimum, maximum); });
}

void QtDoublePropertyManager::setSingleStep(QtProperty* property, double step)
{
    if (step >= 0.0 && m_oData.assign(property, &Data::singleStep, step))
        emit singleStepChanged(property, step);
}

void QtDoublePropertyManager::setDecimals(QtProperty* property, int decimals)
{
    decimals = qBound(0, decimals, 13);
    if (!m_oData.assign(property, &Data::decimals, decimals))
        return;
    emit propertyChanged(property);
    emit decimalsChanged(property, decimals);
}

void QtDoublePropertyManager::setReadOnly(QtProperty* property, bool readOnly)
{
    if (!m_oData.assign(property, &Data::readOnly, readOnly))
        return;
    emit propertyChanged(property);
    emit readOnlyChanged(property, readOnly);
}

QtDoublePropertyManager::Range* QtDoublePropertyManager::range(const QtProperty* property)
{
    Data* data = m_oData.find(property);
    return data ? &data->range : nullptr;
}

QString QtDoublePropertyManager::valueText(const QtProperty* property) const
{
    const Data data = m_oData.value(property);
    // The language's decimal mark, no group separators: 2500 shows "2500", as its editor shows it.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(data.range.value, 'f', data.decimals);
}

void QtDoublePropertyManager::initializeProperty(QtProperty* property)
{
    m_oData.insert(property);
}

void QtDoublePropertyManager::uninitializeProperty(QtProperty* property)
{
    m_oData.remove(property);
}
