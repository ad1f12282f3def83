// Catalogue entries as they reach the contract's entry reader: the depth check never reads past
// the text and keeps within its limit, and an entry is taken only with a name and a type.
#include "FuzzCheck.h"

#include "morlix/SensorBasic.h"
#include "morlix/XmlNesting.h"

#include <QtGlobal>

#include <cstdint>
#include <sstream>
#include <string>

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    (void)silenced;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int depth = Morlix::XmlNesting::nDepth(text);
    KALVIO_FUZZ_CHECK(depth >= 0 && depth <= Morlix::XmlNesting::MaxDepth + 1);
    KALVIO_FUZZ_CHECK(Morlix::XmlNesting::bWithinLimit(text) == (depth <= Morlix::XmlNesting::MaxDepth));

    std::stringstream stream(text);
    Morlix::SensorBasic sensor;
    if (sensor.fromXMLStream(stream))
        KALVIO_FUZZ_CHECK(!sensor.name().empty() && !sensor.type().empty());
    return 0;
}
