// A two-layer bar that can stay out of sight until its value changes.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class UiImage;

class ZestyBar : public Component {
 public:
  enum class BarType { AlwaysVisible, ToggleVisibilityOnHit };

  // What is shown and hidden; a child of this component's object.
  Ref<GameObject> healthBar;
  Ref<UiImage> outerFill, innerFill;
  BarType healthBarType = BarType::AlwaysVisible;
  // Counted from the latest hit.
  float visibilityTime = 2;

  void OnFirstFrame() override { ChangeType(healthBarType); }

  void SetValue(float normalisedValue);
  void ChangeType(BarType healthBarType);
  void ToggleVisibility(bool value) { healthBar->SetActive(value); }

 private:
  Routine HideLater();

  RoutineRef visibilityCoroutine;
};

}  // namespace brumax
