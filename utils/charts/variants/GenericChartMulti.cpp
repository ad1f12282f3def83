#include "utils/charts/variants/GenericChartMulti.h"

namespace Utils {
namespace Charts {

GenericChartMulti::GenericChartMulti(int plots, QWidget* parent, QMainWindow* dockHost, bool, bool centralWidget)
    : GenericChartMultiBase(plots, parent, dockHost, centralWidget, 4, 4, false)
{
}

GenericChartMulti::~GenericChartMulti() = default;

void GenericChartMulti::vAppendDataMultipleCurves(int plot, QList<double> oList, bool update, double timeValue,
                                                  QString)
{
    vAppendSampleList(plot, oList, update, timeValue, GapCurve3AndList, false);
}

} // namespace Charts
} // namespace Utils
