// The rows of a record window that the user edits as fields of the parameter record: shown, not
// read-only, addressed in the record (index 1), a listed text, an enumerator or a switch. A
// shown, editable fraction in the record is a row the record cannot carry: it is returned in
// *uncarried.
#pragma once

#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"

#include <QStringList>

inline QStringList recordRows(CorvelSensorPlugin::Core::RecordSensorWindow* window, QStringList* uncarried = nullptr)
{
    const CorvelSensorPlugin::Core::SensorWindowData* d = window->data();
    const QMap<QString, QStringList> items = window->oRecordItems();
    QStringList rows;
    for (auto it = window->addressMap().constBegin(); it != window->addressMap().constEnd(); ++it) {
        QtProperty* property = window->poFindSubProperty(d->poRootProperty, it.key().toStdString());
        if (!property || !it.value().startsWith(QLatin1String("1;")) || property->statusTip() == QLatin1String("readOnly")
            || !property->isEnabled() || !window->bIsPropertyVisible(it.key()))
            continue;
        QtAbstractPropertyManager* manager = property->propertyManager();
        if (manager == d->poDoubleManager && uncarried)
            uncarried->append(it.key());
        if (manager == d->poDoubleManager || manager == d->poIntManager || manager == d->poButtonManager)
            continue;
        if (!items.value(it.key()).isEmpty())
            rows.append(it.key());
        else if (uncarried)
            uncarried->append(it.key());
    }
    return rows;
}
