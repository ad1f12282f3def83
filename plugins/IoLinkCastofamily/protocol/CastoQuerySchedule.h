#pragma once

#include "plugins/framework/iolink/IoLinkCountdown.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"

#include <QByteArray>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The countdown of the Casto window's 55 ms query. Most cycles poll the process data; the
// selector counts down from 105 and, at given values, reads the exposure time (when its window
// is shown) and, with the object information on, sets up and reads the five parts of the
// received-signal curve. Later cycles restart from 65, 50, 40 or 0 (polls only).
class CastoQuerySchedule
{
public:
    enum { InitialSelector = 105 };

    // What an answer is used for.
    struct Answer
    {
        bool bProcessData = false;
        bool bExposureTime = false;
        bool bCurveReady = false;
        QString oHex;    // the answer as lower-case hex text
        QString oCurve;  // the collected curve parts (without their 4 header bytes)
    };

    // The pace of the Casto sensor's parameter services.
    static IoLinkSchedule oExchangeSchedule();

    int nSelector() const { return m_oCountdown.nSelector(); }
    void vSetSelector(int value) { m_oCountdown.vSetSelector(value); }
    void vSetLongCycle(bool on) { m_bLongCycle = on; }
    bool bExposureWindow() const { return m_bExposureWindow; }
    void vSetExposureWindow(bool on) { m_bExposureWindow = on; }
    int nObjectInfo() const { return m_nObjectInfo; }
    void vSetObjectInfo(int value) { m_nObjectInfo = value; }
    // 65 with the long cycle; else 50 with the exposure window; else 40 with object info 1; else 0.
    int nRestartValue() const;

    // The next request of the cycle; the selector counts down.
    IoLinkQueryCycle::Request oNextRequest();
    bool bAnswerFits(const QByteArray& answer) const;
    // The answer of the request built last, at the selector as it is now.
    Answer oTakeAnswer(const QByteArray& answer);

private:
    IoLinkCountdown m_oCountdown{InitialSelector};
    bool m_bLongCycle = false;
    bool m_bExposureWindow = true;
    int m_nObjectInfo = 0;
    QString m_oCurve;
};

} // namespace Core
} // namespace CorvelSensorPlugin
