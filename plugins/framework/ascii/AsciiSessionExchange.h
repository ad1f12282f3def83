#pragma once

#include "morlix/CommunicationInterface.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiRequest.h"
#include "plugins/framework/session/SessionExchange.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <string>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// A device session's exchange over the slash-framed ASCII protocol of the serial sensors. Every
// request is an AsciiRequest sent through the window's request operation with the port timing of
// its catalogue entry. The identification sends the version request at each of the entry's baud
// rates, from the last to the first, and the first answer that matches and passes the frame check
// goes to the family's identity rule; a write counts as done only on its echo. What a parameter
// id means on the wire is the family's command table (Commands).
class AsciiSessionExchange : public SessionExchange
{
public:
    // A parameter read: its request and how its answer becomes the value (false: unusable).
    struct Read
    {
        AsciiRequest oRequest;
        std::function<bool(const AsciiAnswer& answer, QVariant* value)> fValue;
    };

    // A request identifying the device in place of the version request, and its rule on the
    // bytes that arrived for it (matched by the request's pattern).
    struct OtherIdentification
    {
        AsciiRequest oRequest;
        std::function<Identity(const std::string& received)> fRule;
    };

    // The family's side; an empty hook offers nothing of its kind.
    struct Commands
    {
        // The read of id; false when id is not read from the device.
        std::function<bool(const QString& id, Read* read)> fRead;
        // The write of value to id; false when it is not written. A value the request cannot
        // carry gives false with `problem` set: it is refused and nothing is sent.
        std::function<bool(const QString& id, const QVariant& value, AsciiRequest* request, QString* problem)> fWrite;
        std::function<bool(Command command, AsciiRequest* request)> fCommand;
        // The family's identity rule on the version answer (matched and checked).
        std::function<Identity(const AsciiAnswer& answer)> fIdentity;
        // One status poll; empty: not offered.
        std::function<Reply()> fPoll;
        // The pattern the family's version answer must match; empty: the common one.
        std::string oVersionPattern;
        // The version request's wait beyond its characters' delay, in ms.
        int nVersionExtraMs = 100;
        // The family's own version request (its pattern, time-out and character delay); invalid:
        // the common request with oVersionPattern.
        AsciiRequest oOwnVersionRequest;
        // When no rate brought an answer, the version request goes out twice in one frame at the
        // last rate tried; an answer to the first goes to the identity rule like any other.
        bool bFinalDoubleRequest = false;
        // An identification of another kind for the device on the port now (one the search met
        // by an answer of another protocol): true with the request to send in place of the
        // version request, at the same rates, and the rule of what arrives for it. Empty or
        // false: the version request.
        std::function<bool(OtherIdentification* identification)> fOtherIdentification;
    };

    // The port: the window's request operation (it waits until the channel has worked the
    // frame), the entry's character and line delays (ms), its baud rates in catalogue order and
    // how the channel is switched to one of them. No rates: the channel's own rate is tried once.
    // Where fBaudRates is set, it gives the rates of each identification in their place (those of
    // the port the channel is on now). Where fEnded is set and says so after a request, the user
    // ended its wait: an identification asks at no further rate.
    struct Port
    {
        std::function<void(Morlix::CommunicationInterface::DataFrame* frame)> fSend;
        int nCharacterDelayMs = 0;
        int nLineDelayMs = 0;
        std::vector<int> oBaudRates;
        std::function<std::vector<int>()> fBaudRates;
        std::function<void(int rate)> fSetBaudRate;
        std::function<bool()> fEnded;
    };

    AsciiSessionExchange(Port port, Commands commands);

    // The version request every slash-framed sensor answers and the pattern of its answer.
    static AsciiRequest oVersionRequest();
    // The same request awaiting an answer of another pattern (waiting extraMs beyond its
    // characters' delay).
    static AsciiRequest oVersionRequest(const std::string& pattern, int extraMs = 100);
    // The request for Command::FactoryReset's kind of fixed frames: "/000Rqq." answered by any
    // frame, with the 2000 ms the sensor needs.
    static AsciiRequest oFactoryResetRequest();

    // Requests worked in one frame, their answers in order (all unanswered without a channel).
    std::vector<AsciiAnswer> oExchange(const std::vector<AsciiRequest>& requests);
    AsciiAnswer oExchange(const AsciiRequest& request);
    // The step of request on the channel, with the port's timing, for a frame the caller hands
    // over itself; and the answer of such a step once the channel has worked it.
    Morlix::CommunicationInterface::DataSequence oSequence(const AsciiRequest& request) const;
    static AsciiAnswer oAnswerOf(const Morlix::CommunicationInterface::DataSequence& sequence,
                                 const AsciiRequest& request);

    // The version answer of the last identification (invalid when none answered) and the baud
    // rate it came at (0: none, or the channel's own rate).
    const AsciiAnswer& versionAnswer() const { return m_oVersion; }
    int nAnsweredRate() const { return m_nAnsweredRate; }

    const Port& port() const { return m_oPort; }

    bool bCheckConnection() override;
    Identity eIdentify() override;
    Reply oRead(const QString& id) override;
    Reply oWrite(const QString& id, const QVariant& value) override;
    Reply oPoll() override;
    Reply oCommand(Command command) override;

    // What an answer to a write or a command means: done on the expected answer, refused on
    // another (or one failing the frame check), else unanswered.
    static Reply oConfirmation(const AsciiAnswer& answer);

private:
    // What an identification's request brought: the answer taken and the rate it came at, or
    // none after the last rate asked (its answer and rate kept) or once the user ended the wait.
    struct Asked
    {
        bool bAnswered = false;
        bool bEnded = false;
        int nRate = 0;
        AsciiAnswer oAnswer;
    };
    // The rates an identification asks at: the port's, from the last listed to the first; the
    // channel's own rate (0) once where none is listed.
    std::vector<int> oRatesToAsk() const;
    // Sends request at each rate in turn, switching the channel before each (not for 0), until an
    // answer passes `accepts` or the user ends the wait.
    Asked oAskAtEachRate(const std::vector<int>& rates, const AsciiRequest& request,
                         bool (AsciiAnswer::*accepts)() const);
    // The user ended the wait of the request just made (the port's fEnded).
    bool bEnded() const;

    Port m_oPort;
    Commands m_oCommands;
    AsciiAnswer m_oVersion;
    int m_nAnsweredRate = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
