#include "plugins/framework/serial/SerialBaudProbe.h"

#include "morlix/AbstractDevice.h"
#include "morlix/DeviceInputWait.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/ascii/AsciiFrame.h"
#include "utils/platform/Pause.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using AppCore::Communication::AbstractDevice;

// What arrives within waitMs (scaled), read as it comes: the wait ends once `whole` holds for
// what arrived so far and no byte follows for quietMs. A device without a wait for input is
// given the whole time and read once.
QByteArray awaitAnswer(AbstractDevice* port, int waitMs, int quietMs, const std::function<bool(const QByteArray&)>& whole)
{
    auto* input = dynamic_cast<AppCore::Communication::DeviceInputWait*>(port);
    if (!input) {
        Utils::Platform::Pause::sleep(waitMs);
        return port->oReadBytes();
    }
    const QDeadlineTimer deadline(Utils::Platform::Pause::scaled(waitMs));
    QByteArray received = port->oReadBytes();
    for (;;) {
        qint64 slice = deadline.remainingTime();
        if (whole(received))
            slice = std::min<qint64>(slice, quietMs);
        if (slice <= 0 || !input->bWaitForInput(int(slice)))
            return received;
        received += port->oReadBytes();
    }
}

// Every attempt: the device closed, given the attempt's rate, opened (its result does not
// matter: a device that fails to open reads nothing), asked; the first record read wins.
Morlix::SensorBasic* scan(AbstractDevice* device, const std::vector<int>& indices,
                          const std::function<bool(AbstractDevice*, Morlix::SensorBasic&)>& attempt)
{
    if (!device)
        return nullptr;
    Morlix::PortSettings settings;
    settings.vInit();
    if (const Morlix::PortSettings* own = device->poPortSettings())
        settings.oPortName = own->oPortName;
    std::unique_ptr<Morlix::SensorBasic> record;
    for (int index : indices) {
        device->vClose();
        settings.vSetBaudrateDefault(index);
        device->vSetPortSettings(settings);
        device->bOpen();
        auto candidate = std::make_unique<Morlix::SensorBasic>();
        if (attempt(device, *candidate)) {
            // The rate it answered at: the window opened for it connects there.
            candidate->setBaudRate(std::to_string(settings.nBaudRate));
            record = std::move(candidate);
            break;
        }
    }
    device->vClose();
    return record.release();
}

// One attempt of the version query: "." and, a moment later, the "0V" request; what arrives
// within waitMs is read, up to the first text that passes (more bytes never change what a
// passing text gives: its fields stand behind its first "/").
std::function<bool(AbstractDevice*, Morlix::SensorBasic&)> versionQuery(int waitMs)
{
    return [waitMs](AbstractDevice* port, Morlix::SensorBasic& record) {
        port->nWriteData(".");
        Utils::Platform::Pause::sleep(SerialBaudProbe::VersionQueryGapMs);
        port->nWriteData(AsciiFrame::oEncode("0V"));
        const auto text = [](const QByteArray& bytes) { return std::string(bytes.constData(), std::size_t(bytes.size())); };
        const QByteArray answer = awaitAnswer(port, waitMs, 0, [&text](const QByteArray& received) {
            Morlix::SensorBasic ignored;
            return SerialBaudProbe::bReadVersionAnswer(text(received), ignored);
        });
        return SerialBaudProbe::bReadVersionAnswer(text(answer), record);
    };
}

} // namespace

std::vector<int> SerialBaudProbe::oVersionQueryIndices()
{
    return {0, 1, 2, 3, 4, 5};
}

std::vector<int> SerialBaudProbe::oBinaryRequestIndices()
{
    return {4, 3, 2, 1, 0};
}

QByteArray SerialBaudProbe::oBinaryRequest()
{
    QByteArray request(32, '\0');
    request[0] = 0x24;
    request[2] = 0x01;
    request[4] = 0x20;
    request[28] = 0x05;
    request[30] = 0x2E;
    request[31] = 0x3B;
    return request;
}

bool SerialBaudProbe::bReadVersionAnswer(const std::string& received, Morlix::SensorBasic& record)
{
    const std::string answer = received.substr(0, received.find('\0'));
    if (answer.size() <= 12)
        return false;
    const std::size_t slash = answer.find('/');
    const std::size_t dot = answer.find('.');
    if (slash == std::string::npos || slash >= 50 || dot == std::string::npos || dot >= 100)
        return false;
    // The type's two digits are the last of the three fields.
    if (answer.size() < slash + 12)
        return false;
    record.setFirmwareVersion({nHexField(answer, slash + 6, 1)});
    record.setGroup(nHexField(answer, slash + 8, 2));
    record.setType({nHexField(answer, slash + 10, 2)});
    record.setCcustomDescription(VersionQueryDescription);
    return true;
}

bool SerialBaudProbe::bReadBinaryAnswer(const QByteArray& answer, Morlix::SensorBasic& record)
{
    if (answer.size() < 101 || answer.size() > 109 || static_cast<unsigned char>(answer.at(0)) != 0x24)
        return false;
    record.setType({int(static_cast<unsigned char>(answer.at(40)))});
    record.setGroup(int(static_cast<unsigned char>(answer.at(42))));
    record.setCcustomDescription(BinaryRequestDescription);
    return true;
}

Morlix::SensorBasic* SerialBaudProbe::poScanVersionQuery(AbstractDevice* device)
{
    return scan(device, oVersionQueryIndices(), versionQuery(VersionQueryWaitMs));
}

Morlix::SensorBasic* SerialBaudProbe::poScanVersionQueryAt(AbstractDevice* device, int rateIndex, int attempts,
                                                          int waitMs)
{
    return scan(device, std::vector<int>(std::size_t(std::max(attempts, 0)), rateIndex), versionQuery(waitMs));
}

Morlix::SensorBasic* SerialBaudProbe::poScanBinaryRequest(AbstractDevice* device, int waitMs)
{
    return scan(device, oBinaryRequestIndices(), [waitMs](AbstractDevice* port, Morlix::SensorBasic& record) {
        port->nWriteBytes(oBinaryRequest());
        const QByteArray answer = awaitAnswer(port, waitMs, BinaryQuietMs, [](const QByteArray& received) {
            Morlix::SensorBasic ignored;
            return bReadBinaryAnswer(received, ignored);
        });
        return bReadBinaryAnswer(answer, record);
    });
}

int SerialBaudProbe::nHexField(const std::string& text, std::size_t position, std::size_t count)
{
    int value = 0;
    for (std::size_t i = position; i < position + count && i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace Core
} // namespace CorvelSensorPlugin
