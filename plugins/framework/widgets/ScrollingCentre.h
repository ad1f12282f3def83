#pragma once

#include <QScrollArea>

namespace CorvelSensorPlugin {
namespace Core {

// The centre of a sensor window whose charts need more room than the window has beside its docks
// (a window given the room beside the detected-devices dock): held in a scroll area, the charts
// keep their size and scroll instead of lying under the docks or pushing the window past the area.
class ScrollingCentre
{
public:
    // A frameless scroll area named "centreScroll", child of `window`, that holds `centre`.
    static QScrollArea* poWrap(QWidget* window, QWidget* centre);
};

} // namespace Core
} // namespace CorvelSensorPlugin
