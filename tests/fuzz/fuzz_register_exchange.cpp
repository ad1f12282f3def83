// The register protocol's session exchange over any answers: the register sensors' identification,
// read-all, writes, teaches and restores as the window asks for them, with each request answered
// by a piece of the input (pieces separated by 0xFF; a missing piece is a silent sensor). What must
// hold whatever the sensor sends: one reply per request, nothing sent after an unanswered request
// that the next one depends on, and an outcome that says done only when every reply matched.
#include "FuzzAmselTraits.h"
#include "FuzzArrival.h"
#include "FuzzCheck.h"

#include "app/communication/AnswerMatcher.h"
#include "plugins/amselsensors/protocol/AmselOperations.h"
#include "plugins/amselsensors/protocol/AmselRegisterDecoder.h"
#include "plugins/framework/register/RegisterSessionExchange.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <string>
#include <vector>

using AmselSensorPlugin::Core::AmselOperations;
using AmselSensorPlugin::Core::AmselRegisterDecoder;
using AmselSensorPlugin::Core::AmselTraits;
using CorvelSensorPlugin::Core::RegisterSessionExchange;
using CorvelSensorPlugin::Core::SessionExchange;

namespace {

const std::size_t kMaxInput = 400;

// The requests of one operation the window can start, chosen by a byte.
AmselOperations::Requests oOperation(const AmselTraits& traits, uint8_t choice, int value)
{
    switch (choice % 16) {
    case 0: return AmselOperations::oIdentify(traits);
    case 1: return AmselOperations::oReadAll(traits);
    case 2: return AmselOperations::oTeachPercentQuery(traits);
    case 3: return AmselOperations::oTeach(traits);
    case 4: return AmselOperations::oReadWindowWidth(traits);
    case 5: return AmselOperations::oWriteWindowWidth(traits, value % 7);
    case 6: return AmselOperations::oWriteOutputType(traits, value % 2);
    case 7: return AmselOperations::oWriteOutputMode(traits, value % 4);
    case 8: return AmselOperations::oWriteDelayEnabled(traits, value % 2);
    case 9: return AmselOperations::oWriteDelayMode(traits, value % 3);
    case 10: return AmselOperations::oWriteFilter(traits, value % 2);
    case 11: return AmselOperations::oWriteThresholdLow(traits, value, 255 - value);
    case 12: return AmselOperations::oWriteThresholdHigh(traits, value, 255 - value);
    case 13: return AmselOperations::oWriteTeachMode(traits, value % 5);
    case 14: return AmselOperations::oRestoreDefaults(traits);
    default: return AmselOperations::oRefreshThresholds(traits);
    }
}

// A sensor answering every request with the next piece, as the channel hands it over: the bytes
// up to where the pattern first matched, or every byte when it never did.
class FakeSensor
{
public:
    explicit FakeSensor(std::vector<std::string> pieces)
        : m_oPieces(std::move(pieces))
    {
    }

    void vAnswer(Morlix::CommunicationInterface::DataFrame* frame)
    {
        ++m_nFrames;
        for (auto& sequence : *frame) {
            ++m_nSent;
            if (m_nNext >= m_oPieces.size()) {
                sequence.nResult = 0;
                continue;
            }
            const std::string& piece = m_oPieces[m_nNext++];
            const std::vector<FuzzArrival> arrivals = oArrivals(sequence.oExpectedAnswer, piece);
            const FuzzArrival& arrival = arrivals.at(m_nNext % arrivals.size());
            sequence.oAnswer = arrival.oText;
            sequence.nResult = arrival.bMatched ? 1 : 0;
        }
    }

