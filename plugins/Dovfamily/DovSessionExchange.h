#pragma once

#include "plugins/framework/session/SessionExchange.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// A device session's exchange over Dov's command protocol on the TCP channel: the connection
// check and the identification are the connected model's probe (a TESK's peak packet, a Tolk's
// status, a DOV's peak answer). Single values are not addressed by id in this protocol: the
// window's readers and writers (DovReaders, DovTreeWriter) convert them, the poll and the stream
// are DovPollCycle's and DovLiveData's, and the one device command is the factory reset; the
// other requests are refused here and never sent. The connect's check is the window's probe of
// a connection, which learns what the sensor is as it goes: its answer is the identification.
class DovSessionExchange : public SessionExchange
{
public:
    // probe: one probe of the connected model; true when the sensor answered as that model.
    // factoryReset: the reset request; true when it went out (the sensor then restarts).
    // connectProbe: the probe of a connect (its attempts, what the sensor tells of itself); empty:
    // the probe.
    explicit DovSessionExchange(std::function<bool()> probe, std::function<bool()> factoryReset = {},
                                std::function<bool()> connectProbe = {});

    bool bCheckConnection() override;
    bool bCheckOnConnect() override;
    Identity eIdentify() override;
    Reply oRead(const QString& id) override;
    Reply oWrite(const QString& id, const QVariant& value) override;
    Reply oPoll() override;
    Reply oCommand(Command command) override;

private:
    static Reply oNotOffered();

    std::function<bool()> m_fProbe;
    std::function<bool()> m_fFactoryReset;
    std::function<bool()> m_fConnectProbe;
    // The connect's probe answered as the model, and no identification has followed it yet.
    bool m_bProbedOnConnect = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
