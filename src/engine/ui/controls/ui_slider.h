// A value chosen along a horizontal track. Not interactable, it serves as a progress bar.
#pragma once

#include "engine/ui/controls/ui_control.h"

namespace brumax {

class UiImage;

class UiSlider : public UiControl {
 public:
  float minValue = 0, maxValue = 1;
  // Above 1, more of the track goes to the values near the maximum.
  float taper = 1;
  // Both optional. The handle travels across its parent, which is then the track.
  Ref<UiImage> fill;
  Ref<UiRect> handle;
  // Whoever changed it.
  Event<float> onValueChanged;

  float Value() const { return value; }
  // Clamped to the range.
  void SetValue(float newValue);

  void OnLateFrame() override;
  bool OnNudge(Vec2 direction) override;
  Drag DragRule() const override { return Drag::Keep; }
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;

 private:
  // How far along the track the value lies.
  float Share() const;
  void SetShare(float share);

  float value = 0;
};

}  // namespace brumax
