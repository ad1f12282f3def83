#include "app/WindowSettings.h"

#include "app/ProgramFolder.h"
#include "app/Settings.h"
#include "utils/TSingleton.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

namespace AppCore {

namespace {

QSettings* poSettings()
{
    return TSingleton<Settings>::instance();
}

QString oWindowKey(const QMainWindow* window, const char* name)
{
    return window->objectName() + QLatin1Char('/') + QLatin1String(name);
}


} // namespace

bool WindowSettings::bSavedTabbed()
{
    return poSettings()->value(QStringLiteral("actionTabbed/IsChecked"), true).toBool();
}

void WindowSettings::vRestorePlacement(QMainWindow* window)
{
    QSettings* settings = poSettings();
    const int screen = settings->value(QStringLiteral("ScreenNumber/ScreenNumber"), 0).toInt();
    const QList<QScreen*> screens = QGuiApplication::screens();
    window->move(screen >= 0 && screen < screens.size() ? screens.at(screen)->geometry().topLeft() : QPoint(0, 0));

    // Kept for older settings files; the window has no log window of its own.
    settings->value(QStringLiteral("LogWindow/IsChecked"), false).toBool();

    const QVariant geometry = settings->value(oWindowKey(window, "Geometry"));
    if (geometry.isValid())
        window->restoreGeometry(geometry.toByteArray());
    const QVariant state = settings->value(oWindowKey(window, "WindowState"));
    if (state.isValid())
        window->restoreState(state.toByteArray(), 0);
}

QString WindowSettings::oSavedLanguage()
{
    return poSettings()->value(QStringLiteral("Language/SavedLanguage"), QStringLiteral("en")).toString();
}

bool WindowSettings::bSavedPresentationMode()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"),
                    QStringLiteral("Kalvio2"));
    return store.value(QStringLiteral("SensorWindow/presentation")).toString() != QLatin1String("0");
}

void WindowSettings::vSave(QMainWindow* window, bool tabbed, const QString& language, bool presentation)
{
    QSettings* settings = poSettings();
    settings->setValue(oWindowKey(window, "Geometry"), window->saveGeometry());
    settings->setValue(oWindowKey(window, "WindowState"), window->saveState(0));
    settings->setValue(QStringLiteral("actionTabbed/IsChecked"), tabbed);
    settings->setValue(QStringLiteral("Language/SavedLanguage"),
                       language.isEmpty() ? QStringLiteral("en") : language);
    settings->setValue(QStringLiteral("PresentationMode/IsChecked"), presentation);
    settings->setValue(QStringLiteral("ScreenNumber/ScreenNumber"),
                       qMax(0, QGuiApplication::screens().indexOf(window->screen())));
    Settings::bWrittenOut(*settings);
    vWritePresentationMode(presentation);
}

void WindowSettings::vWritePresentationMode(bool on)
{
    const QString text = on ? QStringLiteral("1") : QStringLiteral("0");
    QSettings file(ProgramFolder::oPresentationFile(), QSettings::IniFormat);
    file.setValue(QStringLiteral("PresentationMode"), text);
    Settings::bWrittenOut(file);
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"),
                    QStringLiteral("Kalvio2"));
    store.setValue(QStringLiteral("SensorWindow/presentation"), text);
    Settings::bWrittenOut(store);
}

} // namespace AppCore
