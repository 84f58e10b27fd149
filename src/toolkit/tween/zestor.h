// The tween library's entry point.
//
//   fade = Zestor::ZestyAlpha(image, 0, 0.3f)->SetEase(Ease::EaseOutQuad)->Start();
//
// A `Zesty` factory gives an unstarted tween of one property. One that animates a part of a value
// leaves the other parts to whoever else writes them.
#pragma once

#include "toolkit/tween/zestor_host.h"
#include "toolkit/tween/zestor_runtime_core.h"
#include "toolkit/tween/zestor_sequencer.h"

namespace brumax::Tamsel::Zestor {

class Zestor {
 public:
  Zestor() = delete;

  // A tween of anything. Its target is the host, so the getter and setter have to outlast the run.
  template <typename T>
  static TweenOf<T> To(std::type_identity_t<ZestorGetter<T>> getter,
                       std::type_identity_t<ZestorSetter<T>> setter, T end, float duration) {
    return std::make_shared<ZestorRuntimeCore<T>>(&ZestorHost::Get(), std::move(getter),
                                                  std::move(setter), std::move(end), duration);
  }

  // Transforms. Angles are Euler degrees.
  static TweenOf<Vec3> ZestyScale(Transform& transform, Vec3 to, float duration);
  // Starts from the x scale, and writes all three alike.
  static TweenOf<float> ZestyScale(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyScaleX(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyScaleY(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyScaleZ(Transform& transform, float to, float duration);
  static TweenOf<Vec3> ZestyMove(Transform& transform, Vec3 to, float duration);
  static TweenOf<float> ZestyMoveX(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyMoveY(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyMoveZ(Transform& transform, float to, float duration);
  static TweenOf<Vec3> ZestyLocalMove(Transform& transform, Vec3 to, float duration);
  static TweenOf<float> ZestyLocalMoveX(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyLocalMoveY(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyLocalMoveZ(Transform& transform, float to, float duration);
  static TweenOf<Vec3> ZestyRotate(Transform& transform, Vec3 to, float duration);
  static TweenOf<Quat> ZestyRotateQuaternion(Transform& transform, Quat to, float duration);
  static TweenOf<Vec3> ZestyLocalRotate(Transform& transform, Vec3 to, float duration);
  static TweenOf<Quat> ZestyLocalRotateQuaternion(Transform& transform, Quat to, float duration);

  // Shakes of the local placement. They start at once; a stopped one leaves the object where it is.
  static CoroutineHandle ZestyShakePosition(
      Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
      bool fadeOut = true, ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
  static CoroutineHandle ZestyShakeScale(
      Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
      bool fadeOut = true, ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
  static CoroutineHandle ZestyShakeRotation(
      Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
      bool fadeOut = true, ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);

  // Sequencers. The first released is the first reused.
  static std::shared_ptr<ZestorSequencer> GetZestorSequencer();
  static void ReleaseZestorSequencer(std::shared_ptr<ZestorSequencer> zestorSequencer);

  // Routines on the host.
  static CoroutineHandle StartCoroutine(Routine enumerator);
  static CoroutineHandle RunCoroutine(Component& owner, Routine coroutine);
  static void StopCoroutine(const CoroutineHandle& coroutineHandle);
  // Each waits once, then calls back.
  static RoutineRef WaitForSeconds(float duration, ZestorCallBack OnComplete = ZestorCallBack());
  static RoutineRef WaitForEndOfFrame(ZestorCallBack OnComplete = ZestorCallBack());
  static RoutineRef WaitForFixedUpdate(ZestorCallBack OnComplete = ZestorCallBack());
  static RoutineRef WaitForCustomYieldInstruction(Wait instruction,
                                                  ZestorCallBack OnComplete = ZestorCallBack());

 private:
  static Routine RunActionAfterInstruction(Wait instruction, ZestorCallBack action);
};

}  // namespace brumax::Tamsel::Zestor
