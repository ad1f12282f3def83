#pragma once

#include "plugins/amselsensors/protocol/AmselTraits.h"

#include <QString>
#include <optional>

namespace AmselSensorPlugin {
namespace Core {

// Reads the "register:value" pairs of the sensor's replies ("/W" and the selection and store
// replies) into what the window shows. It keeps the high byte of the response delay from the
// last reply that carried register 0x28 until one carries register 0x29 (per window).
class AmselRegisterDecoder
{
public:
    // What one reply carried; a register the reply lacks leaves its field empty.
    struct Values
    {
        std::optional<int> oOutputLogic;   // 0x23 bit 0
        std::optional<int> oTeachMode;     // 0x25 (or 0x3F on a time-teach sensor)
        std::optional<int> oOutputMode;    // 0x24 bits 1 and 2, the index 0 to 3
        std::optional<int> oDelayOn;       // 0x24 bit 0
        std::optional<int> oDelayMode;     // 0x24 bit 6
        std::optional<int> oDelayMs;       // 0x28 and 0x29
        std::optional<int> oFilter;        // 0x26
        std::optional<int> oThresholdLow;  // 0x21 (the switch-on marker)
        std::optional<int> oThresholdHigh; // 0x22 (the switch-off marker)
    };

    // What a teach reply gives: the plain sensors' teach flag, and the two new thresholds.
    struct Teach
    {
        std::optional<int> oFlag;
        QString oHigh; // "22:" + two digits
        QString oLow;  // "21:" + two digits
    };

    explicit AmselRegisterDecoder(AmselTraits traits);

    Values oDecode(const QString& text);
    // The output-mode index of a register-0x24 value (its bits 1 and 2 swapped).
    static int nOutputMode(int value);
    // match: "/T" + six characters + "."; false when it is shorter (a failed teach).
    bool bTeach(const QString& match, Teach* teach) const;
    // The teach percentage of a "/%:" + digits + "." reply; -1 when it holds none.
    static int nTeachPercent(const QString& text);
    // The window-width index of a "/F?" reply: the text after its last ":" ("00.", "04.", "08.",
    // "10.", "20." or "40." give 0 to 5); -1 for any other text.
    static int nWindowWidth(const QString& text);
    // The delay in ms of a 16-bit register count (a cycle of 0 or less counts as 1).
    int nDelayMs(unsigned count) const;

private:
    AmselTraits m_oTraits;
    QString m_oPendingHigh;
};

} // namespace Core
} // namespace AmselSensorPlugin
