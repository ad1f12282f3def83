#include "plugins/IoLinkVestoGroup/VestoPSLRecords.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Field = IoLinkRecordLayout::Field;
using Record = IoLinkRecordLayout::Record;

Record record(const char* lead, const QStringList& members)
{
    Record made;
    made.oReadLead = QString::fromLatin1(lead);
    made.oWriteLead = made.oReadLead;
    made.nDataBytes = members.size();
    for (int offset = 0; offset < members.size(); ++offset)
        made.oFields.append(Field::oNumber(qPrintable(members.at(offset)), offset, 1));
    return made;
}

} // namespace

const IoLinkRecordLayout& VestoPSLRecords::oLayout()
{
    static const IoLinkRecordLayout layout(QVector<Record>{
        record("FrequencyMin1", {"FrequencyMin1", "FrequencyMax1"}),
        record("FrequencyMin2", {"FrequencyMin2", "FrequencyMax2"}),
        record("Hysteresis1", {"NONCA1", "PNPNPN1", "Hysteresis1"}),
        record("Hysteresis2", {"NONCA2", "PNPNPN2", "Hysteresis2"}),
        record("DampingTimeValueA1", {"DampingTimeValueA1", "DampingTimeValueA2"}),
    });
    return layout;
}

QStringList VestoPSLRecords::oIdentityIds()
{
    return {QStringLiteral("SensorNumberReadOnly"), QStringLiteral("SerialNumberReadOnly"),
            QStringLiteral("HardwareRevisionReadOnly"), QStringLiteral("FirmwareRevisionReadOnly")};
}

const QVector<VestoPSLRecords::MarkPair>& VestoPSLRecords::oMarkPairs()
{
    static const QVector<MarkPair> pairs{
        {QStringLiteral("FrequencyMin1"), QStringLiteral("FrequencyMax1"), QStringLiteral("Hysteresis1")},
        {QStringLiteral("FrequencyMin2"), QStringLiteral("FrequencyMax2"), QStringLiteral("Hysteresis2")},
    };
    return pairs;
}

QString VestoPSLRecords::oCheckReadId()
{
    return QStringLiteral("DampingTimeValueA1");
}

} // namespace Core
} // namespace CorvelSensorPlugin
