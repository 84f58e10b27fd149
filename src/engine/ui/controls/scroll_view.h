// Moves a larger child about inside its own rect, by drag, wheel or focus. Put a `UiClip` beside
// it.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace brumax {

class ScrollView : public PointerHandler {
 public:
  // A child, anchored so that its top left corner shows at the anchored position (0, 0). It scrolls
  // on each axis on which it is larger than the view.
  Ref<UiRect> content;

  // 0 to 1: x from the left, y from the bottom.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // How much larger than the view the content is.
  Vec2 Overflow() const;
  // Scrolls just far enough to show something in the content.
  void Reveal(const UiRect& inner);
  // Sets the content coasting that way; a length of 1 is a notch of the wheel.
  void Push(Vec2 direction);
  void StopMovement() { velocity = {}; }

  void OnLateFrame() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { held = false; }

 private:
  void MoveBy(Vec2 offset);

  Vec2 grip, dragged, velocity;
  bool held = false;
};

}  // namespace brumax
