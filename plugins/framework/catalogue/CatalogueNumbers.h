#pragma once

#include <string>
#include <vector>

namespace Morlix {
class PortSettings;
}

namespace CorvelSensorPlugin {
namespace Core {

class Sensor;

// Number lists of catalogue entries ("9600;19200;38400").
class CatalogueNumbers
{
public:
    // Splits text at ";" and reads each field as a decimal integer in the C locale: an empty or
    // non-numeric field gives 0, an empty text an empty list, and a final ";" adds no field.
    static std::vector<int> vectorFromString(const std::string& text);
    // One number as the catalogue writes it: leading blanks, an optional sign, decimal digits up
    // to the first other character; no digits (or more than an int holds) give 0.
    static int nDecimal(const std::string& text);
    // The entry's "portsettings.baudrate" list; empty when the entry has none.
    static std::vector<int> baudRates(const Sensor& sensor);
    // The port of a connection runs at the entry's first baud rate; an entry without one leaves
    // the settings' rate as it is (logged). True when a rate was taken.
    static bool bApplyFirstBaudRate(const Sensor& sensor, Morlix::PortSettings& settings);
};

} // namespace Core
} // namespace CorvelSensorPlugin
