#include "app/devicemanager/SensorScanner.h"

#include "app/devicemanager/PortText.h"
#include "morlix/SensorBasic.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QUdpSocket>

namespace AppCore {
namespace DeviceManagerSystem {

namespace {

const QHostAddress kBroadcast(QHostAddress::Broadcast);

// The value of an attribute found by its last occurrence (" NAME="), which must be quoted and
// directly followed by the text `following`.
bool bAttribute(const QByteArray& datagram, const QByteArray& name, const QByteArray& following, QString* value)
{
    const QByteArray key = " " + name + "=";
    const int at = datagram.lastIndexOf(key);
    if (at < 0)
        return false;
    const int quote = at + key.size();
    if (quote >= datagram.size() || datagram.at(quote) != '"')
        return false;
    const int start = quote + 1;
    const int next = datagram.indexOf(following, start);
    if (next < start + 1 || datagram.at(next - 1) != '"')
        return false;
    *value = QString::fromUtf8(datagram.mid(start, next - 1 - start));
    return true;
}

QByteArray oEscaped(const QString& value)
{
    return value.toHtmlEscaped().toUtf8();
}

} // namespace

SensorScanner::SensorScanner(QObject* parent)
    : QObject(parent)
    , m_poListener(new QUdpSocket(this))
    , m_poSender(new QUdpSocket(this))
    , m_poNetworkSensor(new Morlix::SensorBasic())
{
}

SensorScanner::~SensorScanner()
{
    m_poListener->close();
    m_poSender->close();
    disconnect(m_poListener, nullptr, this, nullptr);
    delete m_poListener;
    delete m_poSender;
    delete m_poNetworkSensor;
}

bool SensorScanner::bIsIpv4Address(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\\.){3}(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])$"));
    return pattern.match(text).hasMatch();
}

bool SensorScanner::bIsMacAddress(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{2}(?:([:-])[0-9A-Fa-f]{2})(?:\\1[0-9A-Fa-f]{2}){4}$"));
    return pattern.match(text).hasMatch();
}

QByteArray SensorScanner::oScanRequest()
{
    return QByteArrayLiteral("<KORA DIR=\"Request\" CMD=\"Device_ScanVarnholt\" IP=\"127.0.0.1\" />");
}

QByteArray SensorScanner::oSetNetworkRequest(const QString& ethAddress, const QString& ipAddress)
{
    if (!bIsMacAddress(ethAddress) || !bIsIpv4Address(ipAddress))
        return QByteArray();
    return "<KORA DIR=\"Request\" CMD=\"Device_SetNetwork\" ETHADDR=\"" + oEscaped(ethAddress) + "\" IPADDR=\""
           + oEscaped(ipAddress) + "\" />";
}

bool SensorScanner::bParseAnswer(const QByteArray& datagram, Answer* answer)
{
    Answer parsed;
    if (!bAttribute(datagram, "ARTICLENUMBER", " DEVICENAME=", &parsed.oArticleNumber)
        || !bAttribute(datagram, "ETHADDR", " IPADDR=", &parsed.oEthAddress)
        || !bAttribute(datagram, "IPADDR", " TCP_PORT=", &parsed.oIpAddress))
        return false;
    if (!bIsMacAddress(parsed.oEthAddress) || !bIsIpv4Address(parsed.oIpAddress))
        return false;
    *answer = parsed;
    return true;
}

QStringList SensorScanner::oLocalIpv4Addresses() const
{
    QStringList addresses;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = iface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && ip != QHostAddress(QHostAddress::LocalHost))
                addresses << ip.toString();
        }
    }
    return addresses;
}

