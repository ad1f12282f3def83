#pragma once

#include "utils/UtilsGlobal.h"

#include <QtGlobal>
#include <string>

namespace Utils {

// The record of a Dov measurement packet.
class UTILS_EXPORT DovData
{
public:
    // The shortest packet text that setFromString looks at.
    static constexpr std::size_t kPacketLength = 996;

    DovData();
    virtual ~DovData();

    // Takes the character at position 74 of a packet text into byte 12 of the fifth block.
    // Shorter texts change nothing. Always false: the packet is not decoded further.
    bool setFromString(const std::string& text);
    // Empties out; always false.
    bool toString(std::string& out) const;
    void initMembers();

    quint8 au8Blocks[5][16];
    quint32 u32First;
    quint64 u64Value;
    quint32 u32Second;
    quint16 u16Value;
    quint8 au8Tail[16];
};

} // namespace Utils
