#pragma once

#include "plugins/framework/iolink/IoLinkQueryCycle.h"

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QVector>
#include <string>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The level sensor's live data: a cycle of 30 requests, most of them the process-data poll,
// with the two halves of the sweep curve (index 91, then 90, each read and fetched later) and
// the LED colour (index 79) among them. The process data are 7 bytes "06 ck A2 xx vH vL bits"
// (the level in tenths, the output, signal and error bits); a sweep half is 125 samples after the
// master's 4 header bytes, sample k at k / 255 x 100 % (+ 50 % in the second half) with the
// value b / 255 x 100 (bytes from 0x80 on read as 100). The curve of 250 samples is ready when a
// second half follows a first half, unless both halves carry real values and one of the two
// samples where they meet is exactly 100 (a half the sensor had not filled yet).
class VestoxLQuery
{
public:
    enum { CycleLength = 30, HalfSamples = 125, SweepHeaderBytes = 4, TimeoutMs = 4000, MinimumHalfBytes = 129 };
    static constexpr int SweepFirstIndex = 90;
    static constexpr int SweepSecondIndex = 91;
    static constexpr int LedIndex = 79;

    // What an answer brought.
    struct Answer
    {
        bool bProcessData = false;
        double dLevel = 0.0;  // in % (tenths on the wire)
        quint8 nBits = 0;     // bit 0 output 1, bit 1 output 2, bit 2 signal not OK, bit 3 error
        int nLedColour = -1;  // 0 .. 8, -1: none
        bool bSweepHalf = false;
        bool bCurveReady = false;
        QVector<QPointF> oCurve;  // (position %, value %)
    };

    // The next request: with live data the cycle's, otherwise the poll (and the cycle restarts).
    IoLinkQueryCycle::Request oNextRequest(bool liveData);
    // The answer has the form of the request built last.
    bool bAnswerFits(const QByteArray& answer) const;
    // The answer of the request built last.
    Answer oTakeAnswer(const QByteArray& answer);
    // The cycle from the given step on (20 after a connect and a cleared chart).
    void vSetStep(int step) { m_nStep = step; }
    int nStep() const { return m_nStep; }
    // The halves gathered so far are dropped; the next long answer is a second half.
    void vClearSweep();

    // Decoders (any answer; nothing happens with one of another form).
    static bool bProcessData(const QByteArray& answer, double* level, quint8* bits);
    static int nLedColour(const QByteArray& answer);
    // The samples of a sweep half; empty when the answer is shorter than minimumBytes.
    static QVector<QPointF> oSweepHalf(const QByteArray& answer, bool second, int minimumBytes = MinimumHalfBytes);
    // The master's set-up before the sweep is read again, with the fetch of what it still held;
    // each frame followed by the pause, the last by the longer one.
    static std::vector<std::string> oMasterInitFrames();
    enum { MasterInitPauseMs = 50, MasterInitLastPauseMs = 100 };
    // The colour's text (tr-able source text); null outside 0 .. 8.
    static const char* pcLedColour(int code);

private:
    enum class Kind { Poll, ReadSweep, FetchFirstHalf, FetchSecondHalf, ReadLed, FetchLed };
    void vTakeHalf(const QByteArray& answer, bool second, Answer* result);

    int m_nStep = CycleLength;
    Kind m_eKind = Kind::Poll;
    int m_nCommand = 0;
    QVector<QPointF> m_oFirst;
    QVector<QPointF> m_oSecond;
    QVector<QPointF> m_oWhole;
    bool m_bFirstNotFull = false;
    bool m_bSecondNotFull = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
