#include "app/ManualLocator.h"

#include "app/LanguageMenu.h"
#include "app/ProgramFolder.h"

#include <QFileInfo>

namespace AppCore {

QString ManualLocator::oManualPath(const QString& language)
{
    const QString base = ProgramFolder::oParentFolder() + QStringLiteral("/help/manuals/Kalvio2_");
    if (LanguageMenu::bIsLanguageCode(language)) {
        const QString path = base + language + QStringLiteral(".pdf");
        if (QFileInfo::exists(path))
            return path;
    }
    return base + QStringLiteral("en.pdf");
}

} // namespace AppCore
