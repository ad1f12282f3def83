#include "plugins/framework/iolink/IoLinkMasterProbe.h"

#include "morlix/AbstractDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkProbeAsk.h"

#include <algorithm>
#include <atomic>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// True while a probe identifies a device: all ports share it, and every plug-in that exports this
// probe (the framework is one library for all of them).
std::atomic<bool> s_bIdentifying{false};

constexpr int ProductNameIndex = 0x12;
constexpr int ProductIdIndex = 0x13;
constexpr unsigned char MasterMark = 0x03;
constexpr std::size_t MasterAnswerBytes = 4;

std::string oBytes(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

const char* const IoLinkMasterProbe::ModelFragments[2] = {"PK1", "PK2"};

std::string IoLinkMasterProbe::oConnectionCheckRequest()
{
    return IoLinkExchange::oConnectionCheckFrame();
}

std::vector<std::string> IoLinkMasterProbe::oIdentificationRequests()
{
    const std::string processData = IoLinkFrame::oBuild(IoLinkFrame::Prepare);
    return {IoLinkFrame::oBuild(IoLinkFrame::MasterStartUp1, oBytes({0x09, 0x03})),
            processData,
            IoLinkFrame::oBuild(IoLinkFrame::MasterStartUp2, oBytes({0x03})),
            IoLinkFrame::oReadParameter(ProductNameIndex, 0),  // the product name
            processData,
            processData,
            IoLinkFrame::oBuild(IoLinkFrame::FamilyQuery)};
}

std::vector<std::string> IoLinkMasterProbe::oDeviceInfoRequests()
{
    return {IoLinkFrame::oBuild(IoLinkFrame::ConnectionCheck, oBytes({0x33})),
            IoLinkFrame::oBuild(IoLinkFrame::ConnectionCheck, oBytes({0x34}))};
}

bool IoLinkMasterProbe::bIsMasterAnswer(const std::string& answer)
{
    return answer.size() == MasterAnswerBytes
        && answer.find(char(MasterMark)) != std::string::npos;
}

std::string IoLinkMasterProbe::oCleaned(const std::string& answer)
{
    std::string cleaned = answer;
    cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), '\0'), cleaned.end());
    return cleaned;
}

bool IoLinkMasterProbe::bTextAnswer(const std::string& answer, std::string* text)
{
    std::string rest = oCleaned(answer);
    if (rest.size() > std::size_t(HeaderBytes))
        rest.erase(0, HeaderBytes);
    if (rest.size() <= std::size_t(HeaderBytes))
        return false;
    if (text)
        *text = rest.substr(0, rest.find('\0'));
    return true;
}

Morlix::SensorBasic IoLinkMasterProbe::oNamedRecord(const std::string& identifier)
{
    Morlix::SensorBasic record;
    record.setCcustomDescription(TextDescription);
    record.setId(identifier);
    record.setGroup(TextGroup);
    record.setType({0});
    record.setFirmwareVersion({0});
    return record;
}

Morlix::SensorBasic IoLinkMasterProbe::oTextRecord(const std::string& text)
{
    const bool ultrasonic = std::any_of(std::begin(ModelFragments), std::end(ModelFragments),
                                        [&text](const char* fragment) { return text.find(fragment) != std::string::npos; });
    return oNamedRecord(ultrasonic ? std::string(UltrasonicIdentifier) : text);
}

Morlix::SensorBasic IoLinkMasterProbe::oIoLinkRecord(const std::string& answer)
{
    // Numbers are read from the bytes as they arrived: a zero byte is a value here.
    auto byteFromEnd = [&answer](std::size_t n) {
        return answer.size() >= n ? int(static_cast<unsigned char>(answer[answer.size() - n])) : 0;
    };
    Morlix::SensorBasic record;
    record.setCcustomDescription(IoLinkDescription);
    record.setGroup(byteFromEnd(3));
    record.setType({byteFromEnd(2)});
    record.setFirmwareVersion({byteFromEnd(1)});
    return record;
}

std::string IoLinkMasterProbe::oExchange(AppCore::Communication::AbstractDevice* device, const std::string& request)
{
    return IoLinkProbeAsk::oAsk(device, request, WaitMs);
}

std::string IoLinkMasterProbe::oExchange(AppCore::Communication::AbstractDevice* device, const Step& step)
{
    return IoLinkProbeAsk::oAsk(device, step.oFrame, step.nWaitMs);
}

const std::vector<IoLinkMasterProbe::Step>& IoLinkMasterProbe::oTableStart()
{
    static const std::vector<Step> steps{{oConnectionCheckRequest(), 50},
                                         {oConnectionCheckRequest(), 50},
                                         {IoLinkFrame::oBuild(IoLinkFrame::MasterStartUp1, oBytes({0x09, 0x03})), 50},
                                         {IoLinkFrame::oBuild(IoLinkFrame::MasterStartUp1, oBytes({0x01, 0x01})), 50}};
    return steps;
}

const std::vector<IoLinkMasterProbe::Step>& IoLinkMasterProbe::oTableRead()
{
    const std::string poll = IoLinkFrame::oBuild(IoLinkFrame::Prepare);
    static const std::vector<Step> steps{{poll, 50},
                                         {IoLinkFrame::oBuild(IoLinkFrame::MasterStartUp2, oBytes({0x03})), 50},
                                         {IoLinkFrame::oBuild(IoLinkFrame::ConnectionCheck, oBytes({0x08})), 50},
                                         {IoLinkFrame::oBuild(IoLinkFrame::ConnectionCheck, oBytes({0x03})), 50},
                                         {IoLinkFrame::oBuild(IoLinkFrame::ConnectionCheck, oBytes({0x05})), 50},
                                         {poll, 80},
                                         {IoLinkFrame::oReadParameter(ProductIdIndex, 0), 50},
                                         {poll, 80},
                                         {poll, 100},
                                         {IoLinkFrame::oBuild(IoLinkFrame::FamilyQuery), 150}};
    return steps;
}

