#include "plugins/framework/recordwindow/RecordImageWriter.h"

#include "plugins/framework/iolink/IoLinkMasterSequences.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Rules = RecordImageDecoder::Rules;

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

RecordImageWriter::RecordImageWriter(RecordImageDecoder::Rules rules, const Device& device)
    : m_eRules(rules)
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

RecordImageWriter::Groups RecordImageWriter::oMerged(const QByteArray& image, const Groups& groups) const
{
    Groups merged = groups;
    if (m_eRules == Rules::Lirva && merged.nConfig >= 0 && bComplete(image)) {
        const int device = quint8(image.at(Config));
        merged.nConfig = (merged.nConfig & ~LirvaDeviceConfigBits) | (device & LirvaDeviceConfigBits);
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
    if (m_eRules == Rules::Ulvar16Teach && field.id.contains(QLatin1String("NPNPNP")) && !m_oDevice.bYelmoKeys)
        value += 1;
    if (bRange(field.address, &from, &width) && bSetField(octet, from, width, value))
        return true;
    if (error)
        *error = oNoFit(field);
    return false;
}

bool RecordImageWriter::bAssemble(const QList<Field>& fields, Groups* groups, QString* error) const
{
    const bool quenna = m_eRules == Rules::Quenna;
    int config = quenna ? 0x20 : 0x00;
    int config2 = 0;
    int timing = 0;
    int fourth = 0;
    int swdist = quenna ? 128 : -1;
    for (const Field& field : fields) {
        const int group = subIndex(field.address);
        if (field.eKind == Kind::Number) {
            if (group != 3 || m_eRules == Rules::Lirva || !m_oDevice.bSwitchingPoint)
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
        if (quenna && row.id == QLatin1String("SwitchingPointSource") && !m_oDevice.bHasProcessValue)
            row.nValue = 1;
        bool fits = true;
        if (group == 2) {
            fits = bField(&config, row, error);
        } else if (group == 4) {
            fits = bField(&timing, row, error);
        } else if (group == 3 && m_eRules == Rules::Lirva) {
            fits = bField(&fourth, row, error);
        } else if (group == 1 && quenna) {
            if (row.id == QLatin1String("ThresholdPercentage"))
                fits = bSetField(&config2, 1, 3, row.nValue);
            else if (row.id == QLatin1String("TeachMode"))
                fits = bSetField(&config2, 6, 1, row.nValue);
            else if (row.id == QLatin1String("NONCA"))
                vSetBit(&config2, 4, row.nValue != 0);
            if (!fits && error)
                *error = oNoFit(row);
        } else if (group == 1 && m_eRules != Rules::Ulvar16) {
            fits = bTeachMode(row) ? bSetField(&config2, 7, 1, row.nValue) : bField(&config2, row, error);
            if (!fits && error)
                *error = oNoFit(row);
        }
        if (!fits)
            return false;
    }
    groups->nConfig = config;
    groups->nTiming = timing;
    groups->nSwdist = m_eRules == Rules::Lirva ? fourth : swdist;
    groups->nConfig2 = m_eRules == Rules::Ulvar16 ? -1 : config2;
    return true;
}

bool RecordImageWriter::bPatch(QByteArray* image, const Field& field, QString* error) const
{
    if (!bComplete(*image))
        return false;
    const int group = subIndex(field.address);
    if (field.eKind == Kind::Number) {
        int octet = -1;
        int value = field.nValue;
        if (group == 3 && m_eRules != Rules::Lirva) {
            octet = Swdist;
            value = nSwitchingPoint(value);
        } else if (field.id == QLatin1String("CalRegistry") && m_eRules != Rules::Quenna && m_eRules != Rules::Lirva) {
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
    int config2 = quint8(image->at(Config2));
    if (field.eKind == Kind::Button) {
        const bool first = field.id == QLatin1String("TEACHBUTTON1");
        const bool second = field.id == QLatin1String("TEACHBUTTON2");
        if (m_eRules == Rules::Quenna)
            vSetBit(&config2, 7, !second);
        else if (m_eRules == Rules::Ulvar16Teach)
            vSetBit(&config2, 0, first);
        else if (m_eRules == Rules::Lirva && first)
            vSetBit(&config2, 0, true);
        else if (m_eRules == Rules::Lirva && second)
            vSetBit(&config2, 6, true);
        (*image)[Config2] = char(config2);
        return true;
    }
    if (group < 1 || group + 3 > Timing)
        return true;
    if (group == 1 && m_eRules == Rules::Quenna) {
        // The teach bit is a command: it is cleared by every other change of CONFIG_2.
        vSetBit(&config2, 7, false);
        bool fits = true;
        if (field.id == QLatin1String("ThresholdPercentage"))
            fits = bSetField(&config2, 1, 3, field.nValue);
        else if (field.id == QLatin1String("TeachMode"))
            fits = bSetField(&config2, 6, 1, field.nValue);
        else if (field.id == QLatin1String("NONCA"))
            vSetBit(&config2, 4, field.nValue != 0);
        if (!fits) {
            if (error)
                *error = oNoFit(field);
            return false;
        }
        (*image)[Config2] = char(config2);
        return true;
    }
    int octet = quint8(image->at(group + 3));
    // The teach mode is the lowest bit of CONFIG_2 in the single write as in the group write.
    const bool teachMode = group == 1 && bTeachMode(field);
    if (teachMode ? !bSetField(&octet, 7, 1, field.nValue) : !bField(&octet, field, error)) {
        if (teachMode && error)
            *error = oNoFit(field);
        return false;
    }
    (*image)[group + 3] = char(octet);
    return true;
}

bool RecordImageWriter::bTeachMode(const Field& field) const
{
    if (m_eRules == Rules::Lirva)
        return field.id == QLatin1String("TeachMode");
    return m_eRules == Rules::Ulvar16Teach && field.id.contains(QLatin1String("TeachMode"));
}

} // namespace Core
} // namespace CorvelSensorPlugin
