#pragma once

#include <QString>
#include <QStringList>

namespace AppCore {

// The operating instructions: Kalvio2_<language>.pdf in help/manuals beside the program folder.
class ManualLocator
{
public:
    // The manual of the language when it exists, else the English one (whether it exists or
    // not). A malformed language code counts as "en".
    static QString oManualPath(const QString& language);
    // The manuals looked for, in that order: the language's own, then the English one.
    static QStringList oManualsLookedFor(const QString& language);
};

} // namespace AppCore
