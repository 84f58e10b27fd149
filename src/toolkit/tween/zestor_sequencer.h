// Plays tweens, delays and callbacks one after another. Take one from
// `Zestor::GetZestorSequencer`; when it has played to its end it goes back there to be reused.
#pragma once

#include <vector>

#include "toolkit/tween/zestor_runtime.h"

namespace brumax::Tamsel::Zestor {

class ZestorSequencer : public std::enable_shared_from_this<ZestorSequencer> {
 public:
  // An unstarted tween. It plays a single leg, whatever its loop settings.
  void Append(Tween zestorRuntime);
  void AppendCallback(ZestorEventHandler action);
  // In scaled seconds.
  void Delay(float delay);
  void SetOnStarted(ZestorEventHandler onStarted) { _OnStarted.Set(std::move(onStarted)); }
  void SetOnComplected(ZestorEventHandler onComplected) {
    _OnComplected.Set(std::move(onComplected));
  }

  void Run();
  void Pause();
  void Resume();
  // Without the completion handler. A stopped sequencer isn't reused.
  void Stop();
  bool IsPaused() const { return _isPaused; }
  // Of the tweens and delays; the tweens' own start delays aren't counted.
  float Duration() const;

  // Releases it, then calls the completion handler, which may take it again.
  void Finished();
  void Reset();

 private:
  // `self` keeps the sequencer alive while it plays.
  Routine Play(std::shared_ptr<ZestorSequencer> self);

  std::vector<std::shared_ptr<ZestorRuntimeBase>> zestorRuntimeBases;
  CoroutineHandle _coroutine;
  Tween _currentZestorRuntime;
  HandlerSlot _OnStarted, _OnComplected;
  bool _isPaused = false;
  float _delay = 0;
};

}  // namespace brumax::Tamsel::Zestor
