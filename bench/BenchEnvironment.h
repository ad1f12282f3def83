// What a benchmark of a family's window sets before its application starts, where the caller
// (bench/run) did not: the offscreen platform, the build's program folder and the source tree
// (KALVIO_BUILD_BIN_DIR and KALVIO_SOURCE_TREE, given by kalvio_add_window_bench).
#pragma once

#include <QtGlobal>

namespace BenchEnvironment {

inline void vSetDefaults()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("KALVIO_BIN_DIR"))
        qputenv("KALVIO_BIN_DIR", KALVIO_BUILD_BIN_DIR);
    if (!qEnvironmentVariableIsSet("KALVIO_SOURCE_DIR"))
        qputenv("KALVIO_SOURCE_DIR", KALVIO_SOURCE_TREE);
}

} // namespace BenchEnvironment
