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

// The bits a row is read from: the layout's, else its address's range.
bool bFieldBits(const RecordLayout::Field& field, const QString& address, int* from, int* count)
{
    if (field.nFrom < 0)
        return bRange(address, from, count);
    *from = field.nFrom;
    *count = field.nCount;
    return true;
}
} // namespace

RecordImageDecoder::RecordImageDecoder(const RecordLayout& layout, const QMap<QString, QString>& addresses,
                                       const QMap<QString, QStringList>& items)
    : m_oLayout(layout)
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
        if (m_oLayout.bPlainPage) {
            // The field of the row's own sub-index, by its address's range.
            bool known = false;
            const int subIndex = address.section(QLatin1Char(';'), 1, 1).toInt(&known);
            const int at = known ? m_oLayout.nPageOctet(subIndex) : -1;
            if (!listed || at < 0 || !has(at) || m_oLayout.oUnreadSubIndexes.contains(subIndex)
                || !RecordImageWriter::bRange(address, &from, &count))
                continue;
            result.oValues.insert(id, oItem(id, m_oLayout.nItemPosition(id, nBits(octet(at), from, count))));
        } else if (selector == QLatin1Char('1')) {
            if (!m_oLayout.bConfig2Group || !listed || !has(kConfig2Octet))
                continue;
            const RecordLayout::Field& field = m_oLayout.oConfig2Field(id);
            if (!bFieldBits(field, address, &from, &count))
                continue;
            const int bits = nBits(octet(kConfig2Octet), from, count);
            if (field.eRole == RecordLayout::Role::TeachResult) {
                result.nLastTeachFailed = bits;
                result.oValues.insert(id, bits ? failed : successful);
                continue;
            }
            if (field.eRole == RecordLayout::Role::TeachMode)
                result.nTeachModeBit = bits;
            result.oValues.insert(id, oItem(id, bits));
        } else if (selector == QLatin1Char('8') && m_oLayout.bCalibrationOctet) {
            if (id == QLatin1String("CalRegistry") && has(kCalibrationOctet))
                result.oValues.insert(id, octet(kCalibrationOctet));
        } else if (selector == QLatin1Char('3')) {
            if (!has(kSwdistOctet))
                continue;
            const int swdist = octet(kSwdistOctet);
            if (m_oLayout.bSwitchingPointOctet()) {
                result.oValues.insert(id, swdist);
                continue;
            }
            const RecordLayout::Field* field = RecordLayout::poField(m_oLayout.oSwdistFields, id);
            if (listed && field && bFieldBits(*field, address, &from, &count))
                result.oValues.insert(id, oItem(id, nBits(swdist, from, count)));
        } else {
            const int n = selector.isDigit() ? selector.digitValue() : 0;
            if (!listed || !has(n + 3) || !bRange(address, &from, &count))
                continue;
            int index = nBits(octet(n + 3), from, count);
            if (!m_oLayout.oKeysFromOneId.isEmpty() && id.contains(m_oLayout.oKeysFromOneId))
                index = yelmoKeys ? index : qMax(0, index - 1);
            result.oValues.insert(id, oItem(id, index));
        }
    }
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin
