// Counts allocations where they all end up, in malloc, so that those of C libraries count too.
//
// Only the thread inside `CountAllocations` counts. That is kept in plain globals, not in
// thread-local storage: mold 1.10 may lay a lone zero-filled thread-local section outside every
// mapped segment, and the program then fails to load.
#include "bench/allocations.h"

#include <pthread.h>

#include <atomic>
#include <cstddef>

namespace {

std::atomic<pthread_t> counting{};
int allocations = 0;

}  // namespace

#ifndef __SANITIZE_ADDRESS__
extern "C" void* __libc_malloc(size_t size);  // NOLINT(bugprone-reserved-identifier)

extern "C" void* malloc(size_t size) noexcept {
  if (counting.load(std::memory_order_relaxed) == pthread_self()) ++allocations;
  return __libc_malloc(size);
}
#endif

int brumax::CountAllocations(const std::function<void()>& action) {
  counting = pthread_self();
  const int before = allocations;
  action();
  counting = pthread_t{};
  return allocations - before;
}
