#pragma once

#include "morlix/CommunicationInterface.h"
#include "plugins/framework/register/RegisterReply.h"
#include "plugins/framework/register/RegisterRequest.h"
#include "plugins/framework/session/SessionExchange.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// A device session's exchange over an unframed register protocol. Every request list is one frame
// handed to the window's request operation; a request list is done when every one of its requests
// was answered with its pattern (a reply that arrived but does not match refuses it). What a
// parameter id means on the wire is the family's table (Commands).
class RegisterSessionExchange : public SessionExchange
{
public:
    using Requests = std::vector<RegisterRequest>;
    using Replies = std::vector<RegisterReply>;

    // A read: its requests and how their replies become the value (false: unusable).
    struct Read
    {
        Requests oRequests;
        std::function<bool(const Replies& replies, QVariant* value)> fValue;
    };

    // The family's side; an empty hook offers nothing of its kind.
    struct Commands
    {
        // The identification frame and the family's rule on its replies (all answered).
        Requests oIdentify;
        std::function<Identity(const Replies& replies)> fIdentity;
        std::function<bool(const QString& id, Read* read)> fRead;
        // The requests writing value to id; false when it is not written. A value the device
        // cannot take gives false with `problem` set: it is refused and nothing is sent.
        std::function<bool(const QString& id, const QVariant& value, Requests* requests, QString* problem)> fWrite;
        std::function<bool(Command command, Requests* requests)> fCommand;
        std::function<Reply()> fPoll;
    };

    // The window's request operation: it waits until the channel has worked the frame.
    using Send = std::function<void(Morlix::CommunicationInterface::DataFrame* frame)>;

    RegisterSessionExchange(Send send, Commands commands);

    // Requests worked in one frame, their replies in order (all unanswered without a channel); a
    // request that needs the answer before it (RegisterRequest::oAfterAnswer) starts a frame of
    // its own and goes out only when that answer came.
    Replies oExchange(const Requests& requests);
    // Done when every reply matched; refused when one arrived unmatched; else unanswered.
    static Reply oOutcome(const Replies& replies);

    // The replies of the last identification.
    const Replies& identification() const { return m_oIdentification; }

    bool bCheckConnection() override;
    // The check of a connect is the identification itself: the identification that follows it
    // takes its answer instead of asking the device a second time.
    bool bCheckOnConnect() override;
    Identity eIdentify() override;
    Reply oRead(const QString& id) override;
    Reply oWrite(const QString& id, const QVariant& value) override;
    Reply oPoll() override;
    Reply oCommand(Command command) override;

private:
    static Reply oNotOffered();

    Send m_fSend;
    Commands m_oCommands;
    Replies m_oIdentification;
    std::optional<Identity> m_oChecked;
};

} // namespace Core
} // namespace CorvelSensorPlugin
