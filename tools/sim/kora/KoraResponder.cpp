#include "KoraResponder.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QUdpSocket>

#include <cstdio>
#include <unistd.h>

namespace {
void vLog(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString oPrintable(const QByteArray& datagram)
{
    QString text = QString::fromUtf8(datagram);
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}
} // namespace

KoraResponder::KoraResponder(const KoraDeviceModel& model, const Knobs& knobs, QObject* parent)
    : QObject(parent)
    , m_oModel(model)
    , m_oKnobs(knobs)
    , m_poSocket(new QUdpSocket(this))
    , m_poInput(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(m_poSocket, &QUdpSocket::readyRead, this, &KoraResponder::vReadDatagrams);
    connect(m_poInput, &QSocketNotifier::activated, this, &KoraResponder::vReadCommand);
}

bool KoraResponder::bOpen(QString* error)
{
    if (!m_poSocket->bind(QHostAddress::AnyIPv4, 32003, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        *error = m_poSocket->errorString();
        return false;
    }
    return true;
}

QByteArray KoraResponder::oAnswer(const KoraDeviceModel::Device& device)
{
    // The attributes the program reads: ARTICLENUMBER before DEVICENAME, ETHADDR before IPADDR,
    // IPADDR before TCP_PORT.
    return QStringLiteral("<KORA DIR=\"Response\" CMD=\"Device_ScanVarnholt\" ARTICLENUMBER=\"%1\" "
                          "DEVICENAME=\"%2\" FIRMWARE=\"1.0.3\" ETHADDR=\"%3\" IPADDR=\"%4\" TCP_PORT=\"%5\" "
                          "NETMASK=\"255.255.255.0\" />")
        .arg(device.oArticleNumber, device.oDeviceName, device.oEthAddress, device.oIpAddress)
        .arg(device.nTcpPort)
        .toUtf8();
}

QList<QByteArray> KoraResponder::oMalformedAnswers()
{
    QList<QByteArray> answers;
    KoraDeviceModel::Device device;
    device.oArticleNumber = QStringLiteral("TESK-0999");
    device.oDeviceName = QStringLiteral("Broken");
    device.nTcpPort = 5000;
    // An address that is no IPv4 address.
    device.oEthAddress = QStringLiteral("00:11:22:33:44:99");
    device.oIpAddress = QStringLiteral("10.200.79.300");
    answers << oAnswer(device);
    // Markup in the address fields.
    device.oIpAddress = QStringLiteral("10.200.79.51\"/><KORA CMD=\"x");
    answers << oAnswer(device);
    device.oIpAddress = QStringLiteral("10.200.79.52");
    device.oEthAddress = QStringLiteral("00:11:22:33:44:99\" EVIL=\"1");
    answers << oAnswer(device);
    // A hardware address that is no MAC address.
    device.oEthAddress = QStringLiteral("not-a-mac");
    answers << oAnswer(device);
    // Attributes in the wrong order, missing attributes, truncated text, no text at all.
    answers << QByteArrayLiteral("<KORA DIR=\"Response\" IPADDR=\"10.200.79.53\" ETHADDR=\"00:11:22:33:44:98\" "
                                 "ARTICLENUMBER=\"TESK-1\" DEVICENAME=\"x\" TCP_PORT=\"1\" />");
    answers << QByteArrayLiteral("<KORA DIR=\"Response\" ARTICLENUMBER=\"TESK-2\" DEVICENAME=\"x\" />");
    answers << QByteArrayLiteral("<KORA DIR=\"Response\" ARTICLENUMBER=\"TESK-3\" DEVICENAME=\"x\" ETHADDR=\"00:11");
    answers << QByteArrayLiteral("<KORA ARTICLENUMBER=\"TES\" DEVICENAME=\"x\" ETHADDR=\"00:11:22:33:44:97\" "
                                 "IPADDR=\"10.200.79.54\" TCP_PORT=\"1\" />");
    answers << QByteArray("\xff\xfe\x00garbage", 10);
    answers << QByteArray();
    return answers;
}

QString KoraResponder::oAttribute(const QByteArray& datagram, const char* name)
{
    const QRegularExpression pattern(QStringLiteral(" %1=\"([^\"]*)\"").arg(QLatin1String(name)));
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(datagram));
    return match.hasMatch() ? match.captured(1) : QString();
}

void KoraResponder::vReadDatagrams()
{
    while (m_poSocket->hasPendingDatagrams()) {
        QByteArray datagram;
        datagram.resize(int(qMax<qint64>(0, m_poSocket->pendingDatagramSize())));
        QHostAddress sender;
        quint16 port = 0;
        const qint64 size = m_poSocket->readDatagram(datagram.data(), datagram.size(), &sender, &port);
        if (size < 0)
            continue;
        datagram.resize(int(size));
        vHandle(datagram, QHostAddress(sender.toIPv4Address()));
    }
}

void KoraResponder::vHandle(const QByteArray& datagram, const QHostAddress& sender)
{
    if (!sender.isInSubnet(m_oKnobs.oAllowed)) {
        vLog(QStringLiteral("IGNORED %1").arg(sender.toString()));
        return;
    }
    vLog(QStringLiteral("RX %1 %2").arg(sender.toString(), oPrintable(datagram)));
    const QString command = oAttribute(datagram, "CMD");
    if (command == QLatin1String("Device_SetNetwork")) {
        vLog(QStringLiteral("SETNETWORK ETHADDR=%1 IPADDR=%2")
                 .arg(oAttribute(datagram, "ETHADDR"), oAttribute(datagram, "IPADDR")));
        return;
    }
    if (command != QLatin1String("Device_ScanVarnholt"))
        return;
    for (const KoraDeviceModel::Device& device : m_oModel.oDevices())
        for (int i = 0; i < m_oKnobs.nDuplicates; ++i)
            vSend(oAnswer(device), sender);
    if (m_oKnobs.bForeign) {
        KoraDeviceModel::Device foreign;
        foreign.oArticleNumber = QStringLiteral("XQ-7781");
        foreign.oDeviceName = QStringLiteral("Other maker");
        foreign.oEthAddress = QStringLiteral("00:AA:BB:CC:DD:EE");
        foreign.oIpAddress = QStringLiteral("10.200.79.60");
        vSend(oAnswer(foreign), sender);
    }
    if (m_oKnobs.bMalformed)
        for (const QByteArray& answer : oMalformedAnswers())
            vSend(answer, sender);
}

void KoraResponder::vSend(const QByteArray& datagram, const QHostAddress& receiver)
{
    m_poSocket->writeDatagram(datagram, receiver, m_oKnobs.nAnswerPort);
    vLog(QStringLiteral("TX %1 %2").arg(receiver.toString(), oPrintable(datagram)));
}

void KoraResponder::vReadCommand()
{
    char buffer[256];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
    if (count <= 0) {
        // End of input: keep serving until killed.
        m_poInput->setEnabled(false);
        return;
    }
    m_oInput.append(buffer, int(count));
    int end;
    while ((end = m_oInput.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_oInput.left(end)).trimmed();
        m_oInput.remove(0, end + 1);
        if (!bCommand(line))
            QCoreApplication::quit();
    }
}

// "duplicate N", "malformed 0|1", "foreign 0|1", "quit". False for quit.
bool KoraResponder::bCommand(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString& word = words.first();
    const int value = words.value(1).toInt();
    if (word == QLatin1String("quit"))
        return false;
    if (word == QLatin1String("duplicate"))
        m_oKnobs.nDuplicates = qMax(1, value);
    else if (word == QLatin1String("malformed"))
        m_oKnobs.bMalformed = value != 0;
    else if (word == QLatin1String("foreign"))
        m_oKnobs.bForeign = value != 0;
    vLog(QStringLiteral("OK %1").arg(line));
    return true;
}
