#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The measuring rate a sensor reports, as the entry of the rate item of its hardware variant.
class DovRateTable
{
public:
    // Variant "1" sensors: the rate's decimal value; exact values first, then ranges. -1 when
    // no entry fits (the item stays as it is).
    static int nVariantOneEntry(int rate);
    // Other sensors: the rate text, in kHz when it has up to four characters, in Hz otherwise.
    // -1 when the text is empty or no entry fits.
    static int nOtherEntry(const QString& text);
};

} // namespace Core
} // namespace CorvelSensorPlugin
