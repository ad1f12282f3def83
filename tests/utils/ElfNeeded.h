#pragma once

#include <string>
#include <vector>

// The shared libraries an ELF file (64-bit, little-endian) names as needed (its DT_NEEDED
// entries) and its own name (DT_SONAME), read from the file.
class ElfNeeded
{
public:
    // Reads the file; false, with the reason in oError(), where it is no such ELF file or has no
    // dynamic section.
    bool bRead(const std::string& path);

    std::vector<std::string> oNeeded() const;
    std::string oSoname() const;
    std::string oError() const { return m_oError; }

private:
    struct Entry
    {
        long long tag = 0;
        unsigned long long value = 0;
    };

    std::string oString(unsigned long long offset) const;

    std::vector<unsigned char> m_oData;
    std::vector<Entry> m_oEntries;  // up to and with the first DT_NULL
    unsigned long long m_uStringsOffset = 0;  // file offset of the dynamic string table
    unsigned long long m_uStringsSize = 0;
    std::string m_oError;
};
