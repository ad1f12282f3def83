#include "plugins/amselsensors/probe/AmselProbe.h"

#include "morlix/AbstractDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/serial/SerialBaudProbe.h"
#include "utils/platform/Pause.h"

namespace AmselSensorPlugin {
namespace Core {

namespace {

using CorvelSensorPlugin::Core::SerialBaudProbe;

// What arrived, up to its first NUL.
std::string oAnswer(AppCore::Communication::AbstractDevice* device)
{
    const std::string answer = device->oReadData();
    return answer.substr(0, answer.find('\0'));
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
    // for; an earlier row wins over a later one that also matches.
    static const std::vector<CorvelSensorPlugin::Core::IoLinkNamingProbe::NameRow> rows{
        // A name ending in 4 is the model with the second output.
        {"UCS 2", {"UCS2", "UCS2M"}, Refinement::LastIsFour},
        // "RVL-0", "RVL-1" and "RVL-2" are the three ranges.
        {"RVL-", {"RVL10", "RVL20", "RVL30"}, Refinement::FifthCharacter},
        // The short range carries a product ID ending below 04.
        {"Irven", {"IRN120", "IRN350"}, Refinement::ProductIdBelowFour},
        {"OLA31", {"OLA31"}},
        {"Brena", {"Brena"}},
        {"Tolvo", {"Tolvo"}},
        {"CL 300", {"CL 300"}},
        {"CL 100", {"CL 100"}},
        {"DLVX618", {"DLVX618"}},
        {"DLVS610", {"DLVS610"}},
        {"G1-350", {"G1D350"}},
        {"G1-600", {"G1D600"}},
        {"HBL 100", {"HBL100"}},
        {"HBL 50", {"HBL50"}},
        {"MHL 50-PP", {"MHL50PP"}},
        {"MHL 80-PP", {"MHL80PP"}},
        {"MHL 80-T", {"MHL80T"}},
        {"MHL 50", {"MHL50"}},
        {"NSL 100", {"NSL100"}},
        {"NSL 200", {"NSL200C"}},
        {"NSL 300", {"NSL300"}},
        {"IRK 30", {"IR30"}},
        {"IRK 50", {"IR50"}},
        {"JCS 8", {"JCS8-RGB"}},
        {"JCS 4", {"JCS4-RGB"}},
        {"KLB 100", {"KLB100"}},
        {"LMU 120", {"LMU120"}},
        {"MRV 190", {"MRV190"}},
        {"NCS 2", {"NCS2-RGB"}},
        {"NKS 1", {"NKS1-CT"}},
        {"OBL 300", {"OBL300"}},
        {"RW-1", {"OSTA1"}},
        {"MB-8", {"ZMB8"}},
        {"PLD 30-S", {"PLD30S"}},
        {"PLD 30", {"PLD30"}},
        {"TV 30", {"TV30"}},
        {"UD 40", {"UD40"}},
        {"LV 30", {"LV30"}},
        {"QN 110", {"QN110"}},
        {"UV 16-T400", {"UV16-T400"}},
        {"UV 16-200", {"UV16-200"}},
    };
    return rows;
}

} // namespace Core
} // namespace AmselSensorPlugin
