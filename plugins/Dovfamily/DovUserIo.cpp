#include "DovUserIo.h"

#include "DovCommand.h"
#include "DovReaders.h"

#include <QMap>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

struct SettingNames
{
    DovUserIo::Setting eSetting;
    const char* pcItem;  // after "A<n>"
    const char* pcKey;   // after "usrio<n>_"
};

const SettingNames kNames[] = {
    {DovUserIo::Setting::OutputMode, "Output", "output_mode"},
    {DovUserIo::Setting::OutputFunction, "OutputFunction", "output_function"},
    {DovUserIo::Setting::InputFunction, "InputSettings", "input_function"},
    {DovUserIo::Setting::InputLoad, "InputLoad", "input_load"},
    {DovUserIo::Setting::SwitchingPoint, "SwitchingPoint", "switch_dist_mm"},
    {DovUserIo::Setting::Hysteresis, "Hysteresis", "hysteresis_mm"},
    {DovUserIo::Setting::WindowWidth, "WindowWidth", "window_size_mm"},
    {DovUserIo::Setting::Reserve, "Reserve", "switch_res_mm"},
    {DovUserIo::Setting::TeachMode, "TeachMode", "teach_mode"},
    {DovUserIo::Setting::TeachIn, "Teach", "teach_in"},
    {DovUserIo::Setting::PinFunction, "PinFunction", "pin_function"},
};

const SettingNames& names(DovUserIo::Setting setting)
{
    for (const SettingNames& entry : kNames) {
        if (entry.eSetting == setting)
            return entry;
    }
    return kNames[0];
}

} // namespace

bool DovUserIo::bParseItem(const QString& id, int* output, Setting* setting)
{
    if (id.size() < 3 || id.at(0) != QLatin1Char('A') || id.at(1) < QLatin1Char('1') || id.at(1) > QLatin1Char('4'))
        return false;
    const QString rest = id.mid(2);
    for (const SettingNames& entry : kNames) {
        if (rest == QLatin1String(entry.pcItem)) {
            *output = id.at(1).digitValue();
            *setting = entry.eSetting;
            return true;
        }
    }
    return false;
}

QString DovUserIo::oItem(int output, Setting setting)
{
    return QStringLiteral("A%1").arg(output) + QLatin1String(names(setting).pcItem);
}

QString DovUserIo::oKey(Setting setting)
{
    return QLatin1String(names(setting).pcKey);
}

std::string DovUserIo::oWriteRequest(Setting setting, int output, double value)
{
    const std::string literal = "get /usrio" + std::to_string(output) + "_" + names(setting).pcKey;
    if (setting == Setting::TeachIn)
        return DovCommand::oRequest(literal);
    return DovCommand::oRequest(literal + "=", value);
}

int DovUserIo::nPinFunctionCode(int output, int entry)
{
    return DovReaders::oPinFunctionCodes(output).value(entry, -1);
}

int DovUserIo::nPinFunctionEntry(int output, int code)
{
    const int entry = DovReaders::oPinFunctionCodes(output).indexOf(code);
    if (entry >= 0)
        return entry;
    if (output == 3 && code == 5)
        return 3;
    return output <= 2 ? code - 2 : code - 3;
}

DovUserIo::Range DovUserIo::oLimits(Setting setting, double rangeStart, double rangeSpan)
{
    switch (setting) {
    case Setting::SwitchingPoint:
        return {rangeStart, rangeStart + rangeSpan};
    case Setting::WindowWidth:
        return {0.0, rangeSpan};
    case Setting::Hysteresis:
    case Setting::Reserve:
        return {0.0, rangeSpan * 0.25};
    default:
        return {0.0, 0.0};
    }
}

DovUserIo::Range DovUserIo::oWindowMarks(double switchingPoint, double width, double rangeStart, double rangeSpan)
{
    double lower = switchingPoint - width * 0.5;
    double upper = switchingPoint + width * 0.5;
    if (lower < rangeStart)
        lower = rangeStart;
    if (upper > rangeStart + rangeSpan)
        upper = rangeStart + rangeSpan;
    return {lower, upper};
}

double DovUserIo::dDraggedMark(double value, double rangeStart, double rangeSpan)
{
    if (value <= rangeStart)
        value = rangeStart + 0.5;
    if (value >= rangeStart + rangeSpan)
        value = rangeStart + rangeSpan - 0.5;
    return value;
}

} // namespace Core
} // namespace CorvelSensorPlugin
