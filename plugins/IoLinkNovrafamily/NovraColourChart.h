#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"

#include <QList>

class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

class ColourToolDock;
class MultiCurveChart;
class SensorWindowBase;

// The Novra window's colour chart and colour tool: red, green and blue on the RGB plot (y from
// -1 to 1050, zoom under the mouse) and the lightness on its own plot (y from -1 to 1024); the
// swatch shows the colour of the three values divided by 4. The chart is the colour chart with
// three curves on its first plot; the lightness is its fourth curve. The chart's samples (every curve)
// go into a settings file as "chartdata"; the export gives the time, the lightness, red, green
// and blue. A mark dragged on the RGB plot is the switching point, taken as the whole number
// the tree shows; a mark of the lightness plot stands for no parameter.
class NovraColourChart
{
public:
    enum Curve { RedCurve = 0, GreenCurve = 1, BlueCurve = 2, LightnessCurve = 3 };

    // The profile's plots given their curves and colours.
    static void vAddCurves(ChartProfile* profile);
    // The scales, zoom and colours of the plots just made.
    static void vConfigure(MultiCurveChart* curves);
    static QList<ChartProfile::ExportColumn> oExportColumns();
    static ChartSettingsFile::ChartElement oChartElement();

    // One process-data sample into the chart (at timeMs since the epoch; below 1: now) and the
    // swatch; either may be null.
    static void vShowSample(MultiCurveChart* curves, ColourToolDock* tool, int red, int green, int blue,
                            int lightness, double timeMs = -1.0);

    // The parameter a mark dragged on plot stands for: "SwitchingPoint" on the RGB plot, none
    // (null) on any other plot or when the tree lacks it.
    static QtProperty* poDraggedParameter(const SensorWindowBase* window, unsigned int plot);
    // The value a dragged mark gives it: the nearest whole number, halves upwards.
    static int nDraggedValue(double value);
};

} // namespace Core
} // namespace CorvelSensorPlugin
