#pragma once

#include "morlix/CommunicationInterface.h"
#include "plugins/framework/session/SessionMissAllowance.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

class DeviceSession;
class SensorWindowBase;

// The process-data query of an IO-Link family window: a single-shot timer starts one request at
// a time (what it is comes from the family's schedule table), its answer is handed to the family,
// and the next request is timed after it. Parameter transactions suspend the cycle, so that no
// poll slips between a read request and its fetch; it goes on when the last one ends. Missed
// answers (none, or not the form of the request) use up an allowance of consecutive misses that
// an answered poll refills; with none left the sensor is reported lost. A window on a device
// session leaves the counting to the session (vCountMissesIn), or the counting and the pace
// (vPaceBy: the session's poll timer starts the requests, its pauses suspend the cycle).
class IoLinkQueryCycle : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        std::string oFrame;
        int nWaitBeforeMs = 0;        // a prescribed pause before sending
        bool bPostSendPause = false;  // the channel's pause after sending
        double dTimeoutMs = 2000.0;
        // What the channel waits for; a family whose answers come in parts names their whole form.
        std::string oExpectedAnswer = ".*";
        int nCharDelay = 0;
    };

    // The family's side: when it may query, what, and what it does with the answer.
    class Host
    {
    public:
        virtual ~Host() = default;
        // Besides a connected, idle and unsuspended cycle (live data on, not while connecting).
        virtual bool bMayQuery() const = 0;
        virtual Request oNextRequest() = 0;
        // The answer has the form of the request built last; anything else is a miss.
        virtual bool bAnswerFits(const QByteArray& answer) const = 0;
        virtual void vTakeAnswer(const QByteArray& answer) = 0;
        // The allowance of misses is used up.
        virtual void vQueryLost() = 0;
    };

    // While it lives, the cycle sends nothing new.
    class Suspension
    {
    public:
        explicit Suspension(IoLinkQueryCycle* cycle);
        ~Suspension();
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;

    private:
        IoLinkQueryCycle* m_poCycle;
    };

    // misses: how many consecutive misses are allowed before the sensor counts as lost.
    IoLinkQueryCycle(SensorWindowBase* window, Host* host, int intervalMs, int misses);
    // A request still in the channel's queue stays alive until the channel reports it.
    ~IoLinkQueryCycle() override;

    // The misses counted by session instead: its policy's allowance and check when missed, its
    // one offline transition, told lostText() (empty: the session's text). The host's vQueryLost
    // is not called then.
    void vCountMissesIn(DeviceSession* session, std::function<QString()> lostText);
    // The misses counted by session as above, and the requests paced by it too: its poll timer
    // (its policy's interval, running with its live data while it is online) starts each one,
    // its poll pauses are the cycle's suspensions, and its end of the polls is the cycle's
    // detach. The cycle's own timer and interval are unused then. lost: the window's own step
    // once the allowance is used up (see DeviceSession::ViewPolls::fLost; empty: the policy's).
    void vPaceBy(DeviceSession* session, std::function<QString()> lostText,
                 std::function<bool()> lost = std::function<bool()>());

    // Times the next request (connected, none in flight, not suspended).
    void vStart();
    // No further request; the one in flight, if any, still ends.
    void vStop();
    // The timer no longer starts requests at all (the window is closing).
    void vDetach();
    bool bInFlight() const { return m_nIdentifier != 0; }
    bool bSuspended() const;
    bool bTimerActive() const;

public slots:
    // The timer's slot: one request when everything allows it.
    void vQuery();

private:
    struct InFlight;

    void vFinished(unsigned int identifier);
    void vRelease();
    // One request when everything allows it; true when one went out.
    bool bQuery();
    void vSuspend();
    void vResume();

    SensorWindowBase* m_poWindow;
    Host* m_poHost;
    QTimer* m_poTimer;
    SessionMissAllowance m_oMisses;
    QPointer<DeviceSession> m_poSession;
    // The session paces the requests (vPaceBy).
    bool m_bPaced = false;
    std::function<QString()> m_fLostText;
    int m_nSuspended = 0;
    unsigned int m_nIdentifier = 0;
    // The request in flight, shared with its listener in the channel's thread.
    std::shared_ptr<InFlight> m_poInFlight;
    QMetaObject::Connection m_oConnection;
};

} // namespace Core
} // namespace CorvelSensorPlugin
