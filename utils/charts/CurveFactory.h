#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>

#include <memory>

class QwtPlot;

namespace Utils {

class CustomCurve;
class ValueOverTime;
class CurveFactoryPrivate;

// Gives each time series exactly one curve on the factory's plot; the curve follows the
// series' updates by itself. Curves belong to their plot, series to their owner.
class UTILS_EXPORT CurveFactory : public QObject
{
    Q_OBJECT

public:
    explicit CurveFactory(QwtPlot* plot = nullptr);
    ~CurveFactory() override;

    // A new curve for the series; null for a null series or one that already has a curve here.
    CustomCurve* poAttachData(ValueOverTime* data);
    CustomCurve* poCurve(ValueOverTime* data);
    // The plot for curves made from now on.
    void vSetPlotter(QwtPlot* plot);
    const QwtPlot* poPlotter() const;

private:
    std::unique_ptr<CurveFactoryPrivate> d;
};

} // namespace Utils
