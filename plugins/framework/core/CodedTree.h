#pragma once

#include <QMap>
#include <QStringList>
#include <functional>
#include <vector>

class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

struct SensorWindowData;

// A parameter tree built in code from a table instead of a catalogue document: every entry has a
// fixed integer identifier, an English name and, by kind, English items, a range and a default.
// The entries are made once with the window's managers and live as long as the window; which of
// them are attached where is the family's rule (vAdd, vDetachBelow). Texts pass through the
// family's translation function, so a language change renames every entry from its English text
// and keeps the item an enumeration has selected.
class CodedTree
{
public:
    enum class Kind { Group, Enum, Int, Button };
    struct Entry
    {
        int nId = 0;
        const char* pName = "";
        Kind eKind = Kind::Group;
        std::vector<const char*> oItems;  // enumerations, index 0 first
        int nMinimum = 0;                 // integers
        int nMaximum = 0;
        int nDefault = 0;                 // enumerations: the item; integers start at their minimum
    };
    using Translate = std::function<QString(const char*)>;

    explicit CodedTree(const SensorWindowData* data);

    // Makes every entry of the table; buttons show buttonText. An entry id given twice is made once.
    void vBuild(const std::vector<Entry>& entries, const Translate& translate, const QString& buttonText);
    QtProperty* poProperty(int id) const { return m_oProperties.value(id, nullptr); }
    // The identifier of a property of this tree, -1 for any other.
    int nId(const QtProperty* property) const;
    const QMap<int, QtProperty*>& properties() const { return m_oProperties; }
    bool bIsEnum(int id) const;
    bool bIsInt(int id) const;

    QString oEnglishName(int id) const { return m_oEnglishNames.value(id); }
    QStringList oEnglishItems(int id) const { return m_oEnglishItems.value(id); }
    // Another item list for an enumeration (English texts); the selected index is kept where it
    // still exists, otherwise item 0.
    void vSetItems(int id, const QStringList& englishItems, const Translate& translate);

    // The item of an enumeration or the number of an integer entry; -1 for another entry.
    int nValue(int id) const;
    // Sets it through its manager: the window's value handlers see it as they see any change.
    void vSetValue(int id, int value) const;

    // Attaches child below parent; a child already there keeps its place.
    void vAdd(int parent, int child) const;
    // Detaches every entry below the entry, at every depth.
    void vDetachBelow(int id) const;
    // The identifiers attached below the entry, in their order (depth first).
    QList<int> oAttachedBelow(int id) const;

    // Every entry's name again from its English name (except the ids in keep), and every
    // enumeration's items, each keeping its selected index: no value changes, so no value handler
    // runs.
    void vRetranslate(const Translate& translate, const QList<int>& keep) const;

private:
    const SensorWindowData* m_poData;
    QMap<int, QtProperty*> m_oProperties;
    QMap<int, Kind> m_oKinds;
    QMap<int, QString> m_oEnglishNames;
    QMap<int, QStringList> m_oEnglishItems;
};

} // namespace Core
} // namespace CorvelSensorPlugin
