#include "FolvarGroups.h"

#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

bool has(const std::vector<int>& types, int type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Versions before 4 of types 2 and 3 are the older sensors.
constexpr int kFullVersion = 4;

} // namespace

FolvarGroups::Visibility FolvarGroups::oOutputGroups(const std::vector<int>& types, int version,
                                                     const std::array<int, 3>& functions)
{
    const QString analog = QStringLiteral("analogOutput");
    const QString error = QStringLiteral("erroroutput");
    Visibility groups = {qMakePair(QStringLiteral("output1"), false), qMakePair(QStringLiteral("output2"), false),
                         qMakePair(QStringLiteral("output3"), false), qMakePair(analog, false), qMakePair(error, false)};
    const auto show = [&groups](const QString& id) {
        for (auto& group : groups) {
            if (group.first == id)
                group.second = true;
        }
    };
    for (int n = 1; n <= 3; ++n) {
        const int f = functions[std::size_t(n - 1)];
        const QString own = QStringLiteral("output%1").arg(n);
        if (has(types, 6) || has(types, 2)) {
            if (f == 0)
                show(own);
            else if (f == 1)
                show(n == 1 ? analog : error);
        } else if (has(types, 8)) {
            if (f == 0)
                show(own);
            else if (f == 1)
                show(error);
            show(analog);
        } else if (has(types, 3)) {
            if (f == 0)
                show(own);
            if ((n == 1 && f == 1) || version < kFullVersion)
                show(analog);
            if (n == 3 && f == 1)
                show(error);
        }
    }
    if (has(types, 2))
        show(analog);
    return groups;
}

FolvarGroups::Visibility FolvarGroups::oUnsupportedGroups(const std::vector<int>& types, int version)
{
    const QString security = QStringLiteral("security");
    const QString third = QStringLiteral("output3");
    const QString error = QStringLiteral("erroroutput");
    if (has(types, 3))
        return {qMakePair(security, version >= kFullVersion), qMakePair(third, false), qMakePair(error, false)};
    if (has(types, 2))
        return {qMakePair(error, false)};
    return {};
}

bool FolvarGroups::bLimitsOutputFunctions(const std::vector<int>& types, int version)
{
    return (has(types, 3) || has(types, 2)) && version < kFullVersion;
}

FolvarGroups::Limits FolvarGroups::oTypeLimits(const std::vector<int>& types, int version)
{
    Limits limits;
    if (bLimitsOutputFunctions(types, version))
        limits << qMakePair(QStringLiteral("1A"), 1) << qMakePair(QStringLiteral("3A"), 2);
    if (version < kFullVersion)
        limits << qMakePair(QStringLiteral("Intensity"), 3);
    return limits;
}

} // namespace Core
} // namespace CorvelSensorPlugin
