#pragma once

#include "plugins/framework/ascii/AsciiRequest.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The requests of the colour family: a described command and its answer pattern (the payload
// pattern inside a whole frame: slash, two length digits, the payload, two checksum digits, the
// full stop), the sensor-mode query and the factory reset, and how a value is taken from an
// answer. Every time-out is the frame's length times the character delay plus the line delay,
// or plus the command's own time-out in its place.
class HestaRequests
{
public:
    // The pattern of a whole answer frame whose payload holds expect.
    static std::string oFramePattern(const QString& expect);
    // A described command; customTimeoutMs -1: the line delay. An empty command gives an
    // invalid request (nothing to send).
    static AsciiRequest oCommand(const QString& command, const QString& expect, int customTimeoutMs = -1);
    // A row of the status cycle: the same frame and pattern, its bytes sent without a pause.
    static AsciiRequest oStatusRow(const QString& command, const QString& expect);
    // The keep-alive while the status cycle rests: the output-state request when the catalogue
    // describes one (command and expect), else the version request.
    static AsciiRequest oKeepAlive(const QString& command, const QString& expect);
    // "0M0": the sensor mode, the last character of the answer.
    static AsciiRequest oModeQuery();
    // The mode an answer payload names (0, 1 or 2), or -1 when it names none.
    static int nModeOf(const std::string& payload);
    // "0R": the factory settings; sensors of version digit 4 and up take its bytes 1 ms apart.
    static AsciiRequest oFactoryReset(int versionDigit);

    // The value in a payload: expect searched with minimal matching, capture `group` (0: the
    // whole match) read in base 16 (matchType "hex") or 10 (text that is no number gives 0).
    // False when the pattern does not match or has no such group.
    static bool bValueOf(const QString& payload, const QString& expect, int group, const QString& matchType,
                         qint64* value);
};

} // namespace Core
} // namespace CorvelSensorPlugin
