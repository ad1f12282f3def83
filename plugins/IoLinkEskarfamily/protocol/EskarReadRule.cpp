#include "plugins/IoLinkEskarfamily/protocol/EskarReadRule.h"

#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"

#include <QMap>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int FourByteSize = 9;       // address size of a four-byte value
constexpr int DetectionRangeBeyond = 30000;
constexpr int SimulationMinimumBytes = 7;

QByteArray oValueBytes(const QByteArray& answer)
{
    return answer.mid(EskarReadRule::HeaderBytes);
}

bool bIsTag(const QString& id)
{
    return id == QLatin1String("FunctionTag") || id == QLatin1String("LocationTag")
        || id == QLatin1String("AppSpecificTag");
}

// Ids whose text answers are checked for the temporary IO-Link errors.
bool bMakesRetryCheck(const QString& id)
{
    return bIsTag(id) || id.contains(QLatin1String("SensorNumberReadOnly"))
        || id.contains(QLatin1String("SerialNumberReadOnly")) || id.contains(QLatin1String("FirmwareRevisionReadOnly"))
        || id.contains(QLatin1String("HardwareRevisionReadOnly"));
}

int nMapped(int n, const QMap<int, int>& map)
{
    return map.value(n, n);
}
} // namespace

int EskarReadRule::nLeadNumber(const QByteArray& answer)
{
    bool ok = false;
    const int lead = QString::fromLatin1(answer.left(1).toHex()).toInt(&ok, 10);
    return ok ? lead : 0;
}

QByteArray EskarReadRule::oTail(const QByteArray& answer, bool fourByteDouble)
{
    if (nLeadNumber(answer) <= 4 || answer.size() < 5)
        return answer.right(1);
    return answer.right(fourByteDouble ? 4 : 2);
}

qint64 EskarReadRule::nTailNumber(const QByteArray& tail, bool isSigned)
{
    return EskarDecoder::nBigEndian(tail, isSigned && tail.size() >= 4);
}

bool EskarReadRule::bErrorAnswer(const QByteArray& answer)
{
    const QByteArray value = oValueBytes(answer);
    return value == QByteArray("\x80\x20", 2) || value == QByteArray("\x80\x11", 2);
}

bool EskarReadRule::bUsable(const QByteArray& answer)
{
    return answer.size() > HeaderBytes && !bErrorAnswer(answer);
}

QString EskarReadRule::oText(const QByteArray& answer)
{
    QByteArray text = oValueBytes(answer);
    text.replace(QByteArray(1, '\0'), QByteArray());
    return QString::fromUtf8(text);
}

QString EskarReadRule::oDependentProperty(const QString& id)
{
    static const QLatin1String suffix("NoLimit");
    if (!id.endsWith(suffix) || !id.contains(QLatin1String("JumpHeight")))
        return QString();
    return id.left(id.size() - suffix.size());
}

EskarReadRule::Reading EskarReadRule::oDecode(Kind kind, const QString& id, const QString& address,
                                              const QByteArray& answer, double maximumRange, bool readStrings)
{
    Reading reading;
    if (!bUsable(answer)) {
        const bool textRead = kind == Kind::String && (bIsTag(id) || readStrings);
        reading.bRetry = textRead && bErrorAnswer(answer) && bMakesRetryCheck(id);
        return reading;
    }
    reading.bOk = true;
    const bool fourBytes = EskarFrames::oParseAddress(address).nSize == FourByteSize;
    switch (kind) {
    case Kind::Bool:
        // The last two bytes, but never the header's last byte before a one-byte value.
        reading.oValue = nTailNumber(oValueBytes(answer).right(2), false) != 0;
        break;
    case Kind::Int: {
        const QByteArray tail = id.contains(QLatin1String("IntensitySwitchPoint")) ? answer.right(3)
                                                                                    : oTail(answer, false);
        reading.oValue = int(nTailNumber(tail, false));
        break;
    }
    case Kind::Double:
        vDecodeDouble(id, answer, fourBytes, maximumRange, &reading);
        break;
    case Kind::String:
        vDecodeString(id, answer, readStrings, &reading);
        break;
    case Kind::Enum:
        vDecodeEnum(id, answer, &reading);
        break;
    }
    return reading;
}

