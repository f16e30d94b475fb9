#ifndef TABLETOP_TESTS_SUPPORT_ALLOCATION_FAILURE_H
#define TABLETOP_TESTS_SUPPORT_ALLOCATION_FAILURE_H

#include <cstddef>

// Linked into a test binary, this replaces the global operator new and
// delete so that a test can make allocations fail on purpose.
namespace allocation_failure {

// False where a tool swaps the global operator new for its own (valgrind
// does), so that no failure can be injected: tests skip then.
bool Available();

// While on, new (std::nothrow) returns null.
void FailNothrowNew(bool fail);
// While not 0, the throwing operator new throws std::bad_alloc for every
// request of at least bytes, once the first `after` such requests have
// been served.
void FailNewFrom(std::size_t bytes, int after = 0);

// Turns both off when it goes out of scope.
class Scope {
 public:
  Scope() = default;
  ~Scope() {
    FailNothrowNew(false);
    FailNewFrom(0);
  }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

}  // namespace allocation_failure

#endif
