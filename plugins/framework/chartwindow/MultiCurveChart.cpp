#include "plugins/framework/chartwindow/MultiCurveChart.h"

#include "plugins/framework/chartwindow/ChartGiveWay.h"
#include "utils/charts/Plot.h"
#include "utils/charts/variants/GenericChartColor.h"
#include "utils/charts/variants/GenericChartMulti.h"
#include "utils/charts/variants/GenericChartMultiList.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr char Separator = ';';

// The text of a curve list: records of a time and at least one value, every field a number.
bool bCurveListText(const std::string& samples)
{
    int records = 0;
    for (const QString& record : QString::fromStdString(samples).split(QLatin1Char(Separator))) {
        if (record.isEmpty())
            continue;
        const QStringList fields = record.split(QLatin1Char(':'));
        if (fields.size() < 2)
            return false;
        for (const QString& field : fields) {
            bool ok = false;
            field.toDouble(&ok);
            if (!ok)
                return false;
        }
        ++records;
    }
    return records > 0;
}

} // namespace

MultiCurveChart::MultiCurveChart(QWidget* window, const ChartProfile& profile)
    : m_oProfile(profile)
{
    // The plot docks live in a main window of their own inside the scroll area.
    auto* host = new QMainWindow;
    const int plots = qMax(1, profile.plots.size());
    if (profile.curveList)
        m_poChart = new Utils::Charts::GenericChartMultiList(plots, window, host, false, profile.centralFirst);
    else if (profile.colourFirstPlotCurves > 0)
        m_poChart = new Utils::Charts::GenericChartColor(plots, window, host, false, profile.centralFirst,
                                                         profile.colourFirstPlotCurves);
    else
        m_poChart = new Utils::Charts::GenericChartMulti(plots, window, host, false, profile.centralFirst);
    m_poChart->setObjectName(QStringLiteral("curveChart"));
    // Its plots live in the host's docks; the chart itself shows nothing. Shown, its empty widget
    // would lie over the window's tool bars at the top left and take their clicks.
    m_poChart->hide();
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
        vApplyCurveColours(k);
    }
    // The plots and the timeline give way to the window's docks, as the single-curve chart's do.
    ChartGiveWay::vApply(m_poChart, host);
    // Drawn once samples arrive.
    m_poChart->setEnabled(false);
}

MultiCurveChart::~MultiCurveChart()
{
    delete m_poChart;
}

void MultiCurveChart::vApplyCurveColours(int plot)
{
    // The chart numbers its curves across its plots: the first plot's curves, then one curve of
    // each further plot.
    const QList<ChartProfile::CurveSpec> curves = m_oProfile.oCurvesOf(plot);
    const int firstPlotCurves = m_poChart->nFirstPlotCurves();
    const int first = plot == 0 ? 0 : firstPlotCurves + plot - 1;
    const int own = plot == 0 ? firstPlotCurves : 1;
    for (int curve = 0; curve < qMin(own, int(curves.size())); ++curve) {
        const ChartProfile::CurveSpec& spec = curves.at(curve);
        m_poChart->setPlotColor(plot, first + curve, spec.pen, spec.filling, spec.brush, spec.width);
    }
}

void MultiCurveChart::vUseSignalLook(int plot, double maximum)
{
    m_poChart->setCurrentValuePrecision(plot, 1);
    m_poChart->setScale(plot, 0.0, maximum);
    m_poChart->setAllowNegativeValues(plot, false);
    m_poChart->setMinPanOffset(plot, 160);
    m_poChart->setMaxPanOffset(plot, 350);
    m_poChart->setTimelineScale(0.0, 10000.0);
    m_poChart->setZoomUnderMouse(plot, true);
    m_poChart->vHideSignalText(plot, true);
}

void MultiCurveChart::vAppend(int plot, const QList<double>& values, double timeMs, const QList<int>& shown,
                              const QList<QColor>& colours)
{
    if (m_oProfile.curveList)
        static_cast<Utils::Charts::GenericChartMultiList*>(m_poChart)
            ->vAppendDataMultipleCurves(plot, values, shown, colours, true, timeMs);
    else if (m_oProfile.colourFirstPlotCurves > 0)
        static_cast<Utils::Charts::GenericChartColor*>(m_poChart)->vAppendDataMultipleCurves(plot, values, true, timeMs);
    else
        static_cast<Utils::Charts::GenericChartMulti*>(m_poChart)->vAppendDataMultipleCurves(plot, values, true, timeMs);
}

const Utils::ValueOverTime* MultiCurveChart::poCurve(int curve) const
{
    return curve >= 0 && curve < m_poChart->nCurveCount() ? m_poChart->getData(curve) : nullptr;
}

std::string MultiCurveChart::text() const
{
    return m_poChart->dataToStringCurves();
}

bool MultiCurveChart::bReadable(const std::string& text) const
{
    if (text.empty())
        return true;
    if (m_oProfile.curveList)
        return bCurveListText(text);
    // A scratch chart of the same form tells whether the text holds samples.
    Utils::Charts::GenericChartMulti scratch(1, nullptr, nullptr, false, false);
    return scratch.setDataFromStringRGB(text, Separator);
}

void MultiCurveChart::vTakeText(const std::string& text)
{
    m_poChart->clear();
    m_poChart->setDataFromStringRGB(text, Separator);
}

} // namespace Core
} // namespace CorvelSensorPlugin
