/*
 * Reports resident memory as the second field of /proc/self/statm, a page count, times the system
 * page size.
 */
#include "resident_memory.h"

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define TABLETOP_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABLETOP_ADDRESS_SANITIZER 1
#endif
#endif

std::optional<int64_t> ResidentBytes() {
#ifdef TABLETOP_ADDRESS_SANITIZER
  return std::nullopt;
#endif
#ifdef __GLIBC__
  // Trimming first hands free heap pages back, so they are not counted.
  malloc_trim(0);
#endif
  std::ifstream statm("/proc/self/statm");
  int64_t size_pages = 0;
  int64_t resident_pages = 0;
  if (!(statm >> size_pages >> resident_pages)) return std::nullopt;
  const long page_size = sysconf(_SC_PAGESIZE);
  if (page_size <= 0) return std::nullopt;
  // For example, 2000 resident pages of 4096 bytes give 8192000.
  return resident_pages * page_size;
}
