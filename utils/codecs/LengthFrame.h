#pragma once

#include "utils/UtilsGlobal.h"

#include <string>

namespace Utils {

// Frames that name the length of their data: a 32-bit little-endian number at a fixed offset of
// each frame, a fixed number of bytes around the data. Without an end mark a frame is exactly
// its data plus those bytes. With one, that is only the least a frame holds: the frame ends at
// the first end mark that ends at or beyond it (a device may put more before its end mark, such
// as a check word, and the data may hold the end mark's bytes).
class UTILS_EXPORT LengthFrame
{
public:
    enum class Status {
        Whole,       // the frame has arrived: *end is the offset just behind it
        Incomplete,  // more bytes are needed
        NoFrame      // the length is beyond the bound (or names an empty frame): no frame of this kind
    };

    // The frame that begins at `at` of bytes.
    static Status eEnd(const std::string& bytes, std::size_t at, std::size_t lengthAt, std::size_t overhead,
                       const std::string& endMark, std::size_t maxFrame, std::size_t* end);
};

} // namespace Utils
