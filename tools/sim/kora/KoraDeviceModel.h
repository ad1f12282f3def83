#pragma once

#include <QList>
#include <QString>

// The networked sensors one responder plays, read from a device file (tools/sim/devices/*.json):
//   { "name": "...", "protocol": "kora",
//     "devices": [ { "articleNumber": "TESK-0400", "deviceName": "TESK 40",
//                    "ethAddress": "00:11:22:33:44:55", "ipAddress": "10.200.79.50",
//                    "tcpPort": 5000 } ] }
class KoraDeviceModel
{
public:
    struct Device
    {
        QString oArticleNumber;
        QString oDeviceName;
        QString oEthAddress;
        QString oIpAddress;
        int nTcpPort = 5000;
    };

    KoraDeviceModel();

    bool bLoad(const QString& path, QString* error);
    const QList<Device>& oDevices() const { return m_oDevices; }

private:
    QList<Device> m_oDevices;
};
