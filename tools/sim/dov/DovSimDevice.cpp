#include "DovSimDevice.h"

#include "DovSimKeys.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void putText(QByteArray& packet, int offset, int width, const QString& text)
{
    const QByteArray bytes = text.toLatin1().left(width - 1);
    for (int i = 0; i < bytes.size(); ++i)
        packet[offset + i] = bytes.at(i);
}

void putWord(QByteArray& packet, int offset, int value)
{
    packet[offset] = char(value & 0xFF);
    packet[offset + 1] = char((value >> 8) & 0xFF);
}

} // namespace

bool DovSimDevice::bLoad(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    m_oModel = root.value(QStringLiteral("model")).toString();
    m_oProduct = root.value(QStringLiteral("product")).toString();
    m_oSerial = root.value(QStringLiteral("serial")).toString();
    m_oFirmware = root.value(QStringLiteral("firmware")).toString();
    m_nRangeStart = root.value(QStringLiteral("rangeStart")).toInt(0);
    m_nRangeSpan = root.value(QStringLiteral("rangeSpan")).toInt(100);
    m_nDistanceRaw = root.value(QStringLiteral("distanceRaw")).toInt(32768);
    const QJsonObject values = root.value(QStringLiteral("parameters")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it)
        m_oValues.insert(it.key(), it.value().toVariant().toString());
    const QJsonObject answers = root.value(QStringLiteral("answerKeys")).toObject();
    for (auto it = answers.begin(); it != answers.end(); ++it)
        m_oAnswerKeys.insert(it.key(), it.value().toString());
    if (m_oModel.isEmpty()) {
        *error = QStringLiteral("%1 names no model").arg(path);
        return false;
    }
    return true;
}

bool DovSimDevice::bIsWholeReader(const QByteArray& request) const
{
    return DovSimKeys::bIsWholeReader(request);
}

QByteArray DovSimDevice::oAnswer(const QByteArray& request, bool* refused)
{
    const DovSimKeys::Request parsed = DovSimKeys::oParse(request);
    if (refused)
        *refused = parsed.eKind == DovSimKeys::Kind::Refused;
    switch (parsed.eKind) {
    case DovSimKeys::Kind::Writer:
        m_oValues.insert(parsed.oKey, parsed.oValue);
        return QByteArray();
    case DovSimKeys::Kind::Reader: {
        if (!m_oValues.contains(parsed.oKey))
            return QByteArrayLiteral("ERROR:") + parsed.oKey.toLatin1() + "\r\n";
        const QString answerKey = m_oAnswerKeys.value(parsed.oKey, parsed.oKey);
        return QByteArrayLiteral("OK:") + answerKey.toLatin1() + '=' + m_oValues.value(parsed.oKey).toLatin1() + "\r\n";
    }
    case DovSimKeys::Kind::Action:
        return QByteArray();  // actions ("measure_stop", "activate_laser", ...) are not answered
    case DovSimKeys::Kind::Refused:
        break;
    }
    return QByteArrayLiteral("ERROR:unknown command\r\n");
}

QByteArray DovSimDevice::oHead(char kind, int size, int rate) const
{
    QByteArray packet(size, '\0');
    packet[0] = kind;
    packet[1] = 'D';
    putText(packet, 28, 12, m_oProduct);
    putText(packet, 40, 12, m_oSerial);
    putText(packet, 52, 14, m_oFirmware);
    putWord(packet, 66, m_nRangeStart);
    putWord(packet, 68, m_nRangeSpan);
    putWord(packet, 70, 25);
    putWord(packet, 72, rate);
    packet[74] = char(31);
    return packet;
}

QByteArray DovSimDevice::oPeakPacket() const
{
    QByteArray packet = oHead('P', 96 + 2 * m_nSamples, 1000);
    putWord(packet, 88, m_nDistanceRaw);
    putWord(packet, 90, 1600);
    putWord(packet, 94, m_nSamples);
    for (int i = 1; i <= m_nSamples; ++i)
        putWord(packet, 94 + 2 * i, (i * 7) % 4096);
    return packet;
}

QByteArray DovSimDevice::oContinuousPacket(quint32 index) const
{
    QByteArray packet = oHead('p', 996, 30000);
    packet[87] = char(nOutputStates(index));
    putWord(packet, 94, 150);
    for (int i = 0; i < 150; ++i) {
        const quint32 record = index * 150 + quint32(i);
        putWord(packet, 96 + 6 * i, int((record * 97) % 65536));
        putWord(packet, 98 + 6 * i, 800 + i);
        putWord(packet, 100 + 6 * i, int(record % 65536));
    }
    return packet;
}

QByteArray DovSimDevice::oGarbage(quint32 index)
{
    QByteArray bytes(996, '\0');
    quint32 state = 2654435761u * (index + 1);
    for (int i = 0; i < bytes.size(); ++i) {
        state = state * 1103515245u + 12345u;
        char c = char(state >> 24);
        if (c == 'T')
            c = 't';
        bytes[i] = c;
    }
    return bytes;
}

QByteArray DovSimDevice::oTolkStatus() const
{
    QByteArray packet(461, '\0');
    putWord(packet, 0, 0x2302);
    putWord(packet, 4, m_oValues.value(QStringLiteral("productVersion")).toInt());
    putWord(packet, 6, m_oSerial.toInt());
    putWord(packet, 38, m_oValues.value(QStringLiteral("beginRange")).toInt());
    putWord(packet, 40, m_oValues.value(QStringLiteral("endRange")).toInt());
    putWord(packet, 42, m_oValues.value(QStringLiteral("maxValueRaw")).toInt());
    putWord(packet, 44, m_oValues.value(QStringLiteral("minValueRaw")).toInt());
    packet[46] = char(m_oValues.value(QStringLiteral("maxIntensity")).toInt());
    packet[47] = char(m_oValues.value(QStringLiteral("minIntensity")).toInt());
    putWord(packet, 60, m_nDistanceRaw);
    packet[460] = char(120);
    return packet;
}
