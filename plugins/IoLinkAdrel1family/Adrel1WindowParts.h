// What the source files of Adrel1's window share: the ids numbered by output.
#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {
namespace {

// The id with "%1" replaced by the output's number ("TEACHBUTTON%12" is "TEACHBUTTON12").
inline QString numbered(const char* id, int output)
{
    return QString::fromLatin1(id).replace(QLatin1String("%1"), QString::number(output));
}

} // namespace
} // namespace Core
} // namespace CorvelSensorPlugin
