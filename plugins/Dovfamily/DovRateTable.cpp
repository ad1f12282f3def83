#include "DovRateTable.h"

#include "DovCommand.h"

#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

struct Range
{
    int nLow;
    int nHigh;
    int nEntry;
};

const int kExactRates[] = {17361, 1179, 1768, 2358, 2948, 3537, 848, 969, 780, 5896, 11792, 17691, 1160, 2765, 34013};

const Range kRanges[] = {
    {10, 10, 0},
    {12, 20, 1}, {22, 30, 2}, {32, 40, 3}, {42, 50, 4}, {52, 60, 5}, {62, 70, 6}, {72, 80, 7}, {82, 90, 8},
    {111, 209, 10},
    {211, 309, 11}, {311, 409, 12}, {411, 509, 13}, {511, 609, 14}, {611, 709, 15}, {711, 809, 16}, {811, 909, 17},
    {911, 1099, 18},
    {1101, 2099, 19}, {2101, 3099, 20}, {3101, 4099, 21}, {4101, 5099, 22}, {5101, 6099, 23}, {6101, 7099, 24},
    {7101, 8099, 25}, {8101, 9099, 26},
    {9101, 10099, 27},
    {10101, 11099, 28}, {11101, 12099, 29}, {12101, 13099, 30}, {13101, 14099, 31}, {14101, 15099, 32},
    {15101, 16099, 33}, {16101, 17099, 34}, {17101, 18099, 35},
    {19101, 20099, 36}, {21101, 22099, 37}, {23101, 24099, 38}, {26101, 27099, 39}, {29101, 30099, 40},
};

} // namespace

int DovRateTable::nVariantOneEntry(int rate)
{
    for (int entry = 0; entry < int(sizeof kExactRates / sizeof kExactRates[0]); ++entry)
        if (kExactRates[entry] == rate)
            return entry;
    for (const Range& range : kRanges)
        if (rate >= range.nLow && rate <= range.nHigh)
            return range.nEntry;
    return -1;
}

int DovRateTable::nOtherEntry(const QString& text)
{
    if (text.isEmpty())
        return -1;
    int value = 0;
    int hundreds = 0;
    if (text.size() <= 4) {
        value = DovCommand::nInteger(text.toStdString());
        hundreds = value == 899 ? 9 : DovCommand::nInteger(text.left(1).toStdString());
    } else {
        // Hz to kHz, halves upwards.
        value = int(std::floor(DovCommand::dNumber(text.toStdString()) * 0.001 + 0.5));
    }
    if (value >= 1 && value <= 18)
        return value;
    if (value <= 0 || value == 19 || value == 20)
        return 19;
    if (value <= 22)
        return 20;
    if (value <= 24)
        return 21;
    if (value <= 27)
        return 22;
    if (value <= 30)
        return 23;
    if (value >= 100 && value <= 900)
        return 23 + hundreds;
    if (value > 910)
        return 0;
    return -1;
}

} // namespace Core
} // namespace CorvelSensorPlugin
