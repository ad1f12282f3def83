#include "plugins/IoLinkCastofamily/protocol/CastoDecoder.h"

#include <QByteArray>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Special values of the value field and the chart sample each one adds.
struct Special
{
    const char* text;
    CastoDecoder::Kind kind;
    bool wide;        // 32-bit layouts (true) or the 24-bit one
    bool distanceOnly;  // not special in the signal layout
};

const Special Specials[] = {
    {"7ffffffc", CastoDecoder::Kind::NoData, true, false},
    {"80000300", CastoDecoder::Kind::NoData, true, true},
    {"80000008", CastoDecoder::Kind::TooClose, true, false},
    {"7ffffff8", CastoDecoder::Kind::TooFar, true, false},
    {"7ffffc", CastoDecoder::Kind::NoData, false, false},
    {"800008", CastoDecoder::Kind::TooClose, false, false},
    {"7ffff8", CastoDecoder::Kind::TooFar, false, false},
};

double codeSample(CastoDecoder::Kind kind)
{
    switch (kind) {
    case CastoDecoder::Kind::NoData:
        return 32764999999.0;
    case CastoDecoder::Kind::TooClose:
        return 32776999999.0;
    case CastoDecoder::Kind::TooFar:
        return 32760999999.0;
    case CastoDecoder::Kind::Value:
        break;
    }
    return 0.0;
}

bool unsignedField(const QString& hex, int from, int digits, quint32* value)
{
    bool ok = false;
    *value = hex.mid(from, digits).toUInt(&ok, 16);
    return ok;
}

} // namespace

CastoDecoder::Layout CastoDecoder::eLayout(bool reducedVariant, int measurementUnit)
{
    if (reducedVariant)
        return Layout::Signal;
    return measurementUnit < 2 ? Layout::Distance32 : Layout::Distance24;
}

bool CastoDecoder::bDecode(const QString& hex, Layout layout, Reading* reading)
{
    if (hex.size() != 20)
        return false;
    Reading result;
    quint32 status = 0;
    if (!unsignedField(hex, 18, 2, &status))
        return false;
    result.nStatus = quint8(status);
    const bool wide = layout != Layout::Distance24;
    const QString text = hex.mid(8, wide ? 8 : 6).toLower();
    quint32 raw = 0;
    if (!unsignedField(hex, 8, wide ? 8 : 6, &raw))
        return false;
    if (!wide) {
        quint32 second = 0;
        if (!unsignedField(hex, 14, 4, &second))
            return false;
        result.bSecond = true;
        result.nSecond = second;
    }
    for (const Special& special : Specials) {
        if (special.wide == wide && text == QLatin1String(special.text)
            && !(special.distanceOnly && layout == Layout::Signal)) {
            result.eKind = special.kind;
            result.dSample = codeSample(special.kind);
            *reading = result;
            return true;
        }
    }
    // The signal is a signed 32-bit number; distances are micrometres.
    result.dValue = layout == Layout::Signal ? double(qint32(raw)) : double(raw) * 0.001;
    result.dSample = result.dValue;
    *reading = result;
    return true;
}

bool CastoDecoder::bExposureTime(const QString& hex, double* microseconds)
{
    quint32 raw = 0;
    if (hex.size() < 16 || !unsignedField(hex, 8, 8, &raw))
        return false;
    *microseconds = double(raw) / 6.0;
    return true;
}

QString CastoDecoder::oMarkerText(Kind kind)
{
    switch (kind) {
    case Kind::NoData:
        return QStringLiteral("No data");
    case Kind::TooClose:
        return QStringLiteral("Obj. too close");
    case Kind::TooFar:
        return QStringLiteral("Obj. too far");
    case Kind::Value:
        break;
    }
    return QString();
}

QString CastoDecoder::oRowText(Kind kind)
{
    switch (kind) {
    case Kind::NoData:
        return QStringLiteral("No data");
    case Kind::TooClose:
        return QStringLiteral("Object too close");
    case Kind::TooFar:
        return QStringLiteral("Object too far");
    case Kind::Value:
        break;
    }
    return QString();
}

QString CastoDecoder::oHexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace Core
} // namespace CorvelSensorPlugin
