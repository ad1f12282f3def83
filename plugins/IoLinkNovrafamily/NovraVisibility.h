#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// Which entries of the Novra tree are shown, and which colour marks the chart shows, computed
// from the tree's current values alone (every call recomputes everything):
//   - outputs: an output's settings hide when its pin is an input;
//   - operating mode (0 print mark, 1 contrast, 2 colour) with its teach modes: the entries and
//     teach buttons of the mode and teach mode in use; a jump mode shows the largest jump;
//   - chart marks: the switching point of the selected channel (print mark), the contrast window
//     (contrast), the six colour window edges (colour);
//   - test mode: the simulation switches while it is on; a simulated value while its switch is.
class NovraVisibility
{
public:
    // The tree's value of an id (enum index or integer); has: whether the tree has the id.
    using Value = std::function<int(const QString&)>;
    using Has = std::function<bool(const QString&)>;

    // Marks by colour number: 0-2 the switching point of the selected channel, 3 a mark of the
    // lightness plot, 4/5 red high/low, 6/7 green high/low, 8/9 blue high/low, 10/11 contrast
    // high/low. Widget 0 is the RGB plot's, widget 1 the lightness plot's.
    struct Mark
    {
        int nWidget = 0;
        int nColour = 0;
        bool bShown = false;
        double dValue = 0.0;
        bool bPlaced = false;  // dValue holds its place
    };

    struct Result
    {
        QMap<QString, bool> oShown;  // every id the rules decide on
        bool bJumpMode = false;
        bool bMarksEditable = false;  // the RGB plot's marks can be dragged
        QList<Mark> oMarks;           // in the order the rules set them

        bool bShown(const QString& id) const { return oShown.value(id, false); }
        // The last state the rules gave a mark; null when they did not touch it.
        const Mark* poMark(int widget, int colour) const;
    };

    static Result oCompute(const Value& value, const Has& has);

    // The simulation switches of the test mode, in tree order.
    static QStringList oTestSwitches();
};

} // namespace Core
} // namespace CorvelSensorPlugin
