// The register sensor's replies read into what its window shows, one decoder for a whole
// conversation as the window keeps one (the response delay's high byte waits in it for the reply
// with the low byte). Input: a byte choosing the catalogue switches, a byte choosing the
// operations asked in turn, then the sensor's replies to their requests, separated by 0xFF. Each
// reply reaches the decoder as the channel hands it over, split in two reads at every offset.
#include "FuzzAmselTraits.h"
#include "FuzzArrival.h"
#include "FuzzCheck.h"

#include "plugins/amselsensors/protocol/AmselOperations.h"
#include "plugins/amselsensors/protocol/AmselRegisterDecoder.h"
#include "plugins/framework/register/RegisterReply.h"

#include <QString>

#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

using AmselSensorPlugin::Core::AmselOperations;
using AmselSensorPlugin::Core::AmselRegisterDecoder;
using AmselSensorPlugin::Core::AmselTraits;
using CorvelSensorPlugin::Core::RegisterReply;

namespace {

const std::size_t kMaxInput = 300;

// The operations whose replies the window reads, by a choice of two bits.
AmselOperations::Requests oOperation(const AmselTraits& traits, int choice)
{
    switch (choice & 0x03) {
    case 0: return AmselOperations::oReadAll(traits);
    case 1: return AmselOperations::oTeach(traits);
    case 2: return AmselOperations::oTeachPercentQuery(traits);
    default: return AmselOperations::oReadWindowWidth(traits);
    }
}

bool bFlag(const std::optional<int>& value) { return !value || *value == 0 || *value == 1; }
bool bByte(const std::optional<int>& value) { return !value || (*value >= 0 && *value <= 0xFF); }

void vCheckValues(const AmselRegisterDecoder::Values& values)
{
    KALVIO_FUZZ_CHECK(!values.oOutputMode || (*values.oOutputMode >= 0 && *values.oOutputMode <= 3));
    KALVIO_FUZZ_CHECK(!values.oTeachMode || (*values.oTeachMode >= 0 && *values.oTeachMode <= 2));
    KALVIO_FUZZ_CHECK(bFlag(values.oOutputLogic) && bFlag(values.oDelayOn) && bFlag(values.oDelayMode));
    KALVIO_FUZZ_CHECK(bFlag(values.oFilter));
    KALVIO_FUZZ_CHECK(bByte(values.oThresholdLow) && bByte(values.oThresholdHigh));
    // Two registers of two hex digits each, at most five times as many ms as counts.
    KALVIO_FUZZ_CHECK(!values.oDelayMs || (*values.oDelayMs >= 0 && *values.oDelayMs <= 5 * 0xFFFF));
}

// One reply as the window takes it: every register it carries, and what its operation reads.
void vTake(AmselRegisterDecoder* decoder, const RegisterReply& reply, int operation)
{
    vCheckValues(decoder->oDecode(reply.text()));
    switch (operation) {
    case 1: {
        AmselRegisterDecoder::Teach teach;
        if (decoder->bTeach(reply.match(), &teach)) {
            KALVIO_FUZZ_CHECK(reply.match().size() >= 8);
            KALVIO_FUZZ_CHECK(teach.oHigh.size() == 5 && teach.oLow.size() == 5);
            KALVIO_FUZZ_CHECK(!teach.oFlag || *teach.oFlag == 0 || *teach.oFlag == 1);
            // The window takes the new thresholds as replies of their own.
            vCheckValues(decoder->oDecode(teach.oHigh));
            vCheckValues(decoder->oDecode(teach.oLow));
        }
        break;
    }
    case 2: {
        const int percent = AmselRegisterDecoder::nTeachPercent(reply.text());
        KALVIO_FUZZ_CHECK(percent >= -1 && percent <= 99);
        break;
    }
    case 3: {
        const int width = AmselRegisterDecoder::nWindowWidth(reply.text());
        KALVIO_FUZZ_CHECK(width >= -1 && width <= 5);
        break;
    }
    default:
        break;
    }
}

// One reply of the conversation: its request's pattern, the operation it belongs to and the ways
// its bytes may reach the window.
struct Answer
{
    QString oPattern;
    int nOperation = 0;
    std::vector<FuzzArrival> oWays;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > kMaxInput)
        return 0;
    AmselTraits traits = oAmselTraits(data[0], 0);
    traits.bDelayTimesFive = data[1] & 0x80;
    const std::vector<std::string> pieces = oPieces(data + 2, size - 2);

    // The operations follow each other by two bits of the second byte at a time; each piece
    // answers the next request.
    std::vector<Answer> answers;
    for (int round = 0, idle = 0; answers.size() < pieces.size() && idle < 3; ++round) {
        const int operation = (data[1] >> (2 * (round % 3))) & 0x03;
        const AmselOperations::Requests requests = oOperation(traits, operation);
        idle = requests.empty() ? idle + 1 : 0;
        for (const auto& request : requests) {
            if (answers.size() == pieces.size())
                break;
            const std::string& piece = pieces[answers.size()];
            answers.push_back({request.pattern(), operation, oArrivals(request.pattern().toStdString(), piece)});
        }
    }
    // The conversation once for each way its replies arrive (the n-th way of every reply, or its
    // last), each with a decoder of its own as each window has.
    std::size_t ways = 0;
    for (const Answer& answer : answers)
        ways = std::max(ways, answer.oWays.size());
    for (std::size_t way = 0; way < ways; ++way) {
        AmselRegisterDecoder decoder(traits);
        for (const Answer& answer : answers) {
            const FuzzArrival& arrival = answer.oWays[std::min(way, answer.oWays.size() - 1)];
            const RegisterReply reply(QString::fromLatin1(arrival.oText.data(), int(arrival.oText.size())),
                                      answer.oPattern, arrival.bMatched);
            vTake(&decoder, reply, answer.nOperation);
        }
    }
    for (int value = -1; value <= 0x100; value += 0x11) {
        const int mode = AmselRegisterDecoder::nOutputMode(value);
        KALVIO_FUZZ_CHECK(mode >= 0 && mode <= 3);
    }
    return 0;
}
