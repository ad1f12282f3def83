#pragma once

#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkParameters.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"
#include "plugins/framework/session/SessionExchange.h"

#include <functional>
#include <memory>

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkTransport;

// A device session's exchange over the USB IO-Link master: the connection check, the status
// poll and the device commands through the kit's exchange on the window's channel transport; the
// identification and the reads of single parameters through the window's hooks, where the
// family decodes its values.
// The write of an edit runs here once the window has handed over its parameters and the family's
// value codec (vSetWriting). One edit typed into the tree, function by function:
//  1. the tree's value slot (SensorWindowBase::doubleValueChanged, ...) calls
//     IoLinkChartWindow::prepareForDelayChange (the read-only and refused edits stay out, an
//     edit made offline gets the family's offline rules), whose base,
//     SensorWindowBase::prepareForDelayChange, hands the (id, value) edit to the session the
//     window holds its edits in (vHoldEditsIn): DeviceSession::vEdit keeps it in the session's
//     pending list and starts the send delay's timer (DeviceSession::poSendDelayTimer, which the
//     window's poSendDelayTimer names);
//  2. the timer's end is the session's: DeviceSession::vSendPending. It asks the window whether
//     the edits wait for another delay (EditRules::fWait: IoLinkChartWindow::bEditsWait, a bulk
//     run or the connect phase), takes the edits and hands them to the window once
//     (EditRules::fBefore: IoLinkChartWindow::bBeforeSendingEdits, the family's rules, the modes
//     that keep them in the tree); then it writes them itself, each through
//     DeviceSession::eWriteCollecting (the retries of oWriteRetried; a value not written read
//     back, and told once at their end) and oWrite() here, and at their end tells the window once
//     (EditRules::fAfter: IoLinkChartWindow's vAfterPendingWrites);
//  3. oWrite() runs the edit's write through eRunEdit(), the one place that writes an edit, for
//     the send delay's edits and write-all alike (write-all's values, their property given, reach
//     it through eWriteGiven()): the window's rules before it, once (WriteRules::vBeforeEditWrite:
//     the tree's property, the family's rules, then the value's one conversion, vEncode() here:
//     IoLinkValueCodec::oEncode of the family's codec, which reads the addresses and kinds parsed
//     from the catalogue and gives the frame, its number and what the tree shows of the value,
//     and the tree changes of that conversion, IoLinkChartWindow::vApplyConversion); the frame it
//     made written as it is, here, through IoLinkExchange::oWrite, and what the device did with it
//     taken by the parameters (IoLinkParameters::eTakeWritten, or eUnsent for a frame the codec
//     did not make: a value not written is told and read back there); the window told what was
//     written, once (WriteRules::vAfterEditWrite, with the number the frame carried);
//  4. the frames on the wire: IoLinkExchange::oWrite (the first send and its resends) on the
//     transport the window handed over, an IoLinkChannelTransport (bSendFrame, oSendFrameAndRead),
//     which sends through the window's ChannelSender (bSendFrame, vSend) and waits there for each
//     answer.
// From the timer's slot to the channel's send the stack is ten frames deep: the slot, then
// DeviceSession::vSendPending, eWriteCollecting, oWriteRetried, IoLinkSessionExchange::oWrite,
// eRunEdit, IoLinkExchange::oWrite, IoLinkChannelTransport::bSendFrame, ChannelSender::bSendFrame
// and vSend (the transport hands the frame on in a tail call: an optimised build shows nine); the
// window's rules, the codec and the parameters run beside it and return.
// Without WriteRules the write hook writes.
// The live data's query cycle stays asynchronous (the window's requests, paced by the session's
// poll timer); oPoll() is the master's synchronous poll (02 70 22), answered or not.
class IoLinkSessionExchange : public SessionExchange
{
public:
    struct Hooks
    {
        // The family's identification: true when the connected sensor is the window's.
        std::function<bool()> fIdentify;
        // Whether the last identification got an answer at all (empty: it did); one that got
        // none is unanswered, not another sensor.
        std::function<bool()> fIdentifyAnswered;
        // The connect's connection check (the window's, with its attempts); empty: the plain one.
        std::function<bool()> fConnectCheck;
        // The family's frames before a device command, and its pacing after it, answered or not
        // (polls, pauses).
        std::function<void(Command)> fBeforeCommand;
        std::function<void(Command)> fAfterCommand;
        // The family's factory reset in place of the master's reset frame (a family whose reset
        // is a write of its own); empty: the master's.
        std::function<Reply()> fFactoryReset;
        // The family's pacing of the other device commands (polls, pauses around the command);
        // empty: the command's own (IoLinkDeviceCommand::oPacing).
        std::function<IoLinkDeviceCommand::Pacing(IoLinkServiceFrames::SystemCommand)> fPacing;
        // One parameter read into the window's tree, or written from it by a window that runs the
        // write itself (a value not written is told and read back there already).
        std::function<Reply(const QString& id)> fRead;
        std::function<Reply(const QString& id, const QVariant& value)> fWrite;
        // The window's own connection check; empty: the kit's.
        std::function<bool()> fCheckConnection;
        // Whether a transaction of the window's own is half done; empty: never.
        std::function<bool()> fBusy;
    };

