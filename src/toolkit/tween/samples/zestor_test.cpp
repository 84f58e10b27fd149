#include "toolkit/tween/samples/zestor_test.h"

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "toolkit/tween/zestor.h"

namespace brumax::Tamsel::Zestor::Samples {
namespace {

constexpr float kSeconds = 0.2f, kRandomness = 90;

ZestorEventHandler Logging(const char* line) {
  return [line] { Log::Info("{}", line); };
}

}  // namespace

void ZestorTest::TestZestor() {
  if (Input::WentDown(Control("<Keyboard>/t"))) {
    Log::Info("TestZestor");
    zestorRuntime = Zestor::ZestyScale(*zestorTarget, Vec3(2), kSeconds)
                        ->SetTimeMode(TimeMode::Unscaled)
                        ->SetLoop(1, LoopType::Yoyo)
                        ->Start();
  }
  if (Input::WentDown(Control("<Keyboard>/space"))) Scenes::Load(sceneName);
  if (Input::WentDown(Control("<Keyboard>/e"))) {
    Object* tweened = zestorRuntime ? zestorRuntime->Target() : nullptr;
    if (auto* component = dynamic_cast<Component*>(tweened)) tweened = &component->transform;
    const auto* placed = dynamic_cast<Transform*>(tweened);
    Log::Info("{}", placed ? placed->gameObject.name : "No target");
  }
}

void ZestorTest::TestRaw() {
  const auto get = [scaled = zestorTarget] { return scaled->LocalScale().x; };
  const auto set = [scaled = zestorTarget](float x) {
    scaled->SetLocalScale({x, scaled->LocalScale().y, scaled->LocalScale().z});
  };
  zestorRuntime = Zestor::To(get, set, 2 * get(), kSeconds)
                      ->SetTimeMode(TimeMode::Unscaled)
                      ->SetLoop(0, LoopType::Yoyo)
                      ->Start();
}

void ZestorTest::TestShake() {
  if (Input::Value(Control("<Keyboard>/space")).x == 0) return;
  constexpr std::array kShakes = {Zestor::ZestyShakePosition, Zestor::ZestyShakeRotation,
                                  Zestor::ZestyShakeScale};
  kShakes.at(size_t(testMode))(*target, shakeDuration, dir, vibrateCount, kRandomness, fadeOut,
                               randomnessMode);
}

void ZestorTest::FullUsage() {
  const Tween tween = Zestor::ZestyScale(transform, Vec3(1), kSeconds)
                          ->SetTimeMode(TimeMode::Unscaled)
                          ->SetLoop(2, LoopType::Incremental)
                          ->AddTimeEvent(0.5f, Logging("Time Event"))
                          ->SetOnStart(Logging("On Start"))
                          ->SetOnTick(Logging("On Tick"))
                          ->SetOnStepComplete(Logging("On StepComplete"))
                          ->SetOnCompleted(Logging("On Complected"))
                          ->Start();
  tween->Pause();
  tween->Stop();
}

}  // namespace brumax::Tamsel::Zestor::Samples