void EskarReadRule::vDecodeDouble(const QString& id, const QByteArray& answer, bool fourBytes, double maximumRange,
                                  Reading* reading)
{
    const QByteArray tail = oTail(answer, fourBytes);
    if (id.contains(QLatin1String("Coupled"))) {
        const bool isSigned = id != QLatin1String("SensorDistanceCoupled");
        reading->oValue = nTailNumber(tail, isSigned) * 0.001;
        return;
    }
    const qint64 number = nTailNumber(tail, true);
    if (number == NoValue) {
        reading->bKeep = true;
        return;
    }
    if (id.contains(QLatin1String("Delay"))) {
        reading->oValue = double(number);
    } else if (id.contains(QLatin1String("DetectionRange"))) {
        reading->nDecimals = 3;
        reading->oValue = double(number) > maximumRange ? double(DetectionRangeBeyond) : double(number);
    } else {
        reading->nDecimals = 3;
        reading->oValue = number * 0.001;
    }
}

void EskarReadRule::vDecodeString(const QString& id, const QByteArray& answer, bool readStrings, Reading* reading)
{
    if (!bIsTag(id) && !readStrings) {
        reading->bKeep = true;
        return;
    }
    if (id.contains(QLatin1String("SelfReadOnly"))) {
        reading->oValue = QString::number(nTailNumber(answer.right(4), true));
        return;
    }
    reading->oValue = oText(answer);
    if (id.contains(QLatin1String("SensorNumberReadOnly")))
        reading->nIdentification = 1;
    if (id.contains(QLatin1String("SerialNumberReadOnly")))
        reading->nIdentification = 2;
}

void EskarReadRule::vDecodeEnum(const QString& id, const QByteArray& answer, Reading* reading)
{
    static const QMap<int, int> sensitivity{{1, 0}, {2, 1}, {4, 2}};
    static const QMap<int, int> pinFunction{{3, 0}, {4, 1}, {5, 2}};
    static const QMap<int, int> language{{5, 2}};
    static const QMap<int, int> errorWarning{{2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},   {8, 6},  {17, 7},
                                             {18, 8},  {19, 9},  {20, 10}, {22, 11}, {28, 12}, {29, 13}};
    int n = int(nTailNumber(oTail(answer, false), false));
    if (id == QLatin1String("SSC1JumpHeightMaxNoLimit") || id == QLatin1String("SSC2JumpHeightMaxNoLimit")) {
        n = n == NoValue ? 0 : 1;
        reading->nShowDependent = n;
    }
    if (id == QLatin1String("SSC1JumpHeightMinNoLimit") || id == QLatin1String("SSC2JumpHeightMinNoLimit")) {
        n = n == 0 ? 0 : 1;
        reading->nShowDependent = n;
    }
    if (id == QLatin1String("Sensitivity"))
        n = nMapped(n, sensitivity);
    if (id == QLatin1String("PinFunctionA3"))
        n = nMapped(n, pinFunction);
    if (id == QLatin1String("ObjectInfo"))
        reading->nObjectInfo = n;
    if (id.contains(QLatin1String("LanguageDevice")))
        n = nMapped(n, language);
    if (id.contains(QLatin1String("ErrorWarning"))) {
        n = nMapped(n, errorWarning);
        static const QStringList rows{"ErrorWarning1", "ErrorWarning2", "ErrorWarning3", "ErrorWarning4"};
        const int row = rows.indexOf(id);
        if (row >= 0 && n < 17)
            reading->nErrorWarningRow = 6 + row;
    }
    if (id == QLatin1String("SimulationDistanceValue") && answer.size() >= SimulationMinimumBytes) {
        const QString code = EskarDecoder::oHexText(answer.right(4));
        const EskarDecoder::Distance items[] = {EskarDecoder::Distance::TooClose, EskarDecoder::Distance::TooFar,
                                                EskarDecoder::Distance::NoData};
        n = 0;
        for (int item = 0; item < 3; ++item)
            if (code == QLatin1String(EskarDecoder::pcSpecialCode(items[item])))
                n = item + 1;
    }
    if (id == QLatin1String("TeachLoked")) {
        reading->nTeachLockBits = n;
        n = (n >> 2) & 1;
    }
    reading->oValue = n;
}

} // namespace Core
} // namespace CorvelSensorPlugin
