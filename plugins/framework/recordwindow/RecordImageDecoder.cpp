#include "plugins/framework/recordwindow/RecordImageDecoder.h"

#include "plugins/framework/recordwindow/RecordImageWriter.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int kRecordOctets = 20;
constexpr int kCounterOctet = 8;
constexpr int kConfig2Octet = 4;
constexpr int kSwdistOctet = 6;
constexpr int kCalibrationOctet = 11;

// The range field "a.b" of an address: the bits from character b, |b - a| + 1 of them, as many of
// them as the octet holds.
bool bRange(const QString& address, int* from, int* count)
{
    if (!RecordImageWriter::bRangeText(address, from, count))
        return false;
    *count = qMin(*count, 8 - *from);
    return true;
}
} // namespace

RecordImageDecoder::RecordImageDecoder(Rules rules, const QMap<QString, QString>& addresses,
                                       const QMap<QString, QStringList>& items)
    : m_eRules(rules)
    , m_oAddresses(addresses)
    , m_oItems(items)
{
}

int RecordImageDecoder::nBits(int octet, int from, int count)
{
    // Character c of the binary text is bit 7 - c.
    const int lowest = 8 - from - count;
    return (octet >> lowest) & ((1 << count) - 1);
}

QString RecordImageDecoder::oItem(const QString& id, int index) const
{
    return m_oItems.value(id).value(index);
}

RecordImageDecoder::Result RecordImageDecoder::oDecode(const QByteArray& image, bool counterOnly, bool yelmoKeys,
                                                       const QString& failed, const QString& successful) const
{
    Result result;
    if (image.isEmpty() || quint8(image.at(0)) != 0x13)
        return result;
    result.bDecoded = true;
    const int size = image.size();
    auto has = [size](int octet) { return octet < size; };
    auto octet = [&image](int n) { return int(quint8(image.at(n))); };

    if (!counterOnly && size >= kRecordOctets) {
        // The four octets before the last one.
        quint32 serial = 0;
        for (int n = size - 5; n < size - 1; ++n)
            serial = serial << 8 | quint32(octet(n));
        result.oValues.insert(QStringLiteral("SerialNumber"), QString::number(serial));
    }
    if (has(kCounterOctet))
        result.oValues.insert(QStringLiteral("WriteCounter"), QString::number(octet(kCounterOctet)));
    if (counterOnly)
        return result;

    for (auto it = m_oAddresses.constBegin(); it != m_oAddresses.constEnd(); ++it) {
        const QString& id = it.key();
        const QString& address = it.value();
        const QChar selector = address.size() > 2 ? address.at(2) : QChar();
        const bool listed = !m_oItems.value(id).isEmpty();
        int from = 0;
        int count = 0;
        if (selector == QLatin1Char('1')) {
            if (m_eRules == Rules::Ulvar16 || !listed || !has(kConfig2Octet))
                continue;
            const int config2 = octet(kConfig2Octet);
            if (m_eRules == Rules::Quenna && id == QLatin1String("ThresholdPercentage")) {
                result.oValues.insert(id, oItem(id, nBits(config2, 0, 4)));
            } else if (m_eRules == Rules::Quenna && id == QLatin1String("LastTeachState")) {
                result.nLastTeachFailed = nBits(config2, 5, 1);
                result.oValues.insert(id, result.nLastTeachFailed ? failed : successful);
            } else if (m_eRules == Rules::Quenna && id == QLatin1String("TeachMode")) {
                result.nTeachModeBit = nBits(config2, 6, 1);
                result.oValues.insert(id, oItem(id, result.nTeachModeBit));
            } else if (m_eRules == Rules::Quenna && id == QLatin1String("NONCA")) {
                result.oValues.insert(id, oItem(id, nBits(config2, 4, 1)));
            } else if (m_eRules == Rules::Quenna) {
                result.oValues.insert(id, oItem(id, nBits(config2, 0, 1)));
            } else if ((m_eRules == Rules::Ulvar16Teach && id.contains(QLatin1String("TeachMode")))
                       || (m_eRules == Rules::Lirva && id == QLatin1String("TeachMode"))) {
                const int bit = nBits(config2, 7, 1);
                if (m_eRules == Rules::Lirva)
                    result.nTeachModeBit = bit;
                result.oValues.insert(id, oItem(id, bit));
            } else if (m_eRules == Rules::Lirva && id == QLatin1String("PinFunctionA2")) {
                result.oValues.insert(id, oItem(id, nBits(config2, 3, 2)));
            } else if (bRange(address, &from, &count)) {
                result.oValues.insert(id, oItem(id, nBits(config2, from, count)));
            }
        } else if (selector == QLatin1Char('8') && m_eRules != Rules::Lirva) {
            if (id == QLatin1String("CalRegistry") && has(kCalibrationOctet))
                result.oValues.insert(id, octet(kCalibrationOctet));
        } else if (selector == QLatin1Char('3')) {
            if (!has(kSwdistOctet))
                continue;
            const int swdist = octet(kSwdistOctet);
            if (m_eRules != Rules::Lirva) {
                result.oValues.insert(id, swdist);
                continue;
            }
            static const QMap<QString, QPair<int, int>> lirvaBits{{"DynamicReadjustmentTime", {6, 2}},
                                                                  {"DynamicReadjustment", {4, 1}},
                                                                  {"DynamicReadjustmentStorage", {5, 1}},
                                                                  {"TeachLocked", {1, 1}}};
            if (listed && lirvaBits.contains(id))
                result.oValues.insert(id, oItem(id, nBits(swdist, lirvaBits[id].first, lirvaBits[id].second)));
        } else {
            const int n = selector.isDigit() ? selector.digitValue() : 0;
            if (!listed || !has(n + 3) || !bRange(address, &from, &count))
                continue;
            int index = nBits(octet(n + 3), from, count);
            if (m_eRules == Rules::Ulvar16Teach && id.contains(QLatin1String("NPNPNP")))
                index = yelmoKeys ? index : qMax(0, index - 1);
            result.oValues.insert(id, oItem(id, index));
        }
    }
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin
