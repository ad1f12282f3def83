// What the colour sensor window's source files share: its state file, the chart pages' tabs, the
// reply of a step, the outputs' and colours' letters.
#pragma once

#include "SensorWindow.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/session/SessionExchange.h"
#include "utils/platform/ConfigFolder.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {
namespace FennoWindowParts {

// Shared by every window of the family, in the user's configuration folder (an older
// installation's copy in the program folder is taken over).
inline QString statePath()
{
    return Utils::Platform::ConfigFolder::oFile(QStringLiteral("corvelSettings.ini"), oProgramFolder());
}

// Tab 0 of the chart pages shows HSL, tab 1 RGB.
constexpr int kHslTab = 0;
constexpr int kRgbTab = 1;

inline QString translated(const char* text)
{
    return SensorWindow::tr(text);
}

inline SessionExchange::Reply done(bool yes = true)
{
    SessionExchange::Reply reply;
    reply.eResult = yes ? SessionExchange::Result::Done : SessionExchange::Result::Unanswered;
    return reply;
}

inline char outputChar(int k)
{
    return char('1' + k);
}

constexpr char kColours[] = {'R', 'G', 'B'};

} // namespace FennoWindowParts
} // namespace Core
} // namespace CorvelSensorPlugin
