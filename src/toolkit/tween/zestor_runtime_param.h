// The settings that shape a tween's values. A run reads them afresh each time it needs one.
#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "toolkit/tween/easing.h"
#include "toolkit/tween/zestor_types.h"

namespace brumax::Tamsel::Zestor {

class ZestorRuntimeParam {
 public:
  LoopType GetLoopType() const { return _loopType; }
  // Legs in a run; 0 or less is endless.
  int LoopCount() const { return _loopCount; }
  enum TimeMode TimeMode() const { return _timeMode; }
  enum TextAnimationMode TextAnimationMode() const { return textAnimationMode; }
  Ease EaseType() const { return _ease; }
  // While there is one, it replaces the ease.
  const Curve* CustomEase() const { return _customEase.get(); }
  // A value that is no `Ease` counts as `Linear`.
  EasingFunction::Function EaseFunction() const {
    if (!easeFunction) easeFunction = EasingFunction::GetEasingFunction(_ease);
    return easeFunction ? easeFunction : EasingFunction::Linear;
  }

  void SetLoop(int loopCount, LoopType loopType) {
    _loopCount = loopCount;
    _loopType = loopType;
  }
  void SetTimeMode(enum TimeMode timeMode) { _timeMode = timeMode; }
  void SetTextAnimationMode(enum TextAnimationMode mode) { textAnimationMode = mode; }
  void SetEase(Ease curveType) {
    _ease = curveType;
    easeFunction = nullptr;
  }
  // A curve without keys takes the custom ease away.
  void SetCustomEase(const Curve& customEase) {
    _customEase = customEase.Keys().empty() ? nullptr : std::make_unique<Curve>(customEase);
  }

 private:
  LoopType _loopType = LoopType::Restart;
  enum TimeMode _timeMode = TimeMode::Scaled;
  Ease _ease = Ease::Linear;
  enum TextAnimationMode textAnimationMode = TextAnimationMode::ClearOldText;
  std::unique_ptr<Curve> _customEase;
  mutable EasingFunction::Function easeFunction = nullptr;
  int _loopCount = 1;
};

}  // namespace brumax::Tamsel::Zestor
