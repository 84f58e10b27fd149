#pragma once

#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace brumax {

class UiTest : public EngineTest {
 protected:
  // A T on a new rect in the middle of `parent`, offset by `at`.
  template <typename T = UiRect>
  static T& Add(const Component& parent, Vec2 at = {}, Vec2 size = {100, 100}) {
    auto& rect = parent.gameObject.AddChild("Widget", at).AddComponent<UiRect>();
    rect.sizeDelta = size;
    rect.LayOut();
    if constexpr (std::is_same_v<T, UiRect>) {
      return rect;
    } else {
      return rect.gameObject.AddComponent<T>();
    }
  }

  Canvas& canvas = Spawn<Canvas>();
};

}  // namespace brumax
