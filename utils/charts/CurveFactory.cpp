#include "utils/charts/CurveFactory.h"

#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueOverTime.h"

#include <QPointer>

#include <map>

#include <qwt_plot.h>

namespace Utils {

class CurveFactoryPrivate
{
public:
    QwtPlot* m_poPlot = nullptr;
    // Entries go with their series; a curve deleted by its plot reads back as null.
    std::map<ValueOverTime*, QPointer<CustomCurve>> m_oCurves;
};

CurveFactory::CurveFactory(QwtPlot* plot)
    : QObject(nullptr)
    , d(new CurveFactoryPrivate)
{
    d->m_poPlot = plot;
}

CurveFactory::~CurveFactory() = default;

CustomCurve* CurveFactory::poAttachData(ValueOverTime* data)
{
    if (!data || d->m_oCurves.count(data))
        return nullptr;
    // The curve reads the series as it is when drawn: appends and cuts cost it nothing.
    CustomCurve* curve = new CustomCurve;
    curve->vFollow(data);
    curve->attach(d->m_poPlot);
    d->m_oCurves[data] = curve;
    // A curve outliving its series (or this factory) must not keep drawing from freed arrays.
    connect(data, &QObject::destroyed, curve, [curve]() { curve->vFollow(nullptr); });
    connect(data, &QObject::destroyed, this, [this, data]() { d->m_oCurves.erase(data); });
    return curve;
}

CustomCurve* CurveFactory::poCurve(ValueOverTime* data)
{
    const auto it = d->m_oCurves.find(data);
    return it == d->m_oCurves.end() ? nullptr : it->second.data();
}

void CurveFactory::vSetPlotter(QwtPlot* plot)
{
    d->m_poPlot = plot;
}

const QwtPlot* CurveFactory::poPlotter() const
{
    return d->m_poPlot;
}

} // namespace Utils
