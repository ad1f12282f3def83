// What the register sensor streams by itself: the analogue and switching frames a live-data query
// collects, and the receive buffer the window keeps between reads. Input: a byte choosing the
// output mode, whether live data and the LED are on, then the bytes the sensor sends. The query
// gets them as the channel hands them over (split in two reads at every offset); the receive
// buffer gets them whole and in two reads at every offset, each read parsed as it arrives.
#include "FuzzArrival.h"
#include "FuzzCheck.h"

#include "plugins/amselsensors/protocol/AmselStreamDecoder.h"

#include <QString>

#include <cstdint>
#include <string>

using AmselSensorPlugin::Core::AmselStreamDecoder;

namespace {

const std::size_t kMaxInput = 160;

// A frame carries at most four hex digits; a chart value is one byte of it.
bool bChartValue(double value)
{
    return value >= 0 && value <= 0xFF && value == double(int(value));
}

void vCheckSample(const AmselStreamDecoder::Sample& sample, int mode, bool liveData)
{
    KALVIO_FUZZ_CHECK(!sample.oChart || (liveData && (mode == 2 || mode == 3) && bChartValue(*sample.oChart)));
    KALVIO_FUZZ_CHECK(!sample.oLed || mode == 1 || mode == 3);
}

// What one parse of the buffer gave, against what the buffer held before: it took a front part
// of it (each frame at least two characters) and kept the rest as it was.
void vCheckParse(const AmselStreamDecoder::Parsed& parsed, const QString& before, const QString& after)
{
    KALVIO_FUZZ_CHECK(after.size() <= before.size());
    KALVIO_FUZZ_CHECK(before.endsWith(after));
    const int taken = before.size() - after.size();
    KALVIO_FUZZ_CHECK(2 * parsed.oChart.size() <= taken);
    KALVIO_FUZZ_CHECK(2 * parsed.oLeds.size() <= taken);
    KALVIO_FUZZ_CHECK(2 * (parsed.oCommands.size() + parsed.oWCommands.size()) <= taken);
    for (double value : parsed.oChart)
        KALVIO_FUZZ_CHECK(bChartValue(value));
    for (const QString& command : parsed.oCommands)
        KALVIO_FUZZ_CHECK(command.startsWith(QLatin1Char('/')) && command.endsWith(QLatin1Char('.')));
    for (const QString& command : parsed.oWCommands)
        KALVIO_FUZZ_CHECK(command.startsWith(QLatin1String("/W")) && command.endsWith(QLatin1Char('.')));
}

// The window's receive buffer: each read appended and parsed at once.
void vReceive(QString* buffer, const QString& read, bool ledShown)
{
    *buffer += read;
    const QString before = *buffer;
    const AmselStreamDecoder::Parsed parsed = AmselStreamDecoder::oParseBuffer(buffer, ledShown);
    vCheckParse(parsed, before, *buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxInput)
        return 0;
    const int mode = data[0] & 0x03;
    const bool liveData = data[0] & 0x04;
    const bool ledShown = data[0] & 0x08;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const QString text = QString::fromLatin1(bytes.data(), int(bytes.size()));

    const std::string pattern = AmselStreamDecoder::oFramePattern().toStdString();
    for (const FuzzArrival& arrival : oArrivals(pattern, bytes)) {
        const QString answer = QString::fromLatin1(arrival.oText.data(), int(arrival.oText.size()));
        vCheckSample(AmselStreamDecoder::oQueryAnswer(answer, mode, liveData), mode, liveData);
        (void)AmselStreamDecoder::nFrameValue(answer);
    }

    QString whole;
    vReceive(&whole, text, ledShown);
    for (int split = 0; split <= text.size(); ++split) {
        QString buffer;
        vReceive(&buffer, text.left(split), ledShown);
        vReceive(&buffer, text.mid(split), ledShown);
        // What is left after the last read is never more than the whole input.
        KALVIO_FUZZ_CHECK(buffer.size() <= text.size());
    }
    return 0;
}
