#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// Which tree entries a Selva window shows: the teach mode ("SSC1TeachMode": 0 two-point teach,
// 1 dynamic teach, 2 signal jump print) chooses the teach entries, the second output's pin
// function ("PinFunctionA2" item) its settings, the test mode the simulation entries. The rules
// give every entry they decide, in the order they are applied.
class SelvaTreeRules
{
public:
    enum TeachMode { TwoPoint = 0, Dynamic = 1, SignalJump = 2 };
    using Visibility = QVector<QPair<QString, bool>>;

    static Visibility oTeachEntries(int teachMode);
    static Visibility oOutput2Entries(int pinFunctionItem);
    // show: the test mode is on; fixedValue: "SimulationDistanceValue" is on its fixed value.
    static Visibility oSimulationEntries(bool show, bool fixedValue);

    // The names of the teach status's items in a teach mode (the dynamic teach's list differs
    // from the 8th item on); the signal-jump mode keeps the two-point list.
    static QStringList oTeachStatusNames(int teachMode);
    // Whether the teach status's item survives a change of its list (the two-point list has 10).
    static bool bKeepsTeachStatus(int teachMode, int item);

    // The entries a running teach locks (two-point teach) or frees (dynamic teach).
    static const QStringList& oTwoPointTeachItems();
    static const QStringList& oDynamicTeachItems();
    // The entries the window never shows.
    static const QStringList& oNeverShown();
};

} // namespace Core
} // namespace CorvelSensorPlugin