const std::vector<IoLinkMasterProbe::Step>& IoLinkMasterProbe::oTableDeviceBytes()
{
    static const std::vector<Step> steps{{oDeviceInfoRequests().at(0), 100}, {oDeviceInfoRequests().at(1), 100}};
    return steps;
}

std::string IoLinkMasterProbe::oRuleIdentifier(const std::vector<TextRule>& rules, const std::string& text)
{
    for (const TextRule& rule : rules) {
        if (text.find(rule.pcFragment) == std::string::npos)
            continue;
        bool holds = true;
        if (rule.eTest == TextRule::Test::LastDiffers)
            holds = text.empty() || text.back() != rule.cDigit;
        else if (rule.eTest == TextRule::Test::AtEquals)
            holds = rule.nPosition >= 0 && std::size_t(rule.nPosition) < text.size() && text[rule.nPosition] == rule.cDigit;
        return holds ? rule.pcIdentifier : rule.pcOtherwise;
    }
    return text;
}

Morlix::SensorBasic* IoLinkMasterProbe::poScanByTable(AppCore::Communication::AbstractDevice* device,
                                                      const std::vector<TextRule>& rules)
{
    if (!device)
        return nullptr;
    Morlix::PortSettings settings;
    settings.vInit();
    if (const Morlix::PortSettings* current = device->poPortSettings())
        settings.oPortName = current->oPortName;
    settings.nBaudRate = BaudRate;
    device->vClose();
    device->vSetPortSettings(settings);
    device->bOpen();

    std::string answer;
    bool master = false;
    for (const Step& step : oTableStart()) {
        // A port where neither connection check finds the master gets no master frames.
        if (!master && step.oFrame != oConnectionCheckRequest())
            break;
        answer = oExchange(device, step);
        master = master || bIsMasterAnswer(answer);
    }
    Morlix::SensorBasic* result = nullptr;
    if (master && answer.size() >= std::size_t(MasterAnswerShortest)
        && answer.size() <= std::size_t(MasterAnswerLongest)) {
        for (const Step& step : oTableRead())
            answer = oExchange(device, step);
        std::string text;
        // Only a value the device gave is its product ID; an error answer (no such index) or
        // one of another form leaves the device bytes to decide.
        const bool value = IoLinkAnswer::oFetched(QByteArray::fromStdString(answer)).bOk();
        if (answer.empty()) {
            // No answer to the product ID's fetch: nothing found.
        } else if (value && bTextAnswer(answer, &text)) {
            // A text none of the family's rules knows is the identifier itself: the product ID of
            // a device of another family may be that family's catalogue identifier. One that no
            // catalogue holds does not end the search's probing of the port.
            result = new Morlix::SensorBasic(oNamedRecord(oRuleIdentifier(rules, text)));
        } else {
            for (const Step& step : oTableDeviceBytes())
                answer = oExchange(device, step);
            // The device bytes as they arrived: a zero byte is a value. An answer without its three
            // bytes (none, or the master's bare acknowledgement) names no device.
            if (answer.size() >= std::size_t(HeaderBytes + 3))
                result = new Morlix::SensorBasic(oIoLinkRecord(answer));
        }
    }
    device->vClose();
    return result;
}

Morlix::SensorBasic* IoLinkMasterProbe::poScanForSensor(AppCore::Communication::AbstractDevice* device)
{
    return poScan(device, true);
}

Morlix::SensorBasic* IoLinkMasterProbe::poScanForSensorPerCall(AppCore::Communication::AbstractDevice* device)
{
    return poScan(device, false);
}

Morlix::SensorBasic* IoLinkMasterProbe::poScan(AppCore::Communication::AbstractDevice* device, bool shareFlag)
{
    if (!device)
        return nullptr;
    Morlix::PortSettings settings;
    settings.vInit();
    if (const Morlix::PortSettings* current = device->poPortSettings())
        settings.oPortName = current->oPortName;

    bool master = false;
    for (int attempt = 0; attempt < Attempts && !master; ++attempt) {
        device->vClose();
        settings.nBaudRate = BaudRate;
        device->vSetPortSettings(settings);
        // While another port's probe identifies, this attempt touches nothing and fails.
        if (shareFlag && s_bIdentifying)
            continue;
        device->bOpen();
        master = bIsMasterAnswer(oExchange(device, oConnectionCheckRequest()));
    }
    if (!master) {
        device->vClose();
        return nullptr;
    }

    if (shareFlag)
        s_bIdentifying = true;
    std::string answer;
    for (const std::string& request : oIdentificationRequests())
        answer = oExchange(device, request);
    std::string text;
    Morlix::SensorBasic* result = nullptr;
    if (bTextAnswer(answer, &text)) {
        result = new Morlix::SensorBasic(oTextRecord(text));
    } else {
        for (const std::string& request : oDeviceInfoRequests())
            answer = oExchange(device, request);
        // No answer to the device-bytes request (a master that answered the connection check and
        // then hung up or fell silent) means nothing was found, not a device of group 0, type 0.
        if (!answer.empty())
            result = new Morlix::SensorBasic(oIoLinkRecord(answer));
    }
    if (shareFlag)
        s_bIdentifying = false;
    device->vClose();
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin
