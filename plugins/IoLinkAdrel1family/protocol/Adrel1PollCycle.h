#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The status requests of an Adrel1 window. A counter runs 29 .. 2 (30 at the start, 50 after a
// teach): at 20 and 17 the maximum recorded signal jump of output 1 is read and fetched while
// that output is in its signal-jump mode, at 12 and 9 the one of output 2; every other step
// polls the process data. The counter moves on with each answered request.
class Adrel1PollCycle
{
public:
    enum class Answer { Ignored, ProcessData, Jump1, Jump2 };
    enum { StartStep = 30, AfterTeach = 50, AfterChange = 30 };
    enum { Jump1Index = 687, Jump2Index = 703 };
    enum { ProcessDataBytes = 11, JumpBytes = 8, JumpLead = 0x07 };

    struct ProcessData
    {
        int nSignal = 0;
        int nSsc1 = 0;
        int nSsc2 = 0;
        int nStatus = 0;  // bits 0-3 are shown
    };

    int nStep() const { return m_nStep; }
    void vSetStep(int step) { m_nStep = step; }
    // The request at the current step, with the outputs' signal-jump modes.
    std::string oFrame(bool ssc1Jump, bool ssc2Jump) const;
    // Whether the request at the current step is a fetch (it is sent with the channel's pause).
    bool bFetch(bool ssc1Jump, bool ssc2Jump) const;
    // What an answer at the current step is: any 11-byte answer is process data; an 8-byte
    // answer is a jump only at the steps of the fetches.
    Answer eClassify(const QByteArray& answer) const;
    // After an answered request: 2 goes round to 29, every other step one down.
    void vAdvance() { m_nStep = (m_nStep == 2 ? StartStep : m_nStep) - 1; }

    // The values of an 11-byte answer (bytes 4-9 three words, byte 10 the status bits).
    static bool bDecode(const QByteArray& answer, ProcessData* data);
    // The maximum recorded signal jump of an 8-byte answer starting 07: its last five bytes as
    // one number, 0 when it does not fit a signed 32-bit value.
    static bool bDecodeJump(const QByteArray& answer, qint32* value);

private:
    int m_nStep = StartStep;
};

} // namespace Core
} // namespace CorvelSensorPlugin
