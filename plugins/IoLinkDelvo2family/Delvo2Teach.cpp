#include "Delvo2Teach.h"

namespace CorvelSensorPlugin {
namespace Core {

int Delvo2Teach::nButtonValue(const QString& id)
{
    static const struct
    {
        const char* id;
        int value;
    } kValues[] = {{"TEACHBUTTON1", 1},  {"TEACHBUTTON2", 1},  {"TEACHBUTTON13", 2},     {"TEACHBUTTON22", 2},
                   {"TEACHBUTTON14", 3}, {"TEACHBUTTON23", 3}, {"ANALOGTEACHBUTTON1", 1}, {"ANALOGTEACHBUTTON2", 2}};
    for (const auto& entry : kValues) {
        if (id == QLatin1String(entry.id))
            return entry.value;
    }
    return 0;
}

QStringList Delvo2Teach::oReadBackIds(const QString& buttonId)
{
    if (buttonId == QLatin1String("ANALOGTEACHBUTTON1"))
        return {QStringLiteral("analog0V")};
    if (buttonId == QLatin1String("ANALOGTEACHBUTTON2"))
        return {QStringLiteral("analog10V")};
    // The outputs' switching-point teach reads back what the sensor learned: the switching point
    // and the window around it. The other teach buttons read nothing back.
    QString output;
    if (buttonId == QLatin1String("TEACHBUTTON1"))
        output = QStringLiteral("1");
    else if (buttonId == QLatin1String("TEACHBUTTON2"))
        output = QStringLiteral("2");
    else
        return {};
    return {QStringLiteral("SwitchingThresholdA") + output, QStringLiteral("UpperThresholdA") + output,
            QStringLiteral("LowerThresholdA") + output};
}

Delvo2Teach::Pins Delvo2Teach::oExclusivePins(int first, int second)
{
    Pins pins{first, second, true, true};
    if (pins.nFirst == TeachInput) {
        pins.nSecond = 0;
        pins.bSecondEditable = false;
    }
    if (pins.nSecond == TeachInput) {
        pins.nFirst = 0;
        pins.bFirstEditable = false;
    }
    return pins;
}

} // namespace Core
} // namespace CorvelSensorPlugin
