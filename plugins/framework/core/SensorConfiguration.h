#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <boost/property_tree/ptree_fwd.hpp>

namespace CorvelSensorPlugin {
namespace Core {

// Which parameter-tree variant and which category set a catalogue entry gives its sensor: the
// entry's "sensors" list holds configuration entries ("ID3", "treeGui", "guiCategory"); the
// catalogue document holds the variants ("document.treeGui.<variant>") and the sets
// ("document.guiCategory.<set>"), each a list of children with "id" and "visible". "default" is
// the tree and the categories as built.
class SensorConfiguration
{
public:
    static const char* const kDefault;

    struct Choice
    {
        QString oTreeGui = QString::fromLatin1(kDefault);
        QString oCategorySet = QString::fromLatin1(kDefault);
    };

    // How a set's child without "visible" counts.
    enum class MissingVisible { Shown, Hidden };

    // The configuration entry of sensorEntry's "sensors" whose "ID3" equals key exactly; the last
    // such entry wins, a missing "treeGui" or "guiCategory" there is empty. "default" for both
    // when the list is missing or no entry matches.
    static Choice oFor(const boost::property_tree::ptree& sensorEntry, const QString& key);

    // (id, shown) for each child of the variant, in order ("visible" "true" or missing: shown).
    // False when the document has no such variant.
    static bool bVariantRows(const boost::property_tree::ptree& document, const QString& variant,
                             QList<QPair<QString, bool>>* rows);
    // The ids of the set's children that are not shown, in order. False when the document has no
    // such set.
    static bool bHiddenCategories(const boost::property_tree::ptree& document, const QString& set,
                                  MissingVisible missing, QStringList* ids);
};

} // namespace Core
} // namespace CorvelSensorPlugin
