#include "protocol/OstraRecords.h"

#include "protocol/RfidProcessData.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Field = IoLinkRecordLayout::Field;
using Record = IoLinkRecordLayout::Record;

const QString PasswordId = QStringLiteral("Password");
const QString SecurityModeId = QStringLiteral("SecurityMode");
const QByteArray RssiTail("\x01\x02\x01", 3);
constexpr int RssiTailOffset = 1;

Field text(const char* id, int offset)
{
    Field field;
    field.oId = QLatin1String(id);
    field.nOffset = offset;
    field.nBytes = 32;
    field.eKind = Field::Kind::Text;
    return field;
}

Record record(const char* lead, int bytes, const QVector<Field>& fields)
{
    Record record;
    record.oReadLead = record.oWriteLead = QLatin1String(lead);
    record.nDataBytes = bytes;
    record.oFields = fields;
    return record;
}

QVector<Record> records()
{
    return {record("RSSI", 4, {Field::oNumber("RSSI", 0, 1)}),
            record("SIOOperatingMode", 15,
                   {Field::oNumber("SIOOperatingMode", 0, 1), Field::oNumber("SIOStartAddressCQ1", 1, 1),
                    Field::oNumber("CQ1SIODatatocompare", 2, 4), Field::oNumber("CQ1PINSIOPolarity", 6, 1),
                    Field::oNumber("DataHoldTimeOutput", 7, 1), Field::oNumber("Q2PINSIOOperatingMode", 8, 1),
                    Field::oNumber("SIOStartAddressCQ2", 9, 1), Field::oNumber("Q2SIODatatocompare", 10, 4),
                    Field::oNumber("Q2PINSIOPolarity", 14, 1)}),
            record("Alarm1Configuration", 12,
                   {Field::oNumber("Alarm1Configuration", 0, 1), Field::oNumber("Alarm1Threshold", 1, 4),
                    Field::oNumber("Alarm1Source", 5, 1), Field::oNumber("Alarm2Configuration", 6, 1),
                    Field::oNumber("Alarm2Threshold", 7, 4), Field::oNumber("Alarm2Source", 11, 1)}),
            record("SecurityMode", 5, {Field::oNumber("SecurityMode", 0, 1), Field::oNumber("Password", 1, 4)}),
            record("AppSpecificTag", 32, {text("AppSpecificTag", 0)}),
            record("FunctionTag", 64, {text("FunctionTag", 0), text("LocationTag", 32)})};
}

} // namespace

const IoLinkRecordLayout& OstraRecords::oLayout()
{
    static const IoLinkRecordLayout layout(records());
    return layout;
}

const IoLinkRecordLayout::Record* OstraRecords::poRecordOf(const QString& id)
{
    return oLayout().poRecordOf(id);
}

bool OstraRecords::bIsHexField(const QString& id)
{
    return id.startsWith(QLatin1String("SIOStartAddress")) || id.endsWith(QLatin1String("SIODatatocompare"));
}

bool OstraRecords::bIsSecurity(const QString& id)
{
    return id == PasswordId || id == SecurityModeId;
}

bool OstraRecords::bHexNumber(const QString& text, quint32* number)
{
    QString digits = text;
    digits.remove(QLatin1Char(' '));
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    if (digits.isEmpty()) {
        *number = 0;
        return true;
    }
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok || value > 0xFFFFFFFFULL)
        return false;
    *number = quint32(value);
    return true;
}

QString OstraRecords::oHexText(const QString& id, quint32 number)
{
    QString digits = QString::number(number, 16).toUpper();
    if (digits.size() % 2)
        digits.prepend(QLatin1Char('0'));
    return id.startsWith(QLatin1String("SIOStartAddress")) ? digits : RfidProcessData::oPairedHexText(digits);
}

bool OstraRecords::bEncode(const Record& record, const std::function<QVariant(const QString&)>& valueOf,
                           QByteArray* data, QString* error)
{
    QString wrong;
    const bool encoded = IoLinkRecordLayout::bEncode(record, [&](const QString& id) -> QVariant {
        const QVariant value = valueOf(id);
        if (!bIsHexField(id) && id != PasswordId)
            return value;
        quint32 number = 0;
        bool ok = false;
        if (id == PasswordId) {
            const qulonglong password = value.toString().toULongLong(&ok, 10);
            ok = ok || value.toString().isEmpty();
            number = ok && password <= 0xFFFFFFFFULL ? quint32(password) : 0;
            ok = ok && password <= 0xFFFFFFFFULL;
        } else {
            ok = bHexNumber(value.toString(), &number);
        }
        if (!ok && wrong.isEmpty())
            wrong = id;
        return qint64(number);
    }, data, error);
    if (!wrong.isEmpty()) {
        if (error)
            *error = wrong == PasswordId ? QCoreApplication::translate("OstraRecords", "The password must be a whole number from 0 to 4294967295.")
                                      : QCoreApplication::translate("OstraRecords", "\"%1\" holds no hexadecimal number.").arg(wrong);
        data->clear();
        return false;
    }
    if (encoded && record.oWriteLead == QLatin1String("RSSI"))
        data->replace(RssiTailOffset, RssiTail.size(), RssiTail);
    return encoded;
}

bool OstraRecords::bDecode(const Record& record, const QByteArray& value, QMap<QString, QVariant>* values)
{
    // The record comes after one lead byte; an answer of another length decodes nothing.
    if (value.size() != record.nDataBytes + 1)
        return false;
    QMap<QString, QVariant> decoded;
    if (!IoLinkRecordLayout::bDecode(record, value, &decoded))
        return false;
    decoded.remove(PasswordId);
    for (auto it = decoded.begin(); it != decoded.end(); ++it) {
        if (bIsHexField(it.key()))
            it.value() = oHexText(it.key(), it.value().toUInt());
    }
    *values = decoded;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
