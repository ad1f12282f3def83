#pragma once

#include "morlix/CommunicationInterface.h"
#include "plugins/framework/session/SessionFrameRequest.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

class DeviceSession;
class SensorWindowBase;

// The process-data query of an IO-Link family window, paced by the window's device session: the
// session's poll timer (its policy's interval, running with its live data while it is online)
// starts one request at a time (what it is comes from the family's schedule table), its answer is
// handed to the family, and the next request is timed after it. While the session's polls are
// paused (DeviceSession::PollPause, a parameter transaction of the window) the cycle sends nothing
// new, so that no poll slips between a read request and its fetch; it goes on when the last pause
// ends. Missed answers (none, or not the form of the request)
// use up the session's allowance of consecutive misses that an answered poll refills; with none
// left the session runs the window's step for a lost sensor, or its policy's check, and a sensor
// still gone takes it offline once. An answer that comes once the window is offline is dropped.
class IoLinkQueryCycle : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        std::string oFrame;
        int nWaitBeforeMs = 0;        // a prescribed pause before sending (the channel waits it)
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
        // Besides a connected, idle cycle with the session's polls not paused (live data on, not
        // while connecting).
        virtual bool bMayQuery() const = 0;
        virtual Request oNextRequest() = 0;
        // The answer has the form of the request built last; anything else is a miss.
        virtual bool bAnswerFits(const QByteArray& answer) const = 0;
        virtual void vTakeAnswer(const QByteArray& answer) = 0;
        // Whether an answer is shown (handed to vTakeAnswer); otherwise the poll goes on, its
        // answers only keep the allowance of misses full.
        virtual bool bShowsAnswers() const { return true; }
    };

    // Paced by session from the start: a sensor gone after the allowance of misses is told
    // lostText() (empty: the session's text); lost is the window's own step once the allowance is
    // used up (see DeviceSession::ViewPolls::fLost; empty: the policy's check when missed).
    IoLinkQueryCycle(SensorWindowBase* window, Host* host, DeviceSession* session, std::function<QString()> lostText,
                     std::function<bool()> lost = std::function<bool()>());
    // A request still in the channel's queue stays alive until the channel reports it.
    ~IoLinkQueryCycle() override;

    // The session times the next request (connected, none in flight, not paused).
    void vStart();
    // The session's poll timer rests; the request in flight, if any, still ends.
    void vStop();
    // The session's polls end for good (the window is closing).
    void vDetach();
    bool bInFlight() const { return m_oRequest.bInFlight(); }
    // The session's poll timer running.
    bool bTimerActive() const;

    // One request now, when everything allows it.
    void vQuery();

private:
    void vTakeFrame(const Morlix::CommunicationInterface::DataFrame& frame);
    // One request when everything allows it; true when one went out.
    bool bQuery();

    SensorWindowBase* m_poWindow;
    Host* m_poHost;
    QPointer<DeviceSession> m_poSession;
    std::function<QString()> m_fLostText;
    // The request in flight; its answer comes back in the window's thread.
    SessionFrameRequest m_oRequest;
};

} // namespace Core
} // namespace CorvelSensorPlugin
