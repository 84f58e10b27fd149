// A tween: one value of one object, animated over time. A factory of `Zestor` makes it unstarted;
// it can be run again and again, and dropping it doesn't stop its run.
//
// A run ends by itself when its target is destroyed. A handler that uses anything that may die
// before the target must hold it by `Ref`.
#pragma once

#include <memory>

#include "toolkit/tween/coroutine_handle.h"
#include "toolkit/tween/zestor_runtime_controller.h"
#include "toolkit/tween/zestor_runtime_param.h"

namespace brumax::Tamsel::Zestor {

class ZestorRuntime;
using Tween = std::shared_ptr<ZestorRuntime>;

class ZestorRuntime : public ZestorRuntimeBase,
                      public IHasDuration,
                      public std::enable_shared_from_this<ZestorRuntime> {
 public:
  Object* Target() const { return _zestorRuntimeController.Target(); }
  float Duration() const override { return _zestorRuntimeController.Duration(); }
  // Whether the last run came to its end. False for a new tween, and for a stopped one.
  bool IsFinished() const { return _coroutine.IsDone(); }
  // Started and not finished; that includes stopped.
  bool IsLive() const { return _coroutine.MoveNext(); }
  bool IsStepCompleted() const { return _zestorRuntimeController.IsStepCompleted(); }

  // The start delay and the duration apply from the next run; everything else applies at once.
  Tween SetDelay(float delay);
  Tween SetStepDelay(float delay);
  Tween ChangeDuration(float duration);
  void SetDuration(float duration) { _zestorRuntimeController.SetDuration(duration); }
  // A count of 0 or less is endless.
  Tween SetLoop(int loopCount, LoopType loopType);
  Tween SetTimeMode(TimeMode timeMode);
  Tween SetEase(Ease curveType);
  Tween SetEase(const Curve& customCurve);
  Tween SetTextAnimationMode(TextAnimationMode mode);

  // Each of these replaces the handler before it.
  Tween SetOnStart(ZestorEventHandler onStart);
  Tween SetOnTick(ZestorEventHandler onTick);
  Tween SetOnCompleted(ZestorEventHandler onComplected);
  // After each leg but the last.
  Tween SetOnStepComplete(ZestorEventHandler onStepComplete);
  // Once in each leg, when its progress (0 to 1) has reached `time`.
  Tween AddTimeEvent(float time, ZestorEventHandler action);

  // Calls `preStart` and runs from the property's present value. On a live tween it only resumes,
  // so a stopped one stays stopped: restart that with one of the other two starts.
  virtual Tween Start(const ZestorEventHandler& preStart = {}) = 0;
  // Runs from the value that was last read, replacing a live run.
  virtual Tween StartFromOrigin() = 0;
  // The pause belongs to the tween, so it also holds a new run.
  void Pause() { _zestorRuntimeController.Pause(); }
  void Resume() { _zestorRuntimeController.Resume(); }
  // Without any callback. A handler of this tween may call it; the run then ends at once.
  void Stop() {
    _zestorRuntimeController.EndRun();
    _coroutine.Stop();
  }

 protected:
  ZestorRuntime(Object* target, float duration) : _zestorRuntimeController(target, duration) {}
  // Replaces the last run, on the tween host.
  void BeginRun(Routine run);

  ZestorRuntimeParam _runtimeParam;
  ZestorRuntimeController _zestorRuntimeController;

 private:
  CoroutineHandle _coroutine;
};

// To `co_await`. They follow the tween through restarts, and don't wait for one never started.
struct WaitUntilZestorComplected : Wait {
  explicit WaitUntilZestorComplected(Tween zestorRuntime);
  bool keepWaiting() const { return _zestorRuntime->IsLive(); }
  Tween _zestorRuntime;
};

struct WaitUntilZestorComplectedOrStep : Wait {
  explicit WaitUntilZestorComplectedOrStep(Tween zestorRuntime);
  bool keepWaiting() const {
    return _zestorRuntime->IsLive() && !_zestorRuntime->IsStepCompleted();
  }
  Tween _zestorRuntime;
};

}  // namespace brumax::Tamsel::Zestor
