#pragma once

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace CorvelSensorPlugin {
namespace Core {

// How the value bytes of a parameter read (IoLinkAnswer) become the Eskar property's value: the
// id-specific units, maps and side effects. A number is the value bytes as one big-endian
// number, at most as many as the address declares; four bytes of a signed value are two's
// complement.
//
// A read that was missed, holds no value bytes or failed with an IO-Link error is not a value:
// the property keeps its previous value, the read reports failure, and a device error queues
// the id for the read-all's second pass.
//
// For the window: oDecode is the decoding step of bReadParameter; the window then sets the
// property and applies the side effects named in Reading (visibility, tool tips, object info).
class EskarReadRule
{
public:
    using Kind = PropertyAccess::Kind;

    struct Reading
    {
        bool bOk = false;    // false: no usable answer, keep the previous value, report failure
        bool bKeep = false;  // answered, but the property stays as it is (65535, strings not read)
        QVariant oValue;     // bool, int, double or QString
        int nDecimals = -1;  // >= 0: the double property shows this many decimals
        bool bRetry = false; // read again after the main pass (the device answered an error)
        int nErrorCode = 0;  // the device's IO-Link error (0x80xx)
        int nTeachLockBits = -1;   // "TeachLoked": the lock bits
        int nShowDependent = -1;   // "...NoLimit": 1 shows, 0 hides oDependentProperty(id)
        int nObjectInfo = -1;      // "ObjectInfo": the new object-info mode
        int nErrorWarningRow = -1; // "ErrorWarning1..4": the process-data row of the tool tip
        int nIdentification = 0;   // 1 sensor number, 2 serial number text
    };

    enum { NoValue = 65535 };


    // The value for the property `id` of `kind` at `address` from what the read fetched.
    // maximumRange: the model's maximum range; readStrings: non-tag strings are read.
    static Reading oDecode(Kind kind, const QString& id, const IoLinkFrame::Address& address,
                           const IoLinkAnswer::Fetched& fetched, double maximumRange, bool readStrings);
    // The value bytes as a number: at most width bytes (the last ones), two's complement only
    // when isSigned and four bytes are there.
    static qint64 nNumber(const QByteArray& value, int width, bool isSigned);
    // "SSC1JumpHeightMax" for "SSC1JumpHeightMaxNoLimit"; empty for other ids.
    static QString oDependentProperty(const QString& id);

private:
    static void vDecodeDouble(const QString& id, const QByteArray& value, int width, double maximumRange,
                              Reading* reading);
    static void vDecodeString(const QString& id, const QByteArray& value, bool readStrings, Reading* reading);
    static void vDecodeEnum(const QString& id, const QByteArray& value, int width, Reading* reading);
};

} // namespace Core
} // namespace CorvelSensorPlugin
