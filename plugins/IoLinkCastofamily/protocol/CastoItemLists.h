#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// The item lists of the Casto pin-function and teach-mode entries per variant: the reduced
// variant offers fewer pin functions and teach modes than the full one. Each list changes only
// when its item count says it is still in the other variant's form, so applying a variant twice
// changes nothing the second time.
class CastoItemLists
{
    Q_DECLARE_TR_FUNCTIONS(CastoItemLists)
public:
    // The entries whose lists follow the variant, in the order they are changed.
    static QStringList oEntries();

    // Changes the list of entry id for the variant; false (list and index untouched) when the
    // entry is not one of oEntries or the list is already in that variant's form. The index
    // stays when it is below the entry's bound and inside the new list, else item 0.
    static bool bApply(const QString& id, bool reduced, QStringList* items, int* index);
};

} // namespace Core
} // namespace CorvelSensorPlugin
