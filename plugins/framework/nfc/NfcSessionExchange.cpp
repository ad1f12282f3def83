#include "plugins/framework/nfc/NfcSessionExchange.h"

#include "utils/platform/Pause.h"

#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kModelNumberRead[] = "AT+R5\r";
const char kIdentityRead[] = "AT+R11\r";
// An identity register's reply complete up to its four characters, or the reader's refusal (no
// tag): the reply is taken whole, not its first fragment.
const char kIdentityReplyPattern[] = "DATA[^:]*:.{4}|ERROR";
const char kDataMarker[] = "DATA";
const char kSignalMarker[] = "+RSSI=";
const int kMinReaderReply = 13;
const double kConnectTimeoutMs = 1000.0;

int hexPair(const QString& text, int at)
{
    if (at < 0 || at + 2 > text.size())
        return -1;
    bool ok = false;
    const int value = text.mid(at, 2).toInt(&ok, 16);
    return ok ? value : -1;
}

} // namespace

NfcSessionExchange::NfcSessionExchange(NfcReaderChannel* channel, Entry entry, Hooks hooks)
    : m_poChannel(channel)
    , m_oEntry(std::move(entry))
    , m_oHooks(std::move(hooks))
{
}

bool NfcSessionExchange::bParseIdentity(const QString& reply, int* group, int* type)
{
    const int colon = reply.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    *group = hexPair(reply, colon + 1);
    *type = hexPair(reply, colon + 3);
    return *group >= 0 && *type >= 0;
}

QString NfcSessionExchange::oParseModelNumber(const QString& reply)
{
    const int colon = reply.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : reply.mid(colon + 1, 4);
}

int NfcSessionExchange::nSignalLevel(const QString& reply)
{
    const int at = reply.indexOf(QLatin1String(kSignalMarker));
    if (at < 1)
        return -1;
    const int digit = at + int(sizeof kSignalMarker) - 1;
    if (digit >= reply.size() || !reply.at(digit).isDigit())
        return 0;
    return reply.at(digit).digitValue();
}

bool NfcSessionExchange::bIsReader(const QString& reply) const
{
    return reply.size() >= kMinReaderReply && reply.contains(QLatin1String(NfcReaderChannel::kReaderMakerText));
}

bool NfcSessionExchange::bCheckConnection()
{
    return bIsReader(m_poChannel->oSendFrameAndRead(NfcReaderChannel::kIdentifyCommand,
                                                    NfcReaderChannel::kReaderMakerText));
}

QString NfcSessionExchange::oAwaitTag(double timeoutMs)
{
    QString last;
    for (int round = 0; round < nTagWaits; ++round) {
        const QString model = NfcReaderChannel::oAnswerText(
            m_poChannel->oExchange(kModelNumberRead, kIdentityReplyPattern, timeoutMs));
        if (model.contains(QLatin1String(kDataMarker)))
            m_oModelNumber = oParseModelNumber(model);
        last = NfcReaderChannel::oAnswerText(m_poChannel->oExchange(kIdentityRead, kIdentityReplyPattern, timeoutMs));
        if (last.contains(QLatin1String(kDataMarker)))
            return last;
        Utils::Platform::Pause::sleep(nTagWaitPauseMs);
        if (m_oHooks.fTagWaitCancelled && m_oHooks.fTagWaitCancelled())
            break;
    }
    return last;
}

bool NfcSessionExchange::bReadIdentity(bool* typeChanged)
{
    if (typeChanged)
        *typeChanged = false;
    const QString model =
        NfcReaderChannel::oAnswerText(m_poChannel->oExchange(kModelNumberRead, kIdentityReplyPattern, kConnectTimeoutMs));
    if (model.contains(QLatin1String(kDataMarker)))
        m_oModelNumber = oParseModelNumber(model);
    const QString identity =
        NfcReaderChannel::oAnswerText(m_poChannel->oExchange(kIdentityRead, kIdentityReplyPattern, kConnectTimeoutMs));
    int group = -1;
    int type = -1;
    if (!identity.contains(QLatin1String(kDataMarker)) || !bParseIdentity(identity, &group, &type))
        return false;
    if (typeChanged)
        *typeChanged = type != m_nDeviceType;
    m_nDeviceType = type;
    return true;
}

SessionExchange::Identity NfcSessionExchange::eIdentify()
{
    const unsigned int characterDelay = m_poChannel->port().nCharacterDelayMs;
    const double timeoutMs = 4.0 * characterDelay + kConnectTimeoutMs;
    bool readerFound = false;
    bool answered = false;
    QString last;
    const std::vector<int> rates = m_oHooks.fBaudRates ? m_oHooks.fBaudRates() : m_oEntry.oBaudRates;
    for (int pass = 0; pass < nConnectPasses; ++pass) {
        if (!rates.empty() && m_oHooks.fSetBaudRate)
            m_oHooks.fSetBaudRate(rates.front());
        const auto sequence = readerFound
                                  ? m_poChannel->oExchange(kIdentityRead, kIdentityReplyPattern, timeoutMs)
                                  : m_poChannel->oExchange(NfcReaderChannel::kIdentifyCommand,
                                                           NfcReaderChannel::kReaderMakerText, timeoutMs);
        answered = sequence.nResult != 0;
        last = NfcReaderChannel::oAnswerText(sequence);
        if (answered && !readerFound && bIsReader(last)) {
            readerFound = true;
            last = oAwaitTag(timeoutMs);
        }
    }
    if (!answered)
        return Identity::Unanswered;
    int group = -1;
    int type = -1;
    if (!bParseIdentity(last, &group, &type) || group != m_oEntry.nGroup)
        return Identity::Other;
    m_nDeviceType = type;
    if (std::find(m_oEntry.oTypes.begin(), m_oEntry.oTypes.end(), type) == m_oEntry.oTypes.end())
        return Identity::Other;
    return Identity::Matches;
}

SessionExchange::Reply NfcSessionExchange::oPoll()
{
    const NfcReaderChannel::Port& port = m_poChannel->port();
    const auto sequence = m_poChannel->oExchange(NfcReaderChannel::kPollCommand, ".*",
                                                 5.0 * port.nCharacterDelayMs + port.nLineDelayMs);
    Reply reply;
    if (sequence.nResult == 0)
        return reply;
    reply.eResult = Result::Done;
    const int level = nSignalLevel(NfcReaderChannel::oAnswerText(sequence));
    if (level >= 0)
        reply.oValue = level;
    return reply;
}

SessionExchange::Reply NfcSessionExchange::oRead(const QString&)
{
    // The tag's parameters are read as one block, not one by one.
    Reply reply;
    reply.eResult = Result::Refused;
    return reply;
}

SessionExchange::Reply NfcSessionExchange::oWrite(const QString& id, const QVariant& value)
{
    if (m_oHooks.fWrite)
        return m_oHooks.fWrite(id, value);
    Reply reply;
    reply.eResult = Result::Refused;
    return reply;
}

SessionExchange::Reply NfcSessionExchange::oCommand(Command command)
{
    if (m_oHooks.fCommand)
        return m_oHooks.fCommand(command);
    Reply reply;
    reply.eResult = Result::Refused;
    return reply;
}

} // namespace Core
} // namespace CorvelSensorPlugin
