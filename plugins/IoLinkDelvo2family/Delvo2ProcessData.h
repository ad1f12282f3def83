#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// Decodes the 10-byte process-data answer of a Delvo2 sensor (given as 20 hexadecimal digits).
// Its layout follows the measurement unit ("MesurementUnit"):
//   2      distance bytes 4-6 (24-bit unsigned), speed bytes 7-8 (16-bit signed)
//   3      distance bytes 4-5 (16-bit unsigned), speed bytes 6-7 (16-bit signed),
//          intensity byte 8 (8-bit unsigned)
//   other  distance bytes 4-7 (32-bit signed; above 7FFFFFFF reads 0)
// Byte 9 carries eight status bits. Special codes in a field stand for "no value" conditions and
// carry a row text and a marker text instead of a number. An answer whose data (13 digits from
// position 6) are all zero keeps the values of the last non-zero answer; in unit 3 the second
// such answer in a row reads "Object too near".
class Delvo2ProcessData
{
public:
    enum Field { Distance, Speed, Intensity, Fields };
    enum { AnswerDigits = 20, Missing = -999999, ZeroAnswerWrap = 100 };

    struct Value
    {
        bool bPresent = false;   // the unit's layout carries this field
        bool bValid = false;     // a number to show (no special code)
        qint64 nValue = Missing; // the number to show (unit 1: the distance in tenths, shown whole)
        QString oRowText;        // a special code's row text (untranslated)
        QString oMarkerText;     // a special code's marker text (untranslated)
        bool bNoValueSample = false;  // the first special code of this answer: one no-value sample
    };

    struct Sample
    {
        bool bDecoded = false;
        Value aValues[Fields];
        quint8 nStatus = 0;      // byte 9
        bool bStatusBit(int bit) const { return (nStatus >> bit) & 1; }
    };

    // The answer's data as the unit lays it out; nothing decoded (bDecoded false) unless it has
    // exactly 20 hexadecimal digits.
    Sample oDecode(const QString& hexAnswer, int unit);

    // The next decoding adds no no-value sample (a threshold was just changed by hand).
    void vSuppressNoValueSample() { m_bNoValueShown = true; }
    // text is exactly digits hexadecimal digits.
    static bool bHexDigits(const QString& text, int digits);

    int nZeroAnswers() const { return m_nZeroAnswers; }
    qint64 nStored(Field field) const { return m_aStored[field]; }

private:
    qint64 m_aStored[Fields] = {0, Missing, Missing};
    int m_nZeroAnswers = 0;
    bool m_bNoValueShown = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
