#pragma once

#include <cstdlib>

// A broken promise of the code under the fuzzer: libFuzzer reports the abort with its input.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}
