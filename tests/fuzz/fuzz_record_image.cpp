// The image of a sensor's parameter record as the master's fetch answers it: the record window's
// decoder into tree values, for each of the record families' layouts, over images that may be
// anything. Input: a byte choosing the layout and the decoding, then the image.
#include "FuzzCheck.h"
#include "plugins/framework/recordwindow/GroupFamilies.h"

#include "plugins/framework/recordwindow/RecordImageDecoder.h"

#include <QByteArray>

#include <cstdint>

using CorvelSensorPlugin::Core::RecordImageDecoder;

namespace {

const QMap<QString, QString> kAddresses{
    {"ThresholdPercentage", "1;1;1;7.4"}, {"LastTeachState", "1;1;1;5.5"}, {"TeachMode", "1;1;1;6.6"},
    {"PinFunctionA2", "1;1;1;1.2"},        {"SwitchingPoint", "1;3;1;7.0"}, {"CalRegistry", "1;8;1;7.0"},
    {"Hysteresis", "1;2;1;3.3"},           {"Speed", "1;4;1;5.6"},          {"TeachLocked", "1;3;1;1.1"},
    {"Far", "1;40;2;15.0"},                {"Broken", "1;x;1;9.9"}};
const QMap<QString, QStringList> kItems{{"ThresholdPercentage", {"10 %", "20 %", "30 %"}},
                                        {"LastTeachState", {"0", "1"}},
                                        {"TeachMode", {"Static", "Dynamic"}},
                                        {"PinFunctionA2", {"Out", "Teach", "Alarm", "Off"}},
                                        {"Hysteresis", {"Small", "Large"}},
                                        {"Speed", {"Standard", "Fast", "Fine"}},
                                        {"TeachLocked", {"Unlocked", "Locked"}}};
const char* const kFamilies[] = {"Quenna", "Ulvar16", "Ulvar16Teach", "Lirva"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 128)
        return 0;
    const RecordImageDecoder decoder(groupFamily(QLatin1String(kFamilies[data[0] % 4])).oLayout, kAddresses, kItems);
    const QByteArray image(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const RecordImageDecoder::Result result = decoder.oDecode(image, data[0] & 0x10, data[0] & 0x20);
    KALVIO_FUZZ_CHECK(result.bDecoded == (!image.isEmpty() && quint8(image.at(0)) == 0x13));
    KALVIO_FUZZ_CHECK(result.bDecoded || result.oValues.isEmpty());
    KALVIO_FUZZ_CHECK(result.nLastTeachFailed >= -1 && result.nLastTeachFailed <= 1);
    for (int from = 0; from < 8; ++from)
        KALVIO_FUZZ_CHECK(RecordImageDecoder::nBits(data[0], from, 8 - from) >= 0);
    return 0;
}
