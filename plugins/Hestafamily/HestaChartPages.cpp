#include "HestaChartPages.h"

#include "CommandDescription.h"
#include "HestaCommandTable.h"
#include "morlix/Globals.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QColor>
#include <QCoreApplication>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("HestaChartPages", source);
}

const char* const kHslTitles[] = {QT_TRANSLATE_NOOP("HestaChartPages", "HUE"),
                                  QT_TRANSLATE_NOOP("HestaChartPages", "Saturation"),
                                  QT_TRANSLATE_NOOP("HestaChartPages", "Lightness")};

// A catalogue plot's least width: its value scale and a stretch of time beside it, so that two
// plots stand side by side in the room the parameter tree leaves beside the detected devices.
constexpr int kPlotLeastWidth = 140;

// The least width of a chart laid out in rows: what its widest scrolling part holds (a row of
// plots, each with its zoom buttons, or the timeline under the rows) whole. No part of it
// scrolls sideways on its own; a narrower centre scrolls as a whole.
int nLeastWidth(Utils::Charts::GenericChart* chart)
{
    // Measured as drawn: with the style (and the sheets of the zoom buttons) applied.
    chart->ensurePolished();
    int widest = 0;
    for (const QScrollArea* area : chart->findChildren<QScrollArea*>()) {
        if (QWidget* content = area->widget())
            widest = qMax(widest, content->minimumSizeHint().expandedTo(content->minimumSize()).width());
    }
    return widest;
}

QColor colourOf(const HestaChartPages::Tree& node, const QString& path, const QString& alphaKey)
{
    const auto part = [&](const char* key) {
        return CommandDescription::nTreeNumber(&node, path + QLatin1Char('.') + QLatin1String(key));
    };
    const int alpha = alphaKey.isEmpty() ? 255 : CommandDescription::nTreeNumber(&node, path + QLatin1Char('.') + alphaKey);
    return QColor(part("red"), part("green"), part("blue"), alpha);
}

} // namespace

HestaChartPages::HestaChartPages(QTabWidget* tabs, const Tree* chartData, int outputs, QObject* parent)
    : QObject(parent)
    , m_poTabs(tabs)
    , m_poChartData(chartData)
    , m_poThresholds(std::make_unique<Utils::ThresholdMultiManager>())
{
    m_poTabs->setObjectName(QStringLiteral("chartSelector"));
    m_poTabs->setUsesScrollButtons(false);
    m_poTabs->setDocumentMode(true);
    m_poTabs->setTabsClosable(false);
    m_poTabs->setMovable(false);
    if (m_poChartData) {
        for (const auto& page : *m_poChartData) {
            if (page.first == "tab")
                vCreatePage(page.second);
        }
    }
    vCreateHslPage();
    // Each output's data is sized by the component count: after every component.
    m_poThresholds->setOutputs(outputs);
    m_poTabs->setMinimumWidth(500);
}

HestaChartPages::~HestaChartPages() = default;

QString HestaChartPages::oCaption(const Tree& node)
{
    const QString language = QString::fromStdString(Morlix::Globals::getLanguage());
    QString caption = CommandDescription::oTreeValue(&node, QStringLiteral("caption.text.") + language);
    if (caption.isEmpty())
        caption = CommandDescription::oTreeValue(&node, QStringLiteral("caption.text.en"));
    return caption;
}

