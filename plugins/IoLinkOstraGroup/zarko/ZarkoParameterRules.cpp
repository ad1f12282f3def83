#include "plugins/IoLinkOstraGroup/zarko/ZarkoParameterRules.h"

#include "plugins/framework/iolink/IoLinkValue.h"

#include <QDebug>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QStringList TagIds{QStringLiteral("ApplicationSpecificTag"), QStringLiteral("AppSpecificTag"),
                         QStringLiteral("FunctionTag"), QStringLiteral("LocationTag"), QStringLiteral("MemBankName")};
const QStringList PinFunctionIds{QStringLiteral("PinFunctionA1"), QStringLiteral("PinFunctionA2")};

IoLinkRecordLayout::Record channelRecord(const QString& group)
{
    IoLinkRecordLayout::Record record;
    record.oReadLead = record.oWriteLead = group + QLatin1Char('0');
    record.nDataBytes = ZarkoParameterRules::RecordBytes;
    for (int k = 0; k < ZarkoParameterRules::RecordBytes; ++k) {
        IoLinkRecordLayout::Field field;
        field.oId = group + QString::number(k);
        field.nOffset = k;
        record.oFields.append(field);
    }
    return record;
}

IoLinkRecordLayout::Record tagRecord(const QString& id)
{
    IoLinkRecordLayout::Record record;
    record.oReadLead = record.oWriteLead = id;
    record.nDataBytes = ZarkoParameterRules::TagBytes;
    IoLinkRecordLayout::Field field;
    field.oId = id;
    field.nBytes = ZarkoParameterRules::TagBytes;
    field.eKind = IoLinkRecordLayout::Field::Kind::Text;
    record.oFields.append(field);
    return record;
}

} // namespace

const IoLinkRecordLayout& ZarkoParameterRules::layout()
{
    static const IoLinkRecordLayout records([] {
        QVector<IoLinkRecordLayout::Record> list{channelRecord(QStringLiteral("SSC1Byte")),
                                                 channelRecord(QStringLiteral("SSC2Byte"))};
        for (const QString& id : TagIds)
            list.append(tagRecord(id));
        return list;
    }());
    return records;
}

bool ZarkoParameterRules::bTag(const QString& id)
{
    return TagIds.contains(id);
}

bool ZarkoParameterRules::bSwitchingChannel(const QString& id)
{
    return !bTag(id) && layout().poRecordOf(id) != nullptr;
}

bool ZarkoParameterRules::bRecordLead(const QString& id)
{
    return layout().bIsReadLead(id);
}

bool ZarkoParameterRules::bDeviceNumber(const QString& id, PropertyAccess::Kind kind, const QVariant& value,
                                        qint64* number, QString* error)
{
    switch (kind) {
    case PropertyAccess::Kind::Button:
        if (id == QLatin1String("HeightStartBUTTON") || id == QLatin1String("HeightResetBUTTON")) {
            *number = id == QLatin1String("HeightStartBUTTON") ? HeightStart : HeightReset;
            return true;
        }
        qInfo() << "Button" << id << "has no device command; nothing written";
        return false;
    case PropertyAccess::Kind::Text:
    case PropertyAccess::Kind::None:
        // A password or hex text has no number the device would take: never sent as one.
        qInfo() << "Text" << id << "has no device form; nothing written";
        return false;
    case PropertyAccess::Kind::Enum:
        if (PinFunctionIds.contains(id) && value.toInt() == PinChoice) {
            *number = PinDevice;
            return true;
        }
        break;
    default:
        break;
    }
    return IoLinkValue::bToDevice(kind, value, dScale(kind), number, error);
}

QVariant ZarkoParameterRules::oFromDevice(const QString& id, PropertyAccess::Kind kind, const QVariant& plain)
{
    if (kind == PropertyAccess::Kind::Enum && PinFunctionIds.contains(id) && plain.toInt() == PinDevice)
        return int(PinChoice);
    return plain;
}

} // namespace Core
} // namespace CorvelSensorPlugin
