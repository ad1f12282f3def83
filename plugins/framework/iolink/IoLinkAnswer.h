#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// What a USB IO-Link master's answer says. Every answer starts with three header bytes: the lead
// (the count of the bytes that follow, or for a family's fetch its lead base plus the value
// bytes), the check octet (0x40 | checksum over byte 2 and the data) and byte 2, which names the
// request answered: its command, or the command with bit 7 set (a master answers a poll with 22
// or A2, a fetch with 27 or A7). Both forms are normal answers; bit 7 never marks an error. An
// answer whose header, command or length does not fit the request was not answered.
//
// A fetched parameter value is the bytes after the header; data 80 xx is the device's IO-Link
// error xx: the read failed with that code (04 57 A7 80 20 is a refused read).
class IoLinkAnswer
{
public:
    enum { HeaderBytes = 3, ErrorLead = 0x80, AnswerFlag = 0x80 };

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

    // True when answer is a complete master answer to command: byte 2 names command (in either
    // form), the check octet's checksum holds and the lead fits the answer's length (the count of
    // the following bytes, or with leadBase >= 0 also leadBase + the bytes after the header).
    static bool bFits(const QByteArray& answer, int command, int leadBase = -1);
    // True when answer's byte 2 names command, as the command or with bit 7 set (nothing more
    // is checked).
    static bool bNames(const QByteArray& answer, int command);
    // The command byte 2 of answer names (bit 7 cleared); -1 for an answer shorter than its header.
    static int nAnswered(const QByteArray& answer);
    // The fetch answer of a parameter service (read or write): its value bytes, its device error
    // or a miss.
    static Fetched oFetched(const QByteArray& answer, int leadBase = -1);
    // The last valueBytes of bytes (all of them when fewer arrived) as one big-endian number; a
    // negative two's complement number when isSigned and the top bit of the first is set.
    static qint64 nNumber(const QByteArray& bytes, int valueBytes, bool isSigned);
    // A text value: every NUL byte removed, then UTF-8.
    static QString oText(const QByteArray& bytes);
    // True when a text's bytes (NUL bytes left out) are no text but a sensor's error: its "not
    // ready" 16 01, or the IO-Link error 80 20 or 80 11.
    static bool bErrorText(const QByteArray& bytes);
    // "80 20" for the code 0x8020: the form the messages and the log name a device error in.
    static QString oErrorText(int code);
};

} // namespace Core
} // namespace CorvelSensorPlugin
