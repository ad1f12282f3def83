#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// What a USB IO-Link master's answer says. Every answer starts with three header bytes: the lead
// (the count of the bytes that follow, or for a family's fetch its lead base plus the value
// bytes), the check octet (0x40 | checksum over command and data) and the command it answers.
// An answer whose header, command or length does not fit the request was not answered.
//
// A fetched parameter value is the bytes after the header; data 80 xx is the device's IO-Link
// error xx: the read failed with that code.
class IoLinkAnswer
{
public:
    enum { HeaderBytes = 3, ErrorLead = 0x80, ErrorFlag = 0x80 };

    enum class Status {
        Value,        // value bytes arrived
        Missed,       // no answer, or one that does not fit the request
        DeviceError   // the device refused: nErrorCode holds its code
    };

    struct Fetched
    {
        Status eStatus = Status::Missed;
        QByteArray oValue;   // the value bytes as they arrived
        int nErrorCode = 0;  // 0x80xx for a device error
        bool bOk() const { return eStatus == Status::Value; }
    };

    // True when answer is a complete master answer to command: the check octet's checksum
    // holds and the lead fits the answer's length (the count of the following bytes, or with
    // leadBase >= 0 also leadBase + the bytes after the header). The error form (command | 0x80)
    // fits as well.
    static bool bFits(const QByteArray& answer, int command, int leadBase = -1);
    // The fetch answer of a parameter service (read or write): its value bytes, its device error
    // or a miss.
    static Fetched oFetched(const QByteArray& answer, int leadBase = -1);
    // The last valueBytes of bytes (all of them when fewer arrived) as one big-endian number; a
    // negative two's complement number when isSigned and the top bit of the first is set.
    static qint64 nNumber(const QByteArray& bytes, int valueBytes, bool isSigned);
    // A text value: every NUL byte removed, then UTF-8.
    static QString oText(const QByteArray& bytes);
    // "80 20" for the code 0x8020: the form the messages and the log name a device error in.
    static QString oErrorText(int code);
};

} // namespace Core
} // namespace CorvelSensorPlugin
