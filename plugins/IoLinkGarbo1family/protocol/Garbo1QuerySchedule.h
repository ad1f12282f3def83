#pragma once

#include "plugins/framework/iolink/IoLinkCountdown.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/ultrasonic/UltrasonicWindow.h"

#include <QByteArray>

namespace CorvelSensorPlugin {
namespace Core {

// The Garbo1 window's query cycle of 17 requests: the process-data poll, and at its selector
// values the object-data read (12) and its fetch (8), only while the object information is on,
// and the crash-counter read (5) and its fetch (2). At 0 the poll goes and the cycle restarts
// from 16; a write or a teach sets the selector to 20, which delays the next object read.
class Garbo1QuerySchedule
{
public:
    enum { Restart = 16, AfterWrite = 20, ObjectDataIndex = 0x1211, CrashCounterIndex = 0x1323 };

    // The pace of the Garbo1 sensor's parameter services.
    static IoLinkSchedule oExchangeSchedule();

    int nSelector() const { return m_oCountdown.nSelector(); }
    void vSetSelector(int value) { m_oCountdown.vSetSelector(value); }

    IoLinkQueryCycle::Request oNextRequest(bool objectInfo);
    bool bAnswerFits(const QByteArray& answer) const;
    // What the answer to the request built last is, at the selector as it is now.
    UltrasonicWindow::AnswerKind eAnswerKind(const QByteArray& answer) const;

private:
    IoLinkCountdown m_oCountdown{0};
};

} // namespace Core
} // namespace CorvelSensorPlugin
