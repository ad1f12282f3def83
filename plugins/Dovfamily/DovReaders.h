#pragma once

#include <QList>
#include <QString>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// One value the window reads from the sensor: its request, the answer it waits for, how many
// characters of the value count and how the value reaches the tree.
struct DovReader
{
    enum class Conversion {
        Integer,         // decimal integer -> int, bool or enumeration item
        Number,          // decimal fraction -> double item
        Text,            // kept as text -> string item
        CalcMode,        // "2".."5" -> items 0..3; anything else changes nothing
        OlderCalcMode,   // "2", "3" -> item 0; "4".."6" -> item 1; anything else changes nothing
        UserIo,          // a user I/O's own reader (its tree rules and limits)
        DigitalOffset,   // raw 0..65535 over the measuring range span
        AnalogOffset,    // the same, in half-millimetre steps
        AnalogMode,      // 1 -> item 0; 8 or 11 -> item 1; anything else changes nothing
        AverageFilter,   // the count; 0 or 1 switch the filter off
        RegulatorModes,  // 0..3 -> automatic shutter and automatic laser
        Regulator,       // older sensors: 0, 1 -> rate item 0; 0, 2 -> laser item 0
        RateEntry,       // the measuring rate -> the entry of the variant's rate item
        LaserEntries,    // the number of laser power steps -> the entries of the item
        LaserPower,      // 0.1 mW -> the laser entry of that power
        MaxExposureTime, // regulation and shutter of variant "1" -> the exposure entry
        Ignored          // read, answer not shown
    };

    QString oName;  // what it reads, for messages
    std::string oRequest;
    QString oPattern;
    int nChars;
    Conversion eConversion;
    QString oItem;   // the tree item it fills (may be empty)
    QString oItem2;  // a second item for the conversions that fill two
};

// The readers of the command protocol, and the sequences that read a connected sensor.
class DovReaders
{
public:
    static DovReader oUserIo(int output, const QString& what);
    // The pin-function codes of a user I/O in the order of its enumeration items.
    static QList<int> oPinFunctionCodes(int output);
    // The values read after a connection from sensor to PC (by hardware variant and network
    // generation), and after an automatic connection.
    static QList<DovReader> oReadAll(const QString& variant, bool extendedNetwork);
    static QList<DovReader> oReadUserIoAfterAutoConnect();
    static QList<DovReader> oDeviceInformation();
    // The output rate after down-sampling, as "get_freq" answers it ("OK:freq=<rate>"; stream
    // bytes before the answer are no part of it).
    static DovReader oOutputDownsampling();
};

} // namespace Core
} // namespace CorvelSensorPlugin
