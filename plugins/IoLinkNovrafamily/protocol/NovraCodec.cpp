#include "plugins/IoLinkNovrafamily/protocol/NovraCodec.h"

#include <QDebug>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Field = IoLinkRecordLayout::Field;
using Record = IoLinkRecordLayout::Record;

const char* const kSimulationValues[] = {"SimulationMeasurementValueR", "SimulationMeasurementValueG",
                                         "SimulationMeasurementValueB", "SimulationMeasurementValueL"};
const char* const kSimulationSwitches[] = {"SimulationDistanceValueRED", "SimulationDistanceValueGREEN",
                                           "SimulationDistanceValueBLUE", "SimulationDistanceValueLIGHT"};
const char* const kKeptFromWriteAll[] = {"ReadOnly", "InputMode", "TestMode", "Simulation", "TEACHBUTTON"};

struct TeachCode
{
    const char* id;
    int code;
};
const TeachCode kTeachCodes[] = {{"TEACHBUTTONCOLOR1", 1},         {"TEACHBUTTONCONTRAST1", 1},
                                 {"TEACHBUTTONJUMPPRINT", 1},      {"DUPLICATTEACHBUTTONJUMPPRINT", 1},
                                 {"TEACHBUTTON1", 3},              {"TEACHBUTTON2", 4},
                                 {"TEACHBUTTON3", 2}};

Record record(const char* lead, std::initializer_list<const char*> ids, int bytes)
{
    Record result;
    result.oReadLead = QLatin1String(lead);
    result.oWriteLead = QLatin1String(lead);
    int offset = 0;
    for (const char* id : ids) {
        result.oFields << Field::oNumber(id, offset, bytes);
        offset += bytes;
    }
    result.nDataBytes = offset;
    return result;
}

void vLogNoLayout(const IoLinkFrame::Address& address)
{
    qWarning().noquote() << QStringLiteral("Parameter %1/%2: frame size %3 has no value layout, not written")
                                .arg(address.nIndex)
                                .arg(address.nSubIndex)
                                .arg(address.nSize);
}

} // namespace

const IoLinkRecordLayout& NovraCodec::oRecords()
{
    static const IoLinkRecordLayout layout(
        {record("WindowSizeColorRed", {"WindowSizeColorRed", "WindowSizeColorGreen", "WindowSizeColorBlue"}, 1),
         record("SwitchingPointColorRed",
                {"SwitchingPointColorRed", "SwitchingPointColorGreen", "SwitchingPointColorBlue"}, 2),
         record(kSimulationValues[0],
                {kSimulationValues[0], kSimulationValues[1], kSimulationValues[2], kSimulationValues[3]}, 2)});
    return layout;
}

QStringList NovraCodec::oSimulationValues()
{
    QStringList ids;
    for (const char* id : kSimulationValues)
        ids << QLatin1String(id);
    return ids;
}

QStringList NovraCodec::oSimulationSwitches()
{
    QStringList ids;
    for (const char* id : kSimulationSwitches)
        ids << QLatin1String(id);
    return ids;
}

int NovraCodec::nSimulationSwitch(const QString& id)
{
    return oSimulationSwitches().indexOf(id);
}

const IoLinkRecordLayout::Record* NovraCodec::poWrittenRecord(const QString& id)
{
    return oRecords().poRecordOf(nSimulationSwitch(id) >= 0 ? QLatin1String(kSimulationValues[0]) : id);
}

const IoLinkCodeMap& NovraCodec::oCodes()
{
    static const IoLinkCodeMap codes{{QStringLiteral("PinFunctionA1"), {{5, 3}}},
                                     {QStringLiteral("PinFunctionA2"), {{1, 0}, {2, 1}, {5, 2}, {6, 3}}},
                                     {QStringLiteral("PinFunctionA3"), {{4, 0}, {7, 1}, {5, 2}}},
                                     {QStringLiteral("SSC1TeachModeContrast"), {{2, 0}, {3, 1}}}};
    return codes;
}

int NovraCodec::nTeachCode(const QString& id)
{
    for (const TeachCode& teach : kTeachCodes) {
        if (id == QLatin1String(teach.id))
            return teach.code;
    }
    return -1;
}

bool NovraCodec::bKeptFromWriteAll(const QString& id)
{
    for (const char* part : kKeptFromWriteAll) {
        if (id.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

std::string NovraCodec::oWriteFrame(const IoLinkFrame::Address& address, qint64 number, QString* error)
{
    switch (address.nSize) {
    case 6:
    case 7:
    case 9:
        return IoLinkFrame::oWriteParameter(address, number, error);
    default:
        vLogNoLayout(address);
        if (error)
            *error = tr("its frame size %1 has no value layout").arg(address.nSize);
        return std::string();
    }
}

bool NovraCodec::bRecordFits(const IoLinkRecordLayout::Record& record, const IoLinkFrame::Address& address,
                             QString* error)
{
    if (address.nSize == record.nFrameSize())
        return true;
    vLogNoLayout(address);
    if (error)
        *error = tr("its frame size %1 has no value layout").arg(address.nSize);
    return false;
}

} // namespace Core
} // namespace CorvelSensorPlugin
