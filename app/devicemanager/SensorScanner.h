#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QUdpSocket;

namespace Morlix {
class SensorBasic;
}

namespace AppCore {
namespace DeviceManagerSystem {

// Finds networked sensors with the KORA discovery protocol over UDP (requests broadcast to port
// 32003, answers on port 32004) and changes a found sensor's IP address. Answers come from
// anyone on the network: only an answer whose IPADDR is an IPv4 address and whose ETHADDR is a
// MAC address is accepted.
class SensorScanner : public QObject
{
    Q_OBJECT
public:
    static const quint16 kRequestPort = 32003;
    static const quint16 kAnswerPort = 32004;
    // Devices one search lists at most; answers beyond are dropped.
    static constexpr int kMaxAnswersPerSearch = 256;

    // The three values read from an answer.
    struct Answer
    {
        QString oArticleNumber;
        QString oEthAddress;
        QString oIpAddress;
    };

    explicit SensorScanner(QObject* parent = nullptr);
    ~SensorScanner() override;

    void vSendScanRequest();
    // Ends the search that vStartBroadcastListener began: answers that come later are read
    // and dropped. The answers of the search stay known for a change of address.
    void vEndSearch();
    bool bSearchOpen() const;
    // False when no device with that address is known, the new address is not an IPv4 address,
    // the PC has no usable local IPv4 address, or the request could not be sent from any of
    // them.
    bool bSetNetworkAddress(const QString& newAddress, const QString& currentAddress);
    QStringList oLocalIpv4Addresses() const;

    // Known devices: key a sensor name, value a port text "IPADDR=...;ETHADDR=...".
    void vInsertKnownDevice(const QString& name, const QString& portText);
    QMap<QString, QString> oKnownDevices() const;

    static QByteArray oScanRequest();
    // Empty unless both addresses are valid.
    static QByteArray oSetNetworkRequest(const QString& ethAddress, const QString& ipAddress);
    // False for a datagram without the three attributes in the required order, or whose
    // addresses are not valid.
    static bool bParseAnswer(const QByteArray& datagram, Answer* answer);
    static bool bIsIpv4Address(const QString& text);
    static bool bIsMacAddress(const QString& text);

signals:
    void sensorDiscovered(QString portInformation, Morlix::SensorBasic* sensor);

public slots:
    // Begins a search: binds the answer port once and accepts answers until vEndSearch.
    void vStartBroadcastListener();

private slots:
    void vReceivedData();
    void onStateChanged(QAbstractSocket::SocketState state);
    void onError(QAbstractSocket::SocketError error);

private:
    bool bBindListener();
    QString oEthAddressOf(const QString& ipAddress) const;
    // The number of local addresses the request was sent from.
    int nBroadcast(const QByteArray& request, quint16 localPort);

    QUdpSocket* m_poListener;
    QUdpSocket* m_poSender;
    Morlix::SensorBasic* m_poNetworkSensor;
    QMap<QString, QString> m_oKnownDevices;
    QHash<QString, QByteArray> m_oAnswers;
    bool m_bSearchOpen = false;
};

} // namespace DeviceManagerSystem
} // namespace AppCore
