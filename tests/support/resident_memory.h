#ifndef TABLETOP_TESTS_SUPPORT_RESIDENT_MEMORY_H
#define TABLETOP_TESTS_SUPPORT_RESIDENT_MEMORY_H

#include <cstdint>
#include <optional>

// The resident memory of this process in bytes, as /proc/self/statm counts
// it (what top shows), read after the C library has handed the free memory
// it keeps back to the system (glibc's malloc_trim). So memory in use is
// counted, not freed blocks kept for reuse, which come and go at random:
// the frame buffers of a window that has just left fullscreen alone are
// 8 MiB. Nothing where /proc/self/statm cannot be read, nor under
// AddressSanitizer, whose allocator keeps freed memory in quarantine.
std::optional<int64_t> ResidentBytes();

#endif
