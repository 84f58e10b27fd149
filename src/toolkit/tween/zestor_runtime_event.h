// A tween's callbacks, one handler for each, and the events along its timeline.
#pragma once

#include <list>
#include <memory>

#include "toolkit/tween/zestor_types.h"

namespace brumax::Tamsel::Zestor {

// Holds one handler, which may replace itself while it runs.
class HandlerSlot {
 public:
  void Set(ZestorEventHandler handler) {
    held = handler ? std::make_shared<ZestorEventHandler>(std::move(handler)) : nullptr;
  }
  void Invoke() const {
    if (!held) return;
    const auto running = held;
    (*running)();
  }

 private:
  std::shared_ptr<const ZestorEventHandler> held;
};

class ZestorTimelineEvent {
 public:
  // `time` is a leg's progress, 0 to 1.
  ZestorTimelineEvent(float time, ZestorEventHandler action)
      : _action(std::move(action)), _time(time) {}

  const ZestorEventHandler& Action() const { return _action; }
  float Time() const { return _time; }
  bool IsTriggered() const { return _isTriggered; }

  void Invoke() {
    // Marked first, so that an action that restarts the tween finds its reset intact.
    _isTriggered = true;
    if (_action) _action();
  }
  void Reset() { _isTriggered = false; }

 private:
  ZestorEventHandler _action;
  float _time;
  bool _isTriggered = false;
};

class ZestorRuntimeEvent {
 public:
  void AddTimeEvent(float time, ZestorEventHandler action) {
    timelineEvents.emplace_back(time, std::move(action));
  }
  void ProcessTimelineEvents(float timeline) {
    for (ZestorTimelineEvent& event : timelineEvents) {
      if (!event.IsTriggered() && event.Time() <= timeline) event.Invoke();
    }
  }
  void ResetTimelineEvents() {
    for (ZestorTimelineEvent& event : timelineEvents) event.Reset();
  }

  void SetOnStart(ZestorEventHandler handler) { OnStart.Set(std::move(handler)); }
  void SetOnUpdate(ZestorEventHandler handler) { OnTick.Set(std::move(handler)); }
  void SetOnComplected(ZestorEventHandler handler) { OnComplected.Set(std::move(handler)); }
  void SetOnStepComplete(ZestorEventHandler handler) { OnStepComplete.Set(std::move(handler)); }

  void InvokeOnStart() const { OnStart.Invoke(); }
  void InvokeOnUpdate() const { OnTick.Invoke(); }
  void InvokeOnComplected() const { OnComplected.Invoke(); }
  void InvokeOnStepComplete() const { OnStepComplete.Invoke(); }

 private:
  // A list, because an action may add another event.
  std::list<ZestorTimelineEvent> timelineEvents;
  HandlerSlot OnStart, OnTick, OnComplected, OnStepComplete;
};

}  // namespace brumax::Tamsel::Zestor
