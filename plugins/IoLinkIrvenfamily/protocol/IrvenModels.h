#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The Irven models by their three-character code (the last characters of the product name):
// which output each has, the ranges the window uses when the catalogue has no entry for a code,
// and the one code that stands for a product whose real code sits at characters 4 to 6.
class IrvenModels
{
public:
    enum class Output {
        Other,       // switching outputs only, one of them
        Voltage,     // an analog output in volts
        Current,     // an analog output in milliamperes
        TwoOutputs,  // a second switching output
    };

    struct Ranges
    {
        int nMinRange = 0;
        int nMaxRange = 1000;
        int nMinHysteresis = 0;
        int nMaxHysteresis = 500;
    };

    enum { CodeLength = 3, SpecialCodeStart = 4 };

    static Output eOutput(const QString& code);
    // The ranges of a code the window knows without the catalogue; false for any other code.
    static bool bBuiltIn(const QString& code, Ranges* ranges);
    // The hysteresis range that overrides a catalogue entry's for some models; false: the
    // entry's holds.
    static bool bHysteresisOverride(const QString& code, Ranges* ranges);
    // The model code of an identification text: its last three characters, or for the special
    // code the three characters from position 4 on. Empty for a text of fewer than five.
    static QString oModelCode(const QString& identity);
    static QString oCatalogueCode(const QString& identity);
};

} // namespace Core
} // namespace CorvelSensorPlugin
