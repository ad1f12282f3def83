#pragma once

#include <QString>
#include <QVariant>

namespace CorvelSensorPlugin {
namespace Core {

// What a protocol offers a device session: the connection check, the identification, one
// parameter read or written, the status poll and the device commands. The IO-Link master, Dov's
// TCP commands and the later families' protocols each implement it once; the session does the
// rest (order, stop rule, messages, offline).
class SessionExchange
{
public:
    // What a request gave: done (the device answered and accepted), refused (an answer that
    // refuses, or one that is unusable) or unanswered.
    enum class Result { Done, Refused, Unanswered };
    // Whether the connected device is the one of the window.
    enum class Identity { Matches, Other, Unanswered };
    // BackToBox: the device leaves the master until it is plugged in again; the locator's light
    // on and off.
    enum class Command { FactoryReset, DeviceReset, ApplicationReset, BackToBox, LocatorOn, LocatorOff };

    struct Reply
    {
        Result eResult = Result::Unanswered;
        // A read's value, a poll's data.
        QVariant oValue;
        // Why it was refused ("error 0x8030"), for the user.
        QString oProblem;
        // A request that did not go out, and the protocol's side has told the user why (or there
        // was nothing to tell): the session adds no message of its own.
        bool bTold = false;
        // A write refused before anything went out (a value its request cannot carry): sending
        // it again cannot help.
        bool bUnsent = false;
        // A write the family's own write (the session's write hook) already sent as often as it
        // goes (its rounds are spent): the session sends it no more; its report and read-back stay.
        bool bFinal = false;
        // A write not done that the protocol's side has told about and read back itself, or had
        // nothing to send or tell (the view shows what the device holds): the session tells
        // nothing more, reads nothing back, checks no connection and does not send it again.
        bool bReported = false;
        bool bDone() const { return eResult == Result::Done; }
    };

    virtual ~SessionExchange() = default;

    // True when the device (or its master) answered the connection check.
    virtual bool bCheckConnection() = 0;
    // The connection check of a connect, before the identification (a protocol whose connect
    // checks with attempts of its own); by default bCheckConnection().
    virtual bool bCheckOnConnect() { return bCheckConnection(); }
    virtual Identity eIdentify() = 0;
    // A read that is not done leaves the caller's value as it was.
    virtual Reply oRead(const QString& id) = 0;
    // Done only when the device accepted the value.
    virtual Reply oWrite(const QString& id, const QVariant& value) = 0;
    // One status poll; done with the data to show.
    virtual Reply oPoll() = 0;
    virtual Reply oCommand(Command command) = 0;
    // Whether a transaction of the window's own is half done on the protocol (a read waiting for
    // its fetch): a check of the identity watchdog waits for a later period then. Default: never.
    virtual bool bBusy() const { return false; }
};

} // namespace Core
} // namespace CorvelSensorPlugin
