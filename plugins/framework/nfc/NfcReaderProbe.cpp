#include "plugins/framework/nfc/NfcReaderProbe.h"

#include "morlix/AbstractDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/nfc/NfcReaderChannel.h"
#include "utils/platform/Pause.h"

#include <cctype>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const int kSweep[] = {57600, 19200, 115200, 38400, 9600};
const std::size_t kColonAbove = 3;
const std::size_t kIdentityDigits = 4;

std::string oProbeExchange(AppCore::Communication::AbstractDevice* device, const std::string& request)
{
    device->nWriteData(request);
    Utils::Platform::Pause::sleep(NfcReaderProbe::WaitMs);
    const std::string answer = device->oReadData();
    return answer.substr(0, answer.find('\0'));
}

// Hex digits only (no sign, blank or prefix); anything else reads as 0.
int hexNumber(const std::string& digits)
{
    if (digits.empty())
        return 0;
    int value = 0;
    for (const char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return 0;
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10);
    }
    return value;
}

} // namespace

bool NfcReaderProbe::bIsReaderAnswer(const std::string& answer)
{
    return answer.size() >= MinimumIdentifyBytes && answer.find(NfcReaderChannel::kReaderMakerText) != std::string::npos;
}

bool NfcReaderProbe::bParseTagIdentity(const std::string& answer, int* group, int* type)
{
    const std::size_t colon = answer.find(':');
    // A reply cut short behind the ":" holds no identity: the sweep goes on with the next rate.
    if (colon == std::string::npos || colon <= kColonAbove || answer.size() - colon - 1 < kIdentityDigits)
        return false;
    *group = hexNumber(answer.substr(colon + 1, 2));
    *type = hexNumber(answer.substr(colon + 3, 2));
    return true;
}

Morlix::SensorBasic* NfcReaderProbe::poScanForSensor(AppCore::Communication::AbstractDevice* device)
{
    if (!device)
        return nullptr;
    Morlix::PortSettings settings;
    settings.vInit();
    if (const Morlix::PortSettings* current = device->poPortSettings())
        settings.oPortName = current->oPortName;
    for (const int rate : kSweep) {
        device->vClose();
        settings.nBaudRate = rate;
        device->vSetPortSettings(settings);
        device->bOpen();
        if (!bIsReaderAnswer(oProbeExchange(device, NfcReaderChannel::kIdentifyCommand)))
            continue;
        int group = 0;
        int type = 0;
        if (!bParseTagIdentity(oProbeExchange(device, NfcReaderChannel::oReadCommand(11)), &group, &type))
            continue;
        auto* found = new Morlix::SensorBasic;
        found->setGroup(group);
        found->setType({type});
        found->setFirmwareVersion({0});
        found->setCcustomDescription("NFC");
        // The rate the reader answered at: the window opened for it connects there.
        found->setBaudRate(std::to_string(rate));
        device->vClose();
        return found;
    }
    device->vClose();
    return nullptr;
}

} // namespace Core
} // namespace CorvelSensorPlugin
