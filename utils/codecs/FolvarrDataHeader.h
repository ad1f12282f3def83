#pragma once

#include "utils/UtilsGlobal.h"
#include "utils/codecs/FolvarrRecords.h"

#include <QString>
#include <array>
#include <string>

namespace Utils {

// Builds the 32-byte request frame of the Folvarr devices and keeps the data blocks that their
// replies carry. A reply replaces only the block it carries.
class UTILS_EXPORT FolvarrDataHeader
{
public:
    static constexpr std::size_t kFrameSize = 32;
    // Header and command block that every reply starts with; its data block follows.
    static constexpr std::size_t kReplyHeaderSize = 28;

    explicit FolvarrDataHeader(std::string unused = std::string());

    // Request fields to their defaults, every stored block to zero.
    void vInitMembers();

    void vSetMsgID(quint8 id);
    void vSetCommand0(quint8 command);
    void vSetCommand1(quint8 command);
    void vSetParameter1(quint16 value);
    void vSetParameter2(quint16 value);
    void vSetParameter3(quint16 value);
    void vSetParameter4(quint32 value);
    void vSetDataLenght(quint32 length);

    // The 32 request bytes with their checksum.
    std::string encode();
    // Stores the block a reply carries; a reply too short for its block changes nothing.
    void decode(const std::string& reply);

    IdentificationData readOutIdentificationData() const;
    ReadOutProcessData readOutProcessData() const;
    ReadOutProcessDataObrel readOutProcessDataObrel() const;
    ReadOutDigitalOutputs readDigitalOutputs() const;
    ReadOutAnalogOutputs readAnalogOutputs() const;
    ReadOutParametersConfiguration readParametersConfiguration() const;
    // The last reply of all parameters as lower-case hexadecimal digits.
    QString hexReadAllParameters() const;

private:
    void oCalculateChecksum();
    void setU16(std::size_t offset, quint16 value);
    void setU32(std::size_t offset, quint32 value);

    void initIdentificationData(const std::string& reply);
    void initOutProcessData(const std::string& reply, ReadOutProcessData& data);
    void initOutProcessData(const std::string& reply, ReadOutProcessDataObrel& data);
    void initDigitalOutputs(const std::string& reply);
    void initAnalogOutputs(const std::string& reply);
    void initParametersConfig(const std::string& reply);
    void initAllParameters(const std::string& reply);

    std::array<quint8, kFrameSize> m_au8Frame{};
    IdentificationData m_oIdentificationData;
    ReadOutProcessData m_oProcessData;
    ReadOutProcessDataObrel m_oProcessDataObrel;
    ReadOutDigitalOutputs m_oDigitalOutputs;
    ReadOutAnalogOutputs m_oAnalogOutputs;
    ReadOutParametersConfiguration m_oParametersConfiguration;
    QString m_oAllParameters;
};

} // namespace Utils
