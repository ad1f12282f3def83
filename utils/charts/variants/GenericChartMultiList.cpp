#include "utils/charts/variants/GenericChartMultiList.h"

#include "utils/charts/SampleNumber.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ValueMarkerMultiList.h"

namespace Utils {
namespace Charts {

namespace {

const int writtenCurves = 14;

} // namespace

GenericChartMultiList::GenericChartMultiList(int plots, QWidget* parent, QMainWindow* dockHost, bool,
                                             bool centralWidget)
    : GenericChartMultiBase(plots, parent, dockHost, centralWidget, 17, 17, true)
{
}

GenericChartMultiList::~GenericChartMultiList() = default;

void GenericChartMultiList::vAppendDataMultipleCurves(int plot, QList<double> oList, QList<int> m_oListVisible,
                                                      QList<QColor> oListColor, bool update, double timeValue,
                                                      QString)
{
    if (!validPlot(plot) || oList.isEmpty())
        return;
    setEnabled(true);
    const int n = qMin(oList.size(), m_oData.size());
    const double last = m_oData.at(plot)->size() > 0 ? m_oData.at(plot)->oLast().x() : 0;
    const double t = timeValue > 1 ? timeValue : dNow();
    if (update) {
        // Curve 0 drives the drawing, so it takes its value after every other curve.
        for (int i = 1; i < n; ++i)
            m_oData.at(i)->vAppend(oList.at(i), t);
        m_oData.at(0)->vAppend(oList.at(0), t);
    } else {
        for (int i = 0; i < n; ++i)
            m_oData.at(i)->vAppend(noValue, t);
    }
    if (ValueMarkerMultiList* box = static_cast<ValueMarkerMultiList*>(poValueMarker(plot))) {
        box->vSetValueList(oList, m_oListVisible, oListColor);
        box->update();
    }
    if (t - last > 1500)
        jumpToPlottingArea();
}

std::string GenericChartMultiList::dataToStringCurves() const
{
    std::string out;
    if (m_oData.isEmpty() || m_oData.first()->size() == 0)
        return out;
    const ValueOverTime* first = m_oData.first();
    if (!SampleNumber::bWritable(first->pxData()[0]))
        return out;
    const qint64 t0 = qint64(first->pxData()[0]);
    for (int j = 0; j < first->size(); ++j) {
        if (!SampleNumber::bWritable(first->pxData()[j]))
            continue;
        out += std::to_string(j == 0 ? t0 : qint64(first->pxData()[j] - double(t0)));
        for (int c = 0; c < writtenCurves && c < m_oData.size(); ++c) {
            const ValueOverTime* series = m_oData.at(c);
            if (series->size() == 0)
                continue;
            out += ':';
            out += std::to_string(SampleNumber::nWhole(j < series->size() ? series->pyData()[j] : noValue, qint64(noValue)));
        }
        out += ';';
    }
    return out;
}

bool GenericChartMultiList::setDataFromStringRGB(const std::string& data, char separator)
{
    return bReadCurveRecords(data, separator, 2, m_oData.size());
}

bool GenericChartMultiList::setDataFromStringMultiLines(const std::string& data, char separator, int)
{
    return GenericChartMultiBase::setDataFromStringRGB(data, separator);
}

} // namespace Charts
} // namespace Utils
