#pragma once

#include <QString>
#include <optional>

namespace CorvelSensorPlugin {
namespace Core {

// The family's model lists in one table: the models whose thresholds sit at fixed marks, the ones
// whose read-all also reads the filter function, the two with a widest switching window, and the
// exposure time a factory reset writes.
class KemoModels
{
public:
    // The lower and upper mark of a model with fixed marks.
    struct Marks
    {
        double dLower = 0.0;
        double dUpper = 0.0;
    };

    // The fixed marks of a model id; none for a model on neither list.
    static std::optional<Marks> oFixedMarks(const QString& modelId);
    // The models that also read their filter function in a read-all.
    static bool bReadsFilterFunction(const QString& modelId);
    // A switching window's width, no wider than the model allows (39.0 and 98.0 for the two models
    // with a limit; any width for the others).
    static double dLimitWindowWidth(const QString& modelId, double width);
    // The two models with a widest window: their switching types are reset with the window width.
    static bool bLimitsWindowWidth(const QString& modelId);
    // The exposure time a digital model's factory reset writes (the wire value): 4000 for a model
    // whose id holds a designation of the first list, 1000 for the second, 2000 for the others.
    static int nFactoryExposureTime(const QString& modelId);
};

} // namespace Core
} // namespace CorvelSensorPlugin
