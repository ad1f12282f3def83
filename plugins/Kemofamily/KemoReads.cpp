#include "KemoReads.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kHead[] = "/[0-9A-F]{2,2}";

AsciiRequest oRead(const std::string& payload, const std::string& pattern, int extraMs = 0, bool characterDelay = true)
{
    AsciiRequest request = AsciiRequest::oFramed(payload, pattern, extraMs);
    if (!characterDelay)
        request.withoutCharacterDelay();
    return request;
}

KemoReads::Values one(const QString& id, const QVariant& value)
{
    return KemoReads::Values{qMakePair(id, value)};
}

// The six analogue digits from payload position 3 as thousandths above the chart minimum.
double dAnalogPoint(const AsciiAnswer& answer, double chartMin)
{
    return double(answer.nPayloadNumber(3, 6)) * 0.001 + chartMin;
}

} // namespace

KemoReads::Row KemoReads::oRow(const QString& name, double chartMin)
{
    Row row;
    row.oName = name;
    const std::string head = kHead;
    if (name == QLatin1String("1type") || name == QLatin1String("2type")) {
        row.oRequest = oRead("0WA" + name.left(1).toStdString(), head + "0WA[12]{1,1}[01]{1,1}[0-9A-F]{2,2}\\.");
        row.fApply = [](const AsciiAnswer& a) {
            return one(QString(QLatin1Char(a.payload()[3])) + QStringLiteral("type"), int(a.nPayloadNumber(4, 1)));
        };
    } else if (name.startsWith(QLatin1String("delay")) && name.size() == 6) {
        row.oRequest = oRead("0WZ" + name.right(1).toStdString(), head + "0WZ[0-4]{2,2}[0-9A-F]{4,4}\\.");
        row.fApply = [](const AsciiAnswer& a) {
            static const char* const ids[] = {"1delayOff", "2delayOff", "1delayOn", "2delayOn"};
            const long r = a.nPayloadNumber(3, 1);
            if (r < 1 || r > 4)
                return Values();
            return one(QLatin1String(ids[r - 1]), int(a.nPayloadNumber(5, 2)));
        };
    } else if (name == QLatin1String("1hysteresis") || name == QLatin1String("2hysteresis")) {
        row.oRequest = oRead("0WV" + name.left(1).toStdString(), head + "0WV[0-9A-F]{7,7}\\.");
        row.fApply = [name](const AsciiAnswer& a) { return one(name, int(a.nPayloadNumber(4, 4))); };
    } else if (name == QLatin1String("operateOutputs")) {
        row.oRequest = oRead("0WO3", head + "0WO[0-9A-F]{3,3}\\.");
        row.fApply = [](const AsciiAnswer& a) { return one(QStringLiteral("operateOutputs"), int(a.nPayloadNumber(3, 1) - 1)); };
    } else if (name == QLatin1String("exposerTime")) {
        // The exposure time, the whole number the sensor counts.
        row.oRequest = oRead("0WM3", head + "0WM0[0-9A-F]{6,6}\\.", 0, false);
        row.fApply = [](const AsciiAnswer& a) { return one(QStringLiteral("exposerTime"), int(a.nPayloadNumber(4, 4))); };
    } else if (name == QLatin1String("1switchingType") || name == QLatin1String("2switchingType")) {
        const std::string payload = "0WT" + name.left(1).toStdString();
        row.oRequest = oRead(payload, head + payload + "[0-9A-F]{3,3}\\.", 0, false);
        const QString id = QStringLiteral("@teach") + name.left(1);
        row.fApply = [id](const AsciiAnswer& a) { return one(id, int(a.nPayloadNumber(4, 1))); };
    } else if (name == QLatin1String("1windowwidth") || name == QLatin1String("2windowwidth")) {
        row = oWindowWidth(name.startsWith(QLatin1Char('1')) ? 5 : 6);
    } else if (name == QLatin1String("filterFunction")) {
        row.oRequest = AsciiRequest::oFixed("/020WF33F.", "/(.*).");
        row.fApply = [](const AsciiAnswer& a) { return one(QStringLiteral("filterFunction"), int(a.nPayloadNumber(4, 4))); };
    } else if (name == QLatin1String("low") || name == QLatin1String("high")) {
        const bool low = name == QLatin1String("low");
        row.oRequest = oRead(low ? "0Wb3" : "0We3",
                             head + (low ? "0Wb" : "0We") + "[0-9]{6,6}[a-z]{2,2}[0-9A-Z]{2,2}\\.");
        const QString id = low ? QStringLiteral("@low") : QStringLiteral("@high");
        row.fApply = [id, chartMin](const AsciiAnswer& a) { return one(id, dAnalogPoint(a, chartMin)); };
    } else if (name == QLatin1String("analogoutput")) {
        row.oRequest = oRead("0W", head + "0W[0-9A-Za-z]{7,7}\\.");
        row.fApply = [](const AsciiAnswer& a) {
            return Values{qMakePair(QStringLiteral("analogoutput"), QVariant(int(a.nPayloadNumber(2, 1)))),
                          qMakePair(QStringLiteral("@filter"), QVariant(int(a.nPayloadNumber(4, 2))))};
        };
    } else if (name == QLatin1String("operatesensor")) {
        row.oRequest = oRead("0Wrc", "/[0-9 A-F]{2,2}0Wrc[1-2]{1,1}[0-9A-Z]{2,2}\\.");
        row.fApply = [](const AsciiAnswer& a) { return one(QStringLiteral("operatesensor"), int(a.nPayloadNumber(4, 1) - 1)); };
    } else if (name == QLatin1String("optimizeExposureTime")) {
        row.oRequest = oRead("0WCm", head + "0WCm[A-Z]{1,1}[0-9A-Z]{2,2}\\.", 2000, false).withoutLineDelay();
        row.fApply = [](const AsciiAnswer& a) {
            const int index = QStringLiteral("DLS").indexOf(QLatin1Char(a.payload()[4]));
            return index < 0 ? Values() : one(QStringLiteral("optimizeExposureTime"), index);
        };
    }
    return row;
}

