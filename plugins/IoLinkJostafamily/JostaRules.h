#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// The Josta tree's rules as data: which entries the pin functions, the light intensity and the
// test mode show, which channel groups a colour space shows, the simulation values' limit, the
// test values a test-mode write puts back and the edits that set the rules off.
class JostaRules
{
public:
    // The tree's value (the item of a choice) of an id.
    using Items = std::function<int(const QString&)>;
    using Visibility = QVector<QPair<QString, bool>>;

    enum { ChannelCount = 8, ColourTop = 1023, HueTop = 360 };

    // Every entry the rules show or hide, with whether it is shown, for the tree's values.
    static Visibility oVisibility(const Items& items);
    // The channel groups of a colour space (0 RGB, 1 HSL) in the order of the channels:
    // "RGBSCC1" ... or "HSLSCC1" ...; the group of one channel.
    static QStringList oChannelGroups(int colourMode);
    static QString oChannelGroup(int colourMode, int channel);
    // The highest simulated value in a colour space: 1023 in RGB, 360 in HSL.
    static int nSimulationTop(int colourMode);
    static QStringList oSimulationValues();
    // The tree entries a write of the test mode puts back, each with its item.
    static QVector<QPair<QString, int>> oTestValueReset();
    // The channel digit (1 to 8) a colour or window-size entry ends in; 0 for other ids.
    static int nChannelOf(const QString& id);
    // An RGB window-size entry (whose edit offline shows its channel).
    static bool bRgbWindowSize(const QString& id);
    // An edit offline that changes what the tree shows (test mode, pin functions, light
    // intensity, simulation switches).
    static bool bChangesVisibility(const QString& id);
};

} // namespace Core
} // namespace CorvelSensorPlugin
