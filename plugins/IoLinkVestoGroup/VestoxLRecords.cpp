#include "plugins/IoLinkVestoGroup/VestoxLRecords.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Field = IoLinkRecordLayout::Field;
using Record = IoLinkRecordLayout::Record;
constexpr double Tenths = 0.1;
constexpr int TagBytes = 32;

Field field(const char* id, int offset, int bytes, double scale = 0.0)
{
    return Field::oNumber(id, offset, bytes, scale);
}

Field tenths(const char* id, int offset)
{
    return field(id, offset, 2, Tenths);
}

// The advanced adaptive trigger's third choice is the device's 3.
Field adaptiveTrigger(const char* id, int offset)
{
    Field made = field(id, offset, 1);
    made.oToDevice = {{2, 3}};
    made.oFromDevice = {{3, 2}};
    return made;
}

// Trigger type: frequency window (0) is the device's 02, set points (1) its 80; it reports 50 for
// set points as well.
Field triggerType(const char* id)
{
    Field made = field(id, 1, 1);
    made.oToDevice = {{0, 0x02}, {1, 0x80}};
    made.oFromDevice = {{0x02, 0}, {0x50, 1}, {0x80, 1}};
    return made;
}

Field text(const char* id, int offset)
{
    Field made = field(id, offset, TagBytes);
    made.eKind = Field::Kind::Text;
    return made;
}

Record record(const char* readLead, const char* writeLead, int dataBytes, const QVector<Field>& fields)
{
    Record made;
    made.oReadLead = QString::fromLatin1(readLead);
    made.oWriteLead = QString::fromLatin1(writeLead);
    made.nDataBytes = dataBytes;
    made.oFields = fields;
    return made;
}

QVector<Record> records()
{
    Field channels = field("TeachChannels", 0, 1);
    channels.oToDevice = {{3, 0x80}};
    channels.oFromDevice = {{0x80, 3}};
    Field reverse = field("A2AnalogOutReverse", 0, 1);
    reverse.nBias = 1;
    return {
        record("TeachChannels", "TeachChannels", 1, {channels}),
        record("A1TimeDelayAdaptiveWindow", "A1TimeDelayAdaptiveWindow", 8,
               {field("A1TimeDelayAdaptiveWindow", 0, 2), field("A2TimeDelayAdaptiveWindow", 2, 2),
                field("A1TimeDelayAdaptive", 4, 2), field("A2TimeDelayAdaptive", 6, 2)}),
        record("A1SetPointLow", "A1SetPointLow", 18,
               {tenths("A1SetPointLow", 0), tenths("A1SetPointHigh", 2), adaptiveTrigger("A1AdvancedAdaptiveTrigger", 4),
                tenths("A1TriggerDistance", 5), tenths("A1StarLevel", 7), tenths("A2SetPointLow", 9),
                tenths("A2SetPointHigh", 11), adaptiveTrigger("A2AdvancedAdaptiveTrigger", 13),
                tenths("A2TriggerDistance", 14), tenths("A2StarLevel", 16)}),
        record("FrequencyMin1", "FrequencyMin1", 4, {tenths("FrequencyMin1", 0), tenths("FrequencyMax1", 2)}),
        record("FrequencyMin2", "FrequencyMin2", 4, {tenths("FrequencyMin2", 0), tenths("FrequencyMax2", 2)}),
        record("NONCA1", "NONCA1", 2, {field("NONCA1", 0, 1), triggerType("A1TriggerType")}),
        record("NONCA2", "NONCA2", 2, {field("NONCA2", 0, 1), triggerType("A2TriggerType")}),
        record("PNPNPN1", "PNPNPN1", 2, {field("PNPNPN1", 0, 1), field("PNPNPN2", 1, 1)}),
        record("Hysteresis1", "Hysteresis1", 4, {tenths("Hysteresis1", 0), tenths("Hysteresis2", 2)}),
        record("A2SwitchAnalogOutputZoomFrom", "A2AnalogOutReverse", 5,
               {reverse, tenths("A2SwitchAnalogOutputZoomFrom", 1), tenths("A2SwitchAnalogOutputZoomTo", 3)}),
        record("AppSpecificTag", "AppSpecificTag", TagBytes, {text("AppSpecificTag", 0)}),
        record("FunctionTag", "FunctionTag", 2 * TagBytes, {text("FunctionTag", 0), text("LocationTag", TagBytes)}),
    };
}

