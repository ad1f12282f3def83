#pragma once

#include "plugins/framework/iolink/IoLinkRecordLayout.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// The level sensor's parameters as the device keeps them: records written whole at the index of
// the written id (16-bit big-endian fields, fractions in tenths), the tags at 24 and 72, and the
// ids each switching output shows by its trigger type.
class VestoxLRecords
{
public:
    static const IoLinkRecordLayout& oLayout();

    // What one output shows: with trigger type 0 (frequency window) or any other (set points).
    struct OutputRule
    {
        QString oTriggerType;
        QStringList oHidden;          // hidden first
        QStringList oFrequencyWindow; // shown with trigger type 0
        QStringList oSetPoints;       // shown with any other
        QString oFrequencyMin;
        QString oFrequencyMax;
    };
    static const QVector<OutputRule>& oOutputRules();
    // Shown only while the output type of output 2 has this value.
    static constexpr const char* AnalogueGroup = "SensorAnalog";
    static constexpr const char* OutputType2 = "PNPNPN2";
    static constexpr int AnalogueOutputType = 4;
    // The identity items a connect reads, in this order, with the pause before each.
    static QStringList oIdentityIds();
    static constexpr int IdentityPauseMs = 180;
    // The system command a teach button writes to index 2 (A0 .. A4); -1 for any other id.
    static int nTeachCommand(const QString& id);
    // The records write-all writes, in this order (through their write leads), the application
    // tag last; the teach channels and the function and location tags are left out.
    static QStringList oWriteAllOrder();
    // Read back after a teach (each the lead of its frequency window's record).
    static QStringList oTaughtIds();
};

} // namespace Core
} // namespace CorvelSensorPlugin
