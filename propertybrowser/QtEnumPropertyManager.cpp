#include "propertybrowser/QtEnumPropertyManager.h"

namespace
{
bool sameIcons(const QMap<int, QIcon>& a, const QMap<int, QIcon>& b)
{
    if (a.keys() != b.keys())
        return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (it.value().cacheKey() != b.value(it.key()).cacheKey())
            return false;
    }
    return true;
}
} // namespace

QtEnumPropertyManager::QtEnumPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
{
}

QtEnumPropertyManager::~QtEnumPropertyManager()
{
    clear();
}

int QtEnumPropertyManager::value(const QtProperty* property) const
{
    return m_oData.value(property).value;
}

QStringList QtEnumPropertyManager::enumNames(const QtProperty* property) const
{
    return m_oData.value(property).names;
}

QMap<int, QIcon> QtEnumPropertyManager::enumIcons(const QtProperty* property) const
{
    return m_oData.value(property).icons;
}

void QtEnumPropertyManager::setValue(QtProperty* property, int value)
{
    Data* data = m_oData.find(property);
    if (!data || value < 0 || value >= data->names.size() || data->value == value)
        return;
    data->value = value;
    emit propertyChanged(property);
    emit valueChanged(property, value);
}

void QtEnumPropertyManager::setEnumNames(QtProperty* property, const QStringList& names)
{
    setNames(property, names, false);
}

void QtEnumPropertyManager::setEnumTexts(QtProperty* property, const QStringList& names)
{
    setNames(property, names, true);
}

void QtEnumPropertyManager::setNames(QtProperty* property, const QStringList& names, bool keepValue)
{
    Data* data = m_oData.find(property);
    if (!data || data->names == names)
        return;
    const bool stays = keepValue && data->value >= 0 && data->value < names.size();
    const int value = stays ? data->value : names.isEmpty() ? -1 : 0;
    const bool valueChanges = data->value != value;
    data->names = names;
    data->value = value;
    emit enumNamesChanged(property, names);
    emit propertyChanged(property);
    if (valueChanges)
        emit valueChanged(property, value);
}

void QtEnumPropertyManager::setEnumIcons(QtProperty* property, const QMap<int, QIcon>& icons)
{
    Data* data = m_oData.find(property);
    if (!data || sameIcons(data->icons, icons))
        return;
    data->icons = icons;
    emit enumIconsChanged(property, icons);
    emit propertyChanged(property);
}

QString QtEnumPropertyManager::valueText(const QtProperty* property) const
{
    const Data data = m_oData.value(property);
    return data.names.value(data.value);
}

QIcon QtEnumPropertyManager::valueIcon(const QtProperty* property) const
{
    const Data data = m_oData.value(property);
    return data.icons.value(data.value);
}

void QtEnumPropertyManager::initializeProperty(QtProperty* property)
{
    m_oData.insert(property);
}

void QtEnumPropertyManager::uninitializeProperty(QtProperty* property)
{
    m_oData.remove(property);
}
