#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The entries a write of the whole tree leaves out by their ids in the families that name them
// so: the device's own values ("ReadOnly"), the pin's input functions ("InputMode") and the teach
// buttons ("TEACHBUTTON").
class IoLinkWriteAllNames
{
public:
    static bool bLeftOut(const QString& id);
};

} // namespace Core
} // namespace CorvelSensorPlugin
