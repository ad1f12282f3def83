#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoProbeRules.h"

namespace CorvelSensorPlugin {
namespace Core {

const std::vector<IoLinkMasterProbe::TextRule>& VestoProbeRules::oRules()
{
    using Rule = IoLinkMasterProbe::TextRule;
    using Test = Rule::Test;
    static const std::vector<Rule> rules{
        // The flow sensors: a product ID ending in 0 is the sensor without temperature output.
        {"VF-400", "VFL1", Test::LastDiffers, 0, '0', "VFL0"},
        {"VF-200", "VFL2"},
        {"VF-100", "VFL2"},
        // The temperature sensors: a 5 after "VT-1" is the 150 Celsius range, else the 100.
        {"VT-1", "VTP1", Test::AtEquals, 4, '5', "VTP2"},
        {"VT-", "VTP2"},
        // Product IDs that are the entries' ids themselves.
        {"VQ2A", "VQ2A"},
        {"VQ2B", "VQ2B"},
        {"VQ2C", "VQ2C"},
        {"VQ2D", "VQ2D"},
        {"VFS1", "VFS1"},
        {"VFS2", "VFS2"},
        {"VFS3", "VFS3"},
        {"VTS1", "VTS1"},
        {"VTS2", "VTS2"},
        {"VTS3", "VTS3"},
        {"VC-", "VCX1"},
        {"VM-1", "VMX1"},
        {"VM-2", "VMX1"},
    };
    return rules;
}

} // namespace Core
} // namespace CorvelSensorPlugin
