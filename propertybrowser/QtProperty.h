#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"

#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QString>

class QtAbstractPropertyManager;

/**
 * One entry of a parameter tree. A property is created by a property manager
 * (QtAbstractPropertyManager::addProperty), which owns it, keeps its value and
 * deletes it when the manager is cleared or destroyed. Deleting a property
 * yourself is allowed: it leaves its parents and its sub-properties first.
 *
 * A property can be a sub-property of several parents at once; every browser
 * then shows one item per place. Sub-properties are kept in order and are
 * never owned by their parent.
 *
 * Besides its name and tips a property carries a text identifier
 * (propertyId) that the sensor windows use to find it in the tree.
 *
 * Every setter that really changes something makes the manager emit
 * propertyChanged(this); setting the same text again emits nothing.
 */
class PROPERTYBROWSER_EXPORT QtProperty
{
public:
    virtual ~QtProperty();

    QList<QtProperty*> subProperties() const;
    QtAbstractPropertyManager* propertyManager() const;

    QString propertyName() const;
    QString toolTip() const;
    QString statusTip() const;
    QString whatsThis() const;
    QString propertyId() const;
    // The same two without a copy, for walks over the whole tree (valid while the property
    // lives and is not changed).
    const QList<QtProperty*>& subPropertyList() const { return m_oSubProperties; }
    const QString& propertyIdRef() const { return m_oId; }
    bool isEnabled() const;
    bool isModified() const;

    // What the manager says about the value (see QtAbstractPropertyManager).
    bool hasValue() const;
    QIcon valueIcon() const;
    QString valueText() const;
    QString displayText() const;

    void setPropertyName(const QString& text);
    void setToolTip(const QString& text);
    void setStatusTip(const QString& text);
    void setWhatsThis(const QString& text);
    void setEnabled(bool enable);
    void setModified(bool modified);
    // The identifier is not shown anywhere, so changing it emits nothing.
    void setPropertyId(const QString& id);

    // Appends property as the last sub-property. Nothing happens for a null
    // property, for this property itself, for a property that already is a
    // sub-property of this one, or when it would make a cycle.
    void addSubProperty(QtProperty* property);
    // Inserts property after afterProperty; a null afterProperty inserts it
    // first, an afterProperty that is not a sub-property appends it.
    void insertSubProperty(QtProperty* property, QtProperty* afterProperty);
    // Detaches property from this one (it is not deleted).
    void removeSubProperty(QtProperty* property);

protected:
    explicit QtProperty(QtAbstractPropertyManager* manager);
    // Tells the manager (and so every browser) that this property changed.
    void propertyChanged();

private:
    friend class QtAbstractPropertyManager;

    bool isAncestorOrSelf(const QtProperty* property) const;

    QtAbstractPropertyManager* m_poManager;
    QList<QtProperty*> m_oSubProperties;
    QList<QtProperty*> m_oParents;
    QString m_oName;
    QString m_oToolTip;
    QString m_oStatusTip;
    QString m_oWhatsThis;
    QString m_oId;
    quint64 m_nSerial = 0;
    bool m_bEnabled = true;
    bool m_bModified = false;

    Q_DISABLE_COPY(QtProperty)
};

Q_DECLARE_METATYPE(QtProperty*)
