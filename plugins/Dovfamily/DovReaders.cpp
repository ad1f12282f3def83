#include "DovReaders.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using C = DovReader::Conversion;

DovReader reader(const QString& name, const std::string& request, const QString& pattern, int chars, C conversion,
                 const QString& item = QString(), const QString& item2 = QString())
{
    return DovReader{name, request, pattern, chars, conversion, item, item2};
}

QList<DovReader> userIoSequence(int output, const QStringList& order)
{
    QList<DovReader> list;
    for (const QString& what : order)
        list << DovReaders::oUserIo(output, what);
    return list;
}

} // namespace

DovReader DovReaders::oUserIo(int output, const QString& what)
{
    const QString n = QString::number(output);
    const std::string key = "usrio" + std::to_string(output) + "_" + what.toStdString();
    const QString answer = QStringLiteral("OK:usr_io") + n + QLatin1Char('_') + what + QLatin1Char('=');
    const QString prefix = QStringLiteral("A") + n;
    if (what == QLatin1String("pin_function"))
        return reader(what, "get /get_" + key, answer + QStringLiteral("[0-9]{1,2}"), 2, C::UserIo,
                      prefix + QStringLiteral("PinFunction"));
    struct Enum { const char* key; const char* item; };
    static const Enum enums[] = {{"teach_mode", "TeachMode"}, {"output_mode", "Output"},
                                 {"output_function", "OutputFunction"}, {"input_function", "InputSettings"},
                                 {"input_load", "InputLoad"}};
    for (const Enum& e : enums) {
        if (what == QLatin1String(e.key))
            return reader(what, "get /get_" + key, answer + QStringLiteral("[0-9]{1,1}"), 1, C::UserIo,
                          prefix + QLatin1String(e.item));
    }
    struct Length { const char* key; const char* item; bool blank; };
    static const Length lengths[] = {{"switch_dist_mm", "SwitchingPoint", false}, {"switch_res_mm", "Reserve", false},
                                     {"hysteresis_mm", "Hysteresis", true}, {"window_size_mm", "WindowWidth", true}};
    for (const Length& l : lengths) {
        if (what == QLatin1String(l.key))
            return reader(what, "get /get_" + key + (l.blank ? " " : ""), answer + QStringLiteral("(.*)"), 10,
                          C::UserIo, prefix + QLatin1String(l.item));
    }
    return reader(what, std::string(), QString(), 0, C::Ignored);
}

QList<int> DovReaders::oPinFunctionCodes(int output)
{
    switch (output) {
    case 1: return {1, 3, 4, 5, 6, 7, 10};
    case 2: return {1, 2, 4, 5, 6, 7, 10};
    case 3: return {1, 2, 3, 6, 7, 10};
    case 4: return {1, 2, 3, 4, 7, 10};
    default: return {};
    }
}

DovReader DovReaders::oOutputDownsampling()
{
    return reader("output down-sampling", "get_freq", "OK:freq=(.*)", 10, C::Text, "OutputDownsamplingNEW");
}

QList<DovReader> DovReaders::oDeviceInformation()
{
    return {
        reader("hardware version", "get /get_hwversion ", "OK:hw_version=(.*)", 7, C::Text, "HardwareVersion"),
        reader("MAC address", "get /get_mac_address", "OK:mac_address=(.*)", 30, C::Text, "MacAddress"),
        reader("product version", "get /get_pversion", "OK:pversion=(.*)", 7, C::Text, "ProductVersion"),
        reader("serial number", "get /get_serial", "OK:serial=(.*)", 7, C::Text, "SerialNumber"),
    };
}

