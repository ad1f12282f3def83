#include "plugins/framework/iolink/IoLinkParameters.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "plugins/framework/session/DeviceSession.h"
#include "propertybrowser/QtProperty.h"

#include <QDebug>

namespace CorvelSensorPlugin {
namespace Core {

std::string IoLinkParameters::FrameHost::oWriteFrame(QtProperty* property, const QVariant& value,
                                                    const IoLinkFrame::Address& address, QString* error)
{
    return oNumberFrame(property, value, address, error);
}

std::string IoLinkParameters::FrameHost::oNumberFrame(QtProperty* property, const QVariant& value,
                                                     const IoLinkFrame::Address& address, QString* error,
                                                     NumberLayout layout)
{
    qint64 number = 0;
    if (!bDeviceNumber(property, value, &number, error))
        return std::string();
    return layout(address, number, error);
}

std::string IoLinkParameters::FrameHost::oRecordFrame(const IoLinkFrame::Address& address, const QByteArray& record)
{
    return record.isEmpty() ? std::string() : IoLinkFrame::oWriteRecord(address, record);
}

std::string IoLinkParameters::FrameHost::oRecordOrNumberFrame(QtProperty* property, const QVariant& value,
                                                             const IoLinkFrame::Address& address, QString* error,
                                                             const RecordBytes& record, NumberLayout layout)
{
    QByteArray bytes;
    if (record && record(property, value, &bytes, error))
        return oRecordFrame(address, bytes);
    return oNumberFrame(property, value, address, error, layout);
}

IoLinkParameters::IoLinkParameters(SensorWindowBase* window, Host* host)
    : m_poWindow(window)
    , m_poHost(host)
{
}

IoLinkParameters::IoLinkParameters(SensorWindowBase* window, FrameHost* host)
    : m_poWindow(window)
    , m_poHost(host)
    , m_poFrameHost(host)
{
}

bool IoLinkParameters::bAddressed(const QString& id) const
{
    return poAddress(id) != nullptr;
}

bool IoLinkParameters::bWritable(const QString& id) const
{
    const IoLinkFrame::Address* address = poAddress(id);
    return address && !address->bReadOnly;
}

IoLinkParameters::Outcome IoLinkParameters::eWrite(IoLinkExchange& exchange, QtProperty* property,
                                                   const QVariant& value)
{
    Q_ASSERT(m_poFrameHost);
    const IoLinkFrame::Address* address = m_poWindow->poAddress(property->propertyId());
    if (!address || address->bReadOnly || !m_poFrameHost)
        return Outcome::NotWritable;
    // The window's frame (empty: not written, refused when error says why).
    QString error;
    const std::string frame = m_poFrameHost->oWriteFrame(property, value, *address, &error);
    return frame.empty() ? eUnsent(property, error) : eTakeWritten(exchange, property, exchange.oWrite(frame));
}

void IoLinkParameters::vEncode(const QString& id, const QVariant& value, const IoLinkValueCodec& codec,
                               IoLinkValueCodec::Encoded* encoded, QString* error) const
{
    const IoLinkFrame::Address* address = m_poWindow->poAddress(id);
    if (address && !address->bReadOnly)
        *encoded = codec.oEncode(id, value, *address, error);
}

IoLinkParameters::Outcome IoLinkParameters::eUnsent(QtProperty* property, const QString& error)
{
    if (error.isEmpty())
        return Outcome::NotWritable;
    vReadBackRefused(property, DeviceSession::oNotWrittenText(property->propertyName(), error));
    return Outcome::Refused;
}

IoLinkParameters::Outcome IoLinkParameters::eTakeWritten(IoLinkExchange& exchange, QtProperty* property,
                                                         const IoLinkExchange::Written& written)
{
    if (!written.bDone) {
        // An unanswered write is read back only from a sensor that still answers.
        vReadBackRefused(property, oRefusalText(property->propertyName(), written.nCode),
                         written.nCode >= 0 || exchange.bCheckConnection());
        return written.nCode < 0 ? Outcome::Unanswered : Outcome::Refused;
    }
    vAccept(property->propertyId(), PropertyAccess(m_poWindow).oValue(property));
    return Outcome::Written;
}

const IoLinkFrame::Address* IoLinkParameters::poAddress(const QString& id) const
{
    return m_poWindow->poAddress(id);
}

PropertyAccess::Kind IoLinkParameters::eKind(const QString& id) const
{
    return m_poWindow->eCatalogueKind(id);
}

SessionExchange::Reply IoLinkParameters::oEditReply(Outcome outcome)
{
    SessionExchange::Reply reply;
    reply.eResult = outcome == Outcome::Written      ? SessionExchange::Result::Done
                    : outcome == Outcome::Unanswered ? SessionExchange::Result::Unanswered
                                                     : SessionExchange::Result::Refused;
    reply.bReported = !reply.bDone();
    return reply;
}

QString IoLinkParameters::oRefusalText(const QString& name, int code)
{
    return code < 0 ? DeviceSession::oUnconfirmedText(name) : DeviceSession::oRefusedText(name, IoLinkAnswer::oErrorText(code));
}

void IoLinkParameters::vReadBackRefused(QtProperty* property, const QString& reason, bool readBack)
{
    const QString id = property->propertyId();
    if (readBack && m_poHost->bReadParameter(id)) {
        m_poHost->vReportWriteProblem(reason);
        return;
    }
    // The refused value must not stay: the tree goes back to what the sensor last held.
    const auto known = m_oAccepted.constFind(id);
    const bool lastValueShown = known != m_oAccepted.constEnd();
    if (lastValueShown)
        m_poHost->vSetPropertyValue(property, known.value());
    m_poHost->vReportWriteProblem(DeviceSession::oNotReadBackText(reason, lastValueShown));
}

void IoLinkParameters::vTakeStatusWord(IoLinkStatusWords::Word word, quint32 value)
{
    const PropertyAccess tree(m_poWindow);
    for (const auto& flag : IoLinkStatusWords::oSplit(word, value)) {
        if (QtProperty* property = tree.poProperty(flag.first)) {
            m_poHost->vSetPropertyValue(property, flag.second);
            vAccept(flag.first, flag.second);
        }
    }
}

bool IoLinkParameters::bTakePlain(QtProperty* property, const IoLinkFrame::Address& address,
                                  const IoLinkAnswer::Fetched& fetched, double scale)
{
    const QString id = property->propertyId();
    if (fetched.eStatus == IoLinkAnswer::Status::DeviceError)
        qInfo() << "Reading" << id << "failed with IO-Link error" << IoLinkAnswer::oErrorText(fetched.nErrorCode);
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return false;
    const QVariant value = IoLinkValue::oFromDevice(PropertyAccess(m_poWindow).eKind(property), fetched.oValue, address, scale);
    m_poHost->vSetPropertyValue(property, value);
    vAccept(id, value);
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
