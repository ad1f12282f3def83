#include "plugins/framework/iolink/IoLinkRecordLayout.h"

#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkValue.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("IoLinkRecordLayout", text);
}

int mapped(const QVector<QPair<int, int>>& table, int value)
{
    for (const auto& entry : table) {
        if (entry.first == value)
            return entry.second;
    }
    return value;
}

} // namespace

IoLinkRecordLayout::Field IoLinkRecordLayout::Field::oNumber(const char* id, int offset, int bytes, double scale)
{
    Field field;
    field.oId = QString::fromLatin1(id);
    field.nOffset = offset;
    field.nBytes = bytes;
    field.dScale = scale;
    return field;
}

const IoLinkRecordLayout::Field* IoLinkRecordLayout::Record::poField(const QString& id) const
{
    for (const Field& field : oFields) {
        if (field.oId == id)
            return &field;
    }
    return nullptr;
}

IoLinkRecordLayout::IoLinkRecordLayout(const QVector<Record>& records)
    : m_oRecords(records)
{
}

const IoLinkRecordLayout::Record* IoLinkRecordLayout::poRecordOf(const QString& id) const
{
    for (const Record& record : m_oRecords) {
        if (record.poField(id))
            return &record;
    }
    return nullptr;
}

bool IoLinkRecordLayout::bIsReadLead(const QString& id) const
{
    for (const Record& record : m_oRecords) {
        if (record.oReadLead == id)
            return true;
    }
    return false;
}

bool IoLinkRecordLayout::bIsWriteLead(const QString& id) const
{
    for (const Record& record : m_oRecords) {
        if (record.oWriteLead == id)
            return true;
    }
    return false;
}

bool IoLinkRecordLayout::bFieldNumber(const Field& field, const QVariant& value, quint32* number, QString* error)
{
    qint64 device = 0;
    const PropertyAccess::Kind kind = field.dScale > 0.0 ? PropertyAccess::Kind::Double : PropertyAccess::Kind::Int;
    if (!IoLinkValue::bToDevice(kind, value, field.dScale, &device, error))
        return false;
    device += field.nBias;
    if (!field.oToDevice.isEmpty())
        device = mapped(field.oToDevice, int(device));
    const qint64 largest = field.nBytes >= 4 ? qint64(0xFFFFFFFF) : (qint64(1) << (8 * field.nBytes)) - 1;
    if (device < 0 || device > largest) {
        if (error)
            *error = tr("The value %1 does not fit the %2 byte(s) the sensor keeps for it.")
                         .arg(value.toString())
                         .arg(field.nBytes);
        return false;
    }
    *number = quint32(device);
    return true;
}

QVariant IoLinkRecordLayout::oFieldValue(const Field& field, quint32 number)
{
    // A 32-bit field reads as an unsigned number; only a field with codes maps its value.
    const qint64 value = (field.oFromDevice.isEmpty() ? qint64(number) : mapped(field.oFromDevice, int(number)))
                         - field.nBias;
    if (field.dScale > 0.0)
        return QVariant(double(value) * field.dScale);
    return QVariant(value);
}

bool IoLinkRecordLayout::bEncode(const Record& record, const std::function<QVariant(const QString&)>& valueOf,
                                 QByteArray* data, QString* error)
{
    QByteArray bytes(record.nDataBytes, '\0');
    for (const Field& field : record.oFields) {
        const QVariant value = valueOf(field.oId);
        if (field.eKind == Field::Kind::Text) {
            const QByteArray text = value.toString().toUtf8();
            if (text.size() > field.nBytes) {
                if (error)
                    *error = tr("The text takes %1 bytes; the sensor keeps at most %2.")
                                 .arg(text.size())
                                 .arg(field.nBytes);
                return false;
            }
            bytes.replace(field.nOffset, text.size(), text);
            continue;
        }
        quint32 number = 0;
        if (!bFieldNumber(field, value, &number, error))
            return false;
        for (int i = 0; i < field.nBytes; ++i)
            bytes[field.nOffset + i] = char((number >> (8 * (field.nBytes - 1 - i))) & 0xFF);
    }
    *data = bytes;
    return true;
}

bool IoLinkRecordLayout::bDecode(const Record& record, const QByteArray& bytes, QMap<QString, QVariant>* values)
{
    if (bytes.size() < record.nDataBytes)
        return false;
    const QByteArray data = bytes.right(record.nDataBytes);
    for (const Field& field : record.oFields) {
        const QByteArray part = data.mid(field.nOffset, field.nBytes);
        if (field.eKind == Field::Kind::Text)
            values->insert(field.oId, IoLinkAnswer::oText(part));
        else
            values->insert(field.oId, oFieldValue(field, quint32(IoLinkAnswer::nNumber(part, field.nBytes, false))));
    }
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