QList<DovReader> DovReaders::oReadAll(const QString& variant, bool extendedNetwork)
{
    QList<DovReader> list;
    list << reader("maximum laser power", "get /get_max_laser", "OK:max_laser=(.*)", 15, C::LaserEntries, "Laser")
         << reader("laser power", "get /get_laser", "OK:laser=(.*)", 15, C::LaserPower, "Laser")
         << reader("gateway", "get_gateway ", "OK:gateway_addr=(.*)", 15, C::Text);
    list << oDeviceInformation();
    list << reader("network mask", "get_net_mask ", "OK:net_mask=(.*)", 15, C::Text)
         << reader("measuring rate", "get_freq", "OK:freq=(.*)", 10, C::RateEntry,
                   variant == QLatin1String("1") ? "MeasuringRateRuna" : "MeasuringRateRuno")
         << reader("calculation mode", "get /get_calc_mode", "OK:calc_mode=[0-9]{1,1}", 1, C::OlderCalcMode,
                   "EvaluationMethod")
         << reader("analogue offset", "get /get_anaout_offset", "OK:anaout_offset=(.*)", 8, C::AnalogOffset,
                   "AnalogOffset")
         << reader("analogue mode", "get /get_anaout_mode", "OK:anaout_mode=[0-9]{1,2}", 2, C::AnalogMode, "AnalogMode")
         << reader("averaging filter", "get /get_avg_filter_cnt", "OK:avg_filter_cnt=(.*)", 10, C::AverageFilter,
                   "AverageFilter", "AverageFilterOFF");
    if (variant != QLatin1String("1")) {
        list << reader("regulator", "get /get_regulator", "OK:regulator=(.*)", 10, C::Regulator);
    } else if (extendedNetwork) {
        list << reader("regulator modes", "get_regulator", "OK:regulator=(.*)", 15, C::RegulatorModes,
                       "AutomaticShutterNEW", "AutomaticLaserNEW")
             << reader("laser power", "get_laser_power", "OK:laser_power=(.*)", 15, C::Number, "FixedLaserPowerNEW")
             << reader("exposure preset", "get_exposure_preset", "OK:exposure_preset=(.*)", 15, C::Integer,
                       "ExposureMode")
             << reader("calculation mode", "get /get_calc_mode", "OK:calc_mode=[0-9]{1,1}", 1, C::CalcMode,
                       "EvaluationMethodNEW")
             << reader("averaging filter", "get /get_avg_filter_cnt", "OK:avg_filter_cnt=(.*)", 10,
                       C::AverageFilter, "AverageFilterNEW", "AverageFilterOffNEW")
             << reader("digital offset", "get /get_digout_offset", "OK:digout_offset=(.*)", 8, C::DigitalOffset,
                       "DigitalOffsetNEW")
             << reader("filter condition", "get_ethernet_filter_condition",
                       "OK:ethernet_filter_condition=[0-9]{1,1}", 1, C::Integer, "FilterConditionNEW")
             << reader("sampling count", "get_n_sampling", "OK:n_sampling=(.*)", 10, C::Integer, "DownNEW")
             << reader("encoder shift", "get /get_enc_rshift", "OK:enc_rshift=[0-9]{1,2}", 2, C::Integer,
                       "EncoderCounterShiftNEW")
             << oOutputDownsampling()
             << reader("maximum shutter", "get_max_shutter", "OK:get_max_shutter=(.*)", 15, C::Number, "MaxShutterNEW")
             << reader("shutter", "get_shutter", "OK:get_shutter=(.*)", 15, C::Number, "FixedShutterNEW")
             << reader("measuring frequency", "get_meas_freq", "OK:meas_freq=(.*)", 15, C::Integer,
                       "MeassurementRateNEW");
    } else {
        list << reader("maximum exposure time", std::string(), QString(), 0, C::MaxExposureTime, "MaxExposureTime")
             << reader("laser power", "get /get_laser", "OK:laser=(.*)", 15, C::LaserPower, "Laser");
    }
    const QStringList order = {"pin_function", "teach_mode", "output_mode", "output_function", "input_function",
                               "input_load", "switch_dist_mm", "window_size_mm", "hysteresis_mm", "switch_res_mm"};
    for (int output = 1; output <= 4; ++output)
        list << userIoSequence(output, order);
    return list;
}

QList<DovReader> DovReaders::oReadUserIoAfterAutoConnect()
{
    const QStringList order = {"pin_function", "switch_dist_mm", "hysteresis_mm", "window_size_mm", "teach_mode"};
    QList<DovReader> list;
    for (int output = 1; output <= 4; ++output)
        list << userIoSequence(output, order);
    return list;
}

} // namespace Core
} // namespace CorvelSensorPlugin
