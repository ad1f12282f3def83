#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"

#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkSignalCurve.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int MinimumNameBytes = 3;
constexpr int DistancePosition = 8;  // bytes 4-7
constexpr int StatusPosition = 18;   // byte 9
constexpr int ExposureDivisor = 6;
constexpr int LinearityMinimumBytes = 220;
constexpr int LinearityEnd = 2002;
constexpr int LinearityWrapBelow = -2000;

struct SpecialCode
{
    EskarDecoder::Distance eKind;
    const char* pcCode;
    double dChartValue;
};
const SpecialCode SpecialCodes[] = {{EskarDecoder::Distance::NoData, "7ffffffc", 32764999999.0},
                                    {EskarDecoder::Distance::TooClose, "80000008", 32776999999.0},
                                    {EskarDecoder::Distance::TooFar, "7ffffff8", 32760999999.0}};

// A 32-bit field read as the system reads signed 32-bit numbers: two's complement.
bool bSigned32(const QString& hex, int position, qint32* value)
{
    quint64 raw = 0;
    if (!EskarDecoder::bHexField(hex, position, 8, &raw))
        return false;
    *value = qint32(quint32(raw));
    return true;
}
} // namespace

QString EskarDecoder::oHexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

bool EskarDecoder::bHexField(const QString& hex, int position, int length, quint64* value)
{
    if (position < 0 || length <= 0 || length > 16 || position + length > hex.size())
        return false;
    bool ok = false;
    const quint64 number = hex.mid(position, length).toULongLong(&ok, 16);
    if (ok && value)
        *value = number;
    return ok;
}

QByteArray EskarDecoder::oStripAnswer(std::string answer, int headerBytes)
{
    QByteArray bytes(answer.data(), int(answer.size()));
    if (bytes.size() > 1)
        bytes.replace(QByteArray(1, '\0'), QByteArray());
    if (headerBytes > 0 && bytes.size() > 3)
        bytes.remove(0, headerBytes);
    return bytes;
}

bool EskarDecoder::bProductName(const QByteArray& value, QString* name)
{
    QByteArray text = value;
    text.replace(QByteArray(1, '\0'), QByteArray());
    if (text.size() < MinimumNameBytes)
        return false;
    if (name)
        *name = QString::fromUtf8(text);
    return true;
}

bool EskarDecoder::bIdentityMatches(const QString& productName, const QString& expectedIdentifier)
{
    return productName.size() >= 2 && expectedIdentifier.size() >= 2
        && productName.leftRef(2) == expectedIdentifier.leftRef(2);
}

bool EskarDecoder::bDecodeProcessData(const QString& hex, ProcessData* data)
{
    qint32 distance = 0;
    quint64 status = 0;
    if (!bSigned32(hex, DistancePosition, &distance) || !bHexField(hex, StatusPosition, 2, &status))
        return false;
    ProcessData result;
    result.nStatus = quint8(status);
    result.dDistance = distance * 0.001;
    const QStringRef code = hex.midRef(DistancePosition, 8);
    for (const SpecialCode& special : SpecialCodes) {
        if (code == QLatin1String(special.pcCode)) {
            result.eKind = special.eKind;
            result.dDistance = special.dChartValue;
        }
    }
    if (data)
        *data = result;
    return true;
}

const char* EskarDecoder::pcSpecialCode(Distance kind)
{
    for (const SpecialCode& special : SpecialCodes)
        if (special.eKind == kind)
            return special.pcCode;
    return nullptr;
}

bool EskarDecoder::bDecodeExposureTime(const QString& hex, double* value)
{
    quint64 raw = 0;
    if (!bHexField(hex, DistancePosition, 8, &raw))
        return false;
    // Digits that do not fit a signed 32-bit number give 0.
    const double number = raw > 0x7FFFFFFFu ? 0.0 : double(raw);
    if (value)
        *value = number / ExposureDivisor;
    return true;
}

QVector<int> EskarDecoder::oDecodeWordList(const QByteArray& bytes)
{
    const int count = 2 * bytes.size() / 3;
    QVector<int> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int group = i / 2 * 3;
        const int b1 = quint8(bytes.at(group + 1));
        int value;
        if (i % 2 == 0)
            value = (b1 & 0x0F) * 256 + quint8(bytes.at(group));
        else
            value = quint8(bytes.at(group + 2)) * 16 + (b1 >> 4);
        values.append(value >= 2048 ? value - 4096 : value);
    }
    return values;
}

QVector<short> EskarDecoder::oLinearityRecord(const QByteArray& answer)
{
    QVector<short> record;
    if (answer.size() <= LinearityMinimumBytes)
        return record;
    for (int value : oDecodeWordList(answer.mid(4))) {
        if (value < LinearityWrapBelow)
            value += 4096;
        if (value == LinearityEnd)
            break;
        record.append(short(value));
    }
    return record;
}

QVector<QPointF> EskarDecoder::oSignalProfile(const QString& hex, const QVector<double>& table, double near,
                                              double far, double maximumRange)
{
    return IoLinkSignalCurve::oCurve(hex, table, near, far, maximumRange);
}

qint64 EskarDecoder::nCalibrationValue(const QByteArray& answer, int value)
{
    return IoLinkSignalCurve::nCalibrationValue(answer, value);
}

QVector<double> EskarDecoder::oCalibrationTable(quint64 v1, qint32 v2, qint64 v3, qint32 v4)
{
    return IoLinkSignalCurve::oCalibrationTable(v1, v2, v3, v4);
}

} // namespace Core
} // namespace CorvelSensorPlugin
