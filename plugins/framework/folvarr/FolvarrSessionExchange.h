#pragma once

#include "morlix/CommunicationInterface.h"
#include "plugins/framework/folvarr/FolvarrReply.h"
#include "plugins/framework/folvarr/FolvarrRequest.h"
#include "plugins/framework/session/SessionExchange.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// A device session's exchange over the Folvarr byte protocol. Every request is one frame of one
// FolvarrRequest through the window's request operation. The identification sends the
// identification request at each of the entry's baud rates, from the last to the first; the first
// complete reply goes to the family's identity rule. A reply counts only when it is complete: one
// cut short refuses its request and changes nothing. What a parameter id means on the wire is the
// family's table (Commands).
class FolvarrSessionExchange : public SessionExchange
{
public:
    // The identification and process-data requests wait their own times; every other read waits
    // the entry's line delay, a write that plus kWriteExtraMs.
    static constexpr double kIdentificationTimeoutMs = 1900.0;
    static constexpr double kProcessDataTimeoutMs = 500.0;
    static constexpr int kWriteExtraMs = 3500;

    // A read: its request and how its complete reply becomes the value (false: unusable).
    struct Read
    {
        FolvarrRequest oRequest;
        std::function<bool(const FolvarrReply& reply, QVariant* value)> fValue;
    };

    // The family's side; an empty hook offers nothing of its kind.
    struct Commands
    {
        // The identity rule on a complete identification reply.
        std::function<Identity(const FolvarrReply& reply)> fIdentity;
        std::function<bool(const QString& id, Read* read)> fRead;
        // The request writing value to id; false when it is not written. A value the request cannot
        // carry gives false with `problem` set: it is refused and nothing is sent.
        std::function<bool(const QString& id, const QVariant& value, FolvarrRequest* request, QString* problem)> fWrite;
        std::function<bool(Command command, FolvarrRequest* request)> fCommand;
        std::function<Reply()> fPoll;
    };

    // The port: the window's request operation (it waits until the channel has worked the
    // frame), the entry's character and line delays (ms), its baud rates in catalogue order and how
    // the channel is switched to one of them. No rates: the channel's own rate is tried once.
    // Where fEnded is set and says so after a request, the user ended its wait: an
    // identification asks at no further rate.
    struct Port
    {
        std::function<void(Morlix::CommunicationInterface::DataFrame* frame)> fSend;
        int nCharacterDelayMs = 0;
        int nLineDelayMs = 0;
        std::vector<int> oBaudRates;
        std::function<void(int rate)> fSetBaudRate;
        std::function<bool()> fEnded;
    };

    FolvarrSessionExchange(Port port, Commands commands);

    // The read requests of the protocol, with their time-outs for this port.
    static FolvarrRequest oIdentificationRequest();
    static FolvarrRequest oProcessDataRequest();
    FolvarrRequest oAllParametersRequest() const;
    FolvarrRequest oAnalogOutputsRequest() const;
    FolvarrRequest oConfigurationRequest() const;
    // A write (or a command) of this port: the line delay plus kWriteExtraMs.
    FolvarrRequest oWriteRequest(quint8 command, quint8 subCommand, quint16 p1, quint16 p2, quint16 p3,
                                 quint32 value) const;

    // One request worked as one frame; an unanswered reply without a channel.
    FolvarrReply oExchange(const FolvarrRequest& request);
    // Done on a complete reply; refused on a cut one (said so) or one that arrived without the
    // protocol's ends; otherwise unanswered.
    static Reply oOutcome(const FolvarrReply& reply);

    // The complete identification reply of the last identification (empty when none came) and the
    // baud rate it came at (0: none, or the channel's own rate).
    const FolvarrReply& identification() const { return m_oIdentification; }
    int nAnsweredRate() const { return m_nAnsweredRate; }
    const Port& port() const { return m_oPort; }

    bool bCheckConnection() override;
    Identity eIdentify() override;
    Reply oRead(const QString& id) override;
    Reply oWrite(const QString& id, const QVariant& value) override;
    Reply oPoll() override;
    Reply oCommand(Command command) override;

private:
    static Reply oNotOffered();

    Port m_oPort;
    Commands m_oCommands;
    FolvarrReply m_oIdentification;
    int m_nAnsweredRate = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
