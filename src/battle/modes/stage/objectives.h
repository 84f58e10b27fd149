// The line of the HUD that tells the player what to do next.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace brumax {

class UiText;

class Objectives : public Component {
 public:
  // What there is to do; empty while there is nothing.
  using Describe = std::function<std::string()>;

  Ref<UiText> display;
  // Shown while no objective applies.
  std::string fallback;

  // It applies once the monster is past `fromX`. Of those that do, the first one added is shown.
  void Add(float fromX, Describe describe) { all.push_back({fromX, std::move(describe)}); }

 private:
  struct Objective {
    float fromX;
    Describe describe;
  };

  void OnLateFrame() override;
  std::string Current(float x) const;

  std::vector<Objective> all;
};

}  // namespace brumax
