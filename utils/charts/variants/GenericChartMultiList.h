#pragma once

#include "utils/charts/variants/GenericChartMultiBase.h"

namespace Utils {
namespace Charts {

// Up to seventeen curves in the first plot, each shown, hidden and coloured with every sample;
// the value box lists every visible curve in its colour.
class UTILS_EXPORT GenericChartMultiList : public GenericChartMultiBase
{
    Q_OBJECT

public:
    GenericChartMultiList(int plots, QWidget* parent, QMainWindow* dockHost, bool unused, bool centralWidget);
    ~GenericChartMultiList() override;

    // The curve-list form: per record the values of curves 0 to 13 that hold samples.
    std::string dataToStringCurves() const override;

public slots:
    void vAppendDataMultipleCurves(int plot, QList<double> oList, QList<int> m_oListVisible,
                                   QList<QColor> oListColor, bool update, double timeValue = -1,
                                   QString text = QString());
    bool setDataFromStringRGB(const std::string& data, char separator) override;
    bool setDataFromStringMultiLines(const std::string& data, char separator, int nLines = 0);

protected:
    bool bNameCurves() const override { return false; }
    bool bResetZoomOnClear() const override { return false; }
};

} // namespace Charts
} // namespace Utils
