/*
 * Scrolls by setting the content's anchored position, which runs from 0 to -overflow on x and from
 * 0 to overflow on y. A drag moves it at once and also sums into `dragged`, from which the late
 * frame takes the velocity to coast on after release.
 */
#include "engine/ui/controls/scroll_view.h"

namespace brumax {
namespace {

constexpr float kFriction = 5;  // per second
// Fading at `kFriction`, a push of length 1 coasts about 450 / 5 = 90 units.
constexpr float kPushSpeed = 450;
constexpr float kRevealMargin = 16;

}  // namespace

Vec2 ScrollView::Overflow() const {
  return glm::max(content->Size() - RectOf(*this).Size(), Vec2(0));
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 overflow = Overflow(), at = content->AnchoredPosition();
  return {overflow.x > 0 ? -at.x / overflow.x : 0, overflow.y > 0 ? 1 - at.y / overflow.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  velocity = {};
  content->SetAnchoredPosition(Vec2(-Clamp01(position.x), 1 - Clamp01(position.y)) * Overflow());
}

void ScrollView::MoveBy(Vec2 offset) {
  const Vec2 overflow = Overflow();
  content->SetAnchoredPosition(
      glm::clamp(content->AnchoredPosition() + offset, Vec2(-overflow.x, 0), Vec2(0, overflow.y)));
}

void ScrollView::Reveal(const UiRect& inner) {
  const Rect view = RectOf(*this).LocalRect();
  const Rect wanted = transform.ToWorld().Inverse().Bounds(inner.ScreenRect());
  velocity = {};
  // With a view from 0 to 300, something at 290 to 340 moves by 300 - 16 - 340 = -56.
  MoveBy(glm::max(view.min + kRevealMargin - wanted.min, Vec2(0)) +
         glm::min(view.max - kRevealMargin - wanted.max, Vec2(0)));
}

void ScrollView::Push(Vec2 direction) { velocity += direction * kPushSpeed; }

void ScrollView::OnPointerDown(const Pointer& pointer) {
  held = true;
  grip = RectOf(*this).ToLocal(pointer.position);
  velocity = {};
}

void ScrollView::OnDrag(const Pointer& pointer) {
  const Vec2 at = RectOf(*this).ToLocal(pointer.position), moved = at - std::exchange(grip, at);
  dragged += moved;
  MoveBy(moved);
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  const Vec2 moved = std::exchange(dragged, {});
  // A finger that rests halves the velocity each frame, so letting go after a pause hardly coasts.
  if (held && seconds > 0) velocity = Lerp(velocity, moved / seconds, 0.5f);
  if (held) return;
  // Also when at rest, in case the content has shrunk.
  MoveBy(velocity * seconds);
  velocity *= glm::length(velocity) > 1 ? std::exp(-kFriction * seconds) : 0;
}

}  // namespace brumax
