#pragma once

#include <QByteArray>
#include <QList>

namespace CorvelSensorPlugin {
namespace Core {

// The fixed frame sequences of the serial IO-Link master for sensors that keep their parameters
// in one record at index 1 (direct parameter page 2) and their identity at index 0 (page 1):
// the master's initialisation, the page reads, the short re-read of index 1 and the read of
// index 0, each a list of frames with the pause that follows each one. A window sends them frame
// by frame (vRun); the last frame's answer is what a read returns.
class IoLinkMasterSequences
{
public:
    struct Step
    {
        QByteArray oFrame;
        int nPauseAfterMs = 0;
    };
    typedef QList<Step> Sequence;

    // A frame: count, 0x40 | checksum, command, data.
    static QByteArray oFrame(int command, const QByteArray& data = QByteArray());
    static QByteArray oHex(const char* text);

    // The connection check, the poll between a read and its fetch, the fetch.
    static QByteArray oCheckFrame() { return oHex("03 51 12 01"); }
    static QByteArray oPollFrame() { return oHex("02 70 22"); }
    static QByteArray oFetchFrame() { return oHex("02 73 27"); }
    // The two identification frames; the answer to the second ends in group, type, device id.
    static QByteArray oIdentityRequestFrame() { return oHex("03 40 12 33"); }
    static QByteArray oIdentityFrame() { return oHex("03 62 12 34"); }
    static QByteArray oIndex0ReadFrame() { return oHex("05 62 26 00 00 00"); }
    static QByteArray oIndex1ReadFrame() { return oHex("05 73 26 01 00 00"); }

    // The seven frames of the master's initialisation; 50 ms after each (90 ms before the
    // last), none after the last.
    static Sequence oInitialisation();
    // The read of both pages that refreshes the write counter: the initialisation at 90 ms, the
    // reads of index 0 and 1 with their polls. The record fetch follows (not included).
    static Sequence oCounterRead();
    // The long read of the record: 27 frames, 90 ms after each (finalPauseMs after the last
    // poll); the 28th frame, the record's fetch, follows (not included).
    static Sequence oRecordRead(int finalPauseMs = 90);
    // The read of index 0 before its fetch: 90 ms, the read, 90 ms, two polls with 90 ms after each.
    static Sequence oIndex0Read();
    // The re-read of index 1 before its fetch: read and polls, pauseMs before and after each.
    static Sequence oIndex1ReRead(int pauseMs, int polls);

    // The check octet's six bits of a parameter-write frame over its data octets (from the
    // index on): the IO-Link checksum of the write command 0x24.
    static int nCalculateIoLinkWriteChecksum(const char* data, int count);
};

} // namespace Core
} // namespace CorvelSensorPlugin
