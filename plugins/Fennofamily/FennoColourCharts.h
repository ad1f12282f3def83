#pragma once

#include "utils/thresholds/ThresholdsData.h"

#include <QObject>
#include <array>

class QTabWidget;
class QWidget;

namespace Utils {
class ThresholdDataManager;
class ThresholdWindowWidget;
namespace Charts {
class GenericChart;
}
}

namespace CorvelSensorPlugin {
namespace Core {

// The colour sensor's three live charts on their pages (RGB, HSL with one hue curve, expert HSL
// with three), the threshold marks on their plots, and the store of 48 threshold values (16
// groups of outputs 1 to 3, -1: not set) that a settings file fills and that is applied to the
// threshold model and the marks.
class FennoColourCharts : public QObject
{
    Q_OBJECT
public:
    // The pages are made inside tabs: "hslSimpleTab" (tab 0, "HSL") and "rgbTab" (tab 1, "RGB");
    // the expert page "hslTab" is made but kept out of the tabs.
    explicit FennoColourCharts(QTabWidget* tabs);
    ~FennoColourCharts() override;

    Utils::Charts::GenericChart* rgbChart() const { return m_poRgbChart; }
    Utils::Charts::GenericChart* hslChart() const { return m_poHslChart; }
    Utils::Charts::GenericChart* hslExpertChart() const { return m_poHslExpertChart; }
    QWidget* expertPage() const { return m_poExpertPage; }
    // The mark widget of a threshold component (1 to 8), null for another: saturation and
    // lightness are the simple HSL page's.
    Utils::ThresholdWindowWidget* poMarks(int component) const;
    // The expert page's saturation (4) and lightness (5) marks, null for another component.
    Utils::ThresholdWindowWidget* poExpertMarks(int component) const;
    // The simple HSL page's hue window (read-only).
    Utils::ThresholdWindowWidget* poHueMarks() const { return m_poHueMarks; }

    // Where a component's bound of an output lies in the store.
    static int nStoredIndex(int component, bool upper, int output);
    double dStored(int component, bool upper, int output) const;
    void vSetStored(int component, bool upper, int output, double value);
    void vClearStored();
    // The stored values into the model (outputs 1 to 3) and the marks: the HSL marks show
    // output 1, the RGB marks the last output applied.
    void vApplyStoredThresholds(Utils::ThresholdDataManager* thresholds);

    // The marks of one output (1 to 3) from the threshold model, each pair ordered: the RGB
    // marks; and the HSL marks. A lower bound shows as -1 when both bounds are 0, as 0.3 when
    // only the lower one is, and one below the upper bound when it would meet it. The HSL marks:
    // the expert page's three hue windows (noise bands 0, 1, 1), its saturation and lightness
    // (with their noise); the simple page's hue window spans the hues of the colours made of
    // the three lower and of the three upper hue bounds (halved), its saturation and lightness
    // show the bounds as they are, with their noise.
    void vShowRgbOutput(const Utils::ThresholdDataManager& thresholds, int output);
    void vShowHslOutput(const Utils::ThresholdDataManager& thresholds, int output);
    // The hue of the colour whose red, green and blue are the three hue bounds halved (a bound
    // of 0 or less counts 0); -1 for a grey.
    static int nHueOfBounds(double red, double green, double blue);
    static double dDisplayLow(double low, double high);

    // The RGB chart of the older sensors: scales 0 to 255, grey scale texts, no green and blue
    // marks.
    void vUseOlderFirmwareLook();
    void vRetranslate();
    void setEnabled(bool enabled);

signals:
    // A mark the user released: its component (1 to 8), 0 lower / 1 upper, the value.
    void thresholdDragged(int component, unsigned int mark, double value);

private:
    static void vShowOrdered(Utils::ThresholdWindowWidget* marks, const Utils::ThresholdDataManager& thresholds,
                             int output, int component);
    Utils::ThresholdWindowWidget* poNewMarks(Utils::Charts::GenericChart* chart, int plot, int component);

    QWidget* m_poExpertPage = nullptr;
    Utils::Charts::GenericChart* m_poRgbChart = nullptr;
    Utils::Charts::GenericChart* m_poHslExpertChart = nullptr;
    Utils::Charts::GenericChart* m_poHslChart = nullptr;
    // By component 1 to 8 (index 0 unused); the three further widgets beside.
    std::array<Utils::ThresholdWindowWidget*, 9> m_oMarks{};
    Utils::ThresholdWindowWidget* m_poHueMarks = nullptr;
    Utils::ThresholdWindowWidget* m_poExpertSaturationMarks = nullptr;
    Utils::ThresholdWindowWidget* m_poExpertLightnessMarks = nullptr;
    std::array<double, 48> m_oStored{};
};

} // namespace Core
} // namespace CorvelSensorPlugin
