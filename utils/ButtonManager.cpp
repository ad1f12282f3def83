#include "utils/ButtonManager.h"

namespace Utils {

ButtonManager::ButtonManager(QObject* parent) : QtAbstractPropertyManager(parent) {}

ButtonManager::~ButtonManager()
{
    clear();
}

QString ButtonManager::value(const QtProperty* property) const
{
    return m_oValues.value(property, QString());
}

void ButtonManager::setValue(QtProperty* property, const QString& text)
{
    const auto it = m_oValues.find(property);
    if (it == m_oValues.end() || it.value() == text)
        return;
    it.value() = text;
    emit propertyChanged(property);
    emit valueChanged(property, text);
}

void ButtonManager::emitClicked(QtProperty* property)
{
    if (!m_oValues.contains(property))
        return;
    emit propertyChanged(property);
    emit buttonClicked(property);
}

QString ButtonManager::valueText(const QtProperty* property) const
{
    return value(property);
}

void ButtonManager::initializeProperty(QtProperty* property)
{
    m_oValues[property] = QString();
}

void ButtonManager::uninitializeProperty(QtProperty* property)
{
    m_oValues.remove(property);
}

} // namespace Utils
