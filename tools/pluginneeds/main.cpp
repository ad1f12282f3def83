// kalvio_plugin_needs <host library> <plug-in>...
//
// Leaves out of each plug-in's list of needed libraries (DT_NEEDED) every library that loading
// the host library brings into a process, the host library itself among them. A plug-in is only
// ever loaded into a program that has the host library loaded already, so what it uses of those
// libraries is found in the program; without the entries the loader no longer walks that whole
// tree of libraries again for every plug-in it opens. Libraries outside the tree stay needed.
// The symbol versions the plug-in was linked against stay as they were.
#include "ElfNeeded.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

int collect(dl_phdr_info* info, size_t, void* data)
{
    if (info->dlpi_name && info->dlpi_name[0])
        static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
    return 0;
}

std::string fileName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <host library> <plug-in>...\n", argv[0]);
        return 2;
    }
    if (!::dlopen(argv[1], RTLD_LAZY | RTLD_LOCAL)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], ::dlerror());
        return 1;
    }
    std::vector<std::string> loaded;
    ::dl_iterate_phdr(collect, &loaded);
    std::set<std::string> present;
    for (const std::string& path : loaded) {
        ElfNeeded library;
        // A library is needed under its own name where it has one (as every one of the tree has).
        const std::string name = library.bRead(path) ? library.oSoname() : std::string();
        present.insert(name.empty() ? fileName(path) : name);
    }
    for (int i = 2; i < argc; ++i) {
        ElfNeeded plugin;
        std::vector<std::string> removed;
        if (!plugin.bRead(argv[i]) || !plugin.bRemoveNeeded(present, &removed)) {
            std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[i], plugin.oError().c_str());
            return 1;
        }
    }
    return 0;
}
