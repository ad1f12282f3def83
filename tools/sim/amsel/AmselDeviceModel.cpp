#include "AmselDeviceModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

bool AmselDeviceModel::bLoad(const QString& path, QString* error)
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
    if (root.value(QStringLiteral("protocol")).toString() != QLatin1String("amsel")) {
        *error = QStringLiteral("%1 is no register sensor").arg(path);
        return false;
    }
    m_oName = root.value(QStringLiteral("name")).toString();
    m_nRate = root.value(QStringLiteral("rate")).toInt(m_nRate);
    const QJsonObject registers = root.value(QStringLiteral("registers")).toObject();
    for (auto it = registers.begin(); it != registers.end(); ++it) {
        bool addressOk = false;
        bool valueOk = false;
        const int address = it.key().toInt(&addressOk, 16);
        const int value = it.value().toString().toInt(&valueOk, 16);
        if (!addressOk || !valueOk || address < 0x20 || address > 0x3F || value < 0 || value > 0xFF) {
            *error = QStringLiteral("%1: bad register %2").arg(path, it.key());
            return false;
        }
        m_oRegisters.insert(address, value);
    }
    m_nPercent = root.value(QStringLiteral("percent")).toInt(m_nPercent);
    m_nStreamMs = root.value(QStringLiteral("stream")).toInt(m_nStreamMs);
    m_nWidth = root.value(QStringLiteral("width")).toString(QStringLiteral("04")).toInt(nullptr, 16);
    const QJsonObject teach = root.value(QStringLiteral("teach")).toObject();
    m_nTaughtHigh = teach.value(QStringLiteral("high")).toString(QStringLiteral("C0")).toInt(nullptr, 16);
    m_nTaughtLow = teach.value(QStringLiteral("low")).toString(QStringLiteral("20")).toInt(nullptr, 16);
    return true;
}
