#pragma once

#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// The teach buttons of the Delvo2 tree and the pin-function rule of its outputs. A teach button
// writes its number to its own address; the sensor takes some seconds to teach, then the window
// reads back what it learned.
class Delvo2Teach
{
public:
    // Time the sensor takes to teach before its values are read back (scaled in tests).
    enum { ReadBackDelayMs = 4500 };
    // The pin function that makes a pin the teach input; only one of the two outputs may be it.
    enum { TeachInput = 4 };

    // The number a push button writes; 0 for a button that writes nothing of its own.
    static int nButtonValue(const QString& id);
    static bool bIsTeachButton(const QString& id) { return id.contains(QLatin1String("TEACHBUTTON")); }
    // The parameters read back after a teach button was written.
    static QStringList oReadBackIds(const QString& buttonId);

    // The pin functions of outputs 1 and 2 after the exclusion rule, and whether each stays
    // editable: a teach input on one output turns the other off and locks it.
    struct Pins
    {
        int nFirst = 0;
        int nSecond = 0;
        bool bFirstEditable = true;
        bool bSecondEditable = true;
    };
    static Pins oExclusivePins(int first, int second);
};

} // namespace Core
} // namespace CorvelSensorPlugin
