#include "plugins/IoLinkEskarfamily/protocol/EskarReadRule.h"

#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"
#include "plugins/framework/iolink/IoLinkErrorOutputs.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"

#include <QMap>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int DetectionRangeBeyond = 30000;
constexpr int SimulationBytes = 4;

int nMapped(int n, const QMap<int, int>& map)
{
    return map.value(n, n);
}
} // namespace

qint64 EskarReadRule::nNumber(const QByteArray& value, int width, bool isSigned)
{
    const int used = qMin(value.size(), width > 0 ? width : value.size());
    return IoLinkAnswer::nNumber(value, used, isSigned && used >= 4);
}

QString EskarReadRule::oDependentProperty(const QString& id)
{
    static const QLatin1String suffix("NoLimit");
    if (!id.endsWith(suffix) || !id.contains(QLatin1String("JumpHeight")))
        return QString();
    return id.left(id.size() - suffix.size());
}

EskarReadRule::Reading EskarReadRule::oDecode(Kind kind, const QString& id, const IoLinkFrame::Address& address,
                                              const IoLinkAnswer::Fetched& fetched, double maximumRange,
                                              bool readStrings)
{
    Reading reading;
    const QByteArray& value = fetched.oValue;
    if (!fetched.bOk() || value.isEmpty()) {
        reading.nErrorCode = fetched.nErrorCode;
        reading.bRetry = fetched.eStatus == IoLinkAnswer::Status::DeviceError;
        return reading;
    }
    reading.bOk = true;
    const int width = address.nValueBytes();
    switch (kind) {
    case Kind::Bool:
        reading.oValue = nNumber(value, width, false) != 0;
        break;
    case Kind::Int:
        reading.oValue = int(nNumber(value, width, false));
        break;
    case Kind::Double:
        vDecodeDouble(id, value, width, maximumRange, &reading);
        break;
    case Kind::Text:
        vDecodeString(id, value, readStrings, &reading);
        break;
    case Kind::Enum:
        vDecodeEnum(id, value, width, &reading);
        break;
    default:
        reading.bKeep = true;  // a button or no value: nothing to set
        break;
    }
    return reading;
}

void EskarReadRule::vDecodeDouble(const QString& id, const QByteArray& value, int width, double maximumRange,
                                  Reading* reading)
{
    if (id.contains(QLatin1String("Coupled"))) {
        const bool isSigned = id != QLatin1String("SensorDistanceCoupled");
        reading->oValue = nNumber(value, width, isSigned) * 0.001;
        return;
    }
    const qint64 number = nNumber(value, width, true);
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

void EskarReadRule::vDecodeString(const QString& id, const QByteArray& value, bool readStrings, Reading* reading)
{
    if (!IoLinkServiceFrames::bIsTag(id) && !readStrings) {
        reading->bKeep = true;
        return;
    }
    if (id.contains(QLatin1String("SelfReadOnly"))) {
        reading->oValue = QString::number(nNumber(value, 4, true));
        return;
    }
    reading->oValue = IoLinkAnswer::oText(value);
    if (id.contains(QLatin1String("SensorNumberReadOnly")))
        reading->nIdentification = 1;
    if (id.contains(QLatin1String("SerialNumberReadOnly")))
        reading->nIdentification = 2;
}

void EskarReadRule::vDecodeEnum(const QString& id, const QByteArray& value, int width, Reading* reading)
{
    static const QMap<int, int> sensitivity{{1, 0}, {2, 1}, {4, 2}};
    static const QMap<int, int> pinFunction{{3, 0}, {4, 1}, {5, 2}};
    static const QMap<int, int> language{{5, 2}};
    int n = int(nNumber(value, width, false));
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
        n = IoLinkErrorOutputs::nItem(n);
        const int row = IoLinkErrorOutputs::nToolTipRow(id, 6);
        if (row >= 0 && n <= IoLinkErrorOutputs::LastToolTipItem)
            reading->nErrorWarningRow = row;
    }
    if (id == QLatin1String("SimulationDistanceValue") && value.size() >= SimulationBytes) {
        const QString code = EskarDecoder::oHexText(value.right(SimulationBytes));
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
