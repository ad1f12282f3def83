#include "app/ProgramFolder.h"

#include "utils/platform/ConfigFolder.h"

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
    return Utils::Platform::ConfigFolder::oFile(QStringLiteral("settings.ini"), oPath());
}

QString ProgramFolder::oPresentationFile()
{
    return Utils::Platform::ConfigFolder::oFile(QStringLiteral("Presentation.ini"), oPath());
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
