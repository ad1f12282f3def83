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

// The decoder tests' rows, one beyond any image and one with a broken address.
QMap<QString, QString> oAddresses()
{
    QMap<QString, QString> addresses = oRecordAddresses();
    addresses.insert(QStringLiteral("Far"), QStringLiteral("1;40;2;15.0"));
    addresses.insert(QStringLiteral("Broken"), QStringLiteral("1;x;1;9.9"));
    return addresses;
}
const char* const kFamilies[] = {"Quenna", "Ulvar16", "Ulvar16Teach", "Lirva"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 128)
        return 0;
    static const QMap<QString, QString> addresses = oAddresses();
    static const QMap<QString, QStringList> items = oRecordItems();
    const RecordImageDecoder decoder(groupFamily(QLatin1String(kFamilies[data[0] % 4])).oLayout, addresses, items);
    const QByteArray image(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const RecordImageDecoder::Result result = decoder.oDecode(image, data[0] & 0x10, data[0] & 0x20);
    KALVIO_FUZZ_CHECK(result.bDecoded == (!image.isEmpty() && quint8(image.at(0)) == 0x13));
    KALVIO_FUZZ_CHECK(result.bDecoded || result.oValues.isEmpty());
    KALVIO_FUZZ_CHECK(result.nLastTeachFailed >= -1 && result.nLastTeachFailed <= 1);
    for (int from = 0; from < 8; ++from)
        KALVIO_FUZZ_CHECK(RecordImageDecoder::nBits(data[0], from, 8 - from) >= 0);
    return 0;
}
