// Turns the window's events into reports to `Input`. Gamepads may come and go at any time.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/math.h"
#include "engine/core/ref.h"

union SDL_Event;

namespace brumax {

class Devices : public Object {
 public:
  explicit Devices(bool openGamepads);
  ~Devices() override;

 private:
  void Feed(const SDL_Event& event);
  void FeedGamepad(const SDL_Event& event);

  struct Sticks {
    Vec2 left, right;
  };
  std::map<int32_t, Sticks> sticks;
  bool hasGamepads = false;
};

}  // namespace brumax
