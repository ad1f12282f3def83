#include "utils/codecs/DovData.h"

#include <QDebug>
#include <cstring>

namespace Utils {

namespace {
constexpr std::size_t kMarkPosition = 74;
} // namespace

DovData::DovData()
{
    initMembers();
}

DovData::~DovData() = default;

void DovData::initMembers()
{
    std::memset(au8Blocks, 0, sizeof au8Blocks);
    u32First = 0;
    u64Value = 0;
    u32Second = 0;
    u16Value = 0;
    std::memset(au8Tail, 0, sizeof au8Tail);
}

bool DovData::setFromString(const std::string& text)
{
    if (text.size() < kPacketLength)
        return false;
    const char mark = text[kMarkPosition];
    qDebug() << text.substr(4, 23).c_str();
    qDebug() << text.substr(4, 96).c_str();
    qDebug() << mark << int(mark);
    au8Blocks[4][12] = quint8(mark);
    qDebug() << au8Blocks[4][12];
    return false;
}

bool DovData::toString(std::string& out) const
{
    out.clear();
    return false;
}

} // namespace Utils