void HestaChartPages::vCreatePage(const Tree& page)
{
    Page record;
    record.id = CommandDescription::oTreeValue(&page, QStringLiteral("id"));
    record.widget = new QWidget(m_poTabs);
    record.widget->setObjectName(record.id);
    m_poTabs->addTab(record.widget, oCaption(page));
    int count = 0;
    for (const auto& child : page) {
        if (child.first == "chart")
            ++count;
    }
    auto* layout = new QVBoxLayout(record.widget);
    // The chart's rows as wide as the page.
    layout->setContentsMargins(0, layout->contentsMargins().top(), 0, layout->contentsMargins().bottom());
    record.chart = new Utils::Charts::GenericChart(count, record.widget);
    layout->addWidget(record.chart);
    int plot = 0;
    int row = 1;
    for (const auto& child : page) {
        if (child.first != "chart")
            continue;
        const Tree& chart = child.second;
        const QString chartId = CommandDescription::oTreeValue(&chart, QStringLiteral("id"));
        const int low = CommandDescription::nTreeNumber(&chart, QStringLiteral("data.min"));
        const int high = CommandDescription::nTreeNumber(&chart, QStringLiteral("data.max"));
        m_oPlots.append(qMakePair(record.chart, plot));
        m_oChartIds << chartId;
        record.chart->setMaxPanOffset(plot, high / 4);
        record.chart->setScale(plot, low, high);
        record.chart->setPlotMinimumWidth(plot, kPlotLeastWidth);
        record.chart->setPlotTitle(plot, oCaption(chart).toStdString(), true, std::string(), true);
        record.chart->setPlotColor(plot, colourOf(chart, QStringLiteral("lookandfeel.color"), QString()), false,
                                   colourOf(chart, QStringLiteral("lookandfeel.brushcolor"), QStringLiteral("transparency")),
                                   CommandDescription::nTreeNumber(&chart, QStringLiteral("lookandfeel.lineWidth")));
        // A layout row holds the plots since the previous row break.
        if (!CommandDescription::oTreeValue(&chart, QStringLiteral("lastChartOnLine")).isEmpty() || plot == count - 1) {
            record.chart->AddLayoutRow(row);
            row = 1;
        } else {
            ++row;
        }
        if (const Tree* thresholds = CommandDescription::poOptionalChild(&chart, QStringLiteral("thresholds")))
            vAddThresholdWidget(chart, *thresholds, record.chart, plot, chartId);
        ++plot;
    }
    record.chart->setEnabled(false);
    record.chart->UpdateLayout();
    // The page (and the tab widget) as wide as its rows of plots and its timeline need.
    record.chart->setMinimumWidth(nLeastWidth(record.chart));
    m_oPages.append(record);
}

void HestaChartPages::vAddThresholdWidget(const Tree& chartNode, const Tree& thresholds,
                                          Utils::Charts::GenericChart* chart, int plot, const QString& chartId)
{
    m_poThresholds->addComponent();
    const int component = m_poThresholds->getComponentCount() - 1;
    auto* marks = new Utils::ThresholdWindowWidget(chart->poPlot(plot), component);
    marks->setParent(this);
    if (CommandDescription::oTreeValue(&thresholds, QStringLiteral("readOnly")) == QLatin1String("true"))
        marks->setReadOnly(true);
    m_oMarks.append(marks);
    connect(marks, &Utils::ThresholdWindowWidget::emitValueChanged, this,
            [this, component](unsigned int mark, double position) { emit thresholdMoved(component, mark, position); });
    ThresholdEntry entry;
    entry.chartId = chartId;
    entry.chart = chart;
    entry.plot = plot;
    entry.component = component;
    entry.thresholds = &thresholds;
    entry.chartNode = &chartNode;
    m_oEntries.append(entry);
}

void HestaChartPages::vCreateHslPage()
{
    m_poHslPage = new QWidget(m_poTabs);
    m_poHslPage->setObjectName(QStringLiteral("HSSL"));
    m_poTabs->addTab(m_poHslPage, text("HSL Simple"));
    auto* layout = new QVBoxLayout(m_poHslPage);
    m_poHslChart = new Utils::Charts::GenericChart(3, m_poHslPage);
    layout->addWidget(m_poHslChart);
    m_poHslChart->setScale(0, 0, 360);
    m_poHslChart->setScale(1, -10, 525);
    m_poHslChart->setScale(2, -10, 525);
    for (int plot = 0; plot < 3; ++plot) {
        m_poHslChart->setPlotTitle(plot, text(kHslTitles[plot]).toStdString(), true, std::string(), true);
        m_poHslChart->setPlotColor(plot, QColor(0, 97, 158), false, QColor(0, 0, 0, 20), 2);
        m_poHslChart->AddLayoutRow(1);
    }
    m_poHslChart->setPlotStyleSheet(0, QStringLiteral("QwtScaleWidget {color: grey;}"));
    m_poHslChart->UpdateLayout();
    const auto marks = [this](int plot, bool readOnly) {
        auto* widget = new Utils::ThresholdWindowWidget(m_poHslChart->poPlot(plot), -1);
        widget->setParent(this);
        widget->allowOverlapping(false);
        widget->setReadOnly(readOnly);
        return widget;
    };
    m_poHueMarks = marks(0, true);
    m_poLightnessMarks = marks(2, false);
    connect(m_poLightnessMarks, &Utils::ThresholdWindowWidget::emitValueChanged, this, &HestaChartPages::lightnessMoved);
    m_poSaturationMarks = marks(1, false);
    connect(m_poSaturationMarks, &Utils::ThresholdWindowWidget::emitValueChanged, this, &HestaChartPages::saturationMoved);
    m_poHslChart->setEnabled(true);
    m_poHslChart->vSetWidthRangeSelector(300);
    // Out of the tabs until the operation mode shows it; the catalogue's pages stay.
    vShowHslPage(false);
}

