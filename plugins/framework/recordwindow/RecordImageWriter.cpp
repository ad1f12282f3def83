#include "plugins/framework/recordwindow/RecordImageWriter.h"

#include "plugins/framework/iolink/IoLinkMasterSequences.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr quint8 kImageLead = 0x13;
constexpr int kWriteCommand = 0x24;

int subIndex(const QString& address)
{
    bool ok = false;
    const int value = address.section(QLatin1Char(';'), 1, 1).toInt(&ok);
    return ok ? value : -1;
}

void vSetBit(int* octet, int character, bool on)
{
    const int mask = 1 << (7 - character);
    *octet = on ? (*octet | mask) : (*octet & ~mask);
}

} // namespace

RecordImageWriter::RecordImageWriter(const RecordLayout& layout, const Device& device)
    : m_oLayout(layout)
    , m_oDevice(device)
{
}

bool RecordImageWriter::bComplete(const QByteArray& image)
{
    return image.size() >= RecordOctets && quint8(image.at(0)) == kImageLead;
}

bool RecordImageWriter::bRangeText(const QString& address, int* from, int* width)
{
    const QStringList range = address.section(QLatin1Char(';'), 3, 3).split(QLatin1Char('.'));
    if (range.size() != 2)
        return false;
    bool okA = false;
    bool okB = false;
    const int a = range.at(0).toInt(&okA);
    const int b = range.at(1).toInt(&okB);
    if (!okA || !okB || a < 0 || a > 7 || b < 0 || b > 7)
        return false;
    *from = b;
    *width = qAbs(b - a) + 1;
    return true;
}

bool RecordImageWriter::bRange(const QString& address, int* from, int* width)
{
    // A field that would run past bit 0 is no field of this octet.
    return bRangeText(address, from, width) && *from + *width <= 8;
}

bool RecordImageWriter::bSetField(int* octet, int from, int width, int value)
{
    if (from < 0 || width < 1 || from + width > 8 || value < 0 || value >= (1 << width))
        return false;
    const int lowest = 8 - from - width;
    const int mask = ((1 << width) - 1) << lowest;
    *octet = (*octet & ~mask) | (value << lowest);
    return true;
}

QByteArray RecordImageWriter::oWriteFrame(const QByteArray& image)
{
    if (!bComplete(image))
        return QByteArray();
    QByteArray data("\x01\x00", 2);
    data += image.mid(SubIndexOctet, RecordOctets - SubIndexOctet);
    QByteArray frame;
    frame.append(char(data.size() + 2));
    frame.append(char(0x40 | IoLinkMasterSequences::nCalculateIoLinkWriteChecksum(data.constData(), data.size())));
    frame.append(char(kWriteCommand));
    return frame + data;
}

void RecordImageWriter::vApply(QByteArray* image, const Groups& groups, int mode)
{
    if (!bComplete(*image))
        return;
    const QList<QPair<int, int>> octets{{Swdist, groups.nSwdist}, {Config, groups.nConfig},
                                        {Timing, groups.nTiming}, {Config2, groups.nConfig2}};
    for (const auto& octet : octets) {
        if (octet.second >= 0)
            (*image)[octet.first] = char(octet.second & 0xFF);
    }
    (*image)[Mode] = char(mode);
}

void RecordImageWriter::vApplyGroups(QByteArray* image, const Groups& groups, int mode) const
{
    if (!bComplete(*image))
        return;
    const int shift = m_oLayout.nPageStart - SubIndexOctet;
    const QList<QPair<int, int>> octets{{Swdist, groups.nSwdist}, {Config, groups.nConfig},
                                        {Timing, groups.nTiming}, {Config2, groups.nConfig2}};
    for (const auto& octet : octets) {
        if (octet.second >= 0)
            (*image)[octet.first + shift] = char(octet.second & 0xFF);
    }
    (*image)[Mode] = char(mode);
}

RecordImageWriter::Groups RecordImageWriter::oMerged(const QByteArray& image, const Groups& groups) const
{
    Groups merged = groups;
    const int kept = m_oLayout.nDeviceConfigBits;
    if (kept != 0 && merged.nConfig >= 0 && bComplete(image)) {
        const int device = quint8(image.at(Config));
        merged.nConfig = (merged.nConfig & ~kept) | (device & kept);
    }
    return merged;
}

void RecordImageWriter::vApplyCalibration(QByteArray* image, int mode, int* saved)
{
    if (!bComplete(*image))
        return;
    if (mode == Permanent)
        *saved = 0;
    if (*saved >= 0)
        (*image)[Calibration] = char(*saved & 0xFF);
}

int RecordImageWriter::nSwitchingPoint(int value) const
{
    // A limit below the octet's range holds; the tree is brought back to it by the refresh.
    if (m_oDevice.nMaxValue != 255 && value > m_oDevice.nMaxValue)
        return m_oDevice.nMaxValue;
    return value;
}

QString RecordImageWriter::oNoFit(const Field& field)
{
    return tr("The value of \"%1\" does not fit its place in the parameter record; nothing was written.").arg(field.id);
}

bool RecordImageWriter::bField(int* octet, const Field& field, QString* error) const
{
    int from = 0;
    int width = 0;
    int value = field.nValue;
    const QString& keys = m_oLayout.oKeysFromOneId;
    if (!keys.isEmpty() && field.id.contains(keys) && !m_oDevice.bYelmoKeys)
        value += 1;
    value = m_oLayout.nFieldValue(field.id, value);
    if (bRange(field.address, &from, &width) && bSetField(octet, from, width, value))
        return true;
    if (error)
        *error = oNoFit(field);
    return false;
}

