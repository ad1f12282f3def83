#pragma once

#include "plugins/amselsensors/catalogue/SensorData.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace AmselSensorPlugin {
namespace Core {

// The register sensor's parameter tree as a table, in the order the browser lists it: every
// entry's key (-1: an entry without one: the buttons and the threshold group; the delay group is
// 12, the window-mode teach groups 15 to 17), caption, kind, items or range,
// initial value, parent and whether it is shown, as the catalogue entry's switches make them;
// and the response-delay items with the code pairs their writes send. Texts are translated in
// the window's context.
class AmselTreeTable
{
public:
    enum class Kind { Group, Enum, Int, Button };
    // The parents an entry can have besides the root group " Sensor".
    enum class Parent { Root, Delay, Threshold, DynamicTeach, TwoPointsTeach, WindowWidthTeach, TeachMode };

    struct Entry
    {
        int nKey = -1;
        QString oCaption;
        Kind eKind = Kind::Enum;
        QStringList oItems;
        int nMinimum = 0;
        int nMaximum = 0;
        int nInitial = 0;
        Parent eParent = Parent::Root;
        bool bShown = true;
        // The group this entry makes, for the entries below it.
        Parent eMakes = Parent::Root;
        QString oToolTip;
        // The id of a button (the teach buttons): how a script or a test finds it.
        QString oId;
    };

    struct Delays
    {
        QStringList oItems;
        // "h;l": the bytes of registers 0x28 and 0x29, as they stand.
        QStringList oCodes;
    };

    // name: the sensor's name (the short-step models are found in it).
    static std::vector<Entry> oEntries(const SensorData& model, const QString& name);
    static Delays oDelays(const SensorData& model, const QString& name);
    // The caption of key (the names the entries are found by).
    static QString oCaption(int key, const SensorData& model);
    // Whether name names one of the models whose delays step in 50 ms and more.
    static bool bShortStep(const QString& name);
};

} // namespace Core
} // namespace AmselSensorPlugin
