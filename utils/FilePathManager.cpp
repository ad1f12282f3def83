#include "utils/FilePathManager.h"

namespace Utils {

FilePathManager::FilePathManager(QObject* parent) : QtAbstractPropertyManager(parent) {}

FilePathManager::~FilePathManager()
{
    clear();
}

QString FilePathManager::value(const QtProperty* property) const
{
    return m_oValues.value(property).value;
}

QString FilePathManager::filter(const QtProperty* property) const
{
    return m_oValues.value(property).filter;
}

void FilePathManager::setValue(QtProperty* property, const QString& value)
{
    const auto it = m_oValues.find(property);
    if (it == m_oValues.end() || it.value().value == value)
        return;
    it.value().value = value;
    emit propertyChanged(property);
    emit valueChanged(property, value);
}

void FilePathManager::setFilter(QtProperty* property, const QString& filter)
{
    const auto it = m_oValues.find(property);
    if (it == m_oValues.end() || it.value().filter == filter)
        return;
    it.value().filter = filter;
    emit propertyChanged(property);
    emit filterChanged(property, filter);
}

QString FilePathManager::valueText(const QtProperty* property) const
{
    return value(property);
}

void FilePathManager::initializeProperty(QtProperty* property)
{
    m_oValues[property] = Data();
}

void FilePathManager::uninitializeProperty(QtProperty* property)
{
    m_oValues.remove(property);
}

} // namespace Utils
