// Timed routines: coroutines that a component starts and the frame loop resumes.
//
//   Routine Door::Close(float delay) {
//     co_await Seconds(delay);
//     co_await Slide();  // another routine, run to its end
//   }
//
// Pass parameters by value, and don't make a capturing lambda a coroutine.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/live_list.h"
#include "engine/core/ref.h"

namespace brumax {

class Component;
class RoutineRun;

// Something to `co_await`. Every wait but `FixedStep` and `EndOfFrame` lasts at least until the
// next frame.
struct Wait {
  enum class Kind { Frame, Seconds, RealSeconds, Until, FixedStep, EndOfFrame };

  explicit Wait(Kind kind, float seconds = 0, std::function<bool()> isOver = {})
      : kind(kind), seconds(seconds), isOver(std::move(isOver)) {}

  bool await_ready() const { return false; }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) {
    routine.promise().run->Begin(*this);
  }
  void await_resume() const {}

  Kind kind;
  float seconds;
  std::function<bool()> isOver;
};

inline Wait NextFrame() { return Wait(Wait::Kind::Frame); }
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
inline Wait FixedStep() { return Wait(Wait::Kind::FixedStep); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
// Polled once a frame. GCC 12 destroys a lambda written inside `co_await` twice: capture only
// pointers, `Ref`s and numbers there.
inline Wait Until(std::function<bool()> isOver) {
  return Wait(Wait::Kind::Until, 0, std::move(isOver));
}

// A routine that has not started. Hand it to `Component::StartRoutine`, or `co_await` it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    RoutineRun* run = nullptr;
    Handle caller;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const {}

 private:
  friend class RoutineRun;
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
};

// A started routine. Hold it as a `RoutineRef`, which is null once it has ended or was stopped.
class RoutineRun final : public Object {
 public:
  // A routine that stops itself runs on to its next wait, and ends there.
  void Stop();

 private:
  friend class Component;
  friend class Routine;
  friend class World;
  friend struct Wait;

  RoutineRun(Component& owner, Routine routine);
  void Begin(Wait& wait);
  void ResumeIfDue();
  void Resume();

  LiveList<RoutineRun>::Link inQueue;
  Wait::Kind waitingFor = Wait::Kind::Frame;
  bool running = false, stopped = false;
  uint64_t waitingSince = 0;
  double due = 0;
  Routine::Handle innermost;
  Routine outermost;
  Component& owner;
  LiveList<RoutineRun>::Link inOwner;
  std::function<bool()> isOver;
};

using RoutineRef = Ref<RoutineRun>;

}  // namespace brumax
