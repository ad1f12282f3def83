#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include "plugins/framework/iolink/IoLinkValue.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"

#include <QDebug>

namespace CorvelSensorPlugin {
namespace Core {

IoLinkValueCodec::IoLinkValueCodec(const Catalogue* catalogue, double fractionScale)
    : m_poCatalogue(catalogue)
    , m_dFractionScale(fractionScale)
{
}

IoLinkValueCodec::~IoLinkValueCodec() = default;

double IoLinkValueCodec::dScale(const QString& id) const
{
    if (m_dFractionScale == 0.0)
        return 0.0;
    return m_poCatalogue->eKind(id) == PropertyAccess::Kind::Double ? m_dFractionScale : 0.0;
}

bool IoLinkValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    return IoLinkValue::bToDevice(m_poCatalogue->eKind(id), value, dScale(id), number, error);
}

IoLinkValueCodec::Encoded IoLinkValueCodec::oWriteFrame(const QString& id, const QVariant& value,
                                                        const IoLinkFrame::Address& address, QString* error) const
{
    return oNumberFrame(id, value, address, error);
}

QVariant IoLinkValueCodec::oShownValue(const QString&, const QVariant&) const
{
    return QVariant();
}

IoLinkValueCodec::Encoded IoLinkValueCodec::oEncode(const QString& id, const QVariant& value,
                                                    const IoLinkFrame::Address& address, QString* error) const
{
    Encoded encoded = oWriteFrame(id, value, address, error);
    encoded.oShown = oShownValue(id, value);
    return encoded;
}

bool IoLinkValueCodec::bTakeReading(const QString& id, const IoLinkFrame::Address& address,
                                    const IoLinkAnswer::Fetched& fetched, QVariant* value) const
{
    if (fetched.eStatus == IoLinkAnswer::Status::DeviceError)
        qInfo() << "Reading" << id << "failed with IO-Link error" << IoLinkAnswer::oErrorText(fetched.nErrorCode);
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return false;
    *value = IoLinkValue::oFromDevice(m_poCatalogue->eKind(id), fetched.oValue, address, dScale(id));
    return true;
}

IoLinkValueCodec::Encoded IoLinkValueCodec::oNumberFrame(const QString& id, const QVariant& value,
                                                         const IoLinkFrame::Address& address, QString* error,
                                                         NumberLayout layout) const
{
    Encoded encoded;
    encoded.bNumbered = true;
    if (bDeviceNumber(id, value, &encoded.nNumber, error))
        encoded.oFrame = layout(address, encoded.nNumber, error);
    return encoded;
}

IoLinkValueCodec::Encoded IoLinkValueCodec::oRecordFrame(const IoLinkFrame::Address& address, const QByteArray& record)
{
    Encoded encoded;
    if (!record.isEmpty())
        encoded.oFrame = IoLinkFrame::oWriteRecord(address, record);
    return encoded;
}

IoLinkValueCodec::Encoded IoLinkValueCodec::oRecordOrNumberFrame(const QString& id, const QVariant& value,
                                                                 const IoLinkFrame::Address& address, QString* error,
                                                                 const RecordBytes& record, NumberLayout layout) const
{
    QByteArray bytes;
    if (record && record(id, value, &bytes, error))
        return oRecordFrame(address, bytes);
    return oNumberFrame(id, value, address, error, layout);
}

qint64 IoLinkValueCodec::nRegisterWithBit(qint64 held, int bit, int width, int item)
{
    IoLinkValueBit shown(bit, width);
    shown.nTake(held);
    return shown.nDeviceValue(item);
}

} // namespace Core
} // namespace CorvelSensorPlugin
