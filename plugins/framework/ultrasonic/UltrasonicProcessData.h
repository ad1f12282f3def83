#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// The 8-byte process-data answer of the ultrasonic sensors: bytes 4-5 the distance word
// (big-endian, millimetres), byte 7 the status bits. Three distance codes stand for no value:
// 0x7FFC no data, 0x7FF8 object too far, 0 (and any word with its top bit set, as the master's
// too-close code 0x8008) object too close.
class UltrasonicProcessData
{
public:
    enum class Kind { Value, NoData, TooClose, TooFar };
    enum { AnswerBytes = 8, NoDataCode = 0x7FFC, TooFarCode = 0x7FF8, TooCloseCode = 0x8008 };

    struct Reading
    {
        Kind eKind = Kind::NoData;
        quint16 nDistance = 0;  // the word as sent (0 for the too-close codes)
        double dValue = 0.0;    // the distance in the unit shown (inch mode: word x 0.1)
        quint8 nStatus = 0;
    };

    // False for an answer that is not 8 bytes long.
    static bool bDecode(const QByteArray& answer, bool inch, Reading* reading);
    // As bDecode, but only the three codes as sent are no distance: a word of 0, or one with its
    // top bit set other than 0x8008, is the distance 0.
    static bool bDecodeExactCodes(const QByteArray& answer, bool inch, Reading* reading);
    // The number a special code is charted as (the distance for a value).
    static double dChartValue(const Reading& reading);
    // The untranslated texts of a special code: the row's and the chart marker's.
    static const char* pcRowText(Kind kind);
    static const char* pcMarkerText(Kind kind);
};

} // namespace Core
} // namespace CorvelSensorPlugin
