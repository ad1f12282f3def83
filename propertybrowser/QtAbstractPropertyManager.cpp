#include "propertybrowser/QtAbstractPropertyManager.h"

#include "propertybrowser/QtProperty.h"

QtAbstractPropertyManager::QtAbstractPropertyManager(QObject* parent)
    : QObject(parent)
{
    // So the signals can be queued and recorded.
    qRegisterMetaType<QtProperty*>("QtProperty*");
}

QtAbstractPropertyManager::~QtAbstractPropertyManager()
{
    clear();
}

QSet<QtProperty*> QtAbstractPropertyManager::properties() const
{
    return m_oProperties;
}

void QtAbstractPropertyManager::clear() const
{
    // Each deletion removes the property from m_oProperties.
    while (!m_oProperties.isEmpty())
        delete *m_oProperties.cbegin();
}

QtProperty* QtAbstractPropertyManager::addProperty(const QString& name)
{
    QtProperty* property = createProperty();
    if (!property)
        return nullptr;
    property->m_poManager = this;
    property->m_oName = name;
    property->m_nSerial = m_nNextSerial++;
    m_oProperties.insert(property);
    initializeProperty(property);
    return property;
}

QtProperty* QtAbstractPropertyManager::qtProperty(const QString& id) const
{
    if (id.isEmpty())
        return nullptr;
    QtProperty* found = nullptr;
    for (QtProperty* property : m_oProperties) {
        if (property->m_oId == id && (!found || property->m_nSerial < found->m_nSerial))
            found = property;
    }
    return found;
}

bool QtAbstractPropertyManager::hasValue(const QtProperty*) const
{
    return true;
}

QIcon QtAbstractPropertyManager::valueIcon(const QtProperty*) const
{
    return QIcon();
}

QString QtAbstractPropertyManager::valueText(const QtProperty*) const
{
    return QString();
}

QString QtAbstractPropertyManager::displayText(const QtProperty* property) const
{
    return valueText(property);
}

QLineEdit::EchoMode QtAbstractPropertyManager::echoMode(const QtProperty*) const
{
    return QLineEdit::Normal;
}

void QtAbstractPropertyManager::uninitializeProperty(QtProperty*)
{
}

QtProperty* QtAbstractPropertyManager::createProperty()
{
    return new QtProperty(this);
}

void QtAbstractPropertyManager::propertyDeleted(QtProperty* property)
{
    if (!m_oProperties.remove(property))
        return;
    uninitializeProperty(property);
    property->m_poManager = nullptr;
}
