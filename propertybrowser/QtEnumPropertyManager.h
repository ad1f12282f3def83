#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtAbstractPropertyManager.h"
#include "propertybrowser/QtPropertyDataMap.h"

#include <QIcon>
#include <QMap>
#include <QStringList>

/**
 * Choice properties: the value is the index of one of the property's names
 * (-1 while it has none). An index with no name is ignored; giving the
 * property a different list of names resets the value to the first name.
 */
class PROPERTYBROWSER_EXPORT QtEnumPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT

public:
    explicit QtEnumPropertyManager(QObject* parent = nullptr);
    ~QtEnumPropertyManager() override;

    int value(const QtProperty* property) const;
    QStringList enumNames(const QtProperty* property) const;
    QMap<int, QIcon> enumIcons(const QtProperty* property) const;

public Q_SLOTS:
    void setValue(QtProperty* property, int value);
    void setEnumNames(QtProperty* property, const QStringList& names);
    // New texts for the items (a language change): the chosen item stays where the list still
    // has it, so only a value that cannot stay is reported as changed.
    void setEnumTexts(QtProperty* property, const QStringList& names);
    void setEnumIcons(QtProperty* property, const QMap<int, QIcon>& icons);

Q_SIGNALS:
    void valueChanged(QtProperty* property, int value);
    void enumNamesChanged(QtProperty* property, const QStringList& names);
    void enumIconsChanged(QtProperty* property, const QMap<int, QIcon>& icons);

protected:
    QString valueText(const QtProperty* property) const override;
    QIcon valueIcon(const QtProperty* property) const override;
    void initializeProperty(QtProperty* property) override;
    void uninitializeProperty(QtProperty* property) override;

private:
    void setNames(QtProperty* property, const QStringList& names, bool keepValue);

    struct Data
    {
        int value = -1;
        QStringList names;
        QMap<int, QIcon> icons;
    };

    QtPropertyDataMap<Data> m_oData;
};
