#include "plugins/framework/iolink/IoLinkSessionExchange.h"

#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkTransport.h"

#include "utils/platform/Pause.h"

#include <QCoreApplication>

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

IoLinkSessionExchange::IoLinkSessionExchange(IoLinkTransport* transport, const IoLinkSchedule* schedule, Hooks hooks)
    : m_poTransport(transport)
    , m_poSchedule(schedule)
    , m_oHooks(std::move(hooks))
{
}

IoLinkSessionExchange::~IoLinkSessionExchange() = default;

void IoLinkSessionExchange::vSetWriting(std::unique_ptr<IoLinkParameters> parameters,
                                        std::unique_ptr<IoLinkValueCodec> codec, WriteRules* rules)
{
    m_poParameters = std::move(parameters);
    m_poCodec = std::move(codec);
    m_poWriteRules = rules;
}

IoLinkExchange IoLinkSessionExchange::oExchange() const
{
    return IoLinkExchange(m_poTransport, *m_poSchedule);
}

SessionExchange::Reply IoLinkSessionExchange::oReply(const IoLinkExchange::Written& written)
{
    Reply reply;
    if (written.bDone) {
        reply.eResult = Result::Done;
    } else if (written.nCode >= 0) {
        reply.eResult = Result::Refused;
        reply.oProblem = QCoreApplication::translate("IoLinkSessionExchange", "error %1")
                             .arg(IoLinkAnswer::oErrorText(written.nCode));
    }
    return reply;
}

IoLinkServiceFrames::SystemCommand IoLinkSessionExchange::eSystemCommand(Command command)
{
    using System = IoLinkServiceFrames::SystemCommand;
    switch (command) {
    case Command::FactoryReset:
        return System::FactoryReset;
    case Command::DeviceReset:
        return System::DeviceReset;
    case Command::ApplicationReset:
        return System::ApplicationReset;
    case Command::BackToBox:
        return System::BackToBox;
    case Command::LocatorOn:
        return System::LocatorStart;
    case Command::LocatorOff:
        return System::LocatorStop;
    }
    return System::DeviceReset;
}

bool IoLinkSessionExchange::bCommand(IoLinkServiceFrames::SystemCommand system, Command* command)
{
    for (Command each : {Command::DeviceReset, Command::ApplicationReset, Command::BackToBox, Command::LocatorOn,
                         Command::LocatorOff}) {
        if (eSystemCommand(each) == system) {
            *command = each;
            return true;
        }
    }
    return false;
}

bool IoLinkSessionExchange::bCheckConnection()
{
    return m_oHooks.fCheckConnection ? m_oHooks.fCheckConnection() : oExchange().bCheckConnection();
}

bool IoLinkSessionExchange::bCheckOnConnect()
{
    const bool answered = m_oHooks.fConnectCheck ? m_oHooks.fConnectCheck() : bCheckConnection();
    if (answered)
        vSendMasterFrames(m_poSchedule->oMasterStartFrames);
    return answered;
}

void IoLinkSessionExchange::vStopMaster()
{
    vSendMasterFrames(m_poSchedule->oMasterStopFrames);
}

void IoLinkSessionExchange::vSendMasterFrames(const QVector<IoLinkSchedule::MasterFrame>& frames)
{
    for (int i = 0; i < frames.size(); ++i) {
        m_poTransport->bSendFrame(frames.at(i).oFrame.toStdString(), false);
        if (i + 1 < frames.size())
            Utils::Platform::Pause::sleep(frames.at(i).nPauseAfterMs);
    }
}

SessionExchange::Identity IoLinkSessionExchange::eIdentify()
{
    if (!m_oHooks.fIdentify || m_oHooks.fIdentify())
        return Identity::Matches;
    return !m_oHooks.fIdentifyAnswered || m_oHooks.fIdentifyAnswered() ? Identity::Other : Identity::Unanswered;
}

SessionExchange::Reply IoLinkSessionExchange::oRead(const QString& id)
{
    return m_oHooks.fRead ? m_oHooks.fRead(id) : Reply();
}

SessionExchange::Reply IoLinkSessionExchange::oWrite(const QString& id, const QVariant& value)
{
    if (!m_poWriteRules)
        return m_oHooks.fWrite ? m_oHooks.fWrite(id, value) : Reply();
    Edit edit;
    edit.oId = id;
    edit.oValue = value;
    return IoLinkParameters::oEditReply(eRunEdit(&edit));
}

IoLinkParameters::Outcome IoLinkSessionExchange::eWriteGiven(Edit* edit)
{
    if (!m_poWriteRules)
        return edit->eOutcome = IoLinkParameters::Outcome::NotWritable;
    return eRunEdit(edit);
}

void IoLinkSessionExchange::vEncode(Edit* edit) const
{
    edit->oEncoded = IoLinkValueCodec::Encoded();
    edit->oRefusal.clear();
    m_poParameters->vEncode(edit->oId, edit->oValue, *m_poCodec, &edit->oEncoded, &edit->oRefusal);
}

IoLinkParameters::Outcome IoLinkSessionExchange::eRunEdit(Edit* edit)
{
    m_poWriteRules->vBeforeEditWrite(edit);
    if (!edit->poProperty)
        return edit->eOutcome = IoLinkParameters::Outcome::NotWritable;
    // The frame of the conversion before it goes out as it is (the value is not converted again);
    // the parameters take what the device did with it. Without a frame it is not written: refused
    // when the codec said why, else (no address, the device's own) simply not writable.
    if (edit->bWrite && !edit->oEncoded.oFrame.empty()) {
        IoLinkExchange exchange = oExchange();
        const IoLinkExchange::Written written = exchange.oWrite(edit->oEncoded.oFrame);
        edit->eOutcome = m_poParameters->eTakeWritten(exchange, edit->poProperty, written);
    } else if (edit->bWrite) {
        edit->eOutcome = m_poParameters->eUnsent(edit->poProperty, edit->oRefusal);
    }
    m_poWriteRules->vAfterEditWrite(edit);
    return edit->eOutcome;
}

SessionExchange::Reply IoLinkSessionExchange::oPoll()
{
    Reply reply;
    if (m_poTransport->bSendFrame(IoLinkExchange::oPollFrame(), false))
        reply.eResult = Result::Done;
    return reply;
}

SessionExchange::Reply IoLinkSessionExchange::oCommand(Command command)
{
    using System = IoLinkServiceFrames::SystemCommand;
    if (m_oHooks.fBeforeCommand)
        m_oHooks.fBeforeCommand(command);
    IoLinkExchange exchange = oExchange();
    Reply reply;
    switch (command) {
    case Command::FactoryReset:
        reply = m_oHooks.fFactoryReset ? m_oHooks.fFactoryReset()
                                       : oReply(exchange.oWrite(IoLinkServiceFrames::oFactoryResetFrame()));
        break;
    case Command::DeviceReset:
    case Command::ApplicationReset:
    case Command::BackToBox:
    case Command::LocatorOn:
    case Command::LocatorOff: {
        const System system = eSystemCommand(command);
        reply = oReply(m_oHooks.fPacing
                           ? IoLinkDeviceCommand::oRun(exchange, *m_poTransport, system, m_oHooks.fPacing(system))
                           : IoLinkDeviceCommand::oRun(exchange, *m_poTransport, system));
        break;
    }
    }
    if (m_oHooks.fAfterCommand)
        m_oHooks.fAfterCommand(command);
    return reply;
}

} // namespace Core
} // namespace CorvelSensorPlugin
