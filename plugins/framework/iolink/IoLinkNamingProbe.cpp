#include "plugins/framework/iolink/IoLinkNamingProbe.h"

#include "morlix/AbstractDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkMasterProbe.h"
#include "plugins/framework/iolink/IoLinkProbeAsk.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int VendorNameIndex = 0x10;
constexpr int ProductNameIndex = 0x12;
constexpr int PollRounds = 15;
constexpr int PollWaitMs = 20;
constexpr int FetchWaitMs = 550;

std::string oBytes(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

const std::string& oPoll()
{
    static const std::string frame = oBytes({0x02, 0x70, 0x22});
    return frame;
}

const std::string& oFetch()
{
    static const std::string frame = oBytes({0x02, 0x73, 0x27});
    return frame;
}

// The read of parameter index (sub-index 0); its check byte as the master expects it.
std::string oReadParameter(int index)
{
    const unsigned char check = index == VendorNameIndex ? 0x76 : index == ProductNameIndex ? 0x57 : 0x46;
    return oBytes({0x05, check, 0x26, static_cast<unsigned char>(index), 0x00, 0x00});
}

std::string oExchange(AppCore::Communication::AbstractDevice* device, const IoLinkNamingProbe::Step& step)
{
    return IoLinkProbeAsk::oAsk(device, step.oFrame, step.nWaitMs);
}

std::string oRun(AppCore::Communication::AbstractDevice* device, const std::vector<IoLinkNamingProbe::Step>& steps)
{
    std::string answer;
    for (const IoLinkNamingProbe::Step& step : steps)
        answer = oExchange(device, step);
    return answer;
}

int nByte(const std::string& bytes, std::size_t index)
{
    return index < bytes.size() ? int(static_cast<unsigned char>(bytes[index])) : 0;
}

} // namespace

std::string IoLinkNamingProbe::oWithoutNul(const std::string& bytes)
{
    std::string kept;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\0') {
            kept += bytes[i];
            continue;
        }
        // The byte that slides into the dropped one's place is not looked at.
        if (i + 1 < bytes.size())
            kept += bytes[++i];
    }
    return kept;
}

std::string IoLinkNamingProbe::oText(const std::string& answer)
{
    const std::string kept = oWithoutNul(answer);
    return kept.substr(0, kept.find('\0'));
}

std::string IoLinkNamingProbe::oIdentifier(const std::vector<NameRow>& rows, const std::string& name,
                                           const std::function<std::string()>& productId)
{
    auto identifier = [](const NameRow& row, std::size_t n) {
        return n < row.oIdentifiers.size() ? row.oIdentifiers[n] : std::string();
    };
    for (const NameRow& row : rows) {
        if (name.find(row.pcPattern) == std::string::npos)
            continue;
        switch (row.eRefinement) {
        case Refinement::None:
            return identifier(row, 0);
        case Refinement::LastIsFour:
            return identifier(row, !name.empty() && name.back() == '4' ? 1 : 0);
        case Refinement::FifthCharacter: {
            const char fifth = name.size() > 4 ? name[4] : '\0';
            return fifth >= '0' && fifth <= '2' ? identifier(row, std::size_t(fifth - '0')) : std::string();
        }
        case Refinement::ProductIdBelowFour: {
            const std::string id = productId ? productId() : std::string();
            int last = 0;
            if (id.size() >= 2 && std::isdigit(static_cast<unsigned char>(id[id.size() - 2]))
                && std::isdigit(static_cast<unsigned char>(id.back())))
                last = (id[id.size() - 2] - '0') * 10 + (id.back() - '0');
            return identifier(row, last < 4 ? 0 : 1);
        }
        }
    }
    return name;
}

Morlix::SensorBasic IoLinkNamingProbe::oBytesRecord(const std::string& vendorAnswer, const std::string& bytesAnswer)
{
    // Numbers are read from the bytes as they arrived: a zero byte is a value here.
    Morlix::SensorBasic record;
    record.setCcustomDescription(Description);
    record.setSensorVarnholt(nByte(vendorAnswer, 3) == MakerVendorByte ? MakerFlag : OtherMakerFlag);
    const std::size_t n = bytesAnswer.size();
    int group = 0;
    int type = 0;
    int firmware = 0;
    if (n > 5) {
        group = nByte(bytesAnswer, n - 3);
        type = nByte(bytesAnswer, n - 2);
        firmware = nByte(bytesAnswer, n - 1);
    } else {
        group = nByte(bytesAnswer, 3);
        type = nByte(bytesAnswer, 4);
    }
    const std::vector<int>& known = oTypesOfGroupZero();
    if (group == 0 && std::find(known.begin(), known.end(), type) == known.end()) {
        firmware = (nByte(bytesAnswer, 3) << 16) | (nByte(bytesAnswer, 4) << 8) | nByte(bytesAnswer, 5);
        group = UnknownGroup;
        type = UnknownType;
    }
    record.setGroup(group);
    record.setType({type});
    record.setFirmwareVersion({firmware});
    return record;
}

const std::vector<IoLinkNamingProbe::Step>& IoLinkNamingProbe::oStart()
{
    static const std::vector<Step> steps{{oBytes({0x03, 0x51, 0x12, 0x01}), 50},
                                         {oBytes({0x04, 0x73, 0x11, 0x09, 0x03}), 50},
                                         {oBytes({0x04, 0x70, 0x11, 0x01, 0x01}), 50}};
    return steps;
}

