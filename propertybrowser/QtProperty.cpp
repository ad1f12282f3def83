#include "propertybrowser/QtProperty.h"

#include "propertybrowser/QtAbstractPropertyManager.h"

QtProperty::QtProperty(QtAbstractPropertyManager* manager)
    : m_poManager(manager)
{
}

QtProperty::~QtProperty()
{
    // Browsers drop their items while the property is still whole.
    if (m_poManager)
        emit m_poManager->propertyDestroyed(this);
    if (m_poManager)
        m_poManager->propertyDeleted(this);

    const QList<QtProperty*> parents = m_oParents;
    for (QtProperty* parent : parents)
        parent->removeSubProperty(this);

    const QList<QtProperty*> children = m_oSubProperties;
    for (QtProperty* child : children)
        removeSubProperty(child);
}

QList<QtProperty*> QtProperty::subProperties() const
{
    return m_oSubProperties;
}

QtAbstractPropertyManager* QtProperty::propertyManager() const
{
    return m_poManager;
}

QString QtProperty::propertyName() const
{
    return m_oName;
}

QString QtProperty::toolTip() const
{
    return m_oToolTip;
}

QString QtProperty::statusTip() const
{
    return m_oStatusTip;
}

QString QtProperty::whatsThis() const
{
    return m_oWhatsThis;
}

QString QtProperty::propertyId() const
{
    return m_oId;
}

bool QtProperty::isEnabled() const
{
    return m_bEnabled;
}

bool QtProperty::isModified() const
{
    return m_bModified;
}

bool QtProperty::hasValue() const
{
    return m_poManager ? m_poManager->hasValue(this) : false;
}

QIcon QtProperty::valueIcon() const
{
    return m_poManager ? m_poManager->valueIcon(this) : QIcon();
}

QString QtProperty::valueText() const
{
    return m_poManager ? m_poManager->valueText(this) : QString();
}

QString QtProperty::displayText() const
{
    return m_poManager ? m_poManager->displayText(this) : QString();
}

namespace
{
template <class T>
bool assignIfDifferent(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}
} // namespace

void QtProperty::setPropertyName(const QString& text)
{
    if (assignIfDifferent(m_oName, text))
        propertyChanged();
}

void QtProperty::setToolTip(const QString& text)
{
    if (assignIfDifferent(m_oToolTip, text))
        propertyChanged();
}

void QtProperty::setStatusTip(const QString& text)
{
    if (assignIfDifferent(m_oStatusTip, text))
        propertyChanged();
}

void QtProperty::setWhatsThis(const QString& text)
{
    if (assignIfDifferent(m_oWhatsThis, text))
        propertyChanged();
}

void QtProperty::setEnabled(bool enable)
{
    if (assignIfDifferent(m_bEnabled, enable))
        propertyChanged();
}

void QtProperty::setModified(bool modified)
{
    if (assignIfDifferent(m_bModified, modified))
        propertyChanged();
}

void QtProperty::setPropertyId(const QString& id)
{
    m_oId = id;
}

void QtProperty::addSubProperty(QtProperty* property)
{
    insertSubProperty(property, m_oSubProperties.isEmpty() ? nullptr : m_oSubProperties.last());
}

bool QtProperty::isAncestorOrSelf(const QtProperty* property) const
{
    // True when this property is property itself or lies below it.
    if (this == property)
        return true;
    for (const QtProperty* parent : m_oParents) {
        if (parent->isAncestorOrSelf(property))
            return true;
    }
    return false;
}

void QtProperty::insertSubProperty(QtProperty* property, QtProperty* afterProperty)
{
    if (!property || m_oSubProperties.contains(property) || isAncestorOrSelf(property))
        return;

    const int count = m_oSubProperties.size();
    int position = count;
    if (!afterProperty)
        position = 0;
    else if (count == 0 || m_oSubProperties.last() != afterProperty) {
        // Appending (after the last one) is the common case and needs no search.
        const int index = m_oSubProperties.indexOf(afterProperty);
        if (index >= 0)
            position = index + 1;
    }
    QtProperty* preceding = position > 0 ? m_oSubProperties.at(position - 1) : nullptr;

    if (position == count)
        m_oSubProperties.append(property);
    else
        m_oSubProperties.insert(position, property);
    property->m_oParents.append(this);
    if (m_poManager)
        emit m_poManager->propertyInserted(property, this, preceding);
}

void QtProperty::removeSubProperty(QtProperty* property)
{
    if (!property || !m_oSubProperties.removeOne(property))
        return;
    property->m_oParents.removeOne(this);
    if (m_poManager)
        emit m_poManager->propertyRemoved(property, this);
}

void QtProperty::propertyChanged()
{
    if (m_poManager)
        emit m_poManager->propertyChanged(this);
}
