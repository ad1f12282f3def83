#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The light curtain's status chain without a window: which request goes out next (the status
// poll, or for full devices a schedule of index reads and fetches that bring the signal level,
// the teach value and the beam bits), and what an answer says. The window applies the readings.
class BrenaStatus
{
public:
    enum class Request { Poll, Fetch, BeamBitsFetch, ReadTeach, ReadDisplay, ReadSignal, ReadBeamBits };
    enum { ProcessRows = 19, StateRow = 19, SignalRow = 20, NoTeachValue = 0x8035 };

    // What one answer says; unset parts leave the window as it is.
    struct Reading
    {
        int nDeviceState = -1;          // -1: the answer carried no state
        bool bStateTextSet = false;     // the state text changes to oStateText
        QString oStateText;
        QStringList oProcessValues;     // the process rows 0-18 (empty: unchanged)
        QVector<bool> oBeamsClear;      // per beam, beam 1 first (empty: unchanged)
        int nSignalLevel = -1;          // 0-4 from the signal read, -1: unchanged
        bool bTeachValueSet = false;
        int nTeachValue = -1;           // -1: no teach value (the teach ends)
        bool bNoResponse = false;       // the master says the device does not respond
        bool bResync = false;           // the master is to be resynchronised
    };

    // Devices up to model 599 answer the status poll only.
    static bool bFullQuery(int modelNumber) { return modelNumber > 599; }
    static std::string oFrame(Request request);
    // "E010" for state 10; the codes 049 and 166 show nothing new (empty).
    static QString oErrorText(int state);
    // Beam 1 first: true when the beam is clear, from the beam bits (the least significant bit
    // of the first byte is beam 1; a set bit is an interrupted beam). Empty when the bits do not
    // cover count beams.
    static QVector<bool> oBeamsFromBits(const QByteArray& bits, int count);

    // The next request; bReadOnlyRefresh() tells afterwards whether the parametrization text is
    // to be read before it.
    Request eNext(bool full, int deviceState, bool teachRunning);
    bool bTakeReadOnlyRefresh();
    Reading oTake(bool full, const QByteArray& answer, int deviceState, bool teachRunning, int beamCount);

    int nCycle() const { return m_nCycle; }
    int nStep() const { return m_nStep; }
    // Other operations restart the schedule at a cycle of theirs.
    void vSetCycle(int cycle) { m_nCycle = cycle; }

private:
    // The state and its text: "IO-L" for 2, the error code from 10 on, and for the simple
    // query an empty text at 0.
    static void vSetState(Reading* reading, int state, bool idleClearsText);
    Reading oDecodeSimple(const QByteArray& answer) const;
    Reading oDecodeFull(const QByteArray& answer, int beamCount) const;

    int m_nCycle = 50;
    int m_nStep = 7;
    QByteArray m_oBeamBits;
    bool m_bBeamBitsPending = false;
    bool m_bResyncPending = true;
    bool m_bReadOnlyRefreshPending = false;
    bool m_bReadOnlyRefreshNow = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
