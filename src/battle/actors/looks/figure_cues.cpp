/*
 * Drives a figure's drawing order, animator speed, glow and opacity. `OnCreate` records the order
 * that the other methods return to. `WindUp` changes order and speed, `Release` restores the speed
 * at once, and `StepBack` restores the order a little later.
 */
#include "battle/actors/looks/figure_cues.h"

#include "engine/anim/rig_renderer.h"

namespace brumax {
namespace {

constexpr float kFadeSeconds = 0.35f, kGlowSeconds = 0.6f, kBlowSeconds = 0.45f;
constexpr Color kGlow = Color::Hex(0xff4020, 0.7f);

}  // namespace

FigureCues::FigureCues() {
  Expose("WindUp", &FigureCues::WindUp);
  Expose("Release", &FigureCues::Release);
  Expose("FadeAway", &FigureCues::FadeAway);
}

void FigureCues::OnCreate() { restingOrder = figure->sortingOrder; }

void FigureCues::OnEnable() {
  figure->sortingOrder = restingOrder;
  StartRoutine(Fade(0, 1));
}

void FigureCues::WindUp(float speed) {
  // A `StepBack` left waiting by the previous blow would otherwise lower the figure in the middle
  // of this wind-up.
  StopRoutine(steppingBack);
  figure->sortingOrder = strikingOrder.value_or(restingOrder);
  figure->GetAnimator()->speed = speed;
  figure->Flash(kGlowSeconds, kGlow);
}

void FigureCues::Release() {
  figure->GetAnimator()->speed = 1;
  // A second `Release` during the wait keeps the first timer.
  if (!steppingBack && IsActiveAndEnabled()) steppingBack = StartRoutine(StepBack());
}

Routine FigureCues::StepBack() {
  co_await Seconds(kBlowSeconds);
  figure->sortingOrder = restingOrder;
}

Routine FigureCues::FadeAway(float delay) {
  co_await Seconds(delay);
  co_await Fade(1, 0);
}

Routine FigureCues::Fade(float from, float to) {
  for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::Delta()) {
    figure->color.a = Lerp(from, to, elapsed / kFadeSeconds);
    co_await NextFrame();
  }
  // The loop stops short of the end: a last step at 0.34 s leaves a fade-in at about 0.97.
  figure->color.a = to;
}

}  // namespace brumax
