#include "KemoWrites.h"

#include "plugins/framework/ascii/AsciiFrame.h"
#include "utils/ShownNumber.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <cstdio>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("SensorWindow", source);
}

// A number in a text the user reads: with the decimal mark of the program's language.
QString shown(double value)
{
    return Utils::ShownNumber::oSignificant(value, 9);
}

// printf of one whole number.
std::string digits(const char* format, long value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// A write confirmed by the frame of `confirmation`, used as a pattern as it stands.
KemoWrites::Write confirmed(const std::string& payload, const std::string& confirmation, bool characterDelay = true)
{
    KemoWrites::Write write;
    write.oRequest = AsciiRequest::oFramed(payload, AsciiFrame::oEncode(confirmation));
    if (!characterDelay)
        write.oRequest.withoutCharacterDelay();
    return write;
}

KemoWrites::Write patterned(const std::string& payload, const std::string& pattern, int extraMs = 0,
                            bool characterDelay = true)
{
    KemoWrites::Write write;
    write.oRequest = AsciiRequest::oFramed(payload, pattern, extraMs);
    if (!characterDelay)
        write.oRequest.withoutCharacterDelay();
    if (extraMs > 0)
        write.oRequest.withoutLineDelay();
    return write;
}

KemoWrites::Write refused(const QString& problem)
{
    KemoWrites::Write write;
    write.oProblem = problem;
    return write;
}

// Hundredths above the chart minimum, five digits.
std::optional<long> oHundredths(double value, double chartMin, QString* problem)
{
    const std::optional<long> scaled = KemoWrites::oScaled(value - chartMin, 100.0);
    if (!scaled)
        *problem = text("The value %1 is finer than 0.01 and cannot be sent.").arg(shown(value));
    else if (*scaled < 0 || *scaled > 99999)
        *problem = text("The value %1 is outside of what the sensor can take.").arg(shown(value));
    return problem->isEmpty() ? scaled : std::nullopt;
}

const QStringList kDeferred = {"filterFunction", "1delayOn",     "2delayOn",      "1delayOff",     "2delayOff",
                               "1hysteresis",    "2hysteresis",  "exposerTime",   "1windowwidth",  "2windowwidth",
                               "1switchingOn",   "2switchingOn", "1switchingOff", "2switchingOff", "0v",
                               "10v"};

} // namespace

std::optional<long> KemoWrites::oScaled(double value, double scale)
{
    const double scaled = value * scale;
    const double whole = std::round(scaled);
    if (std::fabs(scaled - whole) > 1e-9 * scale)
        return std::nullopt;
    return long(whole);
}

bool KemoWrites::bDeferred(const QString& id)
{
    return kDeferred.contains(id);
}

KemoWrites::Write KemoWrites::oSwitchingPoint(int output, double value, double chartMin)
{
    QString problem;
    const std::optional<long> hundredths = oHundredths(value, chartMin, &problem);
    if (!hundredths)
        return refused(problem);
    return patterned("0S" + std::to_string(output) + digits("%.5ld", *hundredths), "/(.*).", 0, false);
}

KemoWrites::Write KemoWrites::oRegister(int reg, long value)
{
    // The register's field: "0" and five digits, thousandths of the width.
    if (value < 0 || value > nWidestField)
        return refused(text("The value %1 is outside of what the sensor can take.").arg(shown(double(value) / 1000.0)));
    return confirmed("0S" + std::to_string(reg) + "0" + digits("%.5ld", value), "0MS" + std::to_string(reg), false);
}

KemoWrites::Write KemoWrites::oWindowCentre(int reg, long value, double chartMin)
{
    // The centre as the sensor reports it: a centre read and written back leaves it where it was.
    if (value < 0 || value > 99999)
        return refused(text("The value %1 is outside of what the sensor can take.").arg(shown(chartMin + double(value) / 100.0)));
    return patterned("0S" + std::to_string(reg) + digits("%.5ld", value), "/(.*).", 0, false);
}

KemoWrites::Write KemoWrites::oExposureTime(long value)
{
    if (value < 0 || value > 9999)
        return refused(text("The value %1 is outside of what the sensor can take.").arg(shown(double(value))));
    return patterned("0cr0" + digits("%.4ld", value), "/[0-9A-F]{2,2}0Mc0[0-9A-F]{6,6}\\.");
}

