// Slash-framed ASCII answers: the frame the answer pattern finds, its checksum check and the field
// readers, for the answer patterns the serial families wait for. Input: a byte choosing the
// pattern, then the bytes the sensor sends, arriving in two reads split at every offset.
#include "FuzzArrival.h"
#include "FuzzCheck.h"

#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiFrame.h"

#include <cstdint>
#include <string>

using CorvelSensorPlugin::Core::AsciiAnswer;
using CorvelSensorPlugin::Core::AsciiFrame;

namespace {

const char* const kPatterns[] = {
    "/[0-9A-F]{2,2}0MA0[0-9]{1,1}[0-9A-F]{2,2}\\.",
    "/040M0E0[01][0-9A-F]{2,2}.",
    "0M0p0[0-9A-F]{8,8}.",
    "/090M0O0l[1-9]{1,1}[0-9A-F]{6,6}\\.",
    "/[0-9A-F]{2,2}0M0D0p[0-9A-F]{17,17}\\.",
    "/0A0M0D0s[0-9A-F]{8,8}\\.",
    "/[0-9A-F]{2,2}0M0W[0-9A-F]{10,10}\\.",
    "/0A0M0O0c[1-9]{1,1}[0-9A-Z]{7,7}\\.",
    ".*",
    "",
};

const std::size_t kMaxInput = 200;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxInput)
        return 0;
    const std::string pattern = kPatterns[data[0] % (sizeof(kPatterns) / sizeof(kPatterns[0]))];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string decoded = AsciiFrame::oDecode(bytes);
    KALVIO_FUZZ_CHECK(decoded.empty() || (bytes.size() >= 8 && decoded.size() == bytes.size() - 6));

    for (const FuzzArrival& arrival : oArrivals(pattern, bytes)) {
        const AsciiAnswer answer =
            arrival.bMatched ? AsciiAnswer::oFrom(arrival.oText, pattern) : AsciiAnswer::oUnmatched(arrival.oText);
        KALVIO_FUZZ_CHECK(answer.bArrived() == !arrival.oText.empty());
        KALVIO_FUZZ_CHECK(!answer.bValid() || answer.bMatched());
        KALVIO_FUZZ_CHECK(answer.frame().size() <= answer.text().size());
        KALVIO_FUZZ_CHECK(!answer.bValid() || answer.payload() == AsciiFrame::oDecode(answer.frame()));
        for (std::size_t at = 0; at <= answer.frame().size() + 1; ++at) {
            const int hex = answer.nFrameHex(at);
            KALVIO_FUZZ_CHECK(hex >= -1 && hex <= 0xFF);
        }
        for (std::size_t at = 0; at <= answer.payload().size(); ++at)
            (void)answer.nPayloadNumber(at, 8);
    }
    return 0;
}
