// kalvio_plugin_open <plug-in>: opens one plug-in file as any program without Qt or the framework
// would, with every symbol bound at once (RTLD_NOW). Prints "opened" and exits 0, or prints the
// loader's error and exits 1; a loader that gives up on the file altogether ends the process
// otherwise, which is what its test looks for.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <plug-in>\n", argv[0]);
        return 2;
    }
    if (!::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL)) {
        std::printf("%s\n", ::dlerror());
        return 1;
    }
    std::printf("opened\n");
    return 0;
}
