// A tween's target, timing and callbacks, and the hooks through which a run raises them.
#pragma once

#include "engine/core/ref.h"
#include "toolkit/tween/zestor_runtime_event.h"

namespace brumax::Tamsel::Zestor {

class ZestorRuntimeController {
 public:
  ZestorRuntimeController(Object* target, float duration) : _target(target), _duration(duration) {}

  // Null once it has been destroyed.
  Object* Target() const { return _target; }
  ZestorRuntimeEvent& ZestorEvent() { return _zestorEvent; }
  float StartDelay() const { return _startDelay; }
  float StepDelay() const { return _stepDelay; }
  float Duration() const { return _duration; }
  bool IsPaused() const { return _isPaused; }
  // Whether the run has finished a leg and gone on to another.
  bool IsStepCompleted() const { return _isStepCompleted; }

  void SetStartDelay(float delay) { _startDelay = delay; }
  void SetStepDelay(float delay) { _stepDelay = delay; }
  void SetDuration(float duration) { _duration = duration; }
  void SetIsPaused(bool paused) { _isPaused = paused; }
  // Each run holds the number that it was begun with. A stop or a new run changes it, so that a run
  // whose own handler stopped, completed or restarted the tween sees that it is over.
  unsigned BeginRun() { return ++_run; }
  void EndRun() { ++_run; }
  bool IsCurrent(unsigned run) const { return run == _run; }
  void Pause() { _isPaused = true; }
  void Resume() { _isPaused = false; }

  void OnStart() {
    _isStepCompleted = false;
    _zestorEvent.InvokeOnStart();
    _zestorEvent.ResetTimelineEvents();
  }
  void Process(float timeline) {
    _zestorEvent.InvokeOnUpdate();
    _zestorEvent.ProcessTimelineEvents(timeline);
  }
  void OnCompleteStep() {
    _isStepCompleted = true;
    _zestorEvent.InvokeOnStepComplete();
    _zestorEvent.ResetTimelineEvents();
  }
  void OnCompleted() const { _zestorEvent.InvokeOnComplected(); }

 private:
  Ref<Object> _target;
  float _startDelay = 0, _stepDelay = 0, _duration;
  unsigned _run = 0;
  bool _isPaused = false, _isStepCompleted = false;
  ZestorRuntimeEvent _zestorEvent;
};

}  // namespace brumax::Tamsel::Zestor
