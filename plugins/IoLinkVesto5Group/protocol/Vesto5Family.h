#pragma once

#include "plugins/framework/fluid/FluidOutputRules.h"
#include "plugins/framework/fluid/FluidTreeUnits.h"
#include "plugins/framework/fluid/FluidUnits.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"

#include <QString>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// What tells the Vesto5Q and Vesto5P windows apart: one entry per plug-in, found by the plug-in's
// name. The Vesto5Q sensors show pressure and temperature (two plots, eight unit modes); the
// Vesto5P sensors pressure alone (one plot, four unit modes, no temperature row), with output 2
// switching or giving the current signal, and keep their window layout.
struct Vesto5Family
{
    enum { PressurePlot = 0, TemperaturePlot = 1 };
    // Rows of the process-data dock (the catalogue's GUI categories, in order): the outputs and
    // the signal; the Vesto5Q sensors then the temperature and the pressure, the Vesto5P sensors
    // the pressure.
    enum { Output1Row = 0, Output2Row = 1, SignalRow = 2, TemperatureRow = 3, PressureRow = 4, PressureAloneRow = 3 };

    QString oPluginName;
    int nUnitModes = FluidUnits::Modes;
    QVector<FluidUnits::Quantity> oPlots;
    // The window's layout restored from "<plug-in>.ini" (written on closing).
    bool bRestoresWindowState = false;
    // Presentation mode hides the chart's items beside the property dock.
    bool bPresentationHidesCharts = true;
    const FluidTreeUnits::Items* poUnitItems = nullptr;
    const FluidOutputRules* poOutputs = nullptr;
    // Choices whose device code is another number than the item (oCodes).
    const IoLinkCodeMap* poCodes = nullptr;
    // The process-data rows of the temperature (-1: none) and the pressure.
    int nTemperatureRow = TemperatureRow;
    int nPressureRow = PressureRow;
    // A printed chart is followed by the start-up and the product ID's read once more.
    bool bIdentifiesAfterPrinting = true;
    // Write-all writes the tags (texts) as well; otherwise only bool, int, double and
    // enumeration values.
    bool bWritesTags = true;
    // A language change shows the status rows as they start (outputs "Off", the signal "OK")
    // until the next process data; otherwise they keep their states in the new language.
    bool bLanguageChangeResetsRows = false;

    // The entry of a plug-in name; the Vesto5Q entry for a name it does not know.
    static const Vesto5Family& oFor(const QString& pluginName);
    // The entry of this plug-in.
    static const Vesto5Family& oThisPlugin();
    // Choices whose device code is another number than the item: the unit modes 4-7 (32-35),
    // the locked data storage (2); on the Vesto5P sensors also output 2's pin functions, shown
    // 0..3 and stored as 1, 3, 4, 5.
    static const IoLinkCodeMap& oCodes(bool pressureOnly);
    // Counts per bar of the sensors' pressures until the catalogue tells otherwise.
    static constexpr double dDefaultDivisor = 1000.0;
    // Fractional values other than pressures and temperatures count hundredths.
    static constexpr double dFractionScale = 0.01;
};

} // namespace Core
} // namespace CorvelSensorPlugin
