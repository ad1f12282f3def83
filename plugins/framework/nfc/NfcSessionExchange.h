#pragma once

#include "plugins/framework/nfc/NfcReaderChannel.h"
#include "plugins/framework/session/SessionExchange.h"

#include <QString>
#include <functional>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// A device session's exchange with a sensor's tag through a USB NFC reader (NfcReaderChannel).
//
// Connection check: the reader's identify answer ("ATI\r") names the reader's maker.
// Identification: three passes, all of them run and the last reply decides. A pass sends the
// identify request until one has found the reader; then the tag is awaited (up to 120 rounds of
// "AT+R5\r" for the model number and "AT+R11\r" for group and type, 150 ms apart, until a reply
// carries "DATA"), and every later pass reads register 11 once more. Group and type are the two
// hexadecimal digit pairs behind the reply's first ":"; they must be the entry's group and one of
// its types.
// Poll: "AT+I\r"; done with the signal level behind "+RSSI=" (not at the reply's start), or with
// no value when the reply carries none.
// Writes and device commands are the family's (its tag's register layout), through hooks; the
// tag's parameters are read as one block by the family, never one by one.
class NfcSessionExchange : public SessionExchange
{
public:
    static constexpr int nConnectPasses = 3;
    static constexpr int nTagWaits = 120;
    static constexpr int nTagWaitPauseMs = 150;

    // What the catalogue entry says of the sensor and its port.
    struct Entry
    {
        int nGroup = 0;
        std::vector<int> oTypes;
        // Catalogue order; the first is the one a connect runs at (none: the port's own rate).
        std::vector<int> oBaudRates;
    };

    struct Hooks
    {
        // Switches the channel to a rate.
        std::function<void(int rate)> fSetBaudRate;
        // The rates of each identification in place of the entry's (those of the port the
        // channel is on now); empty: the entry's.
        std::function<std::vector<int>()> fBaudRates;
        // True when the user gave up waiting for the tag (asked once per round).
        std::function<bool()> fTagWaitCancelled;
        // The family's confirmed write of one parameter and its device commands (through its
        // tag's registers); empty: refused.
        std::function<Reply(const QString& id, const QVariant& value)> fWrite;
        std::function<Reply(Command command)> fCommand;
    };

    NfcSessionExchange(NfcReaderChannel* channel, Entry entry, Hooks hooks);

    // Group and type of a register-11 reply ("...:GGTT..."); false when they are not there.
    static bool bParseIdentity(const QString& reply, int* group, int* type);
    // The model number of a register-5 reply: the four characters behind its first ":".
    static QString oParseModelNumber(const QString& reply);
    // The signal level of a poll reply; -1 when it carries none.
    static int nSignalLevel(const QString& reply);

    // What the last identification read (-1 and "" before any).
    int nDeviceType() const { return m_nDeviceType; }
    QString oModelNumber() const { return m_oModelNumber; }

    // The tag's identity read again ("AT+R5\r", "AT+R11\r"): the model number and the device
    // type (the group is not compared). False when register 11 gave none; *typeChanged (may be
    // null) tells whether the type differs from the one read before.
    bool bReadIdentity(bool* typeChanged);

    bool bCheckConnection() override;
    // A connect's check is the identification's first pass: nothing is sent before it.
    bool bCheckOnConnect() override { return true; }
    Identity eIdentify() override;
    Reply oRead(const QString& id) override;
    Reply oWrite(const QString& id, const QVariant& value) override;
    Reply oPoll() override;
    Reply oCommand(Command command) override;

private:
    bool bIsReader(const QString& reply) const;
    // Waits for a tag; the last register-11 reply (or the last reply at all).
    QString oAwaitTag(double timeoutMs);

    NfcReaderChannel* m_poChannel;
    Entry m_oEntry;
    Hooks m_oHooks;
    int m_nDeviceType = -1;
    QString m_oModelNumber;
};

} // namespace Core
} // namespace CorvelSensorPlugin
