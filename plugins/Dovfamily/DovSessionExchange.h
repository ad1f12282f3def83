#pragma once

#include "plugins/framework/session/SessionExchange.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// A device session's exchange over Dov's command protocol on the TCP channel: the connection
// check and the identification are the connected model's probe (a TESK's peak packet, a Tolk's
// status, a DOV's peak answer). Single values are not addressed by id in this protocol: the
// window's readers and writers (DovReaders, DovTreeWriter) convert them, the poll and the stream
// are DovPollCycle's and DovLiveData's, and there is no device command of the session's kind;
// those requests are refused here and never sent.
class DovSessionExchange : public SessionExchange
{
public:
    // probe: one probe of the connected model; true when the sensor answered as that model.
    explicit DovSessionExchange(std::function<bool()> probe);

    bool bCheckConnection() override;
    Identity eIdentify() override;
    Reply oRead(const QString& id) override;
    Reply oWrite(const QString& id, const QVariant& value) override;
    Reply oPoll() override;
    Reply oCommand(Command command) override;

private:
    static Reply oNotOffered();

    std::function<bool()> m_fProbe;
};

} // namespace Core
} // namespace CorvelSensorPlugin
