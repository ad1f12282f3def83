#include "utils/codecs/LengthFrame.h"

namespace Utils {

LengthFrame::Status LengthFrame::eEnd(const std::string& bytes, std::size_t at, std::size_t lengthAt,
                                      std::size_t overhead, const std::string& endMark, std::size_t maxFrame,
                                      std::size_t* end)
{
    if (at + lengthAt + 4 > bytes.size())
        return Status::Incomplete;  // the length has not arrived yet
    std::size_t length = 0;
    for (std::size_t i = 0; i < 4; ++i)
        length |= std::size_t(static_cast<unsigned char>(bytes[at + lengthAt + i])) << (8 * i);
    if (length > maxFrame || length + overhead > maxFrame || length + overhead == 0)
        return Status::NoFrame;
    std::size_t least = at + length + overhead;
    if (!endMark.empty()) {
        // The first end mark that ends at or beyond the least size.
        const std::size_t from = least >= at + endMark.size() ? least - endMark.size() : at;
        const std::size_t found = bytes.find(endMark, from);
        if (found == std::string::npos)
            return Status::Incomplete;
        least = found + endMark.size();
    }
    if (least > bytes.size())
        return Status::Incomplete;
    *end = least;
    return Status::Whole;
}

} // namespace Utils
