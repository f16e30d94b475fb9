#include "allocation_failure.h"

#include <cstdlib>
#include <new>

namespace {

bool g_fail_nothrow = false;
std::size_t g_fail_from = 0;
int g_fail_after = 0;

void* Allocate(std::size_t size) { return std::malloc(size == 0 ? 1 : size); }

}  // namespace

namespace allocation_failure {

void FailNothrowNew(bool fail) { g_fail_nothrow = fail; }
void FailNewFrom(std::size_t bytes, int after) {
  g_fail_from = bytes;
  g_fail_after = after;
}

bool Available() {
  // Direct calls of the allocation functions, which no compiler elides.
  const bool saved_nothrow = g_fail_nothrow;
  const std::size_t saved_from = g_fail_from;
  const int saved_after = g_fail_after;
  g_fail_nothrow = true;
  g_fail_from = 1;
  g_fail_after = 0;
  void* nothrow_memory = ::operator new(16, std::nothrow);
  bool throwing_failed = false;
  try {
    ::operator delete(::operator new(16));
  } catch (const std::bad_alloc&) {
    throwing_failed = true;
  }
  g_fail_nothrow = saved_nothrow;
  g_fail_from = saved_from;
  g_fail_after = saved_after;
  ::operator delete(nothrow_memory);
  return nothrow_memory == nullptr && throwing_failed;
}

}  // namespace allocation_failure

// Never inlined, so that every call goes through the symbols, which a tool
// such as valgrind may swap for its own as a set.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (g_fail_from != 0 && size >= g_fail_from) {
    if (g_fail_after == 0) throw std::bad_alloc();
    --g_fail_after;
  }
  void* memory = Allocate(size);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_fail_nothrow) return nullptr;
  return Allocate(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
