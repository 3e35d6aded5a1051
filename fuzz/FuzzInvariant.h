#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant stops the run as a crash does, so that libFuzzer keeps the input.
inline void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "broken invariant: %s\n", what);
        std::abort();
    }
}
