#include "app/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace AppCore {

QString ProgramFolder::m_oOverride;

QString ProgramFolder::oPath()
{
    return m_oOverride.isEmpty() ? QCoreApplication::applicationDirPath() : m_oOverride;
}

void ProgramFolder::vSetPath(const QString& path)
{
    m_oOverride = path;
}

QString ProgramFolder::oParentFolder()
{
    return QDir::cleanPath(oPath() + QStringLiteral("/../"));
}

QString ProgramFolder::oSettingsFile()
{
    return oPath() + QStringLiteral("/settings.ini");
}

QString ProgramFolder::oPresentationFile()
{
    return oPath() + QStringLiteral("/Presentation.ini");
}

QString ProgramFolder::oTranslationsFolder()
{
    return oParentFolder() + QStringLiteral("/translations/");
}

QString ProgramFolder::oStylesFolder()
{
    return oParentFolder() + QStringLiteral("/styles");
}

} // namespace AppCore
