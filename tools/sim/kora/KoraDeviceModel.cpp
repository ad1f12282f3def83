#include "KoraDeviceModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

KoraDeviceModel::KoraDeviceModel()
{
    // Without a device file: one networked sensor in the test subnet.
    Device device;
    device.oArticleNumber = QStringLiteral("TESK-0400");
    device.oDeviceName = QStringLiteral("TESK 40");
    device.oEthAddress = QStringLiteral("00:11:22:33:44:55");
    device.oIpAddress = QStringLiteral("10.200.79.50");
    m_oDevices << device;
}

bool KoraDeviceModel::bLoad(const QString& path, QString* error)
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
    QList<Device> devices;
    const QJsonArray list = document.object().value(QStringLiteral("devices")).toArray();
    for (const QJsonValue& value : list) {
        const QJsonObject object = value.toObject();
        Device device;
        device.oArticleNumber = object.value(QStringLiteral("articleNumber")).toString();
        device.oDeviceName = object.value(QStringLiteral("deviceName")).toString();
        device.oEthAddress = object.value(QStringLiteral("ethAddress")).toString();
        device.oIpAddress = object.value(QStringLiteral("ipAddress")).toString();
        device.nTcpPort = object.value(QStringLiteral("tcpPort")).toInt(5000);
        devices << device;
    }
    if (devices.isEmpty()) {
        *error = QStringLiteral("%1: no devices").arg(path);
        return false;
    }
    m_oDevices = devices;
    return true;
}
