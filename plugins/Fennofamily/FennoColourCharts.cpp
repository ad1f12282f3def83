#include "FennoColourCharts.h"

#include "plugins/framework/colour/ColourWords.h"

#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdDataManager.h"

#include <QColor>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

struct PlotLook
{
    const char* title;
    double low;
    double high;
    QColor colour;
};

const QColor kRed(188, 0, 0);
const QColor kGreen(0, 188, 0);
const QColor kBlue(0, 0, 188);
const QColor kBlack(0, 0, 0);
// The least width of a plot in a row of several.
constexpr int kSharedRowPlotWidth = 80;

// A plot's shown title: the colour words from their common home, the others the charts' own.
QString plotTitle(const PlotLook& look)
{
    return ColourWords::bKnows(look.title) ? ColourWords::text(look.title) : FennoColourCharts::tr(look.title);
}

Utils::Charts::GenericChart* newChart(QWidget* page, const std::vector<PlotLook>& plots, bool filled,
                                      const std::vector<int>& rows)
{
    auto* layout = new QVBoxLayout(page);
    auto* chart = new Utils::Charts::GenericChart(int(plots.size()), page, nullptr, false, false);
    layout->addWidget(chart);
    for (int i = 0; i < int(plots.size()); ++i) {
        const PlotLook& look = plots.at(std::size_t(i));
        chart->setScale(i, look.low, look.high);
        chart->setPlotTitle(i, plotTitle(look).toStdString(), false, std::string(), false);
        QColor fill = look.colour;
        fill.setAlpha(20);
        chart->setPlotColor(i, look.colour, filled, fill, 1);
    }
    // A plot that shares its row with others may be narrower than the chart's 200 pixels, so
    // that the row's plots stand side by side in the page and no row scrolls sideways.
    int next = 0;
    for (int columns : rows) {
        chart->AddLayoutRow(columns);
        for (int c = 0; c < columns && next < int(plots.size()); ++c, ++next) {
            if (columns > 1)
                chart->setPlotMinimumWidth(next, kSharedRowPlotWidth);
        }
    }
    chart->UpdateLayout();
    return chart;
}

