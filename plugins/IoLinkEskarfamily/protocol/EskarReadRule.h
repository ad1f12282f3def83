#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace CorvelSensorPlugin {
namespace Core {

// How the answer of a parameter read (the fetch after read request and poll) becomes the
// property's value. The value is taken from the end of the answer (the tail); the lead number
// (the first byte's two hex digits read as a decimal number, 0 when they hold a letter) decides
// its length. The value bytes follow the answer's 3 header bytes.
//
// An answer that is missing, holds no value bytes, or is the IO-Link error 80 20 / 80 11 is not
// a value: the property keeps its previous value and the read reports failure.
//
// For the window: oDecode is the decoding step of bReadParameter; the window then sets the
// property and applies the side effects named in Reading (visibility, tool tips, object info).
class EskarReadRule
{
public:
    enum class Kind { Bool, Int, Double, String, Enum };

    struct Reading
    {
        bool bOk = false;    // false: no usable answer, keep the previous value, report failure
        bool bKeep = false;  // answered, but the property stays as it is (65535, strings not read)
        QVariant oValue;     // bool, int, double or QString
        int nDecimals = -1;  // >= 0: the double property shows this many decimals
        bool bRetry = false; // read again after the main pass (IO-Link error 80 20 / 80 11)
        int nTeachLockBits = -1;   // "TeachLoked": the lock bits
        int nShowDependent = -1;   // "...NoLimit": 1 shows, 0 hides oDependentProperty(id)
        int nObjectInfo = -1;      // "ObjectInfo": the new object-info mode
        int nErrorWarningRow = -1; // "ErrorWarning1..4": the process-data row of the tool tip
        int nIdentification = 0;   // 1 sensor number, 2 serial number text
    };

    enum { HeaderBytes = 3, NoValue = 65535 };

    static int nLeadNumber(const QByteArray& answer);
    // Rule T: lead number above 4: the last byte when the answer has fewer than 5 bytes, else the
    // last two (four for a double whose address size is 9); lead number 4 or less: the last byte.
    static QByteArray oTail(const QByteArray& answer, bool fourByteDouble);
    // The tail as a big-endian number; a four-byte tail is two's complement when isSigned.
    static qint64 nTailNumber(const QByteArray& tail, bool isSigned);
    static bool bUsable(const QByteArray& answer);
    // The answer from its fourth byte on is exactly 80 20 or 80 11.
    static bool bErrorAnswer(const QByteArray& answer);
    // The text of a string answer: the header removed, then every NUL byte; UTF-8.
    static QString oText(const QByteArray& answer);

    // The value for the property `id` of `kind` at `address` ("index;sub;size").
    // maximumRange: the model's maximum range; readStrings: non-tag strings are read.
    static Reading oDecode(Kind kind, const QString& id, const QString& address, const QByteArray& answer,
                           double maximumRange, bool readStrings);
    // "SSC1JumpHeightMax" for "SSC1JumpHeightMaxNoLimit"; empty for other ids.
    static QString oDependentProperty(const QString& id);

private:
    static void vDecodeDouble(const QString& id, const QByteArray& answer, bool fourBytes, double maximumRange,
                              Reading* reading);
    static void vDecodeString(const QString& id, const QByteArray& answer, bool readStrings, Reading* reading);
    static void vDecodeEnum(const QString& id, const QByteArray& answer, Reading* reading);
};

} // namespace Core
} // namespace CorvelSensorPlugin
