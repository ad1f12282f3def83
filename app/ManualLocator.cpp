#include "app/ManualLocator.h"

#include "app/LanguageMenu.h"
#include "app/ProgramFolder.h"

#include <QFileInfo>

namespace AppCore {

QStringList ManualLocator::oManualsLookedFor(const QString& language)
{
    const QString base = ProgramFolder::oParentFolder() + QStringLiteral("/help/manuals/Kalvio2_");
    QStringList files;
    if (LanguageMenu::bIsLanguageCode(language) && language != QLatin1String("en"))
        files << base + language + QStringLiteral(".pdf");
    files << base + QStringLiteral("en.pdf");
    return files;
}

QString ManualLocator::oManualPath(const QString& language)
{
    const QStringList files = oManualsLookedFor(language);
    for (const QString& path : files) {
        if (QFileInfo::exists(path))
            return path;
    }
    return files.last();
}

} // namespace AppCore
