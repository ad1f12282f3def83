#pragma once

#include "plugins/framework/iolink/IoLinkCountdown.h"

#include <QByteArray>

namespace CorvelSensorPlugin {
namespace Core {

// The Selva query cycle: mostly the process-data poll; once in every 28 answers the teach status
// (index 0x01F0) is read and fetched, then the configuration mode (0x0240). In the signal-jump
// print mode the recorded signal jump (0x02AF) is read instead of the teach status and the
// configuration mode is left out. After a connect, a read of every parameter or a factory reset
// the cycle starts 12 polls further back, after a teach read-back 22, after an edit 2.
class SelvaStatusCycle
{
public:
    enum { TeachStatusIndex = 0x01F0, ConfigurationModeIndex = 0x0240, SignalJumpIndex = 0x02AF };
    // The selector values of the countdown (IoLinkCountdown): the round runs 27 .. 0.
    enum { Restart = 27, AfterConnect = 38, AfterTeach = 48, AfterEdit = 28 };
    enum { StatusRead = 18, StatusFetch = 14, ModeRead = 10, ModeFetch = 6 };
    // What an answer of the cycle is.
    enum class Answer { None, ProcessData, TeachStatus, SignalJump, ConfigurationMode };
    enum { ProcessDataBytes = 7, StatusBytes = 5, SignalJumpBytes = 8 };

    SelvaStatusCycle();

    void vSetPrintJumpMode(bool on) { m_bPrintJumpMode = on; }
    bool bPrintJumpMode() const { return m_bPrintJumpMode; }
    void vRestart(int selector) { m_oCountdown.vSetSelector(selector); }
    const IoLinkCountdown& countdown() const { return m_oCountdown; }

    // The next request; remembers which step it is.
    IoLinkQueryCycle::Request oNext();
    // Whether the answer belongs to the request built last (a process-data answer always does).
    bool bFits(const QByteArray& answer, int leadBase) const;
    // What the answer to the request built last is: a 7-byte answer is process data unless it
    // answers the teach status's fetch; that fetch gives the teach status (5 bytes) or, in the
    // print-jump mode, the signal jump (8 bytes); the mode's fetch the configuration (5 bytes).
    Answer eClassify(const QByteArray& answer) const;

private:
    IoLinkCountdown m_oCountdown{AfterConnect};
    bool m_bPrintJumpMode = false;
    int m_nLastSelector = -1;
};

} // namespace Core
} // namespace CorvelSensorPlugin
