#pragma once

#include <cstdio>
#include <cstdlib>

// A property a fuzz target checks: a broken one ends the run as a crash, so libFuzzer keeps the
// input and the replaying test fails.
#define KALVIO_FUZZ_CHECK(condition)                                                          \
    do {                                                                                      \
        if (!(condition)) {                                                                   \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (false)
