#pragma once

#include <QString>
#include <boost/property_tree/ptree_fwd.hpp>

namespace CorvelSensorPlugin {
namespace Core {

// What the product name of a Delvo2 sensor says about its model: whether it is the sensor the
// window was opened for, its model code, the long-range variant and the ranges that follow, and
// the catalogue's model entry for the code.
class Delvo2Model
{
public:
    // Distances in millimetres: the switching range and the object range (also the signal
    // plot's axis maximum).
    struct Ranges
    {
        int nMaxRange = 100000;
        int nMinRange = 50;
        int nObjMaxRange = 100001;
        int nObjMinRange = 50;
        bool operator==(const Ranges& other) const
        {
            return nMaxRange == other.nMaxRange && nMinRange == other.nMinRange
                   && nObjMaxRange == other.nObjMaxRange && nObjMinRange == other.nObjMinRange;
        }
    };

    // A model entry of the catalogue ("sensors" of the sensor's entry).
    struct Entry
    {
        bool bFound = false;
        bool bAnalogOutput = false;    // "analogOutput" 1
        bool bBluetooth = true;        // "bluetooth" not 0
        bool bNoSecondPin = false;     // "A2PinFct" 1: output 2 settings hidden
    };

    enum { MinimumNameLength = 7, MaximumNameLength = 8 };
    // The object range's maximum of the short-range and the long-range models.
    enum { ShortObjMaxRange = 10001, LongObjMaxRange = 100001 };

    // The product name belongs to the expected sensor: the first three characters agree, and so
    // does the fifth where both names have one.
    static bool bSameSensor(const QString& productName, const QString& expected);
    // The last three characters of a product name of at least seven; empty otherwise.
    static QString oModelCode(const QString& productName);
    // The fourth character is 'X'.
    static bool bLongRange(const QString& productName);
    static Ranges oRanges(bool longRange);
    // The first entry whose "ID3" is the code; bFound false when none is.
    static Entry oEntry(const boost::property_tree::ptree& models, const QString& code);
    // Major step of the signal plot's axis for an object range maximum.
    static double dSignalAxisStep(int objMaxRange);
};

} // namespace Core
} // namespace CorvelSensorPlugin
