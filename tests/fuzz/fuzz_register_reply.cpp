// Replies of the ASCII register protocol: the pattern's match and the "register:value" pairs read
// from text that may be anything, and the register sensors' decoders of those replies and of what
// the sensor streams by itself. Input: a byte choosing the pattern and the sensor's kind, then the
// bytes the sensor sends, arriving in two reads split at every offset.
#include "FuzzAmselTraits.h"
#include "FuzzArrival.h"
#include "FuzzCheck.h"

#include "plugins/amselsensors/protocol/AmselRegisterDecoder.h"
#include "plugins/amselsensors/protocol/AmselStreamDecoder.h"
#include "plugins/framework/register/RegisterReply.h"

#include <QString>

#include <cstdint>
#include <string>

using AmselSensorPlugin::Core::AmselRegisterDecoder;
using AmselSensorPlugin::Core::AmselStreamDecoder;
using CorvelSensorPlugin::Core::RegisterReply;

namespace {

// The register sensors' reply patterns.
const char* const kPatterns[] = {
    "/W(.*){1,}\\.",
    "/P3[0-1]:[0-9A-F]{2,2}\\.",
    "/T(.*)\\.",
    "/F[0-9]{1,1}:(.*)\\.",
    "/[BRS]24:(.*)\\.",
    "/D28:(.*)\\.",
    "(.*)\\.",
    "/A\\.",
};

void vDecode(const QString& text, const QString& match, uint8_t kind)
{
    AmselRegisterDecoder decoder(oAmselTraits(kind, 0));
    const AmselRegisterDecoder::Values values = decoder.oDecode(text);
    KALVIO_FUZZ_CHECK(!values.oOutputMode || (*values.oOutputMode >= 0 && *values.oOutputMode <= 3));
    AmselRegisterDecoder::Teach teach;
    (void)decoder.bTeach(match, &teach);
    const int percent = AmselRegisterDecoder::nTeachPercent(text);
    KALVIO_FUZZ_CHECK(percent >= -1);
    const int width = AmselRegisterDecoder::nWindowWidth(text);
    KALVIO_FUZZ_CHECK(width >= -1 && width <= 5);
    for (int mode = 0; mode <= 3; ++mode)
        (void)AmselStreamDecoder::oQueryAnswer(text, mode, kind & 0x80);
    (void)AmselStreamDecoder::nFrameValue(text);
    QString buffer = text;
    (void)AmselStreamDecoder::oParseBuffer(&buffer, kind & 0x01);
    KALVIO_FUZZ_CHECK(buffer.size() <= text.size());
}

const std::size_t kMaxInput = 120;

// The registers the sensors have, and one they lack.
const int kAddresses[] = {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x28, 0x29, 0x2F, 0x30, 0x31, 0x3F, 0xA5};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxInput)
        return 0;
    const std::string pattern = kPatterns[data[0] % (sizeof(kPatterns) / sizeof(kPatterns[0]))];
    const uint8_t kind = uint8_t(data[0] * 37u);
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const FuzzArrival& arrival : oArrivals(pattern, bytes)) {
        const RegisterReply reply(QString::fromLatin1(arrival.oText.data(), int(arrival.oText.size())),
                                  QString::fromLatin1(pattern.c_str()), arrival.bMatched);
        KALVIO_FUZZ_CHECK(reply.match().size() <= reply.text().size());
        for (const int address : kAddresses) {
            const int value = reply.nValue(address);
            KALVIO_FUZZ_CHECK(value >= -1 && value <= 0xFF);
            KALVIO_FUZZ_CHECK(reply.oDigits(address).isEmpty() == (value == -1));
        }
        vDecode(reply.text(), reply.match(), kind);
    }
    return 0;
}
