#pragma once

#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the values of an Adrel2 master and its sub units go to the device: a teach or command
// button carries its code (one without a code writes nothing), "SensorParameterization" one bit
// of the device's value with its other bits as last read, the choices with codes of their own
// (Adrel2ItemCodes; the simulated distance's measured-value item the signal last shown), an
// emitting power the master's firmware does not know its first item, and the simulated measured
// value whole millimetres. What it needs of the window it asks its context at each write.
class Adrel2ValueCodec : public IoLinkValueCodec
{
public:
    // "SensorParameterization": bit 2 of four.
    enum { ParameterizationBit = 2, ParameterizationWidth = 4 };

    struct Context
    {
        // The measured signal last shown.
        std::function<int()> fLastSignal;
        // The master's firmware knows the new emitting powers.
        std::function<bool()> fNewEmittingPower;
        // The device's parameterization value as it was read.
        std::function<qint64()> fParameterization;
    };

    Adrel2ValueCodec(const Catalogue* catalogue, Context context);

    double dScale(const QString& id) const override;
    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;

private:
    Context m_oContext;
};

} // namespace Core
} // namespace CorvelSensorPlugin
