// The colour sensors' status cycles over the slash-framed protocol, from answers that may be
// anything: the Fenno cycle (HSL, RGB, outputs and signal) and the Hesta cycle built from the
// shipped catalogue's first sensor (chart commands, colour tool, temperature, output states).
// Input: a byte choosing the family and the live data, then the answers in request order,
// separated by 0xFF; each found with its request's pattern as the channel hands it over.
#include "FuzzArrival.h"
#include "FuzzCheck.h"

#include "FennoStatus.h"
#include "HestaCommandTable.h"
#include "HestaStatusReading.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiRequest.h"

#include <QString>
#include <QStringList>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cstdint>
#include <string>
#include <vector>

using namespace CorvelSensorPlugin::Core;

namespace {

const std::size_t kMaxInput = 600;

// The command table of the shipped catalogue's first colour sensor.
HestaCommandTable oHestaTable()
{
    boost::property_tree::ptree document;
    HestaCommandTable table;
    try {
        boost::property_tree::read_xml(std::string(KALVIO_HESTA_CATALOGUE), document);
    } catch (const boost::property_tree::ptree_error&) {
        return table;
    }
    const boost::property_tree::ptree& sensor = document.get_child("document.sensorList").front().second;
    table.vLoad(&sensor.get_child("chartdata"), &sensor.get_child("tools"), &sensor.get_child("temp"),
                &sensor.get_child("outputstatus"));
    return table;
}

void vFenno(const std::vector<std::string>& texts, bool liveData)
{
    const std::vector<AsciiRequest> requests = FennoStatus::oRequests(liveData);
    std::vector<AsciiAnswer> answers;
    for (std::size_t i = 0; i < requests.size() && i < texts.size(); ++i)
        answers.push_back(AsciiAnswer::oFrom(texts[i], requests[i].pattern()));
    const FennoStatus::Reading reading = FennoStatus::oRead(answers, liveData);
    KALVIO_FUZZ_CHECK(!reading.bComplete || answers.size() == requests.size());
    for (const int value : reading.oRgb)
        KALVIO_FUZZ_CHECK(!reading.bRgb || (value >= 0 && value <= 255));
    if (reading.bHsl) {
        const int hue = FennoStatus::nHue(reading.oHsl[0], reading.oHsl[1], reading.oHsl[2]);
        KALVIO_FUZZ_CHECK(hue >= -1 && hue < 360);
    }
}

void vHesta(const std::vector<std::string>& texts, uint8_t flags)
{
    static const HestaCommandTable table = oHestaTable();
    QStringList answers;
    for (int i = 0; i < table.rows().size(); ++i) {
        const std::string text = std::size_t(i) < texts.size() ? texts[std::size_t(i)] : std::string();
        const AsciiAnswer answer = AsciiAnswer::oFrom(text, table.rows().at(i).expect.toStdString());
        answers << QString::fromLatin1(answer.payload().data(), int(answer.payload().size()));
    }
    HestaStatusReading::Context context;
    context.nSensorMode = flags & 0x03;
    context.bExpert = flags & 0x04;
    context.nVersion = 16 + (flags >> 4);
    const HestaStatusReading reading = HestaStatusReading::oRead(table, answers, context);
    KALVIO_FUZZ_CHECK(reading.oColourValues.size() == 6);
    for (const auto& sample : reading.oSamples)
        KALVIO_FUZZ_CHECK(sample.first >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxInput)
        return 0;
    const std::vector<std::string> texts = oPieces(data + 1, size - 1);
    if (data[0] & 0x80)
        vHesta(texts, data[0]);
    else
        vFenno(texts, data[0] & 0x01);
    return 0;
}
