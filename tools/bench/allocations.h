// Counts heap allocations, for `bench` and for the tests that hold its counts. The sanitizers bring
// their own allocator, so under them nothing is counted.
#pragma once

#include <functional>

namespace brumax {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kCountsAllocations = false;
#else
inline constexpr bool kCountsAllocations = true;
#endif

// The heap allocations made by one call of `action`, on the calling thread.
int CountAllocations(const std::function<void()>& action);

}  // namespace brumax