bool RecordImageWriter::bLaidOut(int* octet, const RecordLayout::Field& entry, const Field& field, QString* error) const
{
    const bool own = entry.nWriteFrom >= 0;
    const int from = own ? entry.nWriteFrom : entry.nFrom;
    switch (entry.eWrite) {
    case RecordLayout::Write::Never:
        return true;
    case RecordLayout::Write::Range:
        return bField(octet, field, error);
    case RecordLayout::Write::Flag:
        vSetBit(octet, from, field.nValue != 0);
        return true;
    case RecordLayout::Write::Bits:
        break;
    }
    if (bSetField(octet, from, own ? entry.nWriteWidth : entry.nCount, field.nValue))
        return true;
    if (error)
        *error = oNoFit(field);
    return false;
}

bool RecordImageWriter::bAssemble(const QList<Field>& fields, Groups* groups, QString* error) const
{
    const bool pointOctet = m_oLayout.bSwitchingPointOctet();
    int config = m_oLayout.nConfigStart;
    int config2 = 0;
    int timing = 0;
    int bitRows = 0;
    int swdist = m_oLayout.nSwitchingPointStart;
    if (m_oLayout.bPlainPage) {
        // CONFIG composed of its rows; the device keeps every other octet.
        *groups = Groups();
        for (const Field& field : fields) {
            if (field.eKind == Kind::List && subIndex(field.address) == 2 && !bField(&config, field, error))
                return false;
        }
        groups->nConfig = config;
        return true;
    }
    for (const Field& field : fields) {
        const int group = subIndex(field.address);
        if (field.eKind == Kind::Number) {
            if (group != 3 || !pointOctet || !m_oDevice.bSwitchingPoint)
                continue;
            if (m_oDevice.bHasProcessValue)
                swdist = nSwitchingPoint(field.nValue);
            else if (m_oDevice.nResetSwdist >= 0)
                swdist = m_oDevice.nResetSwdist;
            if (swdist < 0 || swdist > 255) {
                if (error)
                    *error = oNoFit(field);
                return false;
            }
            continue;
        }
        if (field.eKind != Kind::List)
            continue;
        Field row = field;
        if (!m_oLayout.oNoValueSourceId.isEmpty() && row.id == m_oLayout.oNoValueSourceId && !m_oDevice.bHasProcessValue)
            row.nValue = 1;
        bool fits = true;
        if (group == 2) {
            fits = bField(&config, row, error);
        } else if (group == 4) {
            fits = bField(&timing, row, error);
        } else if (group == 3 && !pointOctet) {
            const RecordLayout::Field* entry = RecordLayout::poField(m_oLayout.oSwdistFields, row.id);
            fits = entry ? bLaidOut(&bitRows, *entry, row, error) : bField(&bitRows, row, error);
        } else if (group == 1 && m_oLayout.bConfig2Group) {
            fits = bLaidOut(&config2, m_oLayout.oConfig2Field(row.id), row, error);
        }
        if (!fits)
            return false;
    }
    groups->nConfig = config;
    groups->nTiming = timing;
    groups->nSwdist = pointOctet ? swdist : bitRows;
    groups->nConfig2 = m_oLayout.bConfig2Group ? config2 : -1;
    return true;
}

bool RecordImageWriter::bPatch(QByteArray* image, const Field& field, QString* error) const
{
    if (!bComplete(*image))
        return false;
    const int group = subIndex(field.address);
    if (m_oLayout.bPlainPage) {
        // Only listed rows are fields of the page; any other row leaves it as it is.
        const int at = m_oLayout.nPageOctet(group);
        if (field.eKind != Kind::List || at < 0 || at >= Mode)
            return true;
        int octet = quint8(image->at(at));
        if (!bField(&octet, field, error))
            return false;
        (*image)[at] = char(octet);
        return true;
    }
    const bool pointOctet = m_oLayout.bSwitchingPointOctet();
    if (field.eKind == Kind::Number) {
        int octet = -1;
        int value = field.nValue;
        if (group == 3 && pointOctet) {
            octet = Swdist;
            value = nSwitchingPoint(value);
        } else if (field.id == QLatin1String("CalRegistry") && m_oLayout.bCalibrationEdited) {
            octet = Calibration;
        }
        if (octet < 0)
            return true;
        if (value < 0 || value > 255) {
            if (error)
                *error = oNoFit(field);
            return false;
        }
        (*image)[octet] = char(value);
        return true;
    }
    if (field.eKind == Kind::Button) {
        int config2 = quint8(image->at(Config2));
        if (const RecordLayout::Button* button = m_oLayout.poButton(field.id))
            vSetBit(&config2, button->nCharacter, button->bOn);
        (*image)[Config2] = char(config2);
        return true;
    }
    if (group < 1 || group + 3 > Timing)
        return true;
    int octet = quint8(image->at(group + 3));
    const RecordLayout::Field* entry = nullptr;
    if (group == 1) {
        // A command bit is cleared by every other change of CONFIG_2.
        if (m_oLayout.nConfig2CommandCharacter >= 0)
            vSetBit(&octet, m_oLayout.nConfig2CommandCharacter, false);
        entry = &m_oLayout.oConfig2Field(field.id);
    } else if (group == 3 && !pointOctet) {
        entry = RecordLayout::poField(m_oLayout.oSwdistFields, field.id);
    }
    if (entry ? !bLaidOut(&octet, *entry, field, error) : !bField(&octet, field, error))
        return false;
    (*image)[group + 3] = char(octet);
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
