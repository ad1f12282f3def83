#include "KemoModels.h"

#include <QStringList>
#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Models whose thresholds sit at fixed marks, whatever their chart range.
const QStringList kMarks430 = {QStringLiteral("KSD31"), QStringLiteral("KSD32"), QStringLiteral("KSD33")};
const QStringList kMarks163 = {QStringLiteral("KSD61"), QStringLiteral("KSD62")};
// The models whose read-all also reads the filter function.
const QStringList kFilterFunctionModels = {QStringLiteral("KSD30"), QStringLiteral("KSD31")};
// The two models with a widest switching window, and that width.
const std::pair<const char*, double> kWidestWindow[] = {{"KSD33", 39.0}, {"KSD62", 98.0}};
// Designations searched in the model id for the factory exposure time.
const QStringList kLongExposure = {QStringLiteral("D31"), QStringLiteral("D61")};
const QString kShortExposure = QStringLiteral("D32");

} // namespace

std::optional<KemoModels::Marks> KemoModels::oFixedMarks(const QString& modelId)
{
    if (kMarks430.contains(modelId))
        return Marks{430.0, 432.0};
    if (kMarks163.contains(modelId))
        return Marks{163.0, 164.0};
    return std::nullopt;
}

bool KemoModels::bReadsFilterFunction(const QString& modelId)
{
    return kFilterFunctionModels.contains(modelId);
}

double KemoModels::dLimitWindowWidth(const QString& modelId, double width)
{
    for (const auto& model : kWidestWindow) {
        if (modelId == QLatin1String(model.first) && width > model.second)
            return model.second;
    }
    return width;
}

bool KemoModels::bLimitsWindowWidth(const QString& modelId)
{
    for (const auto& model : kWidestWindow) {
        if (modelId == QLatin1String(model.first))
            return true;
    }
    return false;
}

int KemoModels::nFactoryExposureTime(const QString& modelId)
{
    for (const QString& designation : kLongExposure) {
        if (modelId.contains(designation))
            return 4000;
    }
    return modelId.contains(kShortExposure) ? 1000 : 2000;
}

} // namespace Core
} // namespace CorvelSensorPlugin
