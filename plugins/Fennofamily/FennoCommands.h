#pragma once

#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiRequest.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"

#include <QString>
#include <functional>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The register commands of the colour sensors: every request with the answer it waits for, and
// how a read answer becomes a value. Outputs are the characters '1' to '3'. A read answer is
// "0M" + the request + the value; a write is confirmed by the echo "0M" + the request. The
// sender-light and operation-mode writes go out as fixed frames with "qq" in the checksum place.
class FennoCommands
{
public:
    // Entry identifiers of the single-value registers.
    enum Entry {
        PinFunction1 = 3,
        NpnPnp1 = 38,
        NoNc1 = 41,
        OnDelay1 = 44,
        OffDelay1 = 47,
        Impulse1 = 50,
        InputMode = 63,
        ExpertMenu = 64,
        OperationMode = 65,
        Filter = 66,
        SenderLight = 67
    };

    static AsciiRequest oReadExpertMenu();
    static AsciiRequest oWriteExpertMenu(int on);
    static AsciiRequest oReadPinConfiguration(char output);
    // A field of -1 goes out as "x": the sensor keeps it.
    static AsciiRequest oWritePinConfiguration(char output, int function, int inputFunction, int npnPnp, int noNc,
                                               int inputMode);
    static AsciiRequest oReadSwitchingDelay(bool on, char output);
    static AsciiRequest oReadImpulseLength(char output);
    // Four hexadecimal digits: a value outside 0 to 65535 is refused (problem set, no request).
    static AsciiRequest oWriteSwitchingDelay(bool on, char output, double value, QString* problem);
    static AsciiRequest oWriteImpulseLength(char output, double value, QString* problem);
    static AsciiRequest oReadSenderLight();
    static AsciiRequest oWriteSenderLight(int value);
    static AsciiRequest oReadOperationMode();
    // code: the sensor's code (see nModeCode).
    static AsciiRequest oWriteOperationMode(int code);
    static AsciiRequest oReadFilter();
    static AsciiRequest oWriteFilter(int value);
    static AsciiRequest oFyrnMode(bool on);

    // Thresholds, window sizes, teach and assignment values of one output ('1' to '3').
    // channel: 'R', 'G', 'B' (hue windows in HSL detection, colour windows in RGB detection),
    // 'S', 'L'; the pair is the 16 hexadecimal digits of the threshold model.
    static AsciiRequest oReadThreshold(char output, char channel);
    static AsciiRequest oWriteThreshold(char output, char channel, const std::string& pair);
    // reg: 'b' (the output's window size, written only), 'c' hue, 'd' saturation, 'e' lightness.
    static AsciiRequest oReadWindowSize(char output, char reg);
    static AsciiRequest oWriteWindowSize(char output, char reg, int value, QString* problem);
    // colour: 'R', 'G', 'B'.
    static AsciiRequest oReadRgbWindowSize(char output, char colour);
    static AsciiRequest oWriteRgbWindowSize(char output, char reg, char colour, int value, QString* problem);
    // kind 0 "Window Teach", 1 "Teach Ok", 2 "Teach Nok".
    static AsciiRequest oTeachWindow(char output, int kind);
    static AsciiRequest oTeachAssignment(char output);
    static AsciiRequest oReadAssignmentValue(char output, char colour);
    static AsciiRequest oWriteAssignmentValue(char output, char colour, int value, QString* problem);
    // The value of a window-size answer (payload characters 7 to 10), of a colour window-size or
    // assignment answer (8 to 11), the pair of a threshold answer (8 to 23); -1 / empty when the
    // answer is unusable.
    static int nWindowSizeOf(const AsciiAnswer& answer);
    static int nColourValueOf(const AsciiAnswer& answer);
    static std::string oPairOf(const AsciiAnswer& answer);

    // The operation-mode item (entry 65) as the sensor counts it, and back: from firmware code 19
    // on, item 0 "Detection RGB" is code 2, item 1 "Detection HSL" code 0, item 2 "Assignment"
    // code 1; below 19 item and code are the same.
    static int nModeCode(int item, int firmwareCode);
    static int nModeItem(int code, int firmwareCode);
    // The firmware code of a version answer: payload characters 2 and 3 as a hexadecimal number
    // (characters that are no hexadecimal digits give 0).
    static int nFirmwareCode(const AsciiAnswer& version);

    // Digits of a decoded answer payload: one decimal digit, or hexadecimal digits; -1 when the
    // payload is shorter or the characters are not such digits.
    static int nDecimalAt(const std::string& payload, std::size_t position);
    static int nHexAt(const std::string& payload, std::size_t position, std::size_t digits);

    // The single-value registers by entry identifier, for the device session: reads decode their
    // value, writes are confirmed by their echo. firmwareCode gives the current firmware code.
    static AsciiSessionExchange::Commands oRegisterTable(std::function<int()> firmwareCode);
};

} // namespace Core
} // namespace CorvelSensorPlugin
