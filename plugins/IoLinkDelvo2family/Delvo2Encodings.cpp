#include "Delvo2Encodings.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Device values of the items 7 to 16.
const int AnalogValues[] = {8, 17, 18, 19, 20, 21, 22, 28, 29, 31};
const int OtherValues[] = {8, 17, 18, 19, 20, 22, 28, 29, 31, 0};
enum { FirstMapped = 7, Items = 17 };

} // namespace

bool Delvo2Encodings::bAnalogModel(const QString& modelCode)
{
    return modelCode == QLatin1String("617") || modelCode == QLatin1String("618");
}

int Delvo2Encodings::nErrorWarningToDevice(int index, bool analogModel)
{
    if (index >= 0 && index < FirstMapped)
        return index;
    if (index < 0 || index >= Items)
        return 0;
    return (analogModel ? AnalogValues : OtherValues)[index - FirstMapped];
}

int Delvo2Encodings::nErrorWarningFromDevice(int value, bool analogModel)
{
    if (value >= 0 && value < FirstMapped + 1)
        return value;
    const int* values = analogModel ? AnalogValues : OtherValues;
    const int count = analogModel ? 10 : 9;
    for (int i = 0; i < count; ++i) {
        if (values[i] == value)
            return FirstMapped + i;
    }
    return value;
}

} // namespace Core
} // namespace CorvelSensorPlugin
