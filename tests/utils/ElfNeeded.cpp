#include "ElfNeeded.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

template <typename T>
bool readAt(const std::vector<unsigned char>& data, unsigned long long offset, T* value)
{
    if (offset > data.size() || data.size() - offset < sizeof(T))
        return false;
    std::memcpy(value, data.data() + offset, sizeof(T));
    return true;
}

} // namespace

bool ElfNeeded::bRead(const std::string& path)
{
    m_oEntries.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        m_oError = "cannot be read";
        return false;
    }
    m_oData.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    Elf64_Ehdr header{};
    if (!readAt(m_oData, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB
        || header.e_phentsize != sizeof(Elf64_Phdr)) {
        m_oError = "not a 64-bit little-endian ELF file";
        return false;
    }
    std::vector<Elf64_Phdr> loads;
    Elf64_Phdr dynamic{};
    bool hasDynamic = false;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!readAt(m_oData, header.e_phoff + i * sizeof(Elf64_Phdr), &segment)) {
            m_oError = "program headers cut short";
            return false;
        }
        if (segment.p_type == PT_LOAD)
            loads.push_back(segment);
        else if (segment.p_type == PT_DYNAMIC) {
            dynamic = segment;
            hasDynamic = true;
        }
    }
    if (!hasDynamic) {
        m_oError = "no dynamic section";
        return false;
    }
    const unsigned long long count = dynamic.p_filesz / sizeof(Elf64_Dyn);
    unsigned long long stringsAddress = 0;
    bool terminated = false;
    for (unsigned long long i = 0; i < count && !terminated; ++i) {
        Elf64_Dyn dyn{};
        if (!readAt(m_oData, dynamic.p_offset + i * sizeof(Elf64_Dyn), &dyn)) {
            m_oError = "dynamic section cut short";
            return false;
        }
        m_oEntries.push_back({dyn.d_tag, dyn.d_un.d_val});
        if (dyn.d_tag == DT_STRTAB)
            stringsAddress = dyn.d_un.d_ptr;
        else if (dyn.d_tag == DT_STRSZ)
            m_uStringsSize = dyn.d_un.d_val;
        terminated = dyn.d_tag == DT_NULL;
    }
    if (!terminated) {
        m_oError = "dynamic section without its end";
        return false;
    }
    for (const Elf64_Phdr& load : loads) {
        if (stringsAddress >= load.p_vaddr && stringsAddress - load.p_vaddr < load.p_filesz) {
            m_uStringsOffset = stringsAddress - load.p_vaddr + load.p_offset;
            return true;
        }
    }
    m_oError = "no dynamic string table";
    return false;
}

std::string ElfNeeded::oString(unsigned long long offset) const
{
    if (offset >= m_uStringsSize || m_uStringsOffset + offset >= m_oData.size())
        return std::string();
    const auto* begin = reinterpret_cast<const char*>(m_oData.data() + m_uStringsOffset + offset);
    return std::string(begin, strnlen(begin, m_oData.size() - m_uStringsOffset - offset));
}

std::vector<std::string> ElfNeeded::oNeeded() const
{
    std::vector<std::string> names;
    for (const Entry& entry : m_oEntries)
        if (entry.tag == DT_NEEDED)
            names.push_back(oString(entry.value));
    return names;
}

std::string ElfNeeded::oSoname() const
{
    for (const Entry& entry : m_oEntries)
        if (entry.tag == DT_SONAME)
            return oString(entry.value);
    return std::string();
}
