/*
 * Drops the outer layer at once and lets the inner one trail, restarting the hide timer on each
 * new value if the bar hides itself.
 */
#include "battle/hud/zesty_bar.h"

#include "engine/ui/ui_image.h"
#include "toolkit/tween/zestor.h"

namespace brumax {

void ZestyBar::SetValue(float normalisedValue) {
  constexpr float kTrailSeconds = 0.5f;
  if (healthBarType == BarType::ToggleVisibilityOnHit) {
    ToggleVisibility(true);
    // With a visibilityTime of 2, hits at 0 and 1.5 seconds hide the bar at 3.5, not at 2.
    StopRoutine(visibilityCoroutine);
    visibilityCoroutine = StartRoutine(HideLater());
  }
  Zestor::ZestyFillAmount(*innerFill, normalisedValue, kTrailSeconds)->Start();
  outerFill->fillAmount = normalisedValue;
}

void ZestyBar::ChangeType(BarType type) {
  healthBarType = type;
  // A hide still pending would otherwise blank a bar that has just become permanent.
  StopRoutine(visibilityCoroutine);
  ToggleVisibility(type == BarType::AlwaysVisible);
}

Routine ZestyBar::HideLater() {
  co_await Seconds(visibilityTime);
  ToggleVisibility(false);
}

}  // namespace brumax