void HestaChartPages::vShowHslPage(bool shown)
{
    const int index = m_poTabs->indexOf(m_poHslPage);
    if (shown && index < 0)
        m_poTabs->addTab(m_poHslPage, text("HSL Simple"));
    else if (!shown && index >= 0)
        m_poTabs->removeTab(index);
}

bool HestaChartPages::bHslPageShown() const
{
    return m_poTabs->indexOf(m_poHslPage) >= 0;
}

Utils::Charts::GenericChart* HestaChartPages::poChartOfSource(int source) const
{
    return source >= 0 && source < m_oPlots.size() ? m_oPlots.at(source).first : nullptr;
}

int HestaChartPages::nPlotOfSource(int source) const
{
    return source >= 0 && source < m_oPlots.size() ? m_oPlots.at(source).second : -1;
}

Utils::ThresholdWindowWidget* HestaChartPages::poMarks(int component) const
{
    return component >= 0 && component < m_oMarks.size() ? m_oMarks.at(component) : nullptr;
}

const HestaChartPages::ThresholdEntry* HestaChartPages::poEntry(const QString& chartId) const
{
    for (const ThresholdEntry& entry : m_oEntries) {
        if (entry.chartId == chartId)
            return &entry;
    }
    return nullptr;
}

const HestaChartPages::ThresholdEntry* HestaChartPages::poEntryOf(int component) const
{
    return component >= 0 && component < m_oEntries.size() ? &m_oEntries.at(component) : nullptr;
}

void HestaChartPages::vShowThresholds(int output)
{
    // A mark counts as shown when it was not hidden, whether or not the window is on screen.
    const auto shown = [](Utils::ThresholdWindowWidget* marks, int index) {
        const Utils::PlotMarkerBase* mark = marks->poMark(index);
        return mark && !mark->isHidden();
    };
    for (int i = 0; i < m_oMarks.size(); ++i) {
        Utils::ThresholdWindowWidget* marks = m_oMarks.at(i);
        if (shown(marks, Utils::ThresholdWindowWidget::LowerMark) || m_poThresholds->hasWindows(output, i))
            marks->setLowerMark(m_poThresholds->low(unsigned(output), i));
        else
            marks->showLowerMark(false);
        marks->setUpperMark(shown(marks, Utils::ThresholdWindowWidget::UpperMark) ? m_poThresholds->high(unsigned(output), i)
                                                                                   : 0.0);
    }
}

void HestaChartPages::vAppend(const HestaCommandTable& table, const QList<QPair<int, double>>& samples)
{
    const QList<HestaCommandTable::ChartSource>& sources = table.sources();
    for (const auto& sample : samples) {
        if (sample.first < 0 || sample.first >= m_oPlots.size() || sample.first >= sources.size())
            continue;
        Utils::Charts::GenericChart* chart = m_oPlots.at(sample.first).first;
        chart->setEnabled(true);
        chart->vAppendData(m_oPlots.at(sample.first).second, sample.second);
    }
}

void HestaChartPages::vAppendSimple(int hue, int saturation, int lightness)
{
    m_poHslChart->vAppendData(0, hue);
    m_poHslChart->vAppendData(1, saturation);
    m_poHslChart->vAppendData(2, lightness);
}

void HestaChartPages::vClear()
{
    for (const Page& page : m_oPages)
        page.chart->clear();
    m_poHslChart->clear();
}

void HestaChartPages::vRetranslate()
{
    if (m_poChartData) {
        for (const auto& page : *m_poChartData) {
            if (page.first != "tab")
                continue;
            const QString id = CommandDescription::oTreeValue(&page.second, QStringLiteral("id"));
            for (int i = 0; i < m_poTabs->count(); ++i) {
                if (m_poTabs->widget(i)->objectName() == id) {
                    m_poTabs->setTabText(i, oCaption(page.second));
                    break;
                }
            }
            for (const auto& chart : page.second) {
                if (chart.first != "chart")
                    continue;
                const int position = m_oChartIds.indexOf(CommandDescription::oTreeValue(&chart.second, QStringLiteral("id")));
                if (position < 0)
                    continue;
                m_oPlots.at(position).first->setPlotTitle(m_oPlots.at(position).second,
                                                          oCaption(chart.second).toStdString(), true, std::string(), true);
            }
        }
    }
    for (int plot = 0; plot < 3; ++plot)
        m_poHslChart->setPlotTitle(plot, text(kHslTitles[plot]).toStdString(), true, std::string(), true);
    const int hsl = m_poTabs->indexOf(m_poHslPage);
    if (hsl >= 0)
        m_poTabs->setTabText(hsl, text("HSL Simple"));
}

} // namespace Core
} // namespace CorvelSensorPlugin
