#pragma once

#include "utils/charts/variants/GenericChartMultiBase.h"

namespace Utils {
namespace Charts {

// The colour sensors' chart: red, green and blue (and optionally a fourth curve) in the first
// plot, a further signal in the second plot where there is one.
class UTILS_EXPORT GenericChartColor : public GenericChartMultiBase
{
    Q_OBJECT

public:
    // firstPlotCurves: the number of curves of the first plot.
    GenericChartColor(int plots, QWidget* parent, QMainWindow* dockHost, bool unused, bool centralWidget,
                      int firstPlotCurves);
    ~GenericChartColor() override;

    // The four-value form; dataToStringCurvesRGB() the three-value form.
    std::string dataToStringCurves() const override;
    std::string dataToStringCurvesRGB() const;

public slots:
    void vAppendDataMultipleCurves(int plot, QList<double> oList, bool update, double timeValue = -1,
                                   QString text = QString());
    void vAppendDataMultipleCurvesRGB(int plot, QList<double> oList, bool update, double timeValue = -1,
                                      QString text = QString());
    void vAppendDataMultipleCurvesRGBOnly(int plot, QList<double> oList, bool update, double timeValue = -1,
                                          QString text = QString());

protected:
    double dCentreFromMean(double mean) const override;
};

} // namespace Charts
} // namespace Utils
