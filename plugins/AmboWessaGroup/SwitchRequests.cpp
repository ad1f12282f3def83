#include "SwitchRequests.h"

#include <QString>
#include <cstdlib>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

std::string oFormat(const char* format, int a, int b = 0)
{
    return QString::asprintf(format, a, b).toStdString();
}

} // namespace

AsciiRequest SwitchRequests::oOperateOutputs(int mode)
{
    return AsciiRequest::oFramed(oFormat("0O0%d", mode), "/030MO[0-9A-F]{4,4}\\.");
}

AsciiRequest SwitchRequests::oOnOffWrite(int selector, int value)
{
    return AsciiRequest::oFramed(oFormat("0A%.2d%.2d", selector, value),
                                 "/[0-9A-F]{2,2}0MA0[0-9]{1,1}[0-9A-F]{2,2}\\.");
}

AsciiRequest SwitchRequests::oOnOffRead()
{
    return AsciiRequest::oFramed("0W", "/[0-9A-F]{2,2}0W[0-9A-F]{12,12}\\.");
}

AsciiRequest SwitchRequests::oParameterSetRead(int answerDigits)
{
    return AsciiRequest::oFramed("0g", "/[0-9A-F]{2,2}0g[0-9A-F]{" + std::to_string(answerDigits) + "," +
                                           std::to_string(answerDigits) + "}\\.");
}

AsciiRequest SwitchRequests::oThresholdWrite(const ParameterSet& set, const std::string& lastField)
{
    if (set.field(ParameterSet::ThresholdOn).empty() || set.field(ParameterSet::ThresholdOff).empty())
        return AsciiRequest();
    std::string payload = "0G";
    for (size_t k = 0; k + 1 < set.oFields.size(); ++k)
        payload += set.oFields[k];
    payload += lastField.empty() ? set.field(ParameterSet::OutputMode) : lastField;
    return AsciiRequest::oFramed(payload, "/(.*)\\.", 3000);
}

AsciiRequest SwitchRequests::oStatus()
{
    return AsciiRequest::oFramed("0D00", "/[0-9A-F]{2,2}0D[0-9A-F]{18,18}\\.");
}

bool SwitchRequests::bStatusOf(const std::string& payload, int* value, int* outputs)
{
    if (payload.size() < 16)
        return false;
    bool valueRead = false;
    bool outputsRead = false;
    *value = QString::fromStdString(payload.substr(2, 4)).toInt(&valueRead, 16);
    *outputs = QString::fromStdString(payload.substr(14, 2)).toInt(&outputsRead, 16);
    return valueRead && outputsRead;
}

bool SwitchRequests::bTeachTooClose(const std::string& payload)
{
    return payload.size() > 4 && payload[3] == '1';
}

AsciiRequest SwitchRequests::oTeach(int index)
{
    return AsciiRequest::oFramed(oFormat("0T0%.1d", index), "/[0-9A-F]{2,2}0[M6]{1,1}T[01a][0-7][0-9A-F]{2,2}\\.", 5000);
}

int SwitchRequests::nTeachIndex(const QString& id)
{
    static const char* const kButtons[] = {"TeachTwoPointObject", "TeachTwoPointBackground", "TeachDynamicStart",
                                           "TeachDynamicStop",    "1minuspotifunction",      "1pluspotifunction",
                                           "16minuspotifunction", "16pluspotifunction"};
    for (int k = 0; k < 8; ++k) {
        if (id == QLatin1String(kButtons[k]))
            return k;
    }
    return -1;
}

bool SwitchRequests::bOnOffOf(const std::string& payload, int* off, int* on)
{
    if (payload.size() < 12)
        return false;
    *off = std::atoi(payload.substr(8, 2).c_str());
    *on = std::atoi(payload.substr(10, 2).c_str());
    return true;
}

bool SwitchRequests::bParameterSetOf(const std::string& payload, ParameterSet* set, bool allFields)
{
    if (payload.size() < (allFields ? 18u : 12u))
        return false;
    set->field(ParameterSet::ThresholdOn) = payload.substr(2, 4);
    set->field(ParameterSet::ThresholdOff) = payload.substr(6, 4);
    set->field(ParameterSet::TeachState) = payload.substr(10, 2);
    if (allFields) {
        set->field(ParameterSet::Off) = payload.substr(12, 2);
        set->field(ParameterSet::On) = payload.substr(14, 2);
        set->field(ParameterSet::OutputMode) = payload.substr(16, 2);
    }
    return true;
}

std::string SwitchRequests::oThresholdText(double value)
{
    return oFormat("%.4X", int(value));
}

} // namespace Core
} // namespace CorvelSensorPlugin
