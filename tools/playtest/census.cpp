/*
 * Answers how many game objects exist and how many heap bytes are in use, asking the sanitizer's
 * allocator where that one is built in.
 */
#include <malloc.h>

#include "engine/core/game_object.h"
#include "playtest/playtest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace brumax {

Json Census() {
#ifdef __SANITIZE_ADDRESS__
  const size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
  // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
  const size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
  return {{"objects", GameObject::Count()}, {"heapBytes", bytes}};
}

}  // namespace brumax
