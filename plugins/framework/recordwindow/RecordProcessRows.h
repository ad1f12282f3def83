#pragma once

#include "plugins/framework/recordwindow/RecordStatusWord.h"

#include <QList>
#include <QPair>
#include <QString>
#include <boost/optional.hpp>

namespace CorvelSensorPlugin {
namespace Core {

// The process-data view of a record window before the first poll: the table of the value and
// icon each row starts with (the family's; rows past the table start empty), and which category
// rows are shown.
class RecordProcessRows
{
public:
    // (text, icon) pairs as rows: row n at position n; an empty icon: none. Texts untranslated;
    // " 0" is never translated.
    static QList<RecordStatusWord::Row> oRows(const QList<QPair<const char*, const char*>>& table);
    // A category's "visible" entry: shown when it is missing or exactly "true".
    static bool bShown(const boost::optional<std::string>& visible);
};

} // namespace Core
} // namespace CorvelSensorPlugin
