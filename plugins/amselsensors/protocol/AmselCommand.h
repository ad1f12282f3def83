#pragma once

#include <QByteArray>

namespace AmselSensorPlugin {
namespace Core {

// The request forms of the register sensors: "/" + a command letter + at most one argument
// character, sent as they stand. The letter decides what may follow (its arity); a request is
// built as bytes from start to end, so an argument byte 0x00 goes out like any other.
class AmselCommand
{
public:
    // None: the letter alone ("/W", "/T", "/A"); One: exactly one character ("/P4", "/D?");
    // Percent: "?" or two decimal digits ("/%?", "/%30").
    enum class Arity { Unknown, None, One, Percent };

    static Arity eArity(char letter);
    // "/" + letter + argument, empty when the letter does not take that argument.
    static QByteArray oEncode(char letter, const QByteArray& argument = QByteArray());
    // "/P" + the character whose code is address + 0x10 (registers 0x20 to 0x3F); empty outside.
    static QByteArray oSelect(int address);
    // "/D" + the byte (value + 0x30) modulo 256: the sensor stores the byte minus 0x30.
    static QByteArray oStore(int value);
    // "/D" + the byte value modulo 256 as it is (the sensor stores it minus 0x30).
    static QByteArray oStoreByte(int byte);
    // "/S" + bit (set) or "/R" + bit (clear), bit 0 to 9.
    static QByteArray oBit(bool set, int bit);
    // What the sensor stores for the argument byte of "/D".
    static int nStored(unsigned char argument) { return (argument - 0x30) & 0xFF; }
};

} // namespace Core
} // namespace AmselSensorPlugin
