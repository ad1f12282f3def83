#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// Decoding of the Eskar sensor's answers. Answers are evaluated as text: the bytes become
// lower-case hexadecimal digits and fields are cut out by character position, read in base 16.
// Bytes are decoded as they arrived; NUL bytes are removed from texts only.
//
// Every operation is a pure function of the answer bytes: the window shows what they return
// (process data, exposure time, signal profile), the exchange checks the identity and builds the
// calibration table with them, and tests check them without a sensor.
class EskarDecoder
{
public:
    enum class Distance { Value, NoData, TooClose, TooFar };
    struct ProcessData
    {
        Distance eKind = Distance::Value;
        double dDistance = 0.0;  // mm; for a special code the value the chart receives
        quint8 nStatus = 0;      // bit 7 ... bit 0 of the status byte
    };

    enum { CalibrationSize = 1024, ProfileSampleOffset = 24 };

    static QString oHexText(const QByteArray& bytes);
    // Characters [position, position + length) of hex read in base 16; false when they are
    // missing or not hexadecimal.
    static bool bHexField(const QString& hex, int position, int length, quint64* value);

    // Copy of the answer; with more than one byte every NUL byte removed; then with
    // headerBytes > 0 and more than 3 bytes left, the first headerBytes bytes removed.
    static QByteArray oStripAnswer(std::string answer, int headerBytes);

    // The product name in the value bytes of the identity read, without its NUL bytes. False
    // when fewer than 3 characters are left.
    static bool bProductName(const QByteArray& value, QString* name);
    // The first two characters of the product name equal those of the catalogue identifier.
    static bool bIdentityMatches(const QString& productName, const QString& expectedIdentifier);

    // A 10-byte poll answer as hex text: distance (bytes 4-7, signed, 0.001 mm) or special code,
    // status byte 9. False when the text is too short.
    static bool bDecodeProcessData(const QString& hex, ProcessData* data);
    static const char* pcSpecialCode(Distance kind);  // "7ffffffc" ...; null for a value
    // The exposure answer as hex text: bytes 4-7 as a signed 32-bit number (hex digits that do
    // not fit give 0) divided by 6.
    static bool bDecodeExposureTime(const QString& hex, double* value);

    // Two 12-bit two's-complement values from every three bytes: (b1 & 0x0F) * 256 + b0,
    // then b2 * 16 + (b1 >> 4); floor(2 * size / 3) values.
    static QVector<int> oDecodeWordList(const QByteArray& bytes);
    // The linearity record from the linearity read's answer (more than 220 bytes, else empty):
    // the first 4 bytes dropped, the rest unpacked; 4096 added below -2000; ends before 2002.
    static QVector<short> oLinearityRecord(const QByteArray& answer);

    // The signal profile drawn from the accumulated profile text: x the calibration table's
    // distance, y the signed sample. Empty (dropped) when the table is incomplete or the text
    // is too short for the samples it needs.
    static QVector<QPointF> oSignalProfile(const QString& hex, const QVector<double>& table, double near,
                                           double far, double maximumRange);

    // Calibration value V1 (value 0) to V4 (value 3) from the fetch answer: the last 8 (V1, V3)
    // or 4 (V2, V4) bytes, fewer when shorter, big endian; V1 unsigned, the others signed.
    // An empty answer gives 0.
    static qint64 nCalibrationValue(const QByteArray& answer, int value);
    // T[i] = (V2 * i + V1 / 2^22) / (V4 * i + V3 / 2^22) * 0.000001; a denominator not above 0
    // repeats the previous entry (-1.0 before the first).
    static QVector<double> oCalibrationTable(quint64 v1, qint32 v2, qint64 v3, qint32 v4);
};

} // namespace Core
} // namespace CorvelSensorPlugin
