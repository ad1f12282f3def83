#pragma once

#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// A tree entry that shows one bit of a device value as "off" or "on" (items 0 and 1). A read
// keeps the device's whole value; a write sends that value with only the entry's bit changed, so
// the device's other bits go back as they were read (bits above the value's width are dropped).
class IoLinkValueBit
{
public:
    // The bit (from 0) of a value of width bits.
    IoLinkValueBit(int bit, int width);

    // A value read from the device, kept; the entry's item.
    int nTake(qint64 value);
    // The value to write for item (0: the bit cleared, any other: set).
    qint64 nDeviceValue(int item) const;
    qint64 nKept() const { return m_nKept; }

private:
    qint64 m_nBit;
    qint64 m_nMask;
    qint64 m_nKept = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