VestoxLRecords::OutputRule outputRule(const QString& n, bool second)
{
    const QString a = QStringLiteral("A") + n;
    VestoxLRecords::OutputRule rule;
    rule.oTriggerType = a + QStringLiteral("TriggerType");
    rule.oFrequencyMin = QStringLiteral("FrequencyMin") + n;
    rule.oFrequencyMax = QStringLiteral("FrequencyMax") + n;
    const QStringList channelButtons{QStringLiteral("TEACHBUTTONCh1"), QStringLiteral("TEACHBUTTONCh2")};
    const QStringList triggerButtons{QStringLiteral("TEACHBUTTONTriggerZero"), QStringLiteral("TEACHBUTTONTriggeTank")};
    rule.oFrequencyWindow = QStringList{a + QStringLiteral("TimeDelayAdaptiveWindow"), rule.oFrequencyMin,
                                        rule.oFrequencyMax}
                            + channelButtons;
    rule.oSetPoints = QStringList{a + QStringLiteral("TimeDelayAdaptive"), a + QStringLiteral("SetPointLow"),
                                  a + QStringLiteral("SetPointHigh"), a + QStringLiteral("AdvancedAdaptiveTrigger"),
                                  a + QStringLiteral("TriggerDistance"), a + QStringLiteral("StarLevel")}
                      + triggerButtons;
    rule.oHidden = rule.oFrequencyWindow + rule.oSetPoints;
    if (second)
        rule.oHidden << QString::fromLatin1(VestoxLRecords::AnalogueGroup);
    return rule;
}

} // namespace

const IoLinkRecordLayout& VestoxLRecords::oLayout()
{
    static const IoLinkRecordLayout layout(records());
    return layout;
}

const QVector<VestoxLRecords::OutputRule>& VestoxLRecords::oOutputRules()
{
    static const QVector<OutputRule> rules{outputRule(QStringLiteral("1"), false), outputRule(QStringLiteral("2"), true)};
    return rules;
}

QStringList VestoxLRecords::oIdentityIds()
{
    return {QStringLiteral("SensorNumberReadOnly"),     QStringLiteral("SerialNumberReadOnly"),
            QStringLiteral("HardwareRevisionReadOnly"), QStringLiteral("FirmwareRevisionReadOnly"),
            QStringLiteral("ProductIDReadOnly"),        QStringLiteral("ProductTextnReadOnly")};
}

int VestoxLRecords::nTeachCommand(const QString& id)
{
    static const QStringList buttons{QStringLiteral("TEACHBUTTONAir"), QStringLiteral("TEACHBUTTONCh1"),
                                     QStringLiteral("TEACHBUTTONCh2"), QStringLiteral("TEACHBUTTONTriggerZero"),
                                     QStringLiteral("TEACHBUTTONTriggeTank")};
    constexpr int FirstTeachCommand = 0xA0;
    const int button = buttons.indexOf(id);
    return button < 0 ? -1 : FirstTeachCommand + button;
}

QStringList VestoxLRecords::oWriteAllOrder()
{
    return {QStringLiteral("A1TimeDelayAdaptiveWindow"), QStringLiteral("A1SetPointLow"), QStringLiteral("FrequencyMin1"),
            QStringLiteral("FrequencyMin2"), QStringLiteral("NONCA1"), QStringLiteral("NONCA2"),
            QStringLiteral("PNPNPN1"), QStringLiteral("Hysteresis1"), QStringLiteral("A2AnalogOutReverse"),
            QStringLiteral("AppSpecificTag")};
}

QStringList VestoxLRecords::oTaughtIds()
{
    return {QStringLiteral("FrequencyMin1"), QStringLiteral("FrequencyMin2")};
}

} // namespace Core
} // namespace CorvelSensorPlugin