const std::vector<IoLinkNamingProbe::Step>& IoLinkNamingProbe::oSetUp()
{
    static const std::vector<Step> steps{{oBytes({0x04, 0x61, 0x11, 0x3C, 0x01}), 50}, {oBytes({0x04, 0x51, 0x11, 0x3E, 0x00}), 50},
                                         {oBytes({0x04, 0x61, 0x11, 0x3D, 0x00}), 50}, {oBytes({0x03, 0x40, 0x12, 0x3C}), 50},
                                         {oBytes({0x03, 0x70, 0x21, 0x03}), 50},       {oBytes({0x03, 0x62, 0x12, 0x08}), 50},
                                         {oBytes({0x03, 0x70, 0x12, 0x03}), 50},       {oBytes({0x03, 0x43, 0x12, 0x05}), 50},
                                         {oPoll(), 80}};
    return steps;
}

std::vector<IoLinkNamingProbe::Step> IoLinkNamingProbe::oNameRead(int index, int requestWaitMs)
{
    std::vector<Step> steps{{oReadParameter(index), requestWaitMs}};
    for (int i = 0; i < PollRounds; ++i)
        steps.push_back({oPoll(), PollWaitMs});
    steps.push_back({oFetch(), FetchWaitMs});
    return steps;
}

const std::vector<IoLinkNamingProbe::Step>& IoLinkNamingProbe::oNameReadAgain()
{
    static const std::vector<Step> steps{{oPoll(), 50},         {oBytes({0x03, 0x70, 0x21, 0x03}), 50},
                                         {oReadParameter(ProductNameIndex), 50}, {oPoll(), 80},
                                         {oPoll(), 100},        {oFetch(), 150}};
    return steps;
}

const std::vector<IoLinkNamingProbe::Step>& IoLinkNamingProbe::oProductIdRead()
{
    static const std::vector<Step> steps{{oReadParameter(0x13), 50}, {oPoll(), 80}, {oPoll(), 100}, {oFetch(), 150}};
    return steps;
}

const std::vector<IoLinkNamingProbe::Step>& IoLinkNamingProbe::oIdentificationBytes()
{
    static const std::vector<Step> steps{{oBytes({0x03, 0x40, 0x12, 0x33}), 100}, {oBytes({0x03, 0x62, 0x12, 0x34}), 100}};
    return steps;
}

const std::vector<int>& IoLinkNamingProbe::oTypesOfGroupZero()
{
    static const std::vector<int> types{4, 7, 11, 12, 13, 14, 15, 19, 24};
    return types;
}

Morlix::SensorBasic* IoLinkNamingProbe::poScan(AppCore::Communication::AbstractDevice* device,
                                               const std::vector<NameRow>& rows, bool* master)
{
    if (master)
        *master = false;
    if (!device)
        return nullptr;
    Morlix::PortSettings settings;
    settings.vInit();
    if (const Morlix::PortSettings* current = device->poPortSettings())
        settings.oPortName = current->oPortName;
    device->vClose();
    settings.nBaudRate = BaudRate;
    device->vSetPortSettings(settings);
    device->bOpen();

    // The first start frame is the connection check: only the master's answer to it tells a master.
    // Bytes a device sends by itself (a sensor that streams its values) are no such answer.
    const std::vector<Step>& start = oStart();
    const bool connected = IoLinkMasterProbe::bIsMasterAnswer(oExchange(device, start.front()));
    const std::string check = oRun(device, std::vector<Step>(start.begin() + 1, start.end()));
    if (!connected || check.size() < std::size_t(MasterAnswerShortest) || check.size() > std::size_t(MasterAnswerLongest)) {
        device->vClose();
        return nullptr;
    }
    if (master)
        *master = true;
    oRun(device, oSetUp());
    const std::string vendor = oText(oRun(device, oNameRead(VendorNameIndex, 500)));
    std::string name = oWithoutNul(oRun(device, oNameRead(ProductNameIndex, 400)));
    if (!name.empty() && name.back() == ' ')
        name = oWithoutNul(oRun(device, oNameReadAgain()));

    std::unique_ptr<Morlix::SensorBasic> record(new Morlix::SensorBasic);
    if (name.size() > std::size_t(HeaderBytes))
        name.erase(0, HeaderBytes);
    if (name.size() > std::size_t(HeaderBytes)) {
        name = name.substr(0, name.find('\0'));
        const std::string identifier = oIdentifier(rows, name, [device] { return oText(oRun(device, oProductIdRead())); });
        if (!identifier.empty())
            record->setId(identifier);
        record->setCcustomDescription(Description);
        record->setSensorVarnholt(vendor.find(MakerText) != std::string::npos ? MakerFlag : OtherMakerFlag);
        record->setGroup(TextGroup);
        record->setType({0});
        record->setFirmwareVersion({0});
    } else {
        const std::string vendorByte = oExchange(device, oIdentificationBytes().at(0));
        const std::string bytes = oExchange(device, oIdentificationBytes().at(1));
        *record = oBytesRecord(vendorByte, bytes);
    }
    device->vClose();
    return record.release();
}

} // namespace Core
} // namespace CorvelSensorPlugin
