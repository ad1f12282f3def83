#include "NfcReaderModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

bool NfcReaderModel::bLoad(const QString& path, QString* error)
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
    if (root.value(QStringLiteral("protocol")).toString() != QLatin1String("nfc")) {
        *error = QStringLiteral("%1 is no NFC reader device").arg(path);
        return false;
    }
    m_oName = root.value(QStringLiteral("name")).toString();
    m_nRate = root.value(QStringLiteral("rate")).toInt(9600);
    m_oIdentify = root.value(QStringLiteral("identify")).toString().toLatin1();
    m_bTag = root.value(QStringLiteral("tag")).toBool(true);
    m_nLevel = root.value(QStringLiteral("level")).toInt(3);
    const QJsonObject registers = root.value(QStringLiteral("registers")).toObject();
    for (auto it = registers.begin(); it != registers.end(); ++it) {
        bool ok = false;
        const int number = it.key().toInt(&ok);
        const QJsonObject value = it.value().toObject();
        QByteArray bytes = value.contains(QStringLiteral("text"))
                               ? value.value(QStringLiteral("text")).toString().toLatin1()
                               : QByteArray::fromHex(value.value(QStringLiteral("hex")).toString().toLatin1());
        if (!ok || bytes.size() != 4) {
            *error = QStringLiteral("%1: register %2 needs 4 bytes").arg(path, it.key());
            return false;
        }
        m_oRegisters.insert(number, bytes);
    }
    return true;
}
