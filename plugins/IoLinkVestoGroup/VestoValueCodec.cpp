#include "plugins/IoLinkVestoGroup/VestoValueCodec.h"

namespace CorvelSensorPlugin {
namespace Core {

VestoValueCodec::VestoValueCodec(const Catalogue* catalogue, const IoLinkRecordLayout& layout, const Rules& rules,
                                 TreeValue treeValue)
    : IoLinkValueCodec(catalogue)
    , m_oLayout(layout)
    , m_oRules(rules)
    , m_fTreeValue(std::move(treeValue))
{
}

double VestoValueCodec::dScale(const QString& id) const
{
    const IoLinkRecordLayout::Record* record = m_oLayout.poRecordOf(id);
    const IoLinkRecordLayout::Field* field = record ? record->poField(id) : nullptr;
    return field ? field->dScale : 0.0;
}

IoLinkValueCodec::Encoded VestoValueCodec::oWriteFrame(const QString& id, const QVariant& value,
                                                       const IoLinkFrame::Address& address, QString* error) const
{
    QByteArray data;
    vWrittenBytes(id, value, &data, error);
    return oRecordFrame(address, data);
}

bool VestoValueCodec::bTakeReading(const QString& id, const IoLinkFrame::Address& address,
                                   const IoLinkAnswer::Fetched& fetched, QVariant* value) const
{
    if (!m_oLayout.poRecordOf(id))
        return IoLinkValueCodec::bTakeReading(id, address, fetched, value);
    QMap<QString, QVariant> values;
    if (!bTakeRecord(id, fetched, &values) || !values.contains(id))
        return false;
    *value = values.value(id);
    return true;
}

void VestoValueCodec::vWrittenBytes(const QString& id, const QVariant& value, QByteArray* data, QString* error) const
{
    const int command = m_oRules.fCommand ? m_oRules.fCommand(id) : -1;
    if (command >= 0) {
        *data = QByteArray(1, char(command));
        return;
    }
    const IoLinkRecordLayout::Record* record = m_oLayout.poRecordOf(id);
    if (!record)
        return;
    if (m_oRules.fRecordFrameSize) {
        const IoLinkFrame::Address* address = catalogue().poAddress(id);
        if (!address || !m_oRules.fRecordFrameSize(address->nSize) || address->nSize != record->nFrameSize()) {
            *error = tr("its frame of %1 bytes does not hold a record of %2 values")
                         .arg(address ? address->nSize : 0)
                         .arg(record->nDataBytes);
            return;
        }
    }
    bRecordBytes(id, value, data, error);
}

bool VestoValueCodec::bRecordBytes(const QString& id, const QVariant& value, QByteArray* data, QString* error) const
{
    const IoLinkRecordLayout::Record* record = m_oLayout.poRecordOf(id);
    if (!record)
        return false;
    IoLinkRecordLayout::bEncode(*record,
                                [&](const QString& member) {
                                    if (member == id)
                                        return value;
                                    return m_fTreeValue ? m_fTreeValue(member) : QVariant();
                                },
                                data, error);
    return true;
}

bool VestoValueCodec::bTakeRecord(const QString& id, const IoLinkAnswer::Fetched& fetched,
                                  QMap<QString, QVariant>* values) const
{
    const IoLinkRecordLayout::Record* record = m_oLayout.poRecordOf(id);
    // No answer, an error (the refusal 80 20 among them) or a short record: nothing decoded.
    return record && fetched.bOk() && IoLinkRecordLayout::bDecode(*record, fetched.oValue, values);
}

} // namespace Core
} // namespace CorvelSensorPlugin
