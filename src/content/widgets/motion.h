// Small movements that any widget can take on. They run on real time, so also in a pause.
#pragma once

#include "engine/ui/canvas_group.h"

namespace brumax {

class UiText;

// Fades and pops the widget in each time it is shown.
class Entrance : public Component {
 public:
  Entrance() : group(gameObject.AddComponent<CanvasGroup>()) {}

  float fromScale = 0.85f;
  float delay = 0, seconds = 0.22f;
  // The name of a clip, if any.
  std::string sound;

  void OnEnable() override { StartRoutine(Play()); }

 private:
  Routine Play();

  CanvasGroup& group;
};

// Breathes in and out.
class Pulse : public Component {
 public:
  float amount = 0.08f, beatsPerSecond = 1.2f;

  void OnLateFrame() override;
};

// A notice that hides again by itself. A call of "Play" shows it too.
class Toast : public Component {
 public:
  Toast() { Expose("Play", &Toast::Play); }

  float seconds = 2.5f;

  void OnEnable() override { StartRoutine(HideLater()); }
  // From the start, even if it is showing.
  void Play();

 private:
  Routine HideLater();
};

// Swells for a moment whenever the label's text changes.
class SwellOnChange : public Component {
 public:
  Ref<UiText> label;

  void OnLateFrame() override;

 private:
  std::string shown;
  float swell = 0;
};

}  // namespace brumax
