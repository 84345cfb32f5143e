// <malloc.h> with glibc's mallinfo2 (sizes as size_t), which the browser build's C library
// lacks: there it is read from the allocator's own mallinfo. Only the browser build puts
// this folder on the include path.
#pragma once

#include_next <malloc.h>

#include <cstddef>

struct mallinfo2 {
    std::size_t arena;
    std::size_t uordblks;
    std::size_t fordblks;
};

inline struct mallinfo2 mallinfo2() {
    const struct mallinfo info = mallinfo();
    return {static_cast<std::size_t>(info.arena), static_cast<std::size_t>(info.uordblks),
            static_cast<std::size_t>(info.fordblks)};
}
