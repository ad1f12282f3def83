#pragma once

#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiRequest.h"

#include <QMetaType>
#include <array>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// One status cycle of the colour sensor: the HSL read (live data only), the RGB read and the
// output and signal status, sent in one frame, and what their answers say. The answers are
// taken in request order; the first one that did not come, or failed the frame check, ends the
// cycle as missed.
class FennoStatus
{
public:
    struct Reading
    {
        bool bComplete = false;
        bool bHsl = false;
        std::array<int, 5> oHsl{};  // hue of the red, green and blue channels, saturation, lightness
        bool bRgb = false;
        std::array<int, 3> oRgb{};  // 0 to 255
        bool bStatus = false;
        int nLeds = 0;    // bit 0 output 1, bit 1 output 2, bit 2 output 3
        int nError = 0;   // above 0: no signal
        int nClass = 0;   // 0 OK, 1 too low, 2 too high
    };

    static std::vector<AsciiRequest> oRequests(bool liveData);
    static Reading oRead(const std::vector<AsciiAnswer>& answers, bool liveData);
    // The hue shown for the three HSL channel values: each clamped to 0 to 511 and halved, the hue
    // of that colour (-1 for a grey).
    static int nHue(int red, int green, int blue);
    // The leading decimal digits of a field (none: 0).
    static int nDecimalField(const std::string& payload, std::size_t position, std::size_t width);
};

} // namespace Core
} // namespace CorvelSensorPlugin

Q_DECLARE_METATYPE(CorvelSensorPlugin::Core::FennoStatus::Reading)