KemoReads::Row KemoReads::oWindowWidth(int selector)
{
    Row row;
    row.oName = QStringLiteral("%1windowwidth").arg(selector == 6 ? 2 : 1);
    row.oRequest = oRead("0WC" + std::to_string(selector), std::string(kHead) + "0WC[0-9A-F]{8,8}\\.", 1000);
    if (selector != 5 && selector != 6) {
        row.fApply = [](const AsciiAnswer&) { return Values(); };
        return row;
    }
    const QString id = row.oName;
    row.fApply = [id](const AsciiAnswer& a) { return one(id, double(a.nPayloadNumber(5, 5) + 1) * 0.01); };
    return row;
}

KemoReads::Row KemoReads::oThreshold(int output, int switchingType, double chartMin)
{
    Row row;
    row.oName = QStringLiteral("%1threshold").arg(output);
    const std::string payload = std::string("0W") + (switchingType != 0 ? "C" : "D") + std::to_string(output);
    row.oRequest = oRead(payload, std::string(kHead) + payload + "[0-9A-F]{7,7}\\.", 0, false);
    row.fApply = [chartMin](const AsciiAnswer& a) {
        return one(QStringLiteral("@point"), double(a.nPayloadNumber(4, 5) + 1) * 0.01 + chartMin);
    };
    return row;
}

KemoReads::Row KemoReads::oWindowCentre(int output, double chartMin)
{
    Row row;
    row.oName = QStringLiteral("%1window").arg(output);
    const std::string payload = "0WC" + std::to_string(output + 2);
    row.oRequest = oRead(payload, std::string(kHead) + payload + "[0-9A-F]{7,7}\\.", 0, false);
    row.fApply = [chartMin](const AsciiAnswer& a) {
        return one(QStringLiteral("@centre"), double(a.nPayloadNumber(4, 5)) * 0.01 + chartMin);
    };
    return row;
}

QStringList KemoReads::oDigitalSequence()
{
    return {QStringLiteral("1type"),  QStringLiteral("2type"),  QStringLiteral("delay1"),         QStringLiteral("delay2"),
            QStringLiteral("delay3"), QStringLiteral("delay4"), QStringLiteral("operateOutputs"), QStringLiteral("exposerTime")};
}

QStringList KemoReads::oAnalogSequence()
{
    return {QStringLiteral("low"), QStringLiteral("high"), QStringLiteral("analogoutput"), QStringLiteral("operatesensor")};
}

} // namespace Core
} // namespace CorvelSensorPlugin
