#include "DovNetwork.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kTypedPattern[] = "^(([1-2])?([0-9])?([0-9])?)?\\.?(([1-2])?([0-9])?([0-9])?)?\\.?"
                             "(([1-2])?([0-9])?([0-9])?)?\\.?(([1-2])?([0-9])?([0-9])?)?$";

// The address as a 32-bit number; false unless it is a complete dotted address.
bool bAddressBits(const QString& text, quint32* bits)
{
    const QStringList groups = text.split(QLatin1Char('.'));
    if (groups.size() != 4)
        return false;
    quint32 value = 0;
    for (const QString& group : groups) {
        if (group.isEmpty() || group.size() > 3)
            return false;
        for (const QChar c : group) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        const int number = group.toInt();
        if (number > 255)
            return false;
        value = (value << 8) | quint32(number);
    }
    *bits = value;
    return true;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("networkSettingsDialog", text);
}

} // namespace

bool DovNetwork::bIsTypedAddress(const QString& text)
{
    static const QRegularExpression pattern{QString::fromLatin1(kTypedPattern)};
    return pattern.match(text).hasMatch();
}

bool DovNetwork::bIsCompleteAddress(const QString& text)
{
    quint32 bits = 0;
    return bAddressBits(text, &bits);
}

bool DovNetwork::bIsNetmask(const QString& text)
{
    quint32 bits = 0;
    if (!bAddressBits(text, &bits) || bits == 0)
        return false;
    // Ones then zeros: the inverted mask plus one is a power of two.
    const quint32 hostBits = ~bits;
    return (hostBits & (hostBits + 1)) == 0;
}

QString DovNetwork::oRefusal(const QString& address, const QString& netmask, const QString& gateway)
{
    quint32 addressBits = 0;
    quint32 maskBits = 0;
    quint32 gatewayBits = 0;
    if (!bAddressBits(address, &addressBits))
        return tr("\"%1\" is not a valid IP address. Please enter four numbers from 0 to 255 separated by dots, "
                  "for example 192.168.0.225.")
            .arg(address);
    if (!bIsNetmask(netmask))
        return tr("\"%1\" is not a valid netmask. A netmask is four numbers from 0 to 255 separated by dots whose "
                  "bits are ones followed by zeros, for example 255.255.255.0.")
            .arg(netmask);
    bAddressBits(netmask, &maskBits);
    if (!bAddressBits(gateway, &gatewayBits))
        return tr("\"%1\" is not a valid gateway address. Please enter four numbers from 0 to 255 separated by "
                  "dots, or 0.0.0.0 for no gateway.")
            .arg(gateway);
    if (gatewayBits != 0 && (gatewayBits & maskBits) != (addressBits & maskBits))
        return tr("The gateway %1 does not lie in the network of %2 with the netmask %3.")
            .arg(gateway, address, netmask);
    return QString();
}

QByteArray DovNetwork::oTolkPacket(const QString& address)
{
    const QStringList groups = address.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (groups.size() < 4)
        return QByteArray();
    QByteArray packet(" DOVSENSOR       ");
    packet[0] = '"';
    for (int i = 0; i < 4; ++i)
        packet[10 + i] = char(groups.at(i).toInt() & 0xFF);
    packet[14] = char(0x0B);
    packet[15] = char(0xB8);
    packet[16] = char(0x64);
    return packet;
}

bool DovNetwork::bIsReachable(const QString& address)
{
    const QHostAddress target(address);
    if (target.protocol() != QAbstractSocket::IPv4Protocol || !bIsCompleteAddress(address))
        return false;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            if (target.isInSubnet(entry.ip(), entry.prefixLength())) {
                qDebug().noquote() << address << "can be accessed from network:" << entry.ip().toString()
                                   << "/" << entry.netmask().toString();
                return true;
            }
        }
    }
    return false;
}

} // namespace Core
} // namespace CorvelSensorPlugin
