#include "plugins/framework/core/EnumeratorRealInts.h"

namespace CorvelSensorPlugin {
namespace Core {

const QList<int>* EnumeratorRealInts::poEntry(const QString& id) const
{
    for (const auto& entry : m_oEntries) {
        if (entry.first == id)
            return &entry.second;
    }
    return nullptr;
}

QList<int> EnumeratorRealInts::realInts(const QString& id) const
{
    const QList<int>* entry = poEntry(id);
    return entry ? *entry : QList<int>();
}

bool EnumeratorRealInts::bHasDeviceValues(const QString& id) const
{
    const QList<int>* entry = poEntry(id);
    if (!entry)
        return false;
    for (int value : *entry) {
        if (value != nNone)
            return true;
    }
    return false;
}

int EnumeratorRealInts::nRealValue(const QString& id, int index) const
{
    if (index < 0)
        return -1;
    const QList<int>* entry = poEntry(id);
    if (!entry || index >= entry->size() || entry->at(index) == nNone)
        return index;
    return entry->at(index);
}

int EnumeratorRealInts::nIndexOfRealValue(const QString& id, int value) const
{
    for (const auto& entry : m_oEntries) {
        if (entry.first != id)
            continue;
        const int index = entry.second.indexOf(value);
        if (index >= 0)
            return index;
    }
    return -1;
}

int EnumeratorRealInts::nLastEnumIndex(const QString& id) const
{
    const QList<int>* entry = poEntry(id);
    return entry ? entry->size() - 1 : -1;
}

int EnumeratorRealInts::nCustomIndex(const QString& id) const
{
    const QList<int>* entry = poEntry(id);
    if (!entry)
        return -1;
    const int marked = entry->lastIndexOf(nCustom);
    if (marked >= 0)
        return marked;
    return entry->size() > 7 ? 7 : -1;
}

} // namespace Core
} // namespace CorvelSensorPlugin
