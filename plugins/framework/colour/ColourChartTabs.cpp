#include "plugins/framework/colour/ColourChartTabs.h"
#include "plugins/framework/chartwindow/ChartGiveWay.h"

#include "utils/charts/generic/ChartTextForm.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericColor.h"
#include "utils/charts/variants/GenericChartColor.h"

#include <QTabBar>
#include <QVBoxLayout>
#include "utils/charts/Plot.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr char Separator = ';';
// The RGB chart's plot holds a fourth curve that the colour sensors leave empty.
constexpr int RgbPlotCurves = 4;
const QColor kRgbColours[] = {QColor(188, 0, 0, 255), QColor(0, 188, 0, 255), QColor(0, 0, 188, 255)};

// A line that goes to 0 passes 1 first, so that the widget never keeps it where it was.
template <typename Set>
void vSetPassingOne(Set set, int value)
{
    if (value == 0)
        set(1.0);
    set(double(value));
}

bool bBlank(const std::string& text)
{
    return QString::fromStdString(text).trimmed().isEmpty();
}

} // namespace

ColourChartTabs::ColourChartTabs(const Spec& spec, QWidget* parent)
    : QTabWidget(parent)
    , m_oSpec(spec)
{
    setObjectName(QStringLiteral("colourChartTabs"));
    setUsesScrollButtons(false);
    setDocumentMode(true);
    setTabsClosable(false);
    setMovable(false);
    // The page follows the colour space; the tabs themselves are never shown.
    setStyleSheet(QStringLiteral("QTabBar::tab { width: 0px; height: 0px;}"));
    vBuildRgbPage();
    vBuildSecondPage();
    m_poRgbChart->setTimelineScale(0.0, 1030.0);
    m_poSecondChart->setTimelineScale(0.0, 1030.0);
    vSetTitles(untranslatedTitles());
    setCurrentIndex(RgbPage);
}

ColourChartTabs::~ColourChartTabs() = default;

void ColourChartTabs::vBuildRgbPage()
{
    m_poRgbPage = new QWidget;
    m_poRgbPage->setObjectName(QStringLiteral("rgbPage"));
    auto* layout = new QVBoxLayout(m_poRgbPage);
    m_poRgbChart = new Utils::Charts::GenericChartColor(1, m_poRgbPage, nullptr, false, false, RgbPlotCurves);
    m_poRgbChart->setObjectName(QStringLiteral("rgbChart"));
    layout->addWidget(m_poRgbChart);
    m_poRgbChart->setScale(0, -1.0, m_oSpec.rgbTop);
    for (int curve = 0; curve < RgbCurves; ++curve) {
        QColor fill = kRgbColours[curve];
        fill.setAlpha(20);
        m_poRgbChart->setPlotColor(0, curve, kRgbColours[curve], false, fill, 1);
    }
    m_poRgbChart->AddLayoutRow(1);
    m_poRgbChart->UpdateLayout();
    ChartGiveWay::vApply(m_poRgbChart, nullptr);
    m_poRgbChart->poChartPlot(0)->setObjectName(QStringLiteral("0"));
    m_poRgbChart->setZoomUnderMouse(0, true);

    m_poRgbLines = new Utils::ThresholdWindowWidgetGenericColor(m_poRgbChart->poPlot(0), 0);
    m_poRgbLines->setParent(this);
    m_poRgbLines->allowOverlapping(true);
    connect(m_poRgbLines, &Utils::ThresholdWindowWidgetGenericColor::emitValueChanged, this,
            [this](unsigned int line, double value) { emit rgbLineDragged(line, value); });
    m_poRgbLines->setColorReadOnly(true);
    m_poRgbChart->setEnabled(false);
    addTab(m_poRgbPage, QStringLiteral("RGB"));
}

void ColourChartTabs::vBuildSecondPage()
{
    m_poSecondPage = new QWidget;
    m_poSecondPage->setObjectName(QStringLiteral("secondPage"));
    auto* layout = new QVBoxLayout(m_poSecondPage);
    const int plots = qMax(1, m_oSpec.secondPlots.size());
    m_poSecondChart = new Utils::Charts::GenericChart(plots, m_poSecondPage, nullptr, false, false);
    m_poSecondChart->setObjectName(QStringLiteral("secondChart"));
    layout->addWidget(m_poSecondChart);
    for (int plot = 0; plot < m_oSpec.secondPlots.size(); ++plot) {
        const PlotSpec& spec = m_oSpec.secondPlots.at(plot);
        m_poSecondChart->setScale(plot, -1.0, spec.top);
        m_poSecondChart->setPlotColor(plot, spec.pen, false, spec.brush, spec.width);
        m_poSecondChart->AddLayoutRow(1);
    }
    m_poSecondChart->UpdateLayout();
    ChartGiveWay::vApply(m_poSecondChart, nullptr);
    addTab(m_poSecondPage, m_oSpec.secondPageTitle);

    for (int plot = 0; plot < plots; ++plot) {
        m_poSecondChart->setPlotObjectName(plot, QString::number(plot));
        auto* lines = new Utils::ThresholdWindowWidgetGeneric(m_poSecondChart->poPlot(plot), plot);
        lines->setParent(this);
        m_oSecondLines.append(lines);
        lines->allowOverlapping(true);
        connect(lines, &Utils::ThresholdWindowWidget::emitValueChanged, this,
                [this, plot](unsigned int line, double value) { emit secondLineDragged(plot, line, value); });
        lines->setWindowSizeVisible(false);
        lines->setReadOnly(false);
        QColor red(255, 0, 0);
        red.setAlpha(100);
        lines->vSetMiddleThresholdPen(QPen(red, 1, Qt::SolidLine));
    }
    m_poSecondChart->setEnabled(false);
}

