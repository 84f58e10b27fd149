// A bench for trying the tween library by hand, with keys and buttons.
#pragma once

#include "engine/ui/ui_text.h"
#include "toolkit/tween/zestor_runtime.h"

namespace brumax::Tamsel::Zestor::Samples {

class ZestorTest : public Component {
 public:
  enum class TestMode { Position, Rotation, Scale };

  // What `TestShake` shakes, and how hard along each axis.
  Ref<Transform> target;
  Vec3 dir;
  float shakeDuration = 0.5f, shakePower = 0.5f;
  int vibrateCount = 10;
  bool fadeOut = false;
  ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full;
  TestMode testMode = TestMode::Position;
  // What is scaled, and the last tween of it.
  Ref<Transform> zestorTarget;
  Tween zestorRuntime;
  Ref<UiText> text;
  std::string sceneName;

  // T doubles the scale, Space loads the scene, and E logs the last tween's target.
  void TestZestor();
  // Swings the x scale for ever, through `Zestor::To`.
  void TestRaw();
  // Only while Space is down.
  void TestShake();
  // Sets every handler, then starts, pauses and stops at once.
  void FullUsage();

  void OnFrame() override { TestZestor(); }
};

}  // namespace brumax::Tamsel::Zestor::Samples
