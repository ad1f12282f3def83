#include "utils/charts/variants/GenericChartColor.h"

namespace Utils {
namespace Charts {

GenericChartColor::GenericChartColor(int plots, QWidget* parent, QMainWindow* dockHost, bool, bool centralWidget,
                                     int firstPlotCurves)
    : GenericChartMultiBase(plots, parent, dockHost, centralWidget, firstPlotCurves, 3, false)
{
}

GenericChartColor::~GenericChartColor() = default;

std::string GenericChartColor::dataToStringCurves() const
{
    return nCurveCount() > 4 ? oWriteCurves(nCurveCount(), false) : oWriteFourCurves(true);
}

std::string GenericChartColor::dataToStringCurvesRGB() const
{
    return oWriteFourCurves(false);
}

void GenericChartColor::vAppendDataMultipleCurves(int plot, QList<double> oList, bool update, double timeValue,
                                                  QString)
{
    vAppendSampleList(plot, oList, update, timeValue, GapCurve3AndList, true);
}

void GenericChartColor::vAppendDataMultipleCurvesRGB(int plot, QList<double> oList, bool update, double timeValue,
                                                     QString)
{
    vAppendSampleList(plot, oList, update, timeValue, GapList, true);
}

void GenericChartColor::vAppendDataMultipleCurvesRGBOnly(int plot, QList<double> oList, bool update,
                                                         double timeValue, QString)
{
    vAppendSampleList(plot, oList, update, timeValue, GapNone, true);
}

double GenericChartColor::dCentreFromMean(double mean) const
{
    return mean > 100000 ? 512 : mean;
}

} // namespace Charts
} // namespace Utils
