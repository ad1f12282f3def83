#include "plugins/IoLinkNovrafamily/NovraValueCodec.h"

#include "plugins/IoLinkNovrafamily/protocol/NovraCodec.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
const char* const Parameterization = "SensorParameterization";
} // namespace

NovraValueCodec::NovraValueCodec(const Catalogue* catalogue, Context context)
    : IoLinkValueCodec(catalogue, NovraCodec::DoubleScale)
    , m_oContext(std::move(context))
{
}

QVariant NovraValueCodec::oTreeValue(const QString& component, const QString& id, const QVariant& value) const
{
    if (component == id)
        return value;
    return m_oContext.fTreeValue ? m_oContext.fTreeValue(component) : QVariant();
}

bool NovraValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    switch (catalogue().eKind(id)) {
    case PropertyAccess::Kind::Enum:
        if (id == QLatin1String(Parameterization)) {
            *number = nRegisterWithBit(m_oContext.fParameterization ? m_oContext.fParameterization() : 0,
                                       NovraCodec::ParameterizationBit, NovraCodec::ParameterizationWidth,
                                       value.toInt());
        } else {
            *number = NovraCodec::oCodes().nCode(id, value.toInt());
        }
        return true;
    case PropertyAccess::Kind::Button: {
        // A teach button sends its command; other buttons run their command elsewhere. While the
        // tree of the PC is applied, a button sends 0: no teach starts.
        const int code = NovraCodec::nTeachCode(id);
        if (code < 0)
            return false;
        *number = m_oContext.fApplyingPcSettings && m_oContext.fApplyingPcSettings() ? 0 : code;
        return true;
    }
    case PropertyAccess::Kind::Text:
        return false;  // a text has no number to write; the tags go their own way
    default:
        return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
    }
}

bool NovraValueCodec::bRecord(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                              QByteArray* data, QString* error) const
{
    const IoLinkRecordLayout::Record* record = NovraCodec::poWrittenRecord(id);
    if (!record)
        return false;
    if (!NovraCodec::bRecordFits(*record, address, error))
        return true;  // refused: data stays empty
    const QStringList simulated = NovraCodec::oSimulationValues();
    const QStringList switches = NovraCodec::oSimulationSwitches();
    // A simulated component whose switch is off goes as 0xFFFF.
    IoLinkRecordLayout::bEncode(
        *record,
        [&](const QString& component) {
            const int k = simulated.indexOf(component);
            if (k >= 0 && oTreeValue(switches.at(k), id, value).toInt() == 0)
                return QVariant(int(NovraCodec::OffComponent));
            return oTreeValue(component, id, value);
        },
        data, error);
    return true;
}

IoLinkValueCodec::Encoded NovraValueCodec::oWriteFrame(const QString& id, const QVariant& value,
                                                       const IoLinkFrame::Address& address, QString* error) const
{
    return oRecordOrNumberFrame(
        id, value, address, error,
        [this, &address](const QString& edited, const QVariant& edit, QByteArray* data, QString* why) {
            return bRecord(edited, edit, address, data, why);
        },
        &NovraCodec::oWriteFrame);
}

} // namespace Core
} // namespace CorvelSensorPlugin
