/*
 * A sequence is a list of steps that one coroutine walks in order. `Run` starts `Play`, which
 * starts each tween and waits for it, counts a delay down frame by frame, and calls a callback at
 * once. `_currentZestorRuntime` and `_isPaused` are how `Pause`, `Resume` and `Stop` reach the
 * step that is playing.
 */
#include "toolkit/tween/zestor_sequencer.h"

#include "toolkit/tween/zestor.h"

namespace brumax::Tamsel::Zestor {

void ZestorSequencer::Append(Tween zestorRuntime) {
  zestorRuntimeBases.push_back(std::move(zestorRuntime));
}

void ZestorSequencer::AppendCallback(ZestorEventHandler action) {
  zestorRuntimeBases.push_back(std::make_shared<ZestorCallBack>(std::move(action)));
}

void ZestorSequencer::Delay(float delay) {
  zestorRuntimeBases.push_back(std::make_shared<ZestorDelay>(delay));
}

void ZestorSequencer::Run() {
  for (const auto& step : zestorRuntimeBases) {
    // A tween set to loop without end would never complete, and the steps after it would never
    // come.
    if (auto* tween = dynamic_cast<ZestorRuntime*>(step.get())) tween->SetLoop(1, LoopType::Yoyo);
  }
  // `shared_from_this` needs a `shared_ptr` that already owns the sequencer; without one it
  // throws.
  _coroutine.Begin(Zestor::Init(), Play(shared_from_this()));
}

void ZestorSequencer::Pause() {
  // The flag holds a delay, which has no tween to pause.
  _isPaused = true;
  if (_currentZestorRuntime) _currentZestorRuntime->Pause();
}

void ZestorSequencer::Resume() {
  _isPaused = false;
  if (_currentZestorRuntime) _currentZestorRuntime->Resume();
}

void ZestorSequencer::Stop() {
  _coroutine.Stop();
  if (_currentZestorRuntime) _currentZestorRuntime->Stop();
}

float ZestorSequencer::Duration() const {
  float total = 0;
  for (const auto& step : zestorRuntimeBases) {
    // Callbacks don't have this interface, so they add nothing to the total.
    if (auto* timed = dynamic_cast<const IHasDuration*>(step.get())) total += timed->Duration();
  }
  return total;
}

void ZestorSequencer::Finished() {
  Zestor::ReleaseZestorSequencer(shared_from_this());
  _OnComplected.Invoke();
}

void ZestorSequencer::Reset() {
  zestorRuntimeBases.clear();
  _currentZestorRuntime = nullptr;
  _OnStarted = _OnComplected = {};
  _isPaused = false;
  _delay = 0;
}

Routine ZestorSequencer::Play(std::shared_ptr<ZestorSequencer> self) {
  // A handler that stops the sequence doesn't end this routine before its next wait.
  const CoroutineHandle run = _coroutine;
  _OnStarted.Invoke();
  for (size_t i = 0; i < zestorRuntimeBases.size() && !run.IsStopped(); ++i) {
    // This copy keeps the step alive even if a handler empties the list meanwhile.
    const auto step = zestorRuntimeBases[i];
    if (!step) continue;
    // Null for a delay or a callback, so that `Pause` and `Stop` don't reach back to the tween
    // before it.
    _currentZestorRuntime = std::dynamic_pointer_cast<ZestorRuntime>(step);
    if (const Tween tween = _currentZestorRuntime) {
      // One whose target has been destroyed could only fail to read its start value.
      if (!tween->Target()) continue;
      tween->Start();
      co_await WaitUntilZestorComplected(tween);
    } else if (auto* pause = dynamic_cast<ZestorDelay*>(step.get())) {
      _delay = pause->Duration();
      // With frames of 0.2 seconds a delay of 0.5 takes three: 0.3, 0.1, then -0.1. The overshoot
      // isn't taken off the next step.
      while (_delay > 0) {
        if (!_isPaused) _delay -= Time::Delta();
        co_await NextFrame();
      }
    } else if (auto* callback = dynamic_cast<ZestorCallBack*>(step.get())) {
      callback->Invoke();
    }
  }
  if (!run.IsStopped()) self->Finished();
}

}  // namespace brumax::Tamsel::Zestor
