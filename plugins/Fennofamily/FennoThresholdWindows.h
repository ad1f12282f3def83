#pragma once

#include "plugins/framework/session/SessionExchange.h"

#include <QObject>
#include <memory>
#include <string>

namespace Utils {
class ThresholdDataManager;
}

namespace CorvelSensorPlugin {
namespace Core {

class AsciiSessionExchange;
class SensorWindow;

// The threshold windows of the colour window's three outputs: the threshold model the charts'
// marks show, its registers on the sensor (thresholds, window sizes, teach and assignment values)
// and what a released mark sends. It owns the model; the window owns it.
class FennoThresholdWindows : public QObject
{
    Q_OBJECT
public:
    explicit FennoThresholdWindows(SensorWindow* window);
    ~FennoThresholdWindows() override;

    // Every output's (1 to 3) thresholds of every component.
    Utils::ThresholdDataManager* model() const { return m_poModel.get(); }

    // Thresholds, window sizes, teach and assignment values of an output ('1' to '3'). Reads
    // give -1 (or false) when the answer did not come or was unusable, and leave the tree as it
    // was; writes give whether the sensor echoed every request. kind of setThresholds: 0 the
    // three hue windows, 1 saturation, 2 lightness; colour of setThresholdsRGB: 0 red to 2 blue.
    bool readThresholds(char output);
    bool readThresholdsRGB(char output);
    bool setThresholds(char output, int kind);
    bool setThresholdsRGB(char output, int colour);
    int nReadWindowSize(char output, char reg);
    bool bWriteWindowSize(char output, char reg, int value);
    int nReadRgbWindowSize(char output, char colour);
    bool bWriteRgbWindowSize(char output, char reg, char colour, int value);
    bool bReadHslWindowSizes(char output);
    bool bReadRgbWindowSizes(char output);
    // kind 0 "Window Teach", 1 "Teach Ok", 2 "Teach Nok"; the windows and thresholds read again.
    bool bTeachWindow(char output, int kind);
    bool bTeachAssignment(char output);
    int nReadAssignmentValue(char output, char colour);
    void vReadAssignmentValues(char output);
    bool bWriteAssignmentValue(char output, char colour, int value);
    // The thresholds and window sizes of every output read again.
    void vRefresh();

    // The marks of an output (1 to 3) from the threshold model: RGB, and the HSL charts'; both
    // for the output chosen (index from 0; RGB only on the newer sensors).
    void updateRGBThresholds(int output);
    void updateChartThresholds(int output);
    void vShowChosenOutput(int index);
    // A mark of a chart released (mark 0 the lower one, any other the upper one) at value, for
    // the output chosen in the output list: the output's thresholds go to the sensor and its
    // window half-width into the tree. fromTree: the window of output number `value` is
    // recomputed for the tree, and its size written too.
    void vRgbMarkMoved(int colour, unsigned int mark, double value, bool fromTree = false);
    void vHslMarkMoved(int component, unsigned int mark, double value, bool fromTree = false);

    // A window-size entry of the tree (the output's, or a channel's or colour's preset or size)
    // changed by the user: the sizes that follow it set quietly, the size written, the output's
    // thresholds read again.
    SessionExchange::Reply oApplyWindowSize(int entry, int value);
    // A teach button of an output pressed: the teach sent, the windows and sizes it set read back
    // (after "Teach Ok" the taught widths become the window sizes).
    SessionExchange::Reply oApplyTeach(int entry);
    // Every window of the mode at "Small" and the thresholds 220 to 254 (newer sensors).
    void vApplyModeDefaults(int mode);

private:
    // The threshold pairs of an output's channels (their letters) into the threshold model, from
    // component `first` on; false when the first answer did not come.
    bool bReadThresholdPairs(char output, const std::string& channels, int first);
    AsciiSessionExchange& exchange() const;

    SensorWindow& m_oWindow;
    std::unique_ptr<Utils::ThresholdDataManager> m_poModel;
};

} // namespace Core
} // namespace CorvelSensorPlugin
