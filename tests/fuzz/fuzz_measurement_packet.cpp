// Measurement packets of the TCP channel as the packet codec reads them. Input: the packet text.
//  - A packet text shorter than a whole packet changes nothing; a whole one sets its mark byte.
//  - The checksum is empty (no hexadecimal text) or two upper-case digits and "00", and a text
//    of whole digit pairs followed by its own checksum digits sums to zero.
#include "FuzzCheck.h"

#include "utils/codecs/DovData.h"
#include "utils/codecs/DovEncoderDecoder.h"

#include <QtGlobal>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

using Utils::DovData;
using Utils::DovEncoderDecoder;

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

bool bSameBytes(const DovData& a, const DovData& b)
{
    return std::memcmp(a.au8Blocks, b.au8Blocks, sizeof a.au8Blocks) == 0
        && std::memcmp(a.au8Tail, b.au8Tail, sizeof a.au8Tail) == 0 && a.u32First == b.u32First
        && a.u64Value == b.u64Value && a.u32Second == b.u32Second && a.u16Value == b.u16Value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    (void)silenced;
    const std::string text(reinterpret_cast<const char*>(data), size);

    DovData packet;
    const DovData fresh;
    KALVIO_FUZZ_CHECK(!packet.setFromString(text));
    if (text.size() < DovData::kPacketLength) {
        KALVIO_FUZZ_CHECK(bSameBytes(packet, fresh));
    } else {
        DovData expected;
        expected.au8Blocks[4][12] = quint8(text[74]);
        KALVIO_FUZZ_CHECK(bSameBytes(packet, expected));
    }
    std::string out = "x";
    KALVIO_FUZZ_CHECK(!packet.toString(out) && out.empty());

    const DovEncoderDecoder codec;
    const std::string checksum = codec.oCalculateChecksum(text);
    if (checksum.empty())
        return 0;
    KALVIO_FUZZ_CHECK(checksum.size() == 4 && checksum.compare(2, 2, "00") == 0);
    for (int i = 0; i < 2; ++i)
        KALVIO_FUZZ_CHECK(std::isxdigit(static_cast<unsigned char>(checksum[size_t(i)]))
                          && !std::islower(static_cast<unsigned char>(checksum[size_t(i)])));
    if (text.size() % 2 == 0)
        KALVIO_FUZZ_CHECK(codec.oCalculateChecksum(text + checksum.substr(0, 2)) == "0000");
    return 0;
}