    // One edit on its way through the exchange, as the window's rules see it before and after
    // its write.
    struct Edit
    {
        QString oId;
        QVariant oValue;                        // what goes out (the window's rules may change it)
        // An edit of the send delay, which the family's rules around single edits see; false for a
        // write-all's value, whose property is given.
        bool bSingle = true;
        QtProperty* poProperty = nullptr;       // the tree's; null: nothing to write (no such entry, no channel)
        bool bWrite = false;                    // it goes out through the exchange
        bool bTaken = false;                    // the window's rules dealt with it themselves
        IoLinkParameters::Outcome eOutcome = IoLinkParameters::Outcome::NotWritable;
        // The codec's one conversion of the value (vEncode): the frame written, the number it
        // carried and what the tree shows of the value; no frame for a parameter that is not
        // written (no address, or the device's own). oRefusal: why the codec refused the value.
        IoLinkValueCodec::Encoded oEncoded;
        QString oRefusal;
    };
    // What the window does around the write of an edit.
    class WriteRules
    {
    public:
        virtual ~WriteRules() = default;
        // Before the write: the property, the family's rules, the value's conversion (vEncode) and
        // the tree changes it brings; bWrite set when it is to go out.
        virtual void vBeforeEditWrite(Edit* edit) = 0;
        // After it, whatever became of it: the rules that follow a write and the tree's rules.
        virtual void vAfterEditWrite(Edit* edit) = 0;
    };

    // schedule: the window's, read at each request.
    IoLinkSessionExchange(IoLinkTransport* transport, const IoLinkSchedule* schedule, Hooks hooks);
    ~IoLinkSessionExchange() override;

    // The write path from now on: the window's parameters and rules, and its family's codec.
    void vSetWriting(std::unique_ptr<IoLinkParameters> parameters, std::unique_ptr<IoLinkValueCodec> codec,
                     WriteRules* rules);
    void vSetCodec(std::unique_ptr<IoLinkValueCodec> codec) { m_poCodec = std::move(codec); }
    IoLinkParameters& parameters() { return *m_poParameters; }
    const IoLinkParameters& parameters() const { return *m_poParameters; }
    const IoLinkValueCodec& codec() const { return *m_poCodec; }
    // The write of an edit whose property is given (a write-all's value, a window's own write of
    // one value: edit->bSingle false), run as oWrite() runs an edit of the send delay (both through
    // eRunEdit()); its outcome, also in edit->eOutcome. Without WriteRules: NotWritable.
    IoLinkParameters::Outcome eWriteGiven(Edit* edit);
    // The codec's one conversion of the edit's value (IoLinkValueCodec::oEncode) into
    // edit->oEncoded, for its write and the tree alike (also offline, where nothing is written).
    void vEncode(Edit* edit) const;

    // What a confirmed write of the master gave, as a session reply ("error 80 30" when refused).
    static Reply oReply(const IoLinkExchange::Written& written);
    // The system command of a device command, and the device command of a device button's system
    // command (false for the others: the factory reset runs as its own, a download's are none).
    static IoLinkServiceFrames::SystemCommand eSystemCommand(Command command);
    static bool bCommand(IoLinkServiceFrames::SystemCommand system, Command* command);

    bool bCheckConnection() override;
    // The connect's check; once answered, the schedule's master start frames follow.
    bool bCheckOnConnect() override;
    // The schedule's master stop frames (none without them); their answers are not looked at.
    void vStopMaster();
    Identity eIdentify() override;
    Reply oRead(const QString& id) override;
    Reply oWrite(const QString& id, const QVariant& value) override;
    Reply oPoll() override;
    Reply oCommand(Command command) override;
    bool bBusy() const override { return m_oHooks.fBusy && m_oHooks.fBusy(); }

private:
    IoLinkExchange oExchange() const;
    void vSendMasterFrames(const QVector<IoLinkSchedule::MasterFrame>& frames);
    // The write of one edit, for oWrite() and eWriteGiven() alike (WriteRules set): the window's
    // rules before it, the codec's frame and its write, the window told after it.
    IoLinkParameters::Outcome eRunEdit(Edit* edit);

    IoLinkTransport* m_poTransport;
    const IoLinkSchedule* m_poSchedule;
    Hooks m_oHooks;
    std::unique_ptr<IoLinkParameters> m_poParameters;
    std::unique_ptr<IoLinkValueCodec> m_poCodec;
    WriteRules* m_poWriteRules = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
