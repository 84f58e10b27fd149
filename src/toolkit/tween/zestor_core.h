// What a tween does: its run, frame by frame, and the arithmetic of each type of value.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "toolkit/tween/zestor_runtime_controller.h"
#include "toolkit/tween/zestor_runtime_param.h"

namespace brumax {
class ScrollView;
class Transform;
}  // namespace brumax

namespace brumax::Tamsel::Zestor {

template <typename T>
concept BlendsByComponent = std::same_as<T, float> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Color>;

class ZestorCore {
 public:
  // One run. It shares the settings, so that it sees changes to them.
  template <typename T>
  static Routine Do(T startingValue, ZestorSetter<T> valueToModify, T destination,
                    std::shared_ptr<const ZestorRuntimeParam> zestorRuntimeParam,
                    std::shared_ptr<ZestorRuntimeController> zestorRuntimeController);
  // Whether a leg at this progress has ended.
  static bool HasFinished(float duration, bool forward) {
    return forward ? !(duration < 1) : !(duration > 0);
  }

  // Jitters around `original` and puts it back. `vibrato` is in radians a second. `fadeOut` takes
  // as long again, to ease back from the last jolt.
  static Routine Shake(Vec3 original, ZestorSetter<Vec3> valueToModify, float duration,
                       Vec3 strength, int vibrato, float randomness, bool fadeOut,
                       ShakeRandomnessMode randomnessMode);

  static float GetEaseValue(const ZestorRuntimeParam& zestorRuntimeParam, float time) {
    const Curve* custom = zestorRuntimeParam.CustomEase();
    return custom ? custom->Evaluate(time) : zestorRuntimeParam.EaseFunction()(0, 1, time);
  }
  // Never leaves the stretch between the two values, even on a curve that overshoots.
  template <typename T>
  static T GetValue(const T& startingValue, const T& destination,
                    const ZestorRuntimeParam& zestorRuntimeParam, float i) {
    return Blend(startingValue, destination, zestorRuntimeParam,
                 Clamp01(GetEaseValue(zestorRuntimeParam, i)));
  }
  template <typename T>
  static T AddValue(const T& first, const T& second);
  template <typename T>
  static T SubtractValue(const T& first, const T& second);

  static Quat AddQuaternion(Quat a, Quat b) { return a * b; }
  static Quat SubtractQuaternion(Quat a, Quat b);
  static std::string StringLerp(const std::string& from, const std::string& to,
                                const ZestorRuntimeParam& zestorRuntimeParam, float i) {
    return GetValue(from, to, zestorRuntimeParam, i);
  }

  // Logs an error and gives 0 for a text that is no number.
  static float TextToFloat(const std::string& text);
  // Stops and lays out the view, and gives the content's local position that brings `child`, one
  // of its items, to the view's pivot.
  static Vec2 GetSnapToPositionToBringChildIntoView(ScrollView& scrollRect, const Transform& child);

 private:
  static float FrameTime(const ZestorRuntimeParam& param,
                         const ZestorRuntimeController& controller) {
    if (controller.IsPaused()) return 0;
    return param.TimeMode() == TimeMode::Scaled ? Time::Delta() : Time::UnscaledDelta();
  }
  template <typename T>
  static T Blend(const T& from, const T& to, const ZestorRuntimeParam& param, float fraction);
  static std::string NameOfType(const std::type_info& type);
  static Quat BlendRotations(Quat from, Quat to, float fraction);
  static std::string BlendTexts(const std::string& from, const std::string& to,
                                TextAnimationMode mode, float fraction);
};

template <typename T>
Routine ZestorCore::Do(T startingValue, ZestorSetter<T> valueToModify, T destination,
                       std::shared_ptr<const ZestorRuntimeParam> zestorRuntimeParam,
                       std::shared_ptr<ZestorRuntimeController> zestorRuntimeController) {
  const ZestorRuntimeParam& param = *zestorRuntimeParam;
  ZestorRuntimeController& controller = *zestorRuntimeController;
  // A handler may stop, complete or restart the tween; this run then ends before it writes again.
  const unsigned run = controller.BeginRun();

  float currentDelay = controller.StartDelay();
  while (currentDelay > 0) {
    currentDelay -= FrameTime(param, controller);
    co_await NextFrame();
  }
  controller.OnStart();
  if (!controller.IsCurrent(run)) co_return;
  const bool instant = controller.Duration() <= 0;
  const float rate = instant ? 0 : 1 / controller.Duration();
  bool forward = true;
  float i = 0;
  int loopCount = 1;

  for (bool first = true;; first = false) {
    if (!first) co_await NextFrame();
    if (controller.IsPaused()) continue;
    i = instant ? (forward ? 1 : 0) : i + (forward ? rate : -rate) * FrameTime(param, controller);
    if (!controller.Target()) co_return;
    // The progress overruns on a leg's last frame, where some curves turn back or aren't defined.
    valueToModify(instant ? Blend(startingValue, destination, param, i)
                          : GetValue(startingValue, destination, param, Clamp01(i)));
    controller.Process(i);
    if (!controller.IsCurrent(run)) co_return;
    if (!HasFinished(i, forward)) continue;

    if (param.LoopCount() > 0 && loopCount >= param.LoopCount()) break;
    ++loopCount;
    controller.OnCompleteStep();
    if (!controller.IsCurrent(run)) co_return;
    currentDelay = controller.StepDelay();
    while (currentDelay > 0) {
      currentDelay -= FrameTime(param, controller);
      co_await NextFrame();
    }
    switch (param.GetLoopType()) {
      case LoopType::Restart:
        i = 0;
        forward = true;
        break;
      case LoopType::Yoyo:
        forward = !forward;
        break;
      case LoopType::Incremental:
        startingValue = std::exchange(
            destination, AddValue(destination, SubtractValue(destination, startingValue)));
        i = 0;
        break;
    }
  }
  controller.OnCompleted();
}

template <typename T>
T ZestorCore::Blend(const T& from, const T& to, const ZestorRuntimeParam& param, float fraction) {
  if constexpr (BlendsByComponent<T>) {
    return fraction < 1 ? Lerp(from, to, fraction) : to;
  } else if constexpr (std::same_as<T, Quat>) {
    return BlendRotations(from, to, fraction);
  } else if constexpr (std::same_as<T, std::string>) {
    return BlendTexts(from, to, param.TextAnimationMode(), fraction);
  } else {
    Log::Error("Type not supported");
    return T{};
  }
}

template <typename T>
T ZestorCore::AddValue(const T& first, const T& second) {
  if constexpr (BlendsByComponent<T>) {
    return first + second;
  } else if constexpr (std::same_as<T, Quat>) {
    return AddQuaternion(first, second);
  } else if constexpr (std::same_as<T, std::string>) {
    return first;
  } else {
    Log::Error("Type not supported :{}", NameOfType(typeid(T)));
    return T{};
  }
}

template <typename T>
T ZestorCore::SubtractValue(const T& first, const T& second) {
  if constexpr (BlendsByComponent<T>) {
    return first - second;
  } else if constexpr (std::same_as<T, Quat>) {
    return SubtractQuaternion(first, second);
  } else if constexpr (std::same_as<T, std::string>) {
    return first;
  } else {
    Log::Error("Type not supported");
    return T{};
  }
}

}  // namespace brumax::Tamsel::Zestor
