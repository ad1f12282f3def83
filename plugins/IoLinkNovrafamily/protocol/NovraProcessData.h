#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The Novra sensor's cyclic exchange with the master. A countdown picks each request: it starts
// at 40, goes down by one per answered request and starts again at 29 once it has passed 2, so
// that each cycle of 28 holds one parameter read (at 20: the teach status, index 496, or in a
// jump mode the largest recorded signal jump, index 703), its fetch four requests later (at 16)
// and otherwise the process-data input.
//
// Process data: 13 bytes, the last nine of them red, green, blue and lightness (16-bit words,
// most significant byte first) and the status byte: bits 7-4 the state text, bit 3 the teach
// input, bits 2-0 the device's state rows.
class NovraProcessData
{
    Q_DECLARE_TR_FUNCTIONS(NovraProcessData)

public:
    enum {
        StartCount = 40,      // the countdown when the window was made or read everything
        WriteCount = 30,      // after a parameter was written
        ReadCount = 20,       // the parameter read
        FetchCount = 16,      // its fetch
        LastCount = 2,        // then the countdown goes on at WriteCount - 1
        AnswerBytes = 13,
        TeachStatusIndex = 496,
        SignalJumpIndex = 703,
        TeachStatusAnswerBytes = 5,  // lead 04
        SignalJumpAnswerBytes = 8,   // lead 07
        KeepText = 15,
        TeachInputBit = 3
    };

    struct Sample
    {
        int anColour[4] = {0, 0, 0, 0};  // red, green, blue, lightness
        int nStatus = 0;

        bool bBit(int bit) const { return (nStatus >> bit) & 1; }
        int nStateCode() const { return (nStatus >> 4) & 0x0F; }
    };

    // The request the countdown stands for.
    static std::string oRequest(int count, bool jumpMode);
    static bool bIsFetch(int count) { return count == FetchCount; }
    // The countdown after an answered request.
    static int nNext(int count) { return (count == LastCount ? WriteCount : count) - 1; }

    // A process-data answer (exactly 13 bytes); false (sample unchanged) otherwise.
    static bool bDecode(const QByteArray& answer, Sample* sample);
    // A fetch answer of the poll's read: the teach status (5 bytes, lead 04) or the signal jump
    // (8 bytes, lead 07, its last two bytes). False for any other answer.
    static bool bTeachStatus(const QByteArray& answer, int* value);
    static bool bSignalJump(const QByteArray& answer, int* value);

    // The state text of code (0 .. 14), translated; empty for 15 (the text stays as it is).
    static QString oStateText(int code);
};

} // namespace Core
} // namespace CorvelSensorPlugin
