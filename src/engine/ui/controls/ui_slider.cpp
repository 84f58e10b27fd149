/*
 * Dragging and nudging go through SetShare into SetValue, which clamps and raises the event only
 * if the value differs. Share and SetShare apply the taper in opposite directions, so a dragged
 * handle stays under the finger. Each late frame copies the share to the fill and handle.
 */
#include "engine/ui/controls/ui_slider.h"

#include "engine/ui/ui_image.h"

namespace brumax {

void UiSlider::SetValue(float newValue) {
  if (std::isnan(newValue)) newValue = minValue;
  newValue = std::max(minValue, std::min(newValue, maxValue));
  if (std::exchange(value, newValue) != newValue) onValueChanged.Raise(newValue);
}

float UiSlider::Share() const {
  if (maxValue <= minValue) return 0;
  return std::pow(Clamp01((value - minValue) / (maxValue - minValue)), taper);
}

void UiSlider::SetShare(float share) {
  SetValue(Lerp(minValue, maxValue, std::pow(Clamp01(share), 1 / taper)));
}

void UiSlider::OnLateFrame() {
  const float share = Share();
  if (fill) fill->fillAmount = share;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

bool UiSlider::OnNudge(Vec2 direction) {
  constexpr float kSteps = 20;
  // Rounding lands on a twentieth: a share of 0.52 nudged right gives round(11.4) / 20 = 0.55.
  if (direction.x != 0) SetShare(std::round(Share() * kSteps + direction.x) / kSteps);
  return direction.x != 0;
}

void UiSlider::OnPointerDown(const Pointer& pointer) {
  UiControl::OnPointerDown(pointer);
  OnDrag(pointer);
}

void UiSlider::OnDrag(const Pointer& pointer) {
  const UiRect& track =
      handle ? *handle->transform.Parent()->gameObject.GetComponent<UiRect>() : RectOf(*this);
  const float along = track.ToLocal(pointer.position).x - track.LocalRect().min.x;
  SetShare(along / track.Size().x);
}

}  // namespace brumax
