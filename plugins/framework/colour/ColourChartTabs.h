#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTabWidget>

#include <string>

namespace Utils {
class ThresholdWindowWidgetGeneric;
class ThresholdWindowWidgetGenericColor;
class ValueOverTime;
namespace Charts {
class GenericChart;
class GenericChartColor;
}
}

namespace CorvelSensorPlugin {
namespace Core {

// The live charts of a colour sensor window, on two pages of a tab widget whose tabs are never
// shown: page 0 the RGB chart, one plot with the red, green and blue curves and nine lines (the
// colour and the upper and lower window edge of each colour); page 1 a chart of single-curve
// plots (hue, saturation and lightness, or a lightness plot alone), each with a colour line and
// its window edges. The window shows the page of the colour space the sensor works in.
//
// A dragged line is reported with the line ids of the chart widgets: on the RGB chart 0, 1, 2
// the colours, 4/5, 6/7, 8/9 the upper/lower edge of red, green and blue; on a plot of page 1
// 2 the colour, 1 the upper and 0 the lower edge.
class ColourChartTabs : public QTabWidget
{
    Q_OBJECT
public:
    enum Page { RgbPage = 0, SecondPage = 1 };
    enum { RgbCurves = 3, ColourTop = 1023 };

    struct PlotSpec
    {
        const char* title;  // untranslated; the window translates it (vSetTitles)
        double top;         // the value axis runs from -1 to top
        QColor pen;
        QColor brush;
        int width;
    };
    struct Spec
    {
        const char* rgbTitle = "RGB";
        QString secondPageTitle = QStringLiteral("HSL");
        QList<PlotSpec> secondPlots;
        double rgbTop = 1025.0;
    };

    explicit ColourChartTabs(const Spec& spec, QWidget* parent = nullptr);
    ~ColourChartTabs() override;

    Utils::Charts::GenericChartColor* rgbChart() const { return m_poRgbChart; }
    Utils::Charts::GenericChart* secondChart() const { return m_poSecondChart; }
    Utils::ThresholdWindowWidgetGenericColor* rgbLines() const { return m_poRgbLines; }
    // The lines of plot of page 1; null beyond its plots.
    Utils::ThresholdWindowWidgetGeneric* secondLines(int plot) const;
    int nSecondPlots() const { return m_oSecondLines.size(); }

    // Page 0 (RGB) or 1; any other page changes nothing.
    void vShowPage(int page);
    // One sample: red, green and blue on the RGB chart; one value per plot of page 1.
    void vAppendRgb(const QList<double>& rgb, double timeMs);
    void vAppendSecond(const QList<double>& values, double timeMs);

    // The lines of colour (0 red, 1 green, 2 blue) at value, value + high (at most 1023) and
    // value - low (at least 0).
    void vPlaceRgbLines(int colour, int value, int high, int low);
    // The lines of plot of page 1 at value, value - low (at least 0) and value + high (at most
    // top), the middle one first. A line that goes to 0 passes 1 on its way.
    void vPlaceSecondLines(int plot, int value, int high, int low, int top);
    // Whether the RGB chart's lines can be dragged (the chart's lines start read-only).
    void vSetRgbLinesMovable(bool movable);

    // The plot titles in the language given by the translated texts: the RGB title first, then
    // one per plot of page 1.
    QStringList untranslatedTitles() const;
    void vSetTitles(const QStringList& titles);

    void vClear();
    void vJumpToPlottingArea();
    // The samples of the RGB chart's curve (0 to 2) and of a plot of page 1; null beyond them.
    const Utils::ValueOverTime* poRgbCurve(int curve) const;
    const Utils::ValueOverTime* poSecondSeries(int plot) const;

    // The charts' samples as text, whether a text can be taken (an empty one, holding no sample,
    // can), and taking one in place of the samples shown.
    std::string rgbText() const;
    std::string secondText() const;
    static bool bRgbTextReadable(const std::string& text);
    bool bSecondTextReadable(const std::string& text) const;
    bool bTakeRgbText(const std::string& text);
    bool bTakeSecondText(const std::string& text);

signals:
    void rgbLineDragged(unsigned int line, double value);
    void secondLineDragged(int plot, unsigned int line, double value);

private:
    void vBuildRgbPage();
    void vBuildSecondPage();

    Spec m_oSpec;
    QWidget* m_poRgbPage = nullptr;
    QWidget* m_poSecondPage = nullptr;
    Utils::Charts::GenericChartColor* m_poRgbChart = nullptr;
    Utils::Charts::GenericChart* m_poSecondChart = nullptr;
    Utils::ThresholdWindowWidgetGenericColor* m_poRgbLines = nullptr;
    QList<Utils::ThresholdWindowWidgetGeneric*> m_oSecondLines;
};

} // namespace Core
} // namespace CorvelSensorPlugin
