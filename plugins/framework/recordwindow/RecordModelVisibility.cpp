#include "plugins/framework/recordwindow/RecordModelVisibility.h"

#include "plugins/framework/core/PropertyAccess.h"

namespace CorvelSensorPlugin {
namespace Core {

const char* const RecordModelVisibility::kCalibration = "-CAL";
const char* const RecordModelVisibility::kNoSwitchingPoint = "-NSP";
const char* const RecordModelVisibility::kFixedSwitchingPoint = "UV16-200F";
const char* const RecordModelVisibility::kSingleOutput = "-1Q";
const char* const RecordModelVisibility::kFixedGain = "-FG";
const char* const RecordModelVisibility::kSecondYelmoKeys = "-YK";

QList<QPair<QString, bool>> RecordModelVisibility::oShown(const QStringList& ids, bool visible)
{
    QList<QPair<QString, bool>> list;
    for (const QString& id : ids)
        list.append({id, visible});
    return list;
}

RecordModelVisibility::Effects RecordModelVisibility::oApply(const QString& identifier, const QList<Rule>& rules)
{
    Effects effects;
    for (const Rule& rule : rules) {
        const bool matches = rule.bEquals ? identifier == rule.oDesignation : identifier.contains(rule.oDesignation);
        if (!matches)
            continue;
        effects.oVisibility += rule.oVisibility;
        effects.bYelmoKeys = effects.bYelmoKeys || rule.bYelmoKeys;
        effects.bNoSwitchingPoint = effects.bNoSwitchingPoint || rule.bNoSwitchingPoint;
        if (rule.nShowRow >= 0)
            effects.oShownRows.append(rule.nShowRow);
        if (rule.nSwitchingPoint >= 0)
            effects.nSwitchingPoint = rule.nSwitchingPoint;
        effects.oValues += rule.oValues;
        effects.oEnabled += rule.oEnabled;
        effects.oMarks += rule.oMarks;
        if (rule.bLast)
            break;
    }
    // Without a switching point its properties stay hidden whatever a later rule showed.
    if (effects.bNoSwitchingPoint)
        effects.oVisibility += oShown({"SwitchingPoint", "SwitchingPointSource"}, false);
    return effects;
}

void RecordModelVisibility::vApplyToTree(const Effects& effects, const PropertyAccess& tree)
{
    for (const auto& value : effects.oValues) {
        if (QtProperty* property = tree.poProperty(value.first))
            tree.vSetValue(property, value.second);
    }
    for (const auto& enabled : effects.oEnabled)
        tree.vEnable(enabled.first, enabled.second);
    for (const auto& shown : effects.oVisibility)
        tree.vShow(shown.first, shown.second);
}

} // namespace Core
} // namespace CorvelSensorPlugin
