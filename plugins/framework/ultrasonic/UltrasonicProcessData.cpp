#include "plugins/framework/ultrasonic/UltrasonicProcessData.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr double InchTenths = 0.1;  // the sensor sends tenths of an inch in inch mode
} // namespace

bool UltrasonicProcessData::bDecode(const QByteArray& answer, bool inch, Reading* reading)
{
    if (answer.size() != AnswerBytes)
        return false;
    Reading result;
    // A distance word with its top bit set is the too-close code of the master.
    const bool topBit = (quint8(answer.at(4)) & 0x80) != 0;
    result.nDistance = topBit ? 0 : quint16(quint8(answer.at(4)) << 8 | quint8(answer.at(5)));
    result.nStatus = quint8(answer.at(7));
    switch (result.nDistance) {
    case NoDataCode:
        result.eKind = Kind::NoData;
        break;
    case 0:
        result.eKind = Kind::TooClose;
        break;
    case TooFarCode:
        result.eKind = Kind::TooFar;
        break;
    default:
        result.eKind = Kind::Value;
        result.dValue = inch ? result.nDistance * InchTenths : double(result.nDistance);
        break;
    }
    *reading = result;
    return true;
}

bool UltrasonicProcessData::bDecodeExactCodes(const QByteArray& answer, bool inch, Reading* reading)
{
    if (!bDecode(answer, inch, reading))
        return false;
    const int word = quint8(answer.at(4)) << 8 | quint8(answer.at(5));
    if (reading->eKind == Kind::TooClose && word != TooCloseCode) {
        reading->eKind = Kind::Value;
        reading->dValue = 0.0;
    }
    return true;
}

double UltrasonicProcessData::dChartValue(const Reading& reading)
{
    switch (reading.eKind) {
    case Kind::NoData:
        return NoDataCode;
    case Kind::TooClose:
        return TooCloseCode;
    case Kind::TooFar:
        return TooFarCode;
    case Kind::Value:
        break;
    }
    return reading.dValue;
}

const char* UltrasonicProcessData::pcRowText(Kind kind)
{
    switch (kind) {
    case Kind::NoData:
        return "No data";
    case Kind::TooClose:
        return "Object too close";
    case Kind::TooFar:
        return "Object too far";
    case Kind::Value:
        break;
    }
    return "";
}

const char* UltrasonicProcessData::pcMarkerText(Kind kind)
{
    switch (kind) {
    case Kind::NoData:
        return "No data";
    case Kind::TooClose:
        return "Obj. too close";
    case Kind::TooFar:
        return "Obj. too far";
    case Kind::Value:
        break;
    }
    return "";
}

} // namespace Core
} // namespace CorvelSensorPlugin
