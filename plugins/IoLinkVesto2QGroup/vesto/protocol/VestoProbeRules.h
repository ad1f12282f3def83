#pragma once

#include "plugins/framework/iolink/IoLinkMasterProbe.h"

#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The Vesto probe's names for the product IDs the master reads: the first rule whose fragment
// the product ID holds names the catalogue entry.
class VestoProbeRules
{
public:
    static const std::vector<IoLinkMasterProbe::TextRule>& oRules();
};

} // namespace Core
} // namespace CorvelSensorPlugin
