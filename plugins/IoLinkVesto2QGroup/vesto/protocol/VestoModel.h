#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The two Vesto models, told apart by the catalogue entry's exact name: the flow model charts
// temperature and flow; the temperature model the temperature only and counts the functions of
// output 2 without the flow ones (its 0, 1, 2, 3 are the flow model's 0, 2, 4, 5). A sensor of
// another name is taken as the temperature model without that renumbering.
class VestoModel
{
public:
    enum Kind { Flow, Temperature, Other };

    static Kind eKind(const QString& sensorName);
    // The catalogue's names of the two models.
    static QString oFlowName();
    static QString oTemperatureName();
    // Output 2's pin function as the flow model counts it, for the device's number.
    static int nPinFunction2(Kind model, int deviceValue);
};

} // namespace Core
} // namespace CorvelSensorPlugin
