#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The device values behind enumerator items ("realInt" of each catalogue item), one entry per
// enumerator built, in build order. An item without a device value holds nNone (its index is
// then the device value); nCustom marks the item standing for a value no other item has.
class EnumeratorRealInts
{
public:
    static constexpr int nNone = -2;
    static constexpr int nCustom = -1;

    void vAdd(const QString& id, const QList<int>& realInts) { m_oEntries.append(qMakePair(id, realInts)); }
    void vClear() { m_oEntries.clear(); }
    bool bContains(const QString& id) const { return poEntry(id) != nullptr; }
    // The realInts of the first entry of id (empty when none).
    QList<int> realInts(const QString& id) const;
    // Some item of id carries a device value.
    bool bHasDeviceValues(const QString& id) const;

    // The device value of item index of id: its realInt, or the index when the item has none or
    // id has no entry; -1 for a negative index.
    int nRealValue(const QString& id, int index) const;
    // The first item index of id whose realInt is value; -1 when none.
    int nIndexOfRealValue(const QString& id, int value) const;
    // The index of id's last item; -1 when id has no entry.
    int nLastEnumIndex(const QString& id) const;
    // The custom item of id: the last item marked nCustom, else item 7 when it exists; -1 when
    // there is none.
    int nCustomIndex(const QString& id) const;

private:
    const QList<int>* poEntry(const QString& id) const;
    QList<QPair<QString, QList<int>>> m_oEntries;
};

} // namespace Core
} // namespace CorvelSensorPlugin
