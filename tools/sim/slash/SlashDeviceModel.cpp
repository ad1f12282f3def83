#include "SlashDeviceModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

bool SlashDeviceModel::bLoad(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (!document.isObject()) {
        *error = QStringLiteral("%1: %2").arg(path, parse.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("protocol")).toString() != QLatin1String("slash")) {
        *error = QStringLiteral("%1 is no slash-framed device").arg(path);
        return false;
    }
    m_oName = root.value(QStringLiteral("name")).toString();
    m_nRate = root.value(QStringLiteral("rate")).toInt(9600);
    const QJsonObject identity = root.value(QStringLiteral("identity")).toObject();
    m_oFirmware = identity.value(QStringLiteral("firmware")).toString(m_oFirmware);
    m_nGroup = identity.value(QStringLiteral("group")).toInt();
    m_nType = identity.value(QStringLiteral("type")).toInt();
    const QJsonObject registers = root.value(QStringLiteral("registers")).toObject();
    for (auto it = registers.begin(); it != registers.end(); ++it)
        m_oRegisters.insert(it.key(), it.value().toString());
    const QJsonObject status = root.value(QStringLiteral("status")).toObject();
    for (auto it = status.begin(); it != status.end(); ++it)
        m_oStatus.insert(it.key(), it.value().toString());
    const QJsonObject confirm = root.value(QStringLiteral("confirm")).toObject();
    for (auto it = confirm.begin(); it != confirm.end(); ++it)
        m_oConfirm.insert(it.key(), it.value().toString());
    for (const QJsonValue& fixed : root.value(QStringLiteral("fixedWrites")).toArray())
        m_oFixedWrites.insert(fixed.toString());
    const QJsonObject binary = root.value(QStringLiteral("binaryIdentity")).toObject();
    if (!binary.isEmpty()) {
        m_oBinaryRequest = QByteArray::fromHex(binary.value(QStringLiteral("request")).toString().toLatin1());
        m_nBinaryRate = binary.value(QStringLiteral("rate")).toInt(m_nBinaryRate);
        m_nBinaryAnswerSize = qMax(43, binary.value(QStringLiteral("answerSize")).toInt(m_nBinaryAnswerSize));
        m_nBinaryGroup = binary.value(QStringLiteral("group")).toInt();
        m_nBinaryType = binary.value(QStringLiteral("type")).toInt();
    }
    m_bAsciiIdentity = root.value(QStringLiteral("asciiIdentity")).toBool(true);
    if (root.contains(QStringLiteral("answerPrefix")))
        m_oAnswerPrefix = root.value(QStringLiteral("answerPrefix")).toString().toLatin1();
    const QJsonObject aliases = root.value(QStringLiteral("writeAliases")).toObject();
    for (auto it = aliases.begin(); it != aliases.end(); ++it)
        m_oWriteAliases.insert(it.key(), it.value().toString());
    m_oTeachPadding = root.value(QStringLiteral("teachPadding")).toString().toLatin1();
    if (root.contains(QStringLiteral("resetAnswer")))
        m_oResetAnswer = root.value(QStringLiteral("resetAnswer")).toString().toLatin1();
    const QJsonObject overlays = root.value(QStringLiteral("writeOverlays")).toObject();
    for (auto it = overlays.begin(); it != overlays.end(); ++it)
        m_oWriteOverlays.insert(it.key(), it.value().toString());
    const QJsonObject follows = root.value(QStringLiteral("readsFollow")).toObject();
    for (auto it = follows.begin(); it != follows.end(); ++it)
        m_oReadsFollow.insert(it.key(), it.value().toString());
    const QJsonObject statusFollows = root.value(QStringLiteral("statusFollows")).toObject();
    for (auto it = statusFollows.begin(); it != statusFollows.end(); ++it) {
        if (!it.value().isObject()) {
            m_oStatusFollows.insert(it.key(), it.value().toString());
            continue;
        }
        const QJsonObject follow = it.value().toObject();
        NumberFollow number;
        number.oFrom = follow.value(QStringLiteral("from")).toString();
        number.nDivide = qMax(1, follow.value(QStringLiteral("divide")).toInt(1));
        number.nLess = follow.value(QStringLiteral("less")).toInt(0);
        number.nDigits = follow.value(QStringLiteral("digits")).toInt(0);
        m_oStatusNumberFollows.insert(it.key(), number);
    }
    return true;
}
