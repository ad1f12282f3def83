#include "plugins/IoLinkSelvafamily/SelvaValueCodec.h"

#include "plugins/IoLinkSelvafamily/protocol/SelvaEncodings.h"

#include <QCoreApplication>

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

SelvaValueCodec::SelvaValueCodec(const Catalogue* catalogue, Context context)
    : IoLinkValueCodec(catalogue)
    , m_oContext(std::move(context))
{
}

double SelvaValueCodec::dScale(const QString& id) const
{
    // The simulated value is a whole number of the measured value's units.
    return id == QLatin1String("SimulationMeasurementValue") ? 1.0 : 0.0;
}

bool SelvaValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    switch (catalogue().eKind(id)) {
    case PropertyAccess::Kind::Enum:
        if (SelvaEncodings::bParameterization(id)) {
            // Its other bits are the device's: unknown until they were read.
            if (!m_oContext.fParameterizationRead()) {
                if (error)
                    *error = QCoreApplication::translate("CorvelSensorPlugin::Core::SensorWindow",
                                                         "%1 was not read from the sensor; it is not written.")
                                 .arg(m_oContext.fName(id));
                return false;
            }
            *number = nRegisterWithBit(m_oContext.fParameterization(), SelvaEncodings::ParameterizationBit,
                                       SelvaEncodings::ParameterizationWidth, value.toInt());
            return true;
        }
        *number = SelvaEncodings::nCode(id, value.toInt(), m_oContext.fLastValue());
        return true;
    case PropertyAccess::Kind::Button: {
        // A teach button writes the value of its teach step; the other buttons write nothing.
        const int step = m_oContext.fButtonValue();
        if (step < 0)
            return false;
        *number = step;
        return true;
    }
    default:
        return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
