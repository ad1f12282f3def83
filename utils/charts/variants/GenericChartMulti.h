#pragma once

#include "utils/charts/variants/GenericChartMultiBase.h"

namespace Utils {
namespace Charts {

// The multi-curve chart: four curves in the first plot, one in every further plot.
class UTILS_EXPORT GenericChartMulti : public GenericChartMultiBase
{
    Q_OBJECT

public:
    GenericChartMulti(int plots, QWidget* parent, QMainWindow* dockHost, bool unused, bool centralWidget);
    ~GenericChartMulti() override;

public slots:
    void vAppendDataMultipleCurves(int plot, QList<double> oList, bool update, double timeValue = -1,
                                   QString text = QString());
};

} // namespace Charts
} // namespace Utils
