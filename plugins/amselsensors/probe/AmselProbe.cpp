#include "plugins/amselsensors/probe/AmselProbe.h"

#include "morlix/AbstractDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/amselsensors/protocol/AmselStreamDecoder.h"
#include "plugins/framework/serial/SerialBaudProbe.h"
#include "utils/platform/Pause.h"

#include <QRegularExpression>

namespace AmselSensorPlugin {
namespace Core {

namespace {

using CorvelSensorPlugin::Core::SerialBaudProbe;

// What arrived, up to its first NUL, without the frames a streaming sensor sent by itself
// meanwhile: they are no part of the answer.
std::string oAnswer(AppCore::Communication::AbstractDevice* device)
{
    static const QRegularExpression streamed(AmselStreamDecoder::oFramePattern());
    const std::string answer = device->oReadData();
    return QString::fromLatin1(QByteArray::fromStdString(answer.substr(0, answer.find('\0'))))
        .remove(streamed)
        .toLatin1()
        .toStdString();
}

// The two characters behind the first ":" as a number; 0 without a ":".
int nAfterColon(const std::string& answer)
{
    const std::size_t colon = answer.find(':');
    return colon == std::string::npos ? 0 : SerialBaudProbe::nHexField(answer, colon + 1, 2);
}

Morlix::SensorBasic* poRecord(int group, int type)
{
    auto* record = new Morlix::SensorBasic;
    record->setGroup(group);
    record->setType({type});
    record->setCcustomDescription(AmselProbe::RegisterDescription);
    record->setBaudRate("9600");
    return record;
}

} // namespace

void vWriteSlowly(AppCore::Communication::AbstractDevice* device, const std::string& text)
{
    if (text.empty())
        device->nWriteData(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0)
            Utils::Platform::Pause::sleep(AmselProbe::CharacterPauseMs);
        device->nWriteData(text.substr(i, 1));
    }
    Utils::Platform::Pause::sleep(AmselProbe::AfterTextPauseMs);
}

Morlix::SensorBasic* AmselProbe::poScanForSensor(AppCore::Communication::AbstractDevice* device)
{
    if (!device)
        return nullptr;
    bool master = false;
    Morlix::SensorBasic* found = CorvelSensorPlugin::Core::IoLinkNamingProbe::poScan(device, oNameRows(), &master);
    return master ? found : poScanRegisterSensor(device);
}

Morlix::SensorBasic* AmselProbe::poScanRegisterSensor(AppCore::Communication::AbstractDevice* device)
{
    if (!device)
        return nullptr;
    Morlix::PortSettings settings;
    settings.vInit();
    if (const Morlix::PortSettings* current = device->poPortSettings())
        settings.oPortName = current->oPortName;
    device->vSetPortSettings(settings);
    device->vClose();
    device->bOpen();

    Morlix::SensorBasic* found = nullptr;
    vWriteSlowly(device, "/PA");
    const std::string first = oAnswer(device);
    if (first.size() > std::size_t(ShortAnswerLongest)) {
        vWriteSlowly(device, "/W");
        const std::string all = oAnswer(device);
        const std::size_t at = all.find("/W");
        if (at != std::string::npos)
            found = poRecord(SerialBaudProbe::nHexField(all, at + 6, 2), SerialBaudProbe::nHexField(all, at + 4, 2));
    } else if (!first.empty()) {
        const int group = nAfterColon(first);
        if (group > 0) {
            vWriteSlowly(device, "/P@");
            const std::string second = oAnswer(device);
            if (!second.empty())
                found = poRecord(group, nAfterColon(second));
        }
    }
    device->vClose();
    return found;
}

const std::vector<CorvelSensorPlugin::Core::IoLinkNamingProbe::NameRow>& AmselProbe::oNameRows()
{
    using Refinement = CorvelSensorPlugin::Core::IoLinkNamingProbe::Refinement;
    // Fragments of the product names the master reads and the catalogue identifiers they stand
    // for; an earlier row wins over a later one that also matches. A product name that is an
    // identifier itself needs no row.
    static const std::vector<CorvelSensorPlugin::Core::IoLinkNamingProbe::NameRow> rows{
        {"OLA31", {"OLA31"}},
        {"UCS 2Ma", {"UCS2M"}},
        // A name ending in 4 is the model with the second output.
        {"UCS 2", {"UCS2", "UCS2M"}, Refinement::LastIsFour},
        {"Brena", {"Brena"}},
        {"CLP3", {"CL 300"}},
        {"G7D350", {"G1D350"}},
        {"G7D600", {"G1D600"}},
        {"IRN-35", {"IRN350"}},
        // Otherwise the product ID tells the range: ending below 04 the short one.
        {"IRN-", {"IRN120", "IRN350"}, Refinement::ProductIdBelowFour},
        {"IRK 30", {"IR30"}},
        {"IRK 50", {"IR50"}},
        {"JCS8", {"JCS8-RGB"}},
        {"JCS4", {"JCS4-RGB"}},
        {"LMU-120", {"LMU120"}},
        {"MRV-190", {"MRV190"}},
        {"MHL50-PP", {"MHL50PP"}},
        {"MHL80-PP", {"MHL80PP"}},
        {"MHL80-T", {"MHL80T"}},
        {"NSL200", {"NSL200C"}},
        {"NCS2", {"NCS2-RGB"}},
        {"NKS1", {"NKS1-CT"}},
        {"OXL300", {"OBL300"}},
        {"OSTA1", {"OSTA1"}},
        {"PLD 30-S", {"PLD30S"}},
        {"PLD 30", {"PLD30"}},
        {"PA15", {"PK15"}},
        {"RVL20-F", {"RVL20F"}},
        // "RVL-0", "RVL-1" and "RVL-2" are the three ranges.
        {"RVL-", {"RVL10", "RVL20", "RVL30"}, Refinement::FifthCharacter},
        {"SLV 20-PM", {"SLV20PM"}},
        {"SLV 40-PM", {"SLV40PM"}},
        {"SLV 20-C", {"SLV20C"}},
        {"UB10", {"UB10"}},
        {"ZMB8", {"ZMB8"}},
        {"Vesto2P 3", {"VP2A"}},
        {"Vesto2P 1", {"VP2B"}},
        {"Vesto2Q 3", {"VQ2A"}},
        {"Vesto2Q 10", {"VQ2B"}},
        {"Vesto5P 10", {"V5PA"}},
        {"Vesto5P 16", {"V5PB"}},
        {"Vesto5Q 10", {"V5QA"}},
        {"Vesto5Q 16", {"V5QB"}},
    };
    return rows;
}

} // namespace Core
} // namespace AmselSensorPlugin
