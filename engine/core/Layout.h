// Checks of the layouts that comments promise (a pass that reads thousands of objects a
// frame counts on which cache lines it touches): ENGINE_ASSERT_LAYOUT(condition, message)
// is a static_assert that may use offsetof on classes with virtual functions. The standard
// leaves such offsets to the compiler; gcc and clang lay members out in declaration order
// after the base, and this check is where we rely on it, so it stops the build when a
// change breaks a promise instead of leaving the comment wrong.
#pragma once

#include <cstddef>

#include "engine/core/Prefetch.h"

#define ENGINE_ASSERT_LAYOUT(condition, message)                                              \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") \
        static_assert(condition, message);                                                   \
    _Pragma("GCC diagnostic pop")
