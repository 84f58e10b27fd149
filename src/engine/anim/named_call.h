// A call written as text in an asset: `Name`, `Name(1)` or `Name(text)`.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

struct NamedCall {
  explicit NamedCall(std::string_view text);

  // Both log an error if no component of the object answers.
  void CheckOn(const GameObject& object) const;
  void SendTo(GameObject& object) const;

  std::string name;
  CallArgument argument;
};

}  // namespace brumax
