#include "plugins/IoLinkJostafamily/JostaValueCodec.h"

#include "plugins/IoLinkJostafamily/protocol/JostaCodec.h"

#include <QVector>

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

JostaValueCodec::JostaValueCodec(const Catalogue* catalogue, Context context)
    : IoLinkValueCodec(catalogue, JostaCodec::DoubleScale)
    , m_oContext(std::move(context))
{
}

int JostaValueCodec::nTreeNumber(const QString& component, const QString& id, const QVariant& value) const
{
    if (component == id)
        return value.toInt();
    return m_oContext.fTreeNumber ? m_oContext.fTreeNumber(component) : 0;
}

bool JostaValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    if (JostaCodec::bSimulation(id)) {
        // A component the simulation leaves alone is sent as 0xFFFF.
        const QStringList values = JostaCodec::oTriple(JostaCodec::oLead(id));
        const QStringList switches = JostaCodec::oSimulationSwitches();
        QVector<int> words;
        for (int k = 0; k < values.size(); ++k)
            words << (nTreeNumber(switches.at(k), id, value) != 0 ? nTreeNumber(values.at(k), id, value)
                                                                   : int(JostaCodec::OffComponent));
        *number = JostaCodec::nTriple(words);
        return true;
    }
    const QStringList triple = JostaCodec::oTriple(id);
    if (!triple.isEmpty()) {
        QVector<int> words;
        for (const QString& component : triple)
            words << nTreeNumber(component, id, value);
        *number = JostaCodec::nTriple(words);
        return true;
    }
    if (JostaCodec::bTestOutput(id)) {
        QVector<int> items;
        for (const QString& output : JostaCodec::oTestOutputs())
            items << nTreeNumber(output, id, value);
        *number = JostaCodec::nTestBytes(items);
        return true;
    }
    switch (catalogue().eKind(id)) {
    case PropertyAccess::Kind::Enum:
        if (id == QLatin1String("SensorParameterization"))
            *number = nRegisterWithBit(m_oContext.fParameterization ? m_oContext.fParameterization() : 0,
                                       JostaCodec::ParameterizationBit, JostaCodec::ParameterizationWidth,
                                       value.toInt());
        else
            *number = JostaCodec::nDeviceFromItem(id, value.toInt());
        return true;
    case PropertyAccess::Kind::Button:
        // A teach button sends its channel; other buttons run their command elsewhere.
        if (id.contains(QLatin1String("TEACHBUTTON")) && id.back().isDigit()) {
            *number = id.back().digitValue();
            return true;
        }
        return false;
    case PropertyAccess::Kind::Text:
        return false;  // a text has no number to write; the tags go their own way
    default:
        return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
    }
}

IoLinkValueCodec::Encoded JostaValueCodec::oWriteFrame(const QString& id, const QVariant& value,
                                                       const IoLinkFrame::Address& address, QString* error) const
{
    return oNumberFrame(id, value, address, error, &JostaCodec::oWriteFrame);
}

} // namespace Core
} // namespace CorvelSensorPlugin
