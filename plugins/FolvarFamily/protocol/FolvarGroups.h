#pragma once

#include <QPair>
#include <QString>
#include <QVector>
#include <array>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// Which groups of a Folvar tree are shown and which choices an older sensor offers, by the
// sensor's type codes, its version word and the output functions ("1A" to "3A"; 0 switching,
// 1 and more other uses, -1 for a missing one).
class FolvarGroups
{
public:
    // A group id with whether it is shown.
    using Visibility = QVector<QPair<QString, bool>>;
    // A choice id with the number of its first items it keeps.
    using Limits = QVector<QPair<QString, int>>;

    // The five groups that follow the output functions ("output1" to "output3", "analogOutput",
    // "erroroutput"), each once, in that order.
    static Visibility oOutputGroups(const std::vector<int>& types, int version, const std::array<int, 3>& functions);
    // The groups a sensor does not support hidden ("security" shown where it is): empty for the
    // sensors that have them all.
    static Visibility oUnsupportedGroups(const std::vector<int>& types, int version);
    // The choices an older sensor offers fewer items of, in the order they are limited.
    static Limits oTypeLimits(const std::vector<int>& types, int version);
    // Whether the limits change the output functions' choices (the groups then follow again).
    static bool bLimitsOutputFunctions(const std::vector<int>& types, int version);
};

} // namespace Core
} // namespace CorvelSensorPlugin
