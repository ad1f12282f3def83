#include "app/devicemanager/DesignationTable.h"

#include <algorithm>

namespace AppCore {
namespace DeviceManagerSystem {

const std::vector<DesignationTable::Row>& DesignationTable::oRows()
{
    // Fifteen rows in seven groups of equal catalogue group and type number.
    static const std::vector<Row> rows = {
        {41, 1, Row::Below, {200}, "LDX 41-100", nullptr},
        {41, 1, Row::Any, {}, "LDX 41-200", nullptr},
        {41, 2, Row::Equal, {300}, "LDX 41-300 S", nullptr},
        {41, 2, Row::OneOf, {301, 302, 303}, "LDX 41-300 L", nullptr},
        {41, 3, Row::Below, {100}, "RBX 41-30", nullptr},
        {41, 3, Row::Equal, {150}, "RBX 41-60", nullptr},
        {41, 4, Row::OneOf, {10, 11}, "CSX 41-10", nullptr},
        {41, 4, Row::Any, {}, "CSX 41-20", nullptr},
        {42, 1, Row::Below, {500}, "USX 42-150", nullptr},
        {42, 1, Row::Equal, {500}, "USX 42-350", nullptr},
        {42, 1, Row::Any, {}, "USX 42-600", nullptr},
        {42, 2, Row::OneOf, {7, 8, 9}, "FLX 42-P", "IoLinkVesto5Pfamily"},
        {42, 2, Row::Any, {}, "FLX 42-Q", "IoLinkVesto5Qfamily"},
        {42, 3, Row::Below, {20}, "TMX 42-1", nullptr},
        {42, 3, Row::Equal, {20}, "TMX 42-2", nullptr},
    };
    return rows;
}

const DesignationTable::Row* DesignationTable::poLookup(int group, int type, const std::vector<int>& firmware)
{
    if (firmware.empty())
        return nullptr;
    const int version = firmware.front();
    for (const Row& row : oRows()) {
        if (row.nGroup != group || row.nType != type)
            continue;
        bool pass = false;
        switch (row.eCondition) {
        case Row::Below:
            pass = version < row.oValues.front();
            break;
        case Row::Equal:
            pass = version == row.oValues.front();
            break;
        case Row::OneOf:
            pass = std::find(row.oValues.begin(), row.oValues.end(), version) != row.oValues.end();
            break;
        case Row::Any:
            pass = true;
            break;
        }
        if (pass)
            return &row;
    }
    return nullptr;
}

} // namespace DeviceManagerSystem
} // namespace AppCore
