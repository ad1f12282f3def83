#pragma once

#include <QString>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// The Casto sensor's process-data and exposure answers, decoded from their lower-case hex text.
// A 10-byte status answer carries the measured value in bytes 4 to 7 and the status bits in
// byte 9; its layout depends on the variant and the measurement unit:
//   Signal      the reduced variant: bytes 4-7 a signed 32-bit signal;
//   Distance32  bytes 4-7 a 32-bit distance in micrometres;
//   Distance24  bytes 4-6 a 24-bit distance in micrometres, bytes 7-8 a 16-bit second value.
// Words are read as unsigned numbers of their width (a top bit set is no error).
class CastoDecoder
{
public:
    enum class Layout { Signal, Distance32, Distance24 };
    enum class Kind { Value, NoData, TooClose, TooFar };

    struct Reading
    {
        Kind eKind = Kind::Value;
        double dValue = 0.0;     // the signal, or the distance in mm
        double dSample = 0.0;    // what the plot gets: the value, or the special value's code sample
        bool bSecond = false;    // a second value came with it (Distance24)
        quint32 nSecond = 0;
        quint8 nStatus = 0;      // byte 9: bit k drives status row 4 + k
    };

    // The layout for the reduced variant flag and the measurement unit (0..3).
    static Layout eLayout(bool reducedVariant, int measurementUnit);
    // False when hex is not the text of a 10-byte answer.
    static bool bDecode(const QString& hex, Layout layout, Reading* reading);
    // The exposure time in microseconds from an 8-byte answer's digits 8 to 15 (a sixth of them).
    static bool bExposureTime(const QString& hex, double* microseconds);
    // The marker and row text of a special value ("No data", ...); empty for a value.
    static QString oMarkerText(Kind kind);
    static QString oRowText(Kind kind);
    // Lower-case hex text of bytes.
    static QString oHexText(const QByteArray& bytes);
};

} // namespace Core
} // namespace CorvelSensorPlugin