const std::vector<PlotLook>& rgbPlots()
{
    static const std::vector<PlotLook> plots{
        {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::ColourWords", "Red"), 0, 525, kRed},
        {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::ColourWords", "Green"), 0, 525, kGreen},
        {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::ColourWords", "Blue"), 0, 525, kBlue}};
    return plots;
}

const std::vector<PlotLook>& expertPlots()
{
    static const std::vector<PlotLook> plots{{QT_TR_NOOP("HUE Red"), -31, 536, kRed},
                                             {QT_TR_NOOP("HUE Green"), -31, 536, kGreen},
                                             {QT_TR_NOOP("HUE Blue"), -31, 536, kBlue},
                                             {QT_TR_NOOP("Saturation"), -37, 522, kBlack},
                                             {QT_TR_NOOP("Lightness"), -31, 522, kBlack}};
    return plots;
}

const std::vector<PlotLook>& hslPlots()
{
    static const std::vector<PlotLook> plots{{QT_TR_NOOP("HUE"), 0, 360, kBlack},
                                             {QT_TR_NOOP("Saturation"), -31, 538, kBlack},
                                             {QT_TR_NOOP("Lightness"), -31, 538, kBlack}};
    return plots;
}

const QString kGreyScale = QStringLiteral("QwtScaleWidget {color: grey;}");

// The store's group of a component's bound (1 to 16).
int storedGroup(int component, bool upper)
{
    if (component >= 1 && component <= 3)
        return upper ? component : component + 3;
    if (component == 4)
        return upper ? 7 : 8;
    if (component == 5)
        return upper ? 10 : 9;
    if (component >= 6 && component <= 8)
        return upper ? component + 5 : component + 8;
    return -1;
}

} // namespace

FennoColourCharts::FennoColourCharts(QTabWidget* tabs)
    : QObject(tabs)
{
    m_oStored.fill(-1.0);
    m_poExpertPage = new QWidget(tabs);
    m_poExpertPage->setObjectName(QStringLiteral("hslTab"));
    m_poExpertPage->hide();
    QWidget* hslPage = tabs->widget(0);
    QWidget* rgbPage = tabs->widget(1);

    m_poRgbChart = newChart(rgbPage, rgbPlots(), true, {1, 1, 1});
    m_poHslExpertChart = newChart(m_poExpertPage, expertPlots(), false, {3, 1, 1});
    m_poHslChart = newChart(hslPage, hslPlots(), false, {1, 1, 1});
    m_poHslChart->setPlotStyleSheet(0, kGreyScale);

    m_oMarks[Utils::ThresholdsData::Red] = poNewMarks(m_poRgbChart, 0, Utils::ThresholdsData::Red);
    m_oMarks[Utils::ThresholdsData::Green] = poNewMarks(m_poRgbChart, 1, Utils::ThresholdsData::Green);
    m_oMarks[Utils::ThresholdsData::Blue] = poNewMarks(m_poRgbChart, 2, Utils::ThresholdsData::Blue);
    m_oMarks[Utils::ThresholdsData::HueRed] = poNewMarks(m_poHslExpertChart, 0, Utils::ThresholdsData::HueRed);
    m_oMarks[Utils::ThresholdsData::HueGreen] = poNewMarks(m_poHslExpertChart, 1, Utils::ThresholdsData::HueGreen);
    m_oMarks[Utils::ThresholdsData::HueBlue] = poNewMarks(m_poHslExpertChart, 2, Utils::ThresholdsData::HueBlue);
    m_poExpertSaturationMarks = poNewMarks(m_poHslExpertChart, 3, Utils::ThresholdsData::Saturation);
    m_poExpertLightnessMarks = poNewMarks(m_poHslExpertChart, 4, Utils::ThresholdsData::Lightness);
    m_poHueMarks = poNewMarks(m_poHslChart, 0, 0);
    m_poHueMarks->setReadOnly(true);
    m_oMarks[Utils::ThresholdsData::Saturation] = poNewMarks(m_poHslChart, 1, Utils::ThresholdsData::Saturation);
    m_oMarks[Utils::ThresholdsData::Lightness] = poNewMarks(m_poHslChart, 2, Utils::ThresholdsData::Lightness);
    m_oMarks[Utils::ThresholdsData::Saturation]->setReadOnly(false);
    m_oMarks[Utils::ThresholdsData::Lightness]->setReadOnly(false);

    for (Utils::Charts::GenericChart* chart : {m_poRgbChart, m_poHslExpertChart, m_poHslChart}) {
        chart->setEnabled(false);
        chart->enablePlotting(true);
    }
}

FennoColourCharts::~FennoColourCharts() = default;

Utils::ThresholdWindowWidget* FennoColourCharts::poNewMarks(Utils::Charts::GenericChart* chart, int plot, int component)
{
    auto* marks = new Utils::ThresholdWindowWidget(chart->poPlot(plot), -1);
    marks->setParent(this);
    marks->allowOverlapping(false);
    // The hue plot of the simple chart only shows its window.
    if (component > 0) {
        connect(marks, &Utils::ThresholdWindowWidget::emitValueChanged, this,
                [this, component](unsigned int mark, double value) { emit thresholdDragged(component, mark, value); });
    }
    return marks;
}

Utils::ThresholdWindowWidget* FennoColourCharts::poMarks(int component) const
{
    return component >= 1 && component <= 8 ? m_oMarks[std::size_t(component)] : nullptr;
}

Utils::ThresholdWindowWidget* FennoColourCharts::poExpertMarks(int component) const
{
    if (component == Utils::ThresholdsData::Saturation)
        return m_poExpertSaturationMarks;
    return component == Utils::ThresholdsData::Lightness ? m_poExpertLightnessMarks : nullptr;
}

int FennoColourCharts::nStoredIndex(int component, bool upper, int output)
{
    const int group = storedGroup(component, upper);
    if (group < 0 || output < 1 || output > 3)
        return -1;
    return (group - 1) * 3 + (output - 1);
}

double FennoColourCharts::dStored(int component, bool upper, int output) const
{
    const int index = nStoredIndex(component, upper, output);
    return index < 0 ? -1.0 : m_oStored[std::size_t(index)];
}

void FennoColourCharts::vSetStored(int component, bool upper, int output, double value)
{
    const int index = nStoredIndex(component, upper, output);
    if (index >= 0)
        m_oStored[std::size_t(index)] = value;
}

void FennoColourCharts::vClearStored()
{
    m_oStored.fill(-1.0);
}

double FennoColourCharts::dDisplayLow(double low, double high)
{
    double shown = low;
    if (low == 0.0 && high == 0.0)
        shown = -1.0;
    else if (low == 0.0)
        shown = 0.3;
    return shown == high ? high - 1.0 : shown;
}

void FennoColourCharts::vShowRgbOutput(const Utils::ThresholdDataManager& thresholds, int output)
{
    for (int component = Utils::ThresholdsData::Red; component <= Utils::ThresholdsData::Blue; ++component)
        vShowOrdered(m_oMarks[std::size_t(component)], thresholds, output, component);
}

void FennoColourCharts::vShowHslOutput(const Utils::ThresholdDataManager& thresholds, int output)
{
    using Component = Utils::ThresholdsData::Component;
    const auto bound = [&](int component, bool upper) {
        return upper ? thresholds.high(unsigned(output), Component(component))
                     : thresholds.low(unsigned(output), Component(component));
    };
    const auto noise = [&](int component) { return thresholds.noise(unsigned(output), Component(component)); };
    // The expert page: the hue windows with their fixed noise bands, then lightness and saturation.
    const int hueNoise[] = {0, 1, 1};
    for (int k = 0; k < 3; ++k) {
        Utils::ThresholdWindowWidget* marks = m_oMarks[std::size_t(Utils::ThresholdsData::HueRed + k)];
        marks->setNoise(hueNoise[k], -1);
        vShowOrdered(marks, thresholds, output, Utils::ThresholdsData::HueRed + k);
    }
    m_poExpertLightnessMarks->setNoise(noise(Utils::ThresholdsData::Lightness), -1);
    vShowOrdered(m_poExpertLightnessMarks, thresholds, output, Utils::ThresholdsData::Lightness);
    m_poExpertSaturationMarks->setNoise(noise(Utils::ThresholdsData::Saturation), -1);
    vShowOrdered(m_poExpertSaturationMarks, thresholds, output, Utils::ThresholdsData::Saturation);

    // The simple page: one hue window between the hues of the lower and the upper bounds.
    const int lowHue = nHueOfBounds(bound(1, false), bound(2, false), bound(3, false));
    const int highHue = nHueOfBounds(bound(1, true), bound(2, true), bound(3, true));
    m_poHueMarks->setLowerMark(std::min(lowHue, highHue));
    m_poHueMarks->setUpperMark(std::max(lowHue, highHue));
    m_poHueMarks->setNoise(0, -1);
    for (int component : {int(Utils::ThresholdsData::Lightness), int(Utils::ThresholdsData::Saturation)}) {
        Utils::ThresholdWindowWidget* marks = m_oMarks[std::size_t(component)];
        marks->setNoise(noise(component), -1);
        marks->setLowerMark(bound(component, false));
        marks->setUpperMark(bound(component, true));
    }
}

int FennoColourCharts::nHueOfBounds(double red, double green, double blue)
{
    const auto half = [](double value) { return std::max(int(value) / 2, 0); };
    return QColor(half(red), half(green), half(blue)).hslHue();
}

void FennoColourCharts::vShowOrdered(Utils::ThresholdWindowWidget* marks, const Utils::ThresholdDataManager& thresholds,
                                     int output, int component)
{
    using Component = Utils::ThresholdsData::Component;
    const double high = thresholds.high(unsigned(output), Component(component));
    const double low = dDisplayLow(thresholds.low(unsigned(output), Component(component)), high);
    marks->setLowerMark(std::min(low, high));
    marks->setUpperMark(std::max(low, high));
}

void FennoColourCharts::vApplyStoredThresholds(Utils::ThresholdDataManager* thresholds)
{
    using Component = Utils::ThresholdsData::Component;
    for (int output = 1; output <= 3; ++output) {
        for (int component = 1; component <= 5; ++component) {
            const double lower = dStored(component, false, output);
            const double upper = dStored(component, true, output);
            if (lower != -1.0)
                thresholds->setLow(unsigned(output), Component(component), lower, false, false);
            if (upper != -1.0)
                thresholds->setHigh(unsigned(output), Component(component), upper, false, false);
            if (output == 1) {
                if (lower != -1.0)
                    m_oMarks[std::size_t(component)]->setLowerMark(lower);
                if (upper != -1.0)
                    m_oMarks[std::size_t(component)]->setUpperMark(upper);
            }
        }
        for (int component = 6; component <= 8; ++component) {
            const double first = dStored(component, false, output);
            const double second = dStored(component, true, output);
            if (first == -1.0 || second == -1.0)
                continue;
            const double lower = std::min(first, second);
            const double upper = std::max(first, second);
            thresholds->setLow(unsigned(output), Component(component), lower, false, false);
            thresholds->setHigh(unsigned(output), Component(component), upper, false, false);
            m_oMarks[std::size_t(component)]->setLowerMark(lower);
            m_oMarks[std::size_t(component)]->setUpperMark(upper);
        }
    }
}

void FennoColourCharts::vUseOlderFirmwareLook()
{
    for (int plot = 0; plot < 3; ++plot) {
        m_poRgbChart->setScale(plot, 0, 255);
        m_poRgbChart->setPlotStyleSheet(plot, kGreyScale);
    }
    for (int component : {int(Utils::ThresholdsData::Green), int(Utils::ThresholdsData::Blue)}) {
        Utils::ThresholdWindowWidget* marks = m_oMarks[std::size_t(component)];
        marks->showLowerMark(false);
        marks->showUpperMark(false);
        marks->setBothWindowZoneVisible(false);
    }
}

void FennoColourCharts::vRetranslate()
{
    const auto titles = [](Utils::Charts::GenericChart* chart, const std::vector<PlotLook>& plots) {
        for (int i = 0; i < int(plots.size()); ++i)
            chart->setPlotTitle(i, plotTitle(plots.at(std::size_t(i))).toStdString(), false, std::string(), false);
    };
    titles(m_poRgbChart, rgbPlots());
    titles(m_poHslExpertChart, expertPlots());
    titles(m_poHslChart, hslPlots());
}

void FennoColourCharts::setEnabled(bool enabled)
{
    for (Utils::Charts::GenericChart* chart : {m_poRgbChart, m_poHslExpertChart, m_poHslChart})
        chart->setEnabled(enabled);
}

} // namespace Core
} // namespace CorvelSensorPlugin