KemoWrites::Write KemoWrites::oWrite(const QString& id, const QVariant& value, double chartMin)
{
    const std::string n = id.left(1).toStdString();
    const int number = value.toInt();
    if (id == QLatin1String("1hysteresis") || id == QLatin1String("2hysteresis"))
        return confirmed("0H" + n + "0" + digits("%.4ld", number), "0MH" + n);
    if (id.endsWith(QLatin1String("delayOn")) || id.endsWith(QLatin1String("delayOff"))) {
        const std::string payload = std::string("0") + (id.endsWith(QLatin1String("On")) ? "Y" : "Z") + n
                                    + digits("%.2ld", number);
        return confirmed(payload, "0M" + payload.substr(1));
    }
    if (id == QLatin1String("1type") || id == QLatin1String("2type"))
        return confirmed("0A" + n + std::to_string(number), "0MA" + n + std::to_string(number));
    if (id == QLatin1String("operateOutputs"))
        return confirmed("0O0" + std::to_string(number + 1), "0MO" + std::to_string(number + 1));
    if (id == QLatin1String("exposerTime"))
        return oExposureTime(number);
    if (id == QLatin1String("1windowwidth") || id == QLatin1String("2windowwidth")) {
        const std::optional<long> thousandths = oScaled(value.toDouble(), 1000.0);
        if (!thousandths || *thousandths > nWidestField)
            return refused(text("The value %1 is outside of what the sensor can take.").arg(shown(value.toDouble())));
        return oRegister(id.left(1).toInt() + 6, *thousandths);
    }
    if (id == QLatin1String("1switchingOn") || id == QLatin1String("2switchingOn"))
        return oSwitchingPoint(id.left(1).toInt(), value.toDouble(), chartMin);
    if (id == QLatin1String("operateLaser")) {
        // A whole frame that names the mode just written confirms it: in the shape of the other
        // writes' confirmations ("0ML0<mode>") or as the request's echo ("0L0<mode>").
        static const char* const modes[] = {"L", "H", "D"};
        const bool known = number >= 0 && number < 3;
        const std::string mode = known ? modes[number] : "";
        return patterned("0L0" + mode, "/(030ML0|020L0)" + (known ? mode : std::string("[LDH]")) + "[0-9A-F]{2,2}\\.", 0,
                         false);
    }
    if (id == QLatin1String("0v") || id == QLatin1String("10v")) {
        QString problem;
        const std::optional<long> hundredths = oHundredths(value.toDouble(), chartMin, &problem);
        if (!hundredths)
            return refused(problem);
        const std::string payload = (id == QLatin1String("0v") ? "0pb" : "0pe") + digits("%.5ld", *hundredths);
        return confirmed(payload, "0M" + payload.substr(1));
    }
    if (id == QLatin1String("analogoutput"))
        return confirmed("0Q0" + std::to_string(number), "0MQ0" + std::to_string(number));
    if (id == QLatin1String("filter") || id == QLatin1String("filterFunction"))
        return confirmed("0FS" + digits("%.2ld", number), "0MF" + digits("%.2ld", number));
    if (id == QLatin1String("operatesensor"))
        return patterned("0er" + std::to_string(number + 1), "/[0-9 A-F]{2,2}0Mer[1-2]{1,1}[0-9A-Z]{2,2}\\.");
    if (id == QLatin1String("optimizeExposureTime")) {
        static const char* const modes[] = {"D", "L", "S"};
        static const char* const answers[] = {"/030MeCD33\\.", "/030MeCL3B\\.", "/030MeCS24\\."};
        if (number < 0 || number > 2)
            return patterned("0eC", "", 3000, false);
        return patterned("0eC" + std::string(modes[number]), answers[number], 3000, false);
    }
    if (id == QLatin1String("baudrate")) {
        // Index 0 to 4 stand for 9600 to 115200 baud, codes 2 to 6.
        return patterned("0?BR" + std::to_string(number + 2), "/[0-9A-F]{3,3}Ade[0-9]{1,1}[0-9A-Z]{2,2}\\.", 0, false);
    }
    return Write();
}

} // namespace Core
} // namespace CorvelSensorPlugin
