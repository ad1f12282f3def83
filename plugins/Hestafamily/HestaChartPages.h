#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <boost/property_tree/ptree_fwd.hpp>
#include <memory>

class QTabWidget;
class QWidget;

namespace Utils {
class ThresholdMultiManager;
class ThresholdWindowWidget;
namespace Charts {
class GenericChart;
}
}

namespace CorvelSensorPlugin {
namespace Core {

class HestaCommandTable;

// The window's live charts: one tab page per "tab" of the catalogue's chart data, a chart of one
// plot per "chart" of it (scale, colours, layout rows as the catalogue says), the threshold
// window of every chart that describes "thresholds" (its component numbered in catalogue order),
// and the "HSL Simple" page of three plots (hue read-only, saturation and lightness draggable),
// which is built but kept out of the tabs until the operation mode asks for it.
class HestaChartPages : public QObject
{
    Q_OBJECT
public:
    typedef boost::property_tree::ptree Tree;

    // A chart that carries a threshold window.
    struct ThresholdEntry
    {
        QString chartId;
        Utils::Charts::GenericChart* chart = nullptr;
        int plot = 0;
        int component = 0;
        const Tree* thresholds = nullptr;  // the chart's "thresholds" node of the catalogue entry
        const Tree* chartNode = nullptr;
    };
    // A catalogue page: its id and its chart.
    struct Page
    {
        QString id;
        QWidget* widget = nullptr;
        Utils::Charts::GenericChart* chart = nullptr;
    };

    // chartData may be null (no catalogue pages). outputs: the threshold manager's outputs.
    HestaChartPages(QTabWidget* tabs, const Tree* chartData, int outputs, QObject* parent = nullptr);
    ~HestaChartPages() override;

    QTabWidget* tabs() const { return m_poTabs; }
    const QList<Page>& pages() const { return m_oPages; }
    // The chart and plot of a chart source (the catalogue's charts in order); null, -1 beyond them.
    Utils::Charts::GenericChart* poChartOfSource(int source) const;
    int nPlotOfSource(int source) const;
    int nSources() const { return m_oPlots.size(); }
    Utils::Charts::GenericChart* hslChart() const { return m_poHslChart; }
    QWidget* hslPage() const { return m_poHslPage; }
    Utils::ThresholdWindowWidget* hueMarks() const { return m_poHueMarks; }
    Utils::ThresholdWindowWidget* saturationMarks() const { return m_poSaturationMarks; }
    Utils::ThresholdWindowWidget* lightnessMarks() const { return m_poLightnessMarks; }
    // The HSL page among the tabs (after the catalogue's) or out of them; the catalogue's pages
    // stay.
    void vShowHslPage(bool shown);
    bool bHslPageShown() const;

    Utils::ThresholdMultiManager* thresholds() const { return m_poThresholds.get(); }
    // The threshold window of a component; null for another.
    Utils::ThresholdWindowWidget* poMarks(int component) const;
    int nComponents() const { return m_oEntries.size(); }
    const ThresholdEntry* poEntry(const QString& chartId) const;
    const ThresholdEntry* poEntryOf(int component) const;
    // The marks of every component from the manager's values of output: the lower mark where it is
    // shown or the output has a window there (else hidden), the upper mark where it is shown
    // (else at 0).
    void vShowThresholds(int output);

    // One status cycle's samples: (chart source, value) in the command table's source order, and
    // the HSL page's hue, saturation and lightness when `simple`.
    void vAppend(const HestaCommandTable& table, const QList<QPair<int, double>>& samples);
    void vAppendSimple(int hue, int saturation, int lightness);
    void vClear();

    // Page and plot titles in the language set now (falling back to English).
    void vRetranslate();

signals:
    // A catalogue threshold mark released: its component, 0 lower / 1 upper, its position.
    void thresholdMoved(int component, unsigned int mark, double position);
    // A mark of the HSL page's saturation or lightness window released (chart units).
    void saturationMoved(unsigned int mark, double position);
    void lightnessMoved(unsigned int mark, double position);

private:
    void vCreatePage(const Tree& page);
    void vCreateHslPage();
    void vAddThresholdWidget(const Tree& chartNode, const Tree& thresholds, Utils::Charts::GenericChart* chart, int plot,
                             const QString& chartId);
    static QString oCaption(const Tree& node);

    QTabWidget* m_poTabs;
    const Tree* m_poChartData;
    QList<Page> m_oPages;
    // Per catalogue chart, in order: its chart and plot.
    QList<QPair<Utils::Charts::GenericChart*, int>> m_oPlots;
    QStringList m_oChartIds;
    QList<ThresholdEntry> m_oEntries;
    QList<Utils::ThresholdWindowWidget*> m_oMarks;
    std::unique_ptr<Utils::ThresholdMultiManager> m_poThresholds;
    QWidget* m_poHslPage = nullptr;
    Utils::Charts::GenericChart* m_poHslChart = nullptr;
    Utils::ThresholdWindowWidget* m_poHueMarks = nullptr;
    Utils::ThresholdWindowWidget* m_poSaturationMarks = nullptr;
    Utils::ThresholdWindowWidget* m_poLightnessMarks = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
