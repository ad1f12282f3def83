#pragma once

#include <QByteArray>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The network addresses of a sensor: the input guard of the address fields, the checks a new
// address, netmask and gateway must pass before anything is written, the binary address packet
// of the "Tolk" sensors and whether an address lies in a subnet of this computer.
class DovNetwork
{
public:
    static constexpr int kPacketSize = 17;

    // The guard of the address fields while typing: digits and at most three dots in up to four
    // groups of up to three digits (partial addresses included, the empty text too).
    static bool bIsTypedAddress(const QString& text);
    // A complete dotted IPv4 address: four decimal groups 0..255.
    static bool bIsCompleteAddress(const QString& text);
    // A complete address whose bits are ones followed by zeros only.
    static bool bIsNetmask(const QString& text);
    // Why address, netmask and gateway cannot be written; empty when they can. The gateway must
    // be a complete address in the subnet of address and netmask, or 0.0.0.0 (none).
    static QString oRefusal(const QString& address, const QString& netmask, const QString& gateway);

    // The 17-byte address packet of a "Tolk" sensor: '"', "DOVSENSOR", the four groups (the low
    // eight bits of each; a group that is no number gives 0), 0x0B, 0xB8, 0x64. Empty when the
    // text has fewer than four groups.
    static QByteArray oTolkPacket(const QString& address);

    // Whether an address of one of this computer's interfaces (whatever its state) has address
    // in its subnet.
    static bool bIsReachable(const QString& address);
};

} // namespace Core
} // namespace CorvelSensorPlugin
