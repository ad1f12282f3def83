#pragma once

#include <QSettings>

namespace AppCore {

// The program's settings object on settings.ini in the program folder (window state, language,
// view modes). A process-wide TSingleton: made on first use, deleted by the close handler.
class Settings : public QSettings
{
    Q_OBJECT
public:
    Settings();
};

} // namespace AppCore
