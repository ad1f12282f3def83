#include "app/Settings.h"

#include "app/ProgramFolder.h"
#include "utils/platform/Prompt.h"

#include <QCoreApplication>
#include <QDir>

#include <atomic>

namespace AppCore {

namespace {
std::atomic<bool> s_bFailureReported{false};
}

Settings::Settings()
    : QSettings(ProgramFolder::oSettingsFile(), QSettings::IniFormat)
{
}

bool Settings::bWrittenOut(QSettings& settings)
{
    settings.sync();
    const QSettings::Status status = settings.status();
    if (status == QSettings::NoError)
        return true;
    if (!s_bFailureReported.exchange(true)) {
        const QString file = QDir::toNativeSeparators(settings.fileName());
        const QString reason = status == QSettings::AccessError
            ? QCoreApplication::translate("AppCore::Settings", "The file or its folder cannot be written.")
            : QCoreApplication::translate("AppCore::Settings", "The file is not in the expected format.");
        Utils::Prompt::warning(
            nullptr, QCoreApplication::translate("AppCore::Settings", "Settings not saved"),
            QCoreApplication::translate("AppCore::Settings",
                                        "The program settings could not be saved to %1.\n%2\n"
                                        "Recent files, window placement and the view settings will not be "
                                        "kept after the program ends. This is reported once per session.")
                .arg(file, reason));
    }
    return false;
}

bool Settings::bFailureReported()
{
    return s_bFailureReported;
}

void Settings::vResetFailureReport()
{
    s_bFailureReported = false;
}

} // namespace AppCore
