// A row of a made-up record for the layout tests: its id, its address from the test's table and a
// value, as the window hands a row to the record writer.
#pragma once

#include "plugins/framework/recordwindow/RecordImageWriter.h"

#include <QMap>
#include <QString>

inline CorvelSensorPlugin::Core::RecordImageWriter::Field oLayoutRow(const QMap<QString, QString>& addresses, const char* id,
                                                                     int value)
{
    CorvelSensorPlugin::Core::RecordImageWriter::Field field;
    field.id = QLatin1String(id);
    field.address = addresses.value(field.id);
    field.nValue = value;
    return field;
}
