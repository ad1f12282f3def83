#pragma once

#include "utils/UtilsGlobal.h"

#include <QtGlobal>
#include <array>
#include <string>

namespace Utils {

// The 12-byte header of a Folvarr frame, with a text form of 24 upper-case hexadecimal digits
// (two per byte, in byte order, so multi-byte fields read least significant byte first).
class UTILS_EXPORT FolvarrProtocolHeader
{
public:
    static constexpr std::size_t kSize = 12;

    explicit FolvarrProtocolHeader(std::string text = std::string());

    quint8 u8Start() const;
    quint8 u8Version() const;
    quint8 u8MessageId() const;
    quint8 u8Repeat() const;
    quint16 u16ProtocolLenght() const;
    quint8 u8MessageType() const;
    quint8 u8Dummy() const;
    quint32 u32Adress() const;

    void vSetStart(quint8 value);
    void vSetVersion(quint8 value);
    void vSetMessageId(quint8 value);
    void vSetRepeat(quint8 value);
    void vSetProtocolLenght(quint16 value);
    void vSetMessageType(quint8 value);
    void vSetDummy(quint8 value);
    void vSetAdress(quint32 value);

    void vClear();
    void vInitMembers();

    // Reads the fields from the text form. An empty text clears them and returns false; a text
    // shorter than 24 characters or with a pair that is not hexadecimal changes nothing.
    bool bSetFromString(std::string text);
    std::string oToString() const;

private:
    std::array<quint8, kSize> m_au8Bytes{};
};

} // namespace Utils
