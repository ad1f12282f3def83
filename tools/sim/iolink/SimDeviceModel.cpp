#include "SimDeviceModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray SimDeviceModel::oFromHex(const QString& text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    return QByteArray::fromHex(compact.toLatin1());
}

bool SimDeviceModel::bLoad(const QString& path, QString* error)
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
    m_oName = root.value(QStringLiteral("name")).toString();
    m_oConnectionCheckAnswer = oFromHex(root.value(QStringLiteral("connectionCheckAnswer")).toString());
    const QJsonArray parameters = root.value(QStringLiteral("parameters")).toArray();
    for (const QJsonValue& entry : parameters) {
        const QJsonObject object = entry.toObject();
        Parameter parameter;
        parameter.value = oFromHex(object.value(QStringLiteral("value")).toString());
        parameter.readOnly = object.value(QStringLiteral("readOnly")).toBool(false);
        m_oParameters.insert(Address(object.value(QStringLiteral("index")).toInt(),
                                     object.value(QStringLiteral("subIndex")).toInt()),
                             parameter);
    }
    const QJsonObject commands = root.value(QStringLiteral("commands")).toObject();
    for (auto it = commands.begin(); it != commands.end(); ++it)
        m_oCommands.insert(oFromHex(it.key()), oFromHex(it.value().toString()));
    return true;
}
