/*
 * Rewrites the label once a frame until the time is up. The label is tested again after each wait,
 * since it can be gone by then. From 10 to 20 in 0.5 seconds, it shows 15 after 0.25. A duration
 * of zero goes straight to the final value.
 */
#include "profile/economy/counter.h"

#include "engine/core/number_text.h"
#include "engine/ui/ui_text.h"

namespace brumax {

Routine CountOn(Ref<UiText> label, float from, float to, float duration) {
  for (float elapsed = 0; label && elapsed < duration; elapsed += Time::Delta()) {
    label->text = NumberText(std::round(Lerp(from, to, elapsed / duration)));
    co_await NextFrame();
  }
  if (label) label->text = NumberText(to);
}

}  // namespace brumax
