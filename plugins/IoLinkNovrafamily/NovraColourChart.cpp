#include "plugins/IoLinkNovrafamily/NovraColourChart.h"

#include "plugins/IoLinkNovrafamily/NovraChartProfile.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/chartwindow/MultiCurveChart.h"
#include "plugins/framework/colour/ColourDrag.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "utils/charts/variants/GenericChartMultiBase.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The colour windows' texts, translated where the other colour window has them.
const char* const kContext = "CorvelSensorPlugin::Core::SensorWindow";

ChartProfile::CurveSpec curve(int plot, int red, int green, int blue)
{
    ChartProfile::CurveSpec spec;
    spec.plot = plot;
    spec.pen = QColor(red, green, blue, 255);
    spec.brush = QColor(red, green, blue, 20);
    spec.filling = false;
    spec.width = 1;
    return spec;
}

} // namespace

void NovraColourChart::vAddCurves(ChartProfile* profile)
{
    profile->curves = {curve(NovraChartProfile::RgbPlot, 188, 0, 0), curve(NovraChartProfile::RgbPlot, 0, 188, 0),
                       curve(NovraChartProfile::RgbPlot, 0, 0, 188),
                       curve(NovraChartProfile::LightnessPlot, 40, 155, 152)};
    profile->colourFirstPlotCurves = 3;
}

void NovraColourChart::vConfigure(MultiCurveChart* curves)
{
    if (!curves)
        return;
    Utils::Charts::GenericChartMultiBase* chart = curves->chart();
    chart->setScale(NovraChartProfile::RgbPlot, -1.0, 1050.0);
    chart->setScale(NovraChartProfile::LightnessPlot, -1.0, 1024.0);
    chart->setZoomUnderMouse(NovraChartProfile::RgbPlot, true);
}

QList<ChartProfile::ExportColumn> NovraColourChart::oExportColumns()
{
    return {{QCoreApplication::translate(kContext, "Lightness"), LightnessCurve},
            {QCoreApplication::translate(kContext, "Red"), RedCurve},
            {QCoreApplication::translate(kContext, "Green"), GreenCurve},
            {QCoreApplication::translate(kContext, "Blue"), BlueCurve}};
}

ChartSettingsFile::ChartElement NovraColourChart::oChartElement()
{
    return {QStringLiteral("chartdata"), NovraChartProfile::RgbPlot};
}

void NovraColourChart::vShowSample(MultiCurveChart* curves, ColourToolDock* tool, int red, int green, int blue,
                                   int lightness, double timeMs)
{
    if (curves) {
        // One sample of every curve of the chart.
        curves->vAppend(NovraChartProfile::RgbPlot, {double(red), double(green), double(blue), double(lightness)},
                        timeMs);
        curves->chart()->vSetCurrentValue(NovraChartProfile::LightnessPlot, double(lightness));
    }
    if (tool)
        tool->vShowColour(QColor(qBound(0, red / 4, 255), qBound(0, green / 4, 255), qBound(0, blue / 4, 255), 255));
}

QtProperty* NovraColourChart::poDraggedParameter(const SensorWindowBase* window, unsigned int plot)
{
    if (plot != NovraChartProfile::RgbPlot)
        return nullptr;
    return window->poFindSubProperty(window->poRootProperty(), "SwitchingPoint");
}

int NovraColourChart::nDraggedValue(double value)
{
    return ColourDrag::nRounded(value);
}

} // namespace Core
} // namespace CorvelSensorPlugin
