/*
 * Keeps one reusable tween per layer and, for each new value, sets one layer directly and sends
 * the other after it.
 */
#include "battle/hud/zesty_fill_bar.h"

#include "engine/ui/ui_image.h"

namespace brumax {

void ZestyFillBar::OnCreate() {
  // A value may arrive before the bar has woken.
  if (innerZestor) return;
  innerZestor = Zestor::ZestyFillAmount(*innerFill, 0, duration);
  outterZestor = Zestor::ZestyFillAmount(*outerFill, 0, duration);
}

void ZestyFillBar::SetValue(float normalisedValue) {
  OnCreate();
  // A tween still running would overwrite the fill set below.
  innerZestor->Stop();
  outterZestor->Stop();
  // The exchange stores the new value while comparing with the old: 0.8 to 0.5 is a fall, and an
  // equal value is handled like one.
  const bool rises = normalisedValue > std::exchange(lastValue, normalisedValue);
  (rises ? innerFill : outerFill)->fillAmount = normalisedValue;
  (rises ? outterZestor : innerZestor)->StartWithNewDestination(normalisedValue);
}

}  // namespace brumax
