#pragma once

#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoModel.h"
#include "plugins/framework/fluid/FluidOutputRules.h"
#include "plugins/framework/fluid/FluidTreeUnits.h"
#include "plugins/framework/fluid/FluidValueCodec.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"

#include <QString>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

class PropertyAccess;

// The tables of the Vesto window: the temperatures of the tree, the two outputs by pin function
// (output 2 as the flow model counts its functions), the plots and the master's own frames.
class VestoRules
{
public:
    enum { TemperaturePlot = 0, FlowPlot = 1 };
    enum { FlowMaximum = 400 };  // cm/s

    static const FluidTreeUnits::Items& oUnitItems();
    static bool bIsTemperature(const QString& id);
    // The choice of the temperature unit.
    static constexpr const char* UnitId = "TemperatureSettings";
    // The tables of the window's value codec: the temperatures converted, the unit's choice read
    // as the sensor's number, every other value the kit's (no codes, whole numbers).
    static FluidValueCodec::Tables oCodecTables();
    static const FluidOutputRules& oOutputs();
    // The pin functions as the tree holds them, output 2's renumbered for the model.
    static QVector<int> oPinFunctions(VestoModel::Kind model, const PropertyAccess& tree);
    // The plots of the model: temperature, and flow on the flow model.
    static int nPlots(VestoModel::Kind model) { return model == VestoModel::Flow ? 2 : 1; }

    // The two analogue points may not be equal: a point entered equal to the other one is shown
    // one unit (cm/s, degree Celsius) beside it, away from the range's end (400 cm/s, 150 Celsius)
    // and from 0; the sensor gets the value entered. Values in cm/s or Celsius; false for any
    // other id, or when the points differ.
    static bool bNudgedPoint(const QString& id, double entered, double other, double* shown);
    // The factory's values of the parameters the window knows them for (Celsius, cm/s, items).
    struct FactoryValue
    {
        const char* pcId;
        double dValue;
    };
    static const QVector<FactoryValue>& oFactoryValues();

    // The analogue points' other end.
    static QString oOtherPoint(const QString& id);

    // Once the connection check is answered: 03 43 21 05, 04 73 11 09 03, 02 70 22, 03 70 21 03,
    // 50 ms apart. When the connection goes: 03 40 21 00, 100 ms, 04 43 11 09 00.
    static QVector<IoLinkSchedule::MasterFrame> oMasterStartFrames();
    static QVector<IoLinkSchedule::MasterFrame> oMasterStopFrames();
    // The temperature unit's choice: 0 Celsius, 1 Fahrenheit, as the fluid units' mode.
    static int nUnitMode(int temperatureUnit) { return temperatureUnit == 1 ? 4 : 0; }
};

} // namespace Core
} // namespace CorvelSensorPlugin
