#pragma once

#include "plugins/framework/recordwindow/RecordWindowFamily.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The Quenna, Ulvar16, Ulvar16Teach and Lirva entries of the record window, by plug-in name.
class QuennaGroupFamily
{
public:
    // The entry of a plug-in name; the Quenna entry for a name it does not know.
    static const RecordWindowFamily& oFor(const QString& pluginName);
};

} // namespace Core
} // namespace CorvelSensorPlugin
