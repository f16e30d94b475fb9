// Linked with allocation_failure.cpp into a build of the program for the
// black-box tests: arms the failure of large allocations before main runs,
// from the environment.
//   TABLETOP_TEST_FAIL_NEW_FROM=BYTES  every operator new of at least BYTES
//                                      throws std::bad_alloc ...
//   TABLETOP_TEST_FAIL_NEW_AFTER=N     ... once N such requests were served
#include <cstdlib>

#include "allocation_failure.h"

namespace {

std::size_t FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::strtoull(value, nullptr, 10) : 0;
}

const bool g_armed = [] {
  const std::size_t bytes = FromEnvironment("TABLETOP_TEST_FAIL_NEW_FROM");
  allocation_failure::FailNewFrom(bytes,
                                  static_cast<int>(FromEnvironment("TABLETOP_TEST_FAIL_NEW_AFTER")));
  return bytes != 0;
}();

}  // namespace