Utils::ThresholdWindowWidgetGeneric* ColourChartTabs::secondLines(int plot) const
{
    return plot >= 0 && plot < m_oSecondLines.size() ? m_oSecondLines.at(plot) : nullptr;
}

void ColourChartTabs::vShowPage(int page)
{
    if (page != RgbPage && page != SecondPage)
        return;
    setCurrentIndex(page);
    vJumpToPlottingArea();
}

void ColourChartTabs::vAppendRgb(const QList<double>& rgb, double timeMs)
{
    m_poRgbChart->setEnabled(true);
    m_poRgbChart->vAppendDataMultipleCurvesRGBOnly(0, rgb.mid(0, RgbCurves), true, timeMs);
}

void ColourChartTabs::vAppendSecond(const QList<double>& values, double timeMs)
{
    m_poSecondChart->setEnabled(true);
    for (int plot = 0; plot < qMin(values.size(), m_poSecondChart->count()); ++plot)
        m_poSecondChart->vAppendData(plot, values.at(plot), true, -65000, false, -1, timeMs);
}

void ColourChartTabs::vPlaceRgbLines(int colour, int value, int high, int low)
{
    if (colour < 0 || colour >= RgbCurves)
        return;
    m_poRgbLines->setColorMark(colour, value);
    m_poRgbLines->setColorMark(4 + 2 * colour, qMin(value + high, int(ColourTop)));
    m_poRgbLines->setColorMark(5 + 2 * colour, qMax(value - low, 0));
}

void ColourChartTabs::vPlaceSecondLines(int plot, int value, int high, int low, int top)
{
    Utils::ThresholdWindowWidgetGeneric* lines = secondLines(plot);
    if (!lines)
        return;
    vSetPassingOne([lines](double v) { lines->setMiddleMark(v); }, value);
    vSetPassingOne([lines](double v) { lines->setLowerMark(v); }, qMax(value - low, 0));
    vSetPassingOne([lines](double v) { lines->setUpperMark(v); }, qMin(value + high, top));
}

void ColourChartTabs::vSetRgbLinesMovable(bool movable)
{
    m_poRgbLines->setColorReadOnly(!movable);
}

QStringList ColourChartTabs::untranslatedTitles() const
{
    QStringList titles{QLatin1String(m_oSpec.rgbTitle)};
    for (const PlotSpec& plot : m_oSpec.secondPlots)
        titles << QLatin1String(plot.title);
    return titles;
}

void ColourChartTabs::vSetTitles(const QStringList& titles)
{
    if (!titles.isEmpty())
        m_poRgbChart->setPlotTitle(0, titles.first().toStdString(), true, std::string(), true);
    for (int plot = 0; plot + 1 < titles.size() && plot < m_poSecondChart->count(); ++plot)
        m_poSecondChart->setPlotTitle(plot, titles.at(plot + 1).toStdString(), true, std::string(), true);
}

void ColourChartTabs::vClear()
{
    m_poRgbChart->clear();
    m_poSecondChart->clear();
}

void ColourChartTabs::vJumpToPlottingArea()
{
    if (currentIndex() == RgbPage)
        m_poRgbChart->jumpToPlottingArea();
    else
        m_poSecondChart->jumpToPlottingArea();
}

const Utils::ValueOverTime* ColourChartTabs::poRgbCurve(int curve) const
{
    return curve >= 0 && curve < RgbCurves ? m_poRgbChart->getData(curve) : nullptr;
}

const Utils::ValueOverTime* ColourChartTabs::poSecondSeries(int plot) const
{
    return plot >= 0 && plot < m_poSecondChart->count() ? m_poSecondChart->getData(plot) : nullptr;
}

std::string ColourChartTabs::rgbText() const
{
    return m_poRgbChart->dataToStringCurvesRGB();
}

std::string ColourChartTabs::secondText() const
{
    return m_poSecondChart->dataToString();
}

bool ColourChartTabs::bRgbTextReadable(const std::string& text)
{
    if (bBlank(text))
        return true;
    // Records of a time, the three colours and the unused fourth curve (left empty), the first
    // four fields numbers.
    int records = 0;
    for (const QString& record : QString::fromStdString(text).split(QLatin1Char(Separator))) {
        if (record.trimmed().isEmpty())
            continue;
        const QStringList fields = record.split(QLatin1Char(':'));
        if (fields.size() < 2 + RgbCurves)
            return false;
        for (int k = 0; k <= RgbCurves; ++k) {
            bool ok = false;
            fields.at(k).toDouble(&ok);
            if (!ok)
                return false;
        }
        ++records;
    }
    return records > 0;
}

bool ColourChartTabs::bSecondTextReadable(const std::string& text) const
{
    Utils::Charts::ChartTextForm::Records records;
    if (bBlank(text))
        return true;
    return Utils::Charts::ChartTextForm::bReadRelative(text, Separator, m_poSecondChart->count(), true, records)
           && records.size() > 0;
}

bool ColourChartTabs::bTakeRgbText(const std::string& text)
{
    if (!bRgbTextReadable(text))
        return false;
    m_poRgbChart->clear();
    return bBlank(text) || m_poRgbChart->setDataFromStringRGB(text, Separator);
}

bool ColourChartTabs::bTakeSecondText(const std::string& text)
{
    if (!bSecondTextReadable(text))
        return false;
    m_poSecondChart->clear();
    if (bBlank(text))
        return true;
    const bool taken = m_poSecondChart->setDataFromString(text, Separator);
    if (taken)
        m_poSecondChart->setEnabled(true);
    return taken;
}

} // namespace Core
} // namespace CorvelSensorPlugin
