#pragma once

#include "plugins/framework/iolink/IoLinkSchedule.h"

namespace CorvelSensorPlugin {
namespace Core {

// The curve a sensor of the optical families hands over in parts within its query cycle: the
// part selectors count down from 21 to 1, each part's answer carries a header of four bytes before
// its share of the curve, and a part is whole beyond 230 bytes (220 at the narrow selector 11).
// The same cycle polls the process data (answers of 10 bytes) and asks for the exposure time at
// selector 42 (8 bytes).
class IoLinkCurveParts
{
public:
    enum {
        PollAnswerBytes = 10,
        ExposureSelector = 42,
        ExposureAnswerBytes = 8,
        FirstSelector = 21,
        NarrowSelector = 11,
        LastSelector = 1,
        PartBytes = 230,
        NarrowPartBytes = 220,
        HeaderBytes = 4
    };

    // Whether an answer of bytes at selector is a whole part of the curve.
    static bool bIsPart(int selector, int bytes);
    // The exchange of these sensors: the kit's pauses, but 70 ms before a fetch, whose first byte
    // is 5 plus the count of its value bytes.
    static IoLinkSchedule oSchedule();
};

} // namespace Core
} // namespace CorvelSensorPlugin
