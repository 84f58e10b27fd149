// The scenery that battles are fought in, from assets/data/environments/NAME.json. It is endless
// both ways and is pictures only: the ground's colliders are the scene's.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/game_object.h"

namespace brumax {

inline constexpr std::array<std::string_view, 4> kEnvironments = {"city", "harbour", "volcano",
                                                                  "frost"};

// The scenery is laid out for a camera at this height, which may rise but not sink much.
inline constexpr float kCameraRestHeight = 3.9f;

enum class Ground {
  // Level at y = 0.
  Flat,
  // Only depths: the stage adds its own blocks.
  None,
};

// A child with the sky, the parallax layers and the weather. `parent` must be at the origin.
GameObject& AddEnvironment(GameObject& parent, std::string_view name, Ground ground = Ground::Flat);

// A child that draws ground over a local rectangle, whose top is what figures stand on. A thin one
// is drawn as a floating platform.
GameObject& AddGroundBlock(GameObject& parent, std::string_view environment, const Rect& block);

}  // namespace brumax
