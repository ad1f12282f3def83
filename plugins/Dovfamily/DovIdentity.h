#pragma once

#include <QByteArray>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// What the connection learnt of a networked laser sensor: its product and hardware variant, its
// firmware version and its measuring range. A "TESK" tells them in its first peak packet; until
// one has, they are those of a variant "1" sensor with firmware 3.49 and a range of 100 mm from 0.
// A disconnect forgets the product only; the rest holds until the next sensor tells its own.
class DovIdentity
{
public:
    // What the first peak packet of a "TESK" tells (a variant, firmware or span it leaves out
    // keeps the one before).
    void vTake(const QByteArray& packet);
    // Offline the window names its catalogue sensor again, not the product last connected.
    void vForgetProduct() { m_oProductName.clear(); }

    const QString& productName() const { return m_oProductName; }
    const QString& hardwareVariant() const { return m_oHardwareVariant; }
    // Variant "1" sensors speak the newer dialect.
    bool bVariantOne() const { return m_oHardwareVariant == QLatin1String("1"); }
    int firmwareMajor() const { return m_nFirmwareMajor; }
    int firmwareMinor() const { return m_nFirmwareMinor; }
    int firmwarePatch() const { return m_nFirmwarePatch; }
    // A sensor not of variant "1" whose firmware's minor number is below 49: its user I/Os are
    // polled while it streams, and its stream carries no output states.
    bool bOlderFirmware() const { return m_nFirmwareMinor < 49 && !bVariantOne(); }
    // The newer network settings (gateway, mask, restart): a variant "1" sensor whose firmware's
    // major number is 5 or more and its minor number 3 or more.
    bool bExtendedNetwork() const { return bVariantOne() && !(m_nFirmwareMajor < 5 || m_nFirmwareMinor < 3); }
    // The measuring range (mm).
    double rangeStart() const { return m_dRangeStart; }
    double rangeSpan() const { return m_dRangeSpan; }

private:
    QString m_oProductName;
    QString m_oHardwareVariant = QStringLiteral("1");
    int m_nFirmwareMajor = 3;
    int m_nFirmwareMinor = 49;
    int m_nFirmwarePatch = 0;
    double m_dRangeSpan = 100.0;
    double m_dRangeStart = 0.0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
