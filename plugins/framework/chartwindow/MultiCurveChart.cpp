#include "plugins/framework/chartwindow/MultiCurveChart.h"

#include "utils/charts/Plot.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/variants/GenericChartMulti.h"

#include <QMainWindow>
#include <QScrollArea>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr char Separator = ';';
} // namespace

MultiCurveChart::MultiCurveChart(QWidget* window, const ChartProfile& profile)
    : m_oProfile(profile)
{
    // The plot docks live in a main window of their own inside the scroll area.
    auto* host = new QMainWindow;
    const int plots = qMax(1, profile.plots.size());
    m_poChart = new Utils::Charts::GenericChartMulti(plots, window, host, false, profile.centralFirst);
    m_poChart->setObjectName(QStringLiteral("curveChart"));
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("chartArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(host);
    m_poArea = scroll;

    if (profile.layoutRows.isEmpty()) {
        for (int k = 0; k < plots; ++k)
            m_poChart->AddLayoutRow(1);
    }
    for (int columns : profile.layoutRows)
        m_poChart->AddLayoutRow(columns);
    m_poChart->UpdateLayout();
    for (int k = 0; k < plots; ++k) {
        if (Utils::Plot* plot = m_poChart->poChartPlot(k))
            plot->setObjectName(QString::number(k));
        m_oMarks.append(new Utils::ThresholdWindowWidgetGeneric(m_poChart->poPlot(k), k));
        vApplyCurveColours(k);
    }
}

MultiCurveChart::~MultiCurveChart()
{
    qDeleteAll(m_oMarks);
    m_oMarks.clear();
    delete m_poChart;
}

Utils::ThresholdWindowWidgetGeneric* MultiCurveChart::poMarks(int plot) const
{
    return plot >= 0 && plot < m_oMarks.size() ? m_oMarks.at(plot) : nullptr;
}

void MultiCurveChart::vApplyCurveColours(int plot)
{
    const QList<ChartProfile::CurveSpec> curves = m_oProfile.oCurvesOf(plot);
    for (int curve = 0; curve < curves.size(); ++curve) {
        const ChartProfile::CurveSpec& spec = curves.at(curve);
        m_poChart->setPlotColor(plot, curve, spec.pen, spec.filling, spec.brush, spec.width);
    }
}

void MultiCurveChart::vAppend(int plot, const QList<double>& values, double timeMs)
{
    m_poChart->vAppendDataMultipleCurves(plot, values, true, timeMs);
}

const Utils::ValueOverTime* MultiCurveChart::poCurve(int curve) const
{
    return curve >= 0 && curve < m_poChart->nCurveCount() ? m_poChart->getData(curve) : nullptr;
}

std::string MultiCurveChart::text() const
{
    return m_poChart->dataToStringCurves();
}

bool MultiCurveChart::bReadable(const std::string& text)
{
    // A scratch chart of the same form tells whether the text holds samples.
    Utils::Charts::GenericChartMulti scratch(1, nullptr, nullptr, false, false);
    return text.empty() || scratch.setDataFromStringRGB(text, Separator);
}

void MultiCurveChart::vTakeText(const std::string& text)
{
    m_poChart->clear();
    m_poChart->setDataFromStringRGB(text, Separator);
}

} // namespace Core
} // namespace CorvelSensorPlugin