bool SensorScanner::bBindListener()
{
    return m_poListener->bind(QHostAddress::AnyIPv4, kAnswerPort,
                              QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

void SensorScanner::vStartBroadcastListener()
{
    disconnect(m_poListener, &QUdpSocket::readyRead, this, &SensorScanner::vReceivedData);
    disconnect(m_poListener, &QUdpSocket::stateChanged, this, &SensorScanner::onStateChanged);
    disconnect(m_poListener, &QUdpSocket::errorOccurred, this,
               &SensorScanner::onError);
    connect(m_poListener, &QUdpSocket::readyRead, this, &SensorScanner::vReceivedData, Qt::DirectConnection);
    connect(m_poListener, &QUdpSocket::stateChanged, this, &SensorScanner::onStateChanged, Qt::DirectConnection);
    connect(m_poListener, &QUdpSocket::errorOccurred, this,
            &SensorScanner::onError, Qt::DirectConnection);

    m_oAnswers.clear();
    m_bSearchOpen = true;
    if (m_poListener->state() == QAbstractSocket::BoundState)
        return;  // bound at an earlier search
    if (!bBindListener())
        return;
    m_oKnownDevices.clear();
    qDebug() << "bound = true, opened = " << m_poListener->isOpen() << m_poListener->errorString();
}

void SensorScanner::vEndSearch()
{
    m_bSearchOpen = false;
}

bool SensorScanner::bSearchOpen() const
{
    return m_bSearchOpen;
}

int SensorScanner::nBroadcast(const QByteArray& request, quint16 localPort)
{
    int sent = 0;
    const QStringList addresses = oLocalIpv4Addresses();
    for (const QString& address : addresses) {
        if (!m_poSender->bind(QHostAddress(address), localPort,
                              QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
            qWarning() << "Cannot send from" << address << "port" << localPort << ":" << m_poSender->errorString();
            continue;
        }
        if (m_poSender->writeDatagram(request, kBroadcast, kRequestPort) == request.size())
            ++sent;
        else
            qWarning() << "Sending from" << address << "failed:" << m_poSender->errorString();
        m_poSender->close();
    }
    return sent;
}

void SensorScanner::vSendScanRequest()
{
    nBroadcast(oScanRequest(), kRequestPort);
}

QString SensorScanner::oEthAddressOf(const QString& ipAddress) const
{
    if (!m_oAnswers.isEmpty()) {
        for (auto it = m_oAnswers.constBegin(); it != m_oAnswers.constEnd(); ++it) {
            Answer answer;
            if (bParseAnswer(it.value(), &answer) && answer.oIpAddress == ipAddress)
                return it.key();
        }
        return QString();
    }
    for (const QString& portText : m_oKnownDevices) {
        if (PortText::oAddress(portText) == ipAddress)
            return PortText::oHardwareAddress(portText);
    }
    return QString();
}

bool SensorScanner::bSetNetworkAddress(const QString& newAddress, const QString& currentAddress)
{
    const QByteArray request = oSetNetworkRequest(oEthAddressOf(currentAddress), newAddress);
    if (request.isEmpty())
        return false;
    if (oLocalIpv4Addresses().isEmpty())
        return false;
    if (m_poListener->state() != QAbstractSocket::BoundState)
        bBindListener();
    return nBroadcast(request, kAnswerPort) > 0;
}

void SensorScanner::vInsertKnownDevice(const QString& name, const QString& portText)
{
    m_oKnownDevices.insert(name, portText);
}

QMap<QString, QString> SensorScanner::oKnownDevices() const
{
    return m_oKnownDevices;
}

void SensorScanner::vReceivedData()
{
    while (m_poListener->hasPendingDatagrams()) {
        QByteArray datagram;
        datagram.resize(int(qMax<qint64>(0, m_poListener->pendingDatagramSize())));
        const qint64 size = m_poListener->readDatagram(datagram.data(), datagram.size());
        if (size < 0)
            continue;
        datagram.resize(int(size));
        // Outside a search, and past a search's limit, answers are read only to be dropped.
        if (!m_bSearchOpen || m_oAnswers.size() >= kMaxAnswersPerSearch)
            continue;

        Answer answer;
        if (!bParseAnswer(datagram, &answer))
            continue;
        if (answer.oArticleNumber.size() < 4 || !answer.oArticleNumber.startsWith(QLatin1String("TESK")))
            continue;
        if (m_oAnswers.contains(answer.oEthAddress))
            continue;
        m_oAnswers.insert(answer.oEthAddress, datagram);

        m_poNetworkSensor->setGroup(13);
        m_poNetworkSensor->setType(std::vector<int>{0});
        m_poNetworkSensor->setCcustomDescription("DovResponse");
        emit sensorDiscovered(PortText::oNetwork(answer.oIpAddress, answer.oEthAddress), m_poNetworkSensor);
    }
}

void SensorScanner::onStateChanged(QAbstractSocket::SocketState state)
{
    qDebug() << "State changed to: " << state;
}

void SensorScanner::onError(QAbstractSocket::SocketError error)
{
    qDebug() << "Error: " << error;
}

} // namespace DeviceManagerSystem
} // namespace AppCore
