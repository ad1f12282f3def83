#include "app/Settings.h"

#include "app/ProgramFolder.h"

namespace AppCore {

Settings::Settings()
    : QSettings(ProgramFolder::oSettingsFile(), QSettings::IniFormat)
{
}

} // namespace AppCore
