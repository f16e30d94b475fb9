#ifndef TABLETOP_TESTS_SUPPORT_RESIDENT_MEMORY_H
#define TABLETOP_TESTS_SUPPORT_RESIDENT_MEMORY_H

#include <cstdint>
#include <optional>

// The resident memory of this process in bytes, as the kernel counts it in
// /proc/self/statm (what a user sees growing in top); nothing where that
// cannot be read, as on a system without /proc.
std::optional<int64_t> ResidentBytes();

#endif
