/*
 * Runs chains of nested coroutines for components. A RoutineRun keeps the innermost one: awaiting
 * another Routine moves it inwards, and the end of that routine moves it back to the caller.
 * Awaiting a Wait calls Begin, which puts the run in one of the World's queues, and ResumeIfDue
 * decides later whether it goes on. Stop ends the run and frees it.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace brumax {

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  RoutineRun* run = caller.promise().run;
  // Resuming nothing hands control back to Resume, which then ends the run.
  if (run->stopped) return std::noop_coroutine();
  handle.promise().run = run;
  handle.promise().caller = caller;
  return run->innermost = handle;
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(
    Handle finished) noexcept {
  const promise_type& promise = finished.promise();
  if (!promise.caller || promise.run->stopped) return std::noop_coroutine();
  return promise.run->innermost = promise.caller;
}

void Routine::promise_type::unhandled_exception() {
  // The bare throw rethrows the exception being handled, so that Guarded can log it.
  Guarded(run->owner.gameObject.name, [] { throw; });
  // Ends the whole chain: ReturnToCaller sees the stop and does not go back to the caller.
  run->Stop();
}

// innermost is declared before outermost, so it copies the handle before the move empties
// `routine`.
RoutineRun::RoutineRun(Component& owner, Routine routine)
    : innermost(routine.handle), outermost(std::move(routine)), owner(owner) {
  innermost.promise().run = this;
  owner.routines.Append(inOwner, *this);
}

void RoutineRun::Begin(Wait& wait) {
  if (stopped) return;
  World& world = World::Current();
  const auto queueOf = [&world](Wait::Kind kind) {
    if (kind == Wait::Kind::FixedStep) return &world.fixedStepWaits;
    return kind == Wait::Kind::EndOfFrame ? &world.endOfFrameWaits : &world.frameWaits;
  };
  // A run that stays in the same queue keeps its place in it.
  if (!inQueue.IsLinked() || queueOf(wait.kind) != queueOf(waitingFor)) {
    queueOf(wait.kind)->Append(inQueue, *this);
  }
  // A wait for game time that follows one counts from the moment that one fell due in this frame,
  // so that a routine that waits in a loop keeps its pace however long the frames are.
  const bool follows = running && wait.kind == Wait::Kind::Seconds && waitingFor == wait.kind;
  const double now = wait.kind == Wait::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now();
  // Due at 1.00 but resumed at 1.02 with a delta of 0.05, a further wait of 0.1 ends at 1.10, not
  // 1.12.
  due = wait.seconds + (follows ? std::clamp(due, now - Time::Delta(), now) : now);
  waitingFor = wait.kind;
  waitingSince = Time::FrameCount();
  if (wait.kind == Wait::Kind::Until) isOver = std::move(wait.isOver);
}

void RoutineRun::ResumeIfDue() {
  if (waitingSince == Time::FrameCount()) return;
  // Stays true if the Until test throws, so the routine then goes on.
  bool isDue = true;
  if (waitingFor == Wait::Kind::Seconds) isDue = Time::HasReached(Time::Now(), due);
  if (waitingFor == Wait::Kind::RealSeconds) isDue = Time::HasReached(Time::UnscaledNow(), due);
  if (waitingFor == Wait::Kind::Until) {
    running = true;  // the test is game code too, and may stop this routine
    Guarded(owner.gameObject.name, [&] { isDue = isOver(); });
    running = false;
  }
  if (isDue || stopped) Resume();
}

void RoutineRun::Resume() {
  if (!stopped) {
    running = true;
    innermost.resume();
    running = false;
  }
  if (stopped || outermost.handle.done()) Stop();
}

void RoutineRun::Stop() {
  stopped = true;
  Expire();
  inQueue.Leave();
  inOwner.Leave();
  // A running coroutine must not lose its frame, so Resume calls Stop again once control is back.
  if (!running) delete this;
}

}  // namespace brumax
