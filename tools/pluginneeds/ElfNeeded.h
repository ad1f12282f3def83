#pragma once

#include <set>
#include <string>
#include <vector>

// The shared libraries an ELF file (64-bit, little-endian) names as needed (its DT_NEEDED
// entries) and its own name (DT_SONAME), read from the file, and the removal of needed entries:
// the dynamic section keeps its size, the entries after a removed one move up and DT_NULL fills
// the end.
class ElfNeeded
{
public:
    // Reads the file; false, with the reason in oError(), where it is no such ELF file or has no
    // dynamic section.
    bool bRead(const std::string& path);

    std::vector<std::string> oNeeded() const;
    std::string oSoname() const;
    std::string oError() const { return m_oError; }

    // Removes every needed entry named in names and writes the file again (in place of the old
    // one, with its permissions) where anything was removed; returns the names removed, or false
    // when the file could not be written.
    bool bRemoveNeeded(const std::set<std::string>& names, std::vector<std::string>* removed);

private:
    struct Entry
    {
        long long tag = 0;
        unsigned long long value = 0;
    };

    std::string oString(unsigned long long offset) const;
    bool bWrite(const std::vector<Entry>& entries);

    std::string m_oPath;
    std::vector<unsigned char> m_oData;
    std::vector<Entry> m_oEntries;  // up to and with the first DT_NULL
    unsigned long long m_uDynamicOffset = 0;
    unsigned long long m_uDynamicCount = 0;  // entries the section has room for
    unsigned long long m_uStringsOffset = 0;  // file offset of the dynamic string table
    unsigned long long m_uStringsSize = 0;
    std::string m_oError;
};
