#include "FolvarrDeviceModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Writes the hex digits of each entry ("offset": "digits") into block at offset + shift.
bool bFill(const QJsonObject& entries, int shift, bool hexPositions, QByteArray* block, QString* error)
{
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const int position = it.key().toInt();
        const QByteArray bytes = QByteArray::fromHex(it.value().toString().toLatin1());
        if (hexPositions && position % 2 != 0) {
            *error = QStringLiteral("image position %1 lies inside a byte").arg(position);
            return false;
        }
        const int at = (hexPositions ? position / 2 : position) + shift;
        if (at < 0 || at + bytes.size() > block->size()) {
            *error = QStringLiteral("position %1 lies outside its block").arg(it.key());
            return false;
        }
        block->replace(at, bytes.size(), bytes);
    }
    return true;
}

} // namespace

bool FolvarrDeviceModel::bLoad(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parse{};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &parse).object();
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1: %2").arg(path, parse.errorString());
        return false;
    }
    m_nRate = root.value(QStringLiteral("rate")).toInt(m_nRate);
    m_nType = root.value(QStringLiteral("type")).toInt(m_nType);
    m_nGroup = root.value(QStringLiteral("group")).toInt(m_nGroup);
    m_nVersion = root.value(QStringLiteral("version")).toInt(m_nVersion);
    m_nRevision = root.value(QStringLiteral("revision")).toInt(m_nRevision);
    m_nIdentificationSize = qBound(60, root.value(QStringLiteral("identificationSize")).toInt(101), 4096);
    m_oImage = QByteArray(qMax(1040, root.value(QStringLiteral("imageSize")).toInt(1040)), '\0');
    m_oAnalog = QByteArray(52, '\0');
    m_oConfiguration = QByteArray(96, '\0');
    m_oProcessData = QByteArray(qBound(32, root.value(QStringLiteral("processDataSize")).toInt(32), 256), '\0');
    if (!bFill(root.value(QStringLiteral("image")).toObject(), -28, true, &m_oImage, error)
        || !bFill(root.value(QStringLiteral("analog")).toObject(), 0, false, &m_oAnalog, error)
        || !bFill(root.value(QStringLiteral("configuration")).toObject(), 0, false, &m_oConfiguration, error)
        || !bFill(root.value(QStringLiteral("processData")).toObject(), 0, false, &m_oProcessData, error))
        return false;
    for (const QJsonValue& code : root.value(QStringLiteral("baudCodes")).toArray())
        m_oBaudCodes.append(code.toInt());
    for (const QJsonValue& value : root.value(QStringLiteral("writes")).toArray()) {
        const QJsonObject row = value.toObject();
        Write write;
        write.nCommand = row.value(QStringLiteral("command")).toInt();
        write.nSub = row.value(QStringLiteral("sub")).toInt();
        write.nP1 = row.value(QStringLiteral("p1")).toInt(-1);
        write.nP2 = row.value(QStringLiteral("p2")).toInt(-1);
        write.oFrom = row.value(QStringLiteral("from")).toString(write.oFrom);
        write.nAt = row.value(QStringLiteral("at")).toInt(-1);
        write.nChars = row.value(QStringLiteral("chars")).toInt(4);
        write.bBaud = row.value(QStringLiteral("baud")).toBool();
        write.nSet = qint64(row.value(QStringLiteral("set")).toDouble(-1));
        m_oWrites.append(write);
    }
    for (const QJsonValue& value : root.value(QStringLiteral("windows")).toArray()) {
        const QJsonObject row = value.toObject();
        Window window;
        window.nP1 = row.value(QStringLiteral("p1")).toInt();
        window.nCentre = row.value(QStringLiteral("centre")).toInt(-1);
        window.nLower = row.value(QStringLiteral("lower")).toInt(-1);
        window.nUpper = row.value(QStringLiteral("upper")).toInt(-1);
        window.nWidth = row.value(QStringLiteral("width")).toInt(-1);
        m_oWindows.append(window);
    }
    return true;
}
