/*
 * Each late frame turns the control's state into a face sprite, a pulsing focus ring and a scale
 * that moves towards its target at a fixed speed.
 */
#include "content/widgets/control_look.h"

#include "content/widgets/theme.h"
#include "engine/ui/ui_image.h"

namespace brumax {

void ControlLook::OnLateFrame() {
  constexpr float kSpeed = 1.2f, kSwell = 0.4f;
  static const Sprite* const kDisabled = Theme::Kit("button_disabled");
  const bool usable = control->IsInteractable();
  if (face) face->overrideSprite = usable ? nullptr : kDisabled;

  focusRing->gameObject.SetActive(control->HasFocus());
  const float beat = 0.5f + 0.5f * float(std::sin(Time::UnscaledNow() * 6));
  focusRing->color = Lerp(Theme::kText, Theme::kGold, beat);

  float target = 1;
  // With pressedScale 0.94 this is 1 + 0.06 * 0.4 = 1.024. The press is tested after it and so
  // wins over the hover.
  if (usable && control->IsHovered()) target = 1 + (1 - pressedScale) * kSwell;
  if (usable && control->IsPressed()) target = pressedScale;
  SetScale(MoveTowards(scale, target, kSpeed * Time::UnscaledDelta()));
}

// At rest the transform is left alone, so that others may animate it.
void ControlLook::SetScale(float newScale) {
  if (std::exchange(scale, newScale) != newScale) transform.SetLocalScale({scale, scale, 1});
}

}  // namespace brumax
