#include "SimRfidHead.h"

#include "SimDeviceModel.h"

#include <QStringList>

namespace {
enum Command { Read = 3, Write = 4, Uid = 5 };
constexpr int NoTagError = 6;
constexpr int DataOffset = 4;
} // namespace

void SimRfidHead::vLoad(const QVariantMap& section)
{
    m_bEnabled = !section.isEmpty();
    if (!m_bEnabled)
        return;
    if (section.contains(QStringLiteral("lead")))
        m_oLead = SimDeviceModel::oFromHex(section.value(QStringLiteral("lead")).toString());
    m_oUid = SimDeviceModel::oFromHex(section.value(QStringLiteral("uid")).toString());
    m_bTag = section.value(QStringLiteral("tag"), true).toBool();
    const QByteArray memory = SimDeviceModel::oFromHex(section.value(QStringLiteral("memory")).toString());
    m_oMemory.replace(0, qMin(memory.size(), m_oMemory.size()), memory.left(m_oMemory.size()));
    m_oOutput[0] = char(0x80 | (m_bTag ? 0x20 : 0));
    m_oOutput[2] = char(m_bTag ? 0x40 : 0);
}

void SimRfidHead::vTakeInput(const QByteArray& input)
{
    if (input.size() != Bytes)
        return;
    const int command = quint8(input.at(0)) & 0x07;
    const bool start = quint8(input.at(0)) & 0x80;
    const bool antennaOff = quint8(input.at(0)) & 0x10;
    const int address = quint8(input.at(3));
    QByteArray output(Bytes, '\0');
    int error = m_nError;
    if (start && command != 0) {
        const bool reached = m_bTag && !antennaOff;
        if (!reached && error == 0)
            error = NoTagError;
        if (reached && command == Read)
            output.replace(DataOffset, Bytes - DataOffset, m_oMemory.mid(address, Bytes - DataOffset)
                                                                  .leftJustified(Bytes - DataOffset, '\0', true));
        if (reached && command == Write && error == 0)
            m_oMemory.replace(address, qMin(Bytes - DataOffset, m_oMemory.size() - address), input.mid(DataOffset)
                                                                              .left(m_oMemory.size() - address));
        if (reached && command == Uid)
            output.replace(DataOffset, m_oUid.size(), m_oUid);
    }
    output[0] = char(0x80 | (m_bTag ? 0x20 : 0) | (antennaOff ? 0x10 : 0) | (start ? command : 0));
    output[1] = char(error << 3);
    output[2] = char(m_bTag ? 0x40 : 0);
    output[3] = char(address);
    m_oOutput = output;
}

bool SimRfidHead::bOnCommand(const QStringList& words)
{
    if (!m_bEnabled || words.isEmpty())
        return false;
    const QString& verb = words.first();
    if (verb == QLatin1String("tag") && words.size() > 1) {
        m_bTag = words.at(1) == QLatin1String("on");
        m_oOutput[0] = char((quint8(m_oOutput.at(0)) & ~0x20) | (m_bTag ? 0x20 : 0));
        return true;
    }
    if (verb == QLatin1String("rfiderror") && words.size() > 1) {
        m_nError = words.at(1).toInt() & 0x1F;
        return true;
    }
    if (verb == QLatin1String("rfidout")) {
        const QByteArray bytes = SimDeviceModel::oFromHex(words.mid(1).join(QLatin1Char(' '))).left(Bytes);
        m_oOutput.replace(0, bytes.size(), bytes);
        return true;
    }
    return false;
}
