// Folvarr replies: the completeness rule (header, the data length it states, ".;") and every
// reader over a reply that may be anything. Input: the bytes the sensor sends, arriving in two
// reads split at every offset.
#include "FuzzArrival.h"
#include "FuzzCheck.h"

#include "plugins/framework/folvarr/FolvarrReply.h"
#include "plugins/framework/folvarr/FolvarrRequest.h"

#include <cstdint>
#include <string>

using CorvelSensorPlugin::Core::FolvarrReply;
using CorvelSensorPlugin::Core::FolvarrRequest;

namespace {
const std::size_t kMaxInput = 300;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const FuzzArrival& arrival : oArrivals(FolvarrRequest::kAnswerPattern, bytes)) {
        const FolvarrReply reply(arrival.oText, arrival.bMatched);
        if (reply.bComplete()) {
            KALVIO_FUZZ_CHECK(reply.bMatched() && !reply.bCut());
            KALVIO_FUZZ_CHECK(reply.dataLength() <= FolvarrReply::kMaxDataLength);
            KALVIO_FUZZ_CHECK(reply.bytes().size() >= FolvarrReply::kHeaderSize + reply.dataLength());
        }
        for (std::size_t at = 0; at <= reply.bytes().size() + 4; ++at) {
            KALVIO_FUZZ_CHECK(at < reply.bytes().size() || reply.u8At(at) == 0);
            (void)reply.u16At(at);
            (void)reply.u32At(at);
            (void)reply.s32At(at);
        }
        const QString hex = reply.hexText();
        KALVIO_FUZZ_CHECK(hex.isEmpty() || hex.size() == int(reply.bytes().size()) * 2);
        for (int at = 0; at <= hex.size(); at += 3)
            for (int count = 0; count <= 8; count += 2)
                (void)FolvarrReply::nHexAt(hex, at, count);
    }
    (void)FolvarrReply::nHexLittleEndianToUInt(QString::fromLatin1(bytes.data(), int(bytes.size())).left(16));
    return 0;
}
