#pragma once

#include <string>
#include <vector>

namespace AppCore {
namespace DeviceManagerSystem {

// Model designations of IO-Link devices that share one catalogue entry: a device is told apart
// by the catalogue entry's group and first type number and by its own first firmware number.
class DesignationTable
{
public:
    struct Row
    {
        enum Condition { Below, Equal, OneOf, Any };
        int nGroup;
        int nType;
        Condition eCondition;
        std::vector<int> oValues;   // Below/Equal: one bound; OneOf: the set; Any: unused
        const char* pcDesignation;
        const char* pcPlugin;       // fixed plug-in name, or null for the list key
    };

    // The first row whose group, type and firmware test pass; null when none does or the
    // device reports no firmware number.
    static const Row* poLookup(int group, int type, const std::vector<int>& firmware);
    static const std::vector<Row>& oRows();
};

} // namespace DeviceManagerSystem
} // namespace AppCore
