// Counts allocations where they all end up, in malloc, so that those of C libraries count too.
#include "bench/allocations.h"

#include <cstddef>

namespace {

thread_local int allocations = 0;

}  // namespace

#ifndef __SANITIZE_ADDRESS__
extern "C" void* __libc_malloc(size_t size);  // NOLINT(bugprone-reserved-identifier)

extern "C" void* malloc(size_t size) noexcept {
  ++allocations;
  return __libc_malloc(size);
}
#endif

int brumax::CountAllocations(const std::function<void()>& action) {
  const int before = allocations;
  action();
  return allocations - before;
}