    std::size_t nSent() const { return m_nSent; }

private:
    std::vector<std::string> m_oPieces;
    std::size_t m_nNext = 0;
    std::size_t m_nSent = 0;
    std::size_t m_nFrames = 0;
};

void vCheckReplies(const AmselOperations::Requests& requests, const RegisterSessionExchange::Replies& replies,
                   std::size_t sent)
{
    KALVIO_FUZZ_CHECK(replies.size() == requests.size());
    KALVIO_FUZZ_CHECK(sent <= requests.size());
    bool stopped = false;
    std::size_t answered = 0;
    for (std::size_t i = 0; i < replies.size(); ++i) {
        if (requests[i].bAfterAnswer() && stopped) {
            KALVIO_FUZZ_CHECK(!replies[i].bMatched() && !replies[i].bArrived());
        }
        if (!replies[i].bMatched() && i + 1 < replies.size() && requests[i + 1].bAfterAnswer())
            stopped = true;
        if (replies[i].bMatched()) {
            ++answered;
            KALVIO_FUZZ_CHECK(replies[i].match().size() <= replies[i].text().size());
        }
    }
    KALVIO_FUZZ_CHECK(answered <= sent);
    const SessionExchange::Reply outcome = RegisterSessionExchange::oOutcome(replies);
    KALVIO_FUZZ_CHECK(outcome.bDone() == (!replies.empty() && answered == replies.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || size > kMaxInput)
        return 0;
    const AmselTraits traits = oAmselTraits(data[0], 1);
    const uint8_t choice = data[1];
    const int value = data[2];
    FakeSensor sensor(oPieces(data + 3, size - 3));

    RegisterSessionExchange::Commands commands;
    commands.oIdentify = AmselOperations::oIdentify(traits);
    commands.fIdentity = [](const RegisterSessionExchange::Replies& replies) {
        const int group = replies.empty() ? -1 : replies.front().nValue(0x31);
        const int type = replies.size() < 2 ? -1 : replies.at(1).nValue(0x30);
        KALVIO_FUZZ_CHECK(group >= -1 && group <= 0xFF && type >= -1 && type <= 0xFF);
        return group == 3 ? SessionExchange::Identity::Matches : SessionExchange::Identity::Other;
    };
    commands.fRead = [traits](const QString& id, RegisterSessionExchange::Read* read) {
        if (id != QLatin1String("all"))
            return false;
        read->oRequests = AmselOperations::oReadAll(traits);
        read->fValue = [traits](const RegisterSessionExchange::Replies& replies, QVariant* result) {
            AmselRegisterDecoder decoder(traits);
            const AmselRegisterDecoder::Values values = decoder.oDecode(replies.back().text());
            *result = replies.back().text();
            return values.oOutputMode.has_value() || values.oTeachMode.has_value();
        };
        return true;
    };
    commands.fWrite = [traits, choice](const QString&, const QVariant& written, RegisterSessionExchange::Requests* requests,
                                       QString*) {
        *requests = oOperation(traits, choice, written.toInt());
        return true;
    };
    RegisterSessionExchange exchange(
        [&sensor](Morlix::CommunicationInterface::DataFrame* frame) { sensor.vAnswer(frame); }, std::move(commands));

    switch (choice >> 4) {
    case 0:
    case 1: {
        (void)exchange.bCheckOnConnect();
        (void)exchange.eIdentify();
        KALVIO_FUZZ_CHECK(exchange.identification().size() == AmselOperations::oIdentify(traits).size());
        break;
    }
    case 2: {
        const SessionExchange::Reply reply = exchange.oRead(QStringLiteral("all"));
        KALVIO_FUZZ_CHECK(!reply.bDone() || reply.oValue.isValid());
        break;
    }
    case 3: {
        const SessionExchange::Reply reply = exchange.oRead(QStringLiteral("none"));
        KALVIO_FUZZ_CHECK(!reply.bDone() && sensor.nSent() == 0);
        break;
    }
    default: {
        const AmselOperations::Requests requests = oOperation(traits, choice, value);
        const std::size_t before = sensor.nSent();
        const RegisterSessionExchange::Replies replies = exchange.oExchange(requests);
        vCheckReplies(requests, replies, sensor.nSent() - before);
        (void)exchange.oWrite(QStringLiteral("x"), value);
        break;
    }
    }
    return 0;
}
