#include "engine/ui/controls/ui_slider.h"

#include "engine/ui/ui_image.h"

namespace brumax {

void UiSlider::SetValue(float newValue) {
  if (std::isnan(newValue)) newValue = minValue;
  newValue = std::max(minValue, std::min(newValue, maxValue));
  if (std::exchange(value, newValue) != newValue) onValueChanged.Raise(newValue);
}

void UiSlider::OnLateFrame() {
  const float share = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
  if (fill) fill->fillAmount = share;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

bool UiSlider::OnNudge(Vec2 direction) {
  constexpr float kSteps = 20;
  SetValue(value + direction.x * (maxValue - minValue) / kSteps);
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
  SetValue(Lerp(minValue, maxValue, along / track.Size().x));
}

}  // namespace brumax
