#include "plugins/framework/iolink/IoLinkCodeMap.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkCodeMap::IoLinkCodeMap(std::initializer_list<Table> tables)
    : m_oTables(tables)
{
}

const IoLinkCodeMap::Table* IoLinkCodeMap::poTable(const QString& id) const
{
    for (const Table& table : m_oTables) {
        if (table.oId == id)
            return &table;
    }
    return nullptr;
}

int IoLinkCodeMap::nItem(const QString& id, int code) const
{
    if (const Table* table = poTable(id)) {
        for (const auto& pair : table->oPairs) {
            if (pair.first == code)
                return pair.second;
        }
    }
    return code;
}

int IoLinkCodeMap::nCode(const QString& id, int item) const
{
    if (const Table* table = poTable(id)) {
        for (const auto& pair : table->oPairs) {
            if (pair.second == item)
                return pair.first;
        }
    }
    return item;
}

} // namespace Core
} // namespace CorvelSensorPlugin
