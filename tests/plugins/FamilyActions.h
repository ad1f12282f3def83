// What each family's window offers on its tool bars: every action of the window (its named
// actions), whether the user sees it and can use it, offline right after the window opened from
// the device tree and once connected to the sensor. One list per row of AllFamilyRows, each entry
// "<action> <offline> <connected>" with a state of
//   -  not on the screen (hidden, on a hidden tool bar, or on no tool bar at all)
//   g  shown greyed
//   u  shown and usable
#pragma once

#include "FamilyTableRows.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace FamilyActions {

// A row: the row's name (of AllFamilyRows) and its entries, "; " between them.
struct Entry
{
    const char* name;
    const char* actions;
};

// The entries of row `name`, or an empty list when the table has no row of that name.
QStringList oExpected(const QString& name);

}  // namespace FamilyActions
