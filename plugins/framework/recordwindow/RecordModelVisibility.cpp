#include "plugins/framework/recordwindow/RecordModelVisibility.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

const char* const RecordModelVisibility::kCalibration = "-CAL";
const char* const RecordModelVisibility::kNoSwitchingPoint = "-NSP";
const char* const RecordModelVisibility::kFixedSwitchingPoint = "UV16-200F";
const char* const RecordModelVisibility::kSingleOutput = "-1Q";
const char* const RecordModelVisibility::kFixedGain = "-FG";
const char* const RecordModelVisibility::kSecondYelmoKeys = "-YK";

namespace {

using Visibility = QList<QPair<QString, bool>>;

Visibility shown(const QStringList& ids, bool visible)
{
    Visibility list;
    for (const QString& id : ids)
        list.append({id, visible});
    return list;
}

const QStringList kOperatingModes{"OperatingModeDefault", "OperatingModeInterface"};

RecordModelVisibility::Rule nirvo()
{
    return {true, QStringLiteral("Nirvo"),
            shown(kOperatingModes, false) + shown({"OperatingModeSpeedMode"}, true)};
}

RecordModelVisibility::Rule calibration()
{
    return {false, QLatin1String(RecordModelVisibility::kCalibration),
            shown({"CalRegistry"}, true) + shown(kOperatingModes + QStringList{"OperatingModeSpeedMode"}, false)};
}

// The Yelmo keys in place of the plain ones; what else is hidden differs.
RecordModelVisibility::Rule yelmoKeys(const QString& designation, const QStringList& hidden)
{
    RecordModelVisibility::Rule rule{false, designation,
                                     shown(hidden, false) + shown({"OperatingModeInterface"}, true)
                                         + shown({"OperatingModeSpeedMode"}, false)
                                         + shown({"Yelmo_NPNPNP", "Yelmo_TeachMode"}, true)
                                         + shown({"NPNPNP", "TeachMode"}, false)};
    rule.bYelmoKeys = true;
    rule.nShowRow = 6;
    return rule;
}

} // namespace

QList<RecordModelVisibility::Rule> RecordModelVisibility::oRules(RecordImageDecoder::Rules family)
{
    switch (family) {
    case RecordImageDecoder::Rules::Ulvar16: {
        Rule none{false, QLatin1String(kNoSwitchingPoint), shown({"SwitchingPoint", "SwitchingPointSource"}, false)};
        none.bNoSwitchingPoint = true;
        Rule fixed{true, QLatin1String(kFixedSwitchingPoint), {}};
        fixed.nSwitchingPoint = 120;
        return {none, nirvo(), calibration(), fixed};
    }
    case RecordImageDecoder::Rules::Ulvar16Teach: {
        // Every identifier: the interface mode and the Yelmo keys hidden first.
        Rule always{false, QString(), shown({"OperatingModeInterface", "Yelmo_NPNPNP", "Yelmo_TeachMode"}, false)};
        return {always,
                nirvo(),
                calibration(),
                {false, QLatin1String(kSingleOutput), shown({"PinFunctionA2"}, false)},
                {false, QLatin1String(kFixedGain), shown({"Gain"}, false)},
                yelmoKeys(QStringLiteral("Yelmo"), {"PinFunctionA2", "Gain", "Hysteresis", "OperatingModeDefault"}),
                yelmoKeys(QLatin1String(kSecondYelmoKeys), {"WriteCounter", "Gain", "OperatingModeDefault"})};
    }
    case RecordImageDecoder::Rules::Quenna:
    case RecordImageDecoder::Rules::Lirva:
        break;
    }
    return {nirvo(), calibration()};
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
    }
    // Without a switching point its properties stay hidden whatever a later rule showed.
    if (effects.bNoSwitchingPoint)
        effects.oVisibility += shown({"SwitchingPoint", "SwitchingPointSource"}, false);
    return effects;
}

} // namespace Core
} // namespace CorvelSensorPlugin
