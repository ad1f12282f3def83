// Answers the IO-Link master probe classifies: the connection check, the identification answer
// (a text or not) and the device bytes. Input: the answer bytes.
#include "FuzzCheck.h"

#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkMasterProbe.h"

#include <cstdint>
#include <string>

using CorvelSensorPlugin::Core::IoLinkMasterProbe;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string answer(reinterpret_cast<const char*>(data), size);
    const bool master = IoLinkMasterProbe::bIsMasterAnswer(answer);
    KALVIO_FUZZ_CHECK(!master || answer.size() == 4);
    const std::string cleaned = IoLinkMasterProbe::oCleaned(answer);
    KALVIO_FUZZ_CHECK(cleaned.find('\0') == std::string::npos && cleaned.size() <= answer.size());
    std::string text;
    if (IoLinkMasterProbe::bTextAnswer(answer, &text)) {
        const Morlix::SensorBasic record = IoLinkMasterProbe::oTextRecord(text);
        KALVIO_FUZZ_CHECK(record.group() == IoLinkMasterProbe::TextGroup);
    } else {
        const Morlix::SensorBasic record = IoLinkMasterProbe::oIoLinkRecord(answer);
        KALVIO_FUZZ_CHECK(record.group() >= 0 && record.group() <= 0xFF);
        KALVIO_FUZZ_CHECK(record.type().size() == 1 && record.type().front() >= 0 && record.type().front() <= 0xFF);
    }
    return 0;
}
