#pragma once

#include "plugins/framework/iolink/IoLinkCountdown.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The countdown schedule of the 55 ms process-data query. Most cycles send the poll; the
// selector counts down from 105 (or the value a teach, write or drag sets) and, at given
// values, sends the reads of the linearity record, the exposure time and the five chunks of
// the signal profile instead, then repeats from 65, 50, 40 or stays at 0 (polls only).
//
// For the window: oNextRequest is the request-building half of queryStatusData(0),
// oTakeAnswer the evaluation half of queryStatusData(identifier); the window keeps the timer,
// the channel and the display.
class EskarQuerySchedule
{
public:
    enum { InitialSelector = 105 };

    // A request of the kit's query cycle: the frame, a wait before sending (200 or 250 ms) and
    // the sequence's 50 ms pause after sending.
    using Request = IoLinkQueryCycle::Request;

    // What an answer is used for; several uses can hold at once.
    struct Answer
    {
        bool bProcessData = false;   // oHex is a poll answer
        bool bExposureTime = false;  // oHex is the exposure answer
        bool bLinearityDone = false; // the linearity read ended: enable the calibration page
        QVector<short> oLinearity;   // values to append to the linearity record
        bool bProfileReady = false;  // oProfile holds a complete profile
        QString oHex;                // the answer as lower-case hex text
        QString oProfile;            // the accumulated profile text
    };

    // The pace of the Eskar sensor's parameter services.
    static IoLinkSchedule oExchangeSchedule();

    // The answer has the form of a master's answer to the request built last (its command, check
    // octet and length); any other bytes count as a missed poll.
    bool bAnswerFits(const QByteArray& answer) const;

    int nSelector() const { return m_oCountdown.nSelector(); }
    // Teach, write, chart drag and factory reset set it to InitialSelector.
    void vSetSelector(int value) { m_oCountdown.vSetSelector(value); }

    bool bLinearityRequest() const { return m_bLinearityRequest; }
    void vSetLinearityRequest(bool on) { m_bLinearityRequest = on; }
    bool bExposureTimeWindow() const { return m_bExposureTimeWindow; }
    void vSetExposureTimeWindow(bool on) { m_bExposureTimeWindow = on; }
    int nObjectInfo() const { return m_nObjectInfo; }
    void vSetObjectInfo(int value) { m_nObjectInfo = value; }
    // After a read or write of "ObjectInfo": the object info and the selector by the restart rule.
    void vApplyObjectInfo(int value);
    // Drops the profile chunks collected so far (the Signal chart restarts).
    void vClearProfile() { m_oProfile.clear(); }

    // 65 with the linearity request, else 50 with the exposure-time window, else 40 with object
    // info 1, else 0.
    int nRestartValue() const;

    // Builds the next cycle's request and counts the selector down.
    Request oNextRequest();
    // Evaluates the answer of the request built last (at the selector's current value).
    Answer oTakeAnswer(const QByteArray& answer);

private:
    IoLinkCountdown m_oCountdown{InitialSelector};
    bool m_bLinearityRequest = false;
    bool m_bExposureTimeWindow = true;
    int m_nObjectInfo = 0;
    QString m_oProfile;
};

} // namespace Core
} // namespace CorvelSensorPlugin
