// Turns the window's events into reports to `Input`. Gamepads may come and go at any time.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/math.h"

union SDL_Event;

namespace brumax {

class Devices {
 public:
  Devices();
  ~Devices();

  // `screen` is the picture's size in pixels, of which there may be several to a window point.
  void Feed(const SDL_Event& event, Vec2 screen);

 private:
  void FeedMouse(const SDL_Event& event, Vec2 screen);
  void FeedGamepad(const SDL_Event& event);

  struct Sticks {
    Vec2 left, right;
  };
  std::map<int32_t, Sticks> sticks;
  bool hasGamepads;
};

}  // namespace brumax
