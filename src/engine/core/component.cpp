/*
 * Drives a component through its life. `Create` runs once on an active object, and `Refresh` then
 * compares the flags with `live` and, on a change, joins or leaves the world's step lists and
 * raises the matching hook. A component that uses the first-frame hook waits in that list alone
 * until `RunFirstFrame` moves it to its regular steps. Calls by name go through `operations`, at
 * once or by way of the world's delayed calls.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace brumax {

// `nextOwner` must point to the owning object before construction begins, because both references
// are bound here for good.
Component::Component() : gameObject(*nextOwner), transform(nextOwner->transform) {}

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

void Component::Create() {
  if (created || doomed || !gameObject.IsActiveInHierarchy()) return;
  // Set before the hook runs, so a nested `Create` can't raise `OnCreate` twice.
  created = true;
  Guarded(gameObject.name, [this] { OnCreate(); });
}

void Component::Refresh() {
  // One that is about to be destroyed is not enabled any more, but stays so if it is.
  const bool shouldLive =
      enabled && created && gameObject.IsActiveInHierarchy() && (live || !doomed);
  if (shouldLive == live) return;
  live = shouldLive;
  if (live) {
    // Both the flag and the lists are settled before the hook. If `OnEnable` disables the
    // component, the nested `Refresh` sees it live and takes it out again; joining afterwards
    // would leave a disabled component in the lists.
    JoinSteps();
    Guarded(gameObject.name, [this] { OnEnable(); });
  } else {
    LeaveSteps();
    Guarded(gameObject.name, [this] { OnDisable(); });
  }
}

void Component::JoinSteps() {
  auto& lists = World::Current().steps;
  if (Uses(kFirstFrame) && !started) return lists[kFirstFrame].Append(steps[kFirstFrame], *this);
  for (int step = 0; step < kSteps; ++step) {
    if (Uses(Hook(step))) lists[step].Append(steps[step], *this);
  }
}

void Component::LeaveSteps() {
  for (auto& step : steps) step.Leave();
}

void Component::RunFirstFrame() {
  // Must come before `JoinSteps`, which would otherwise put the component back in the first-frame
  // list.
  started = true;
  LeaveSteps();
  JoinSteps();
  Guarded(gameObject.name, [this] { OnFirstFrame(); });
}

RoutineRef Component::StartRoutine(Routine routine) {
  if (!gameObject.IsActiveInHierarchy()) {
    Log::Warning("{}: a routine can't start on an inactive object", gameObject.name);
    return nullptr;
  }
  const RoutineRef run = new RoutineRun(*this, std::move(routine));  // frees itself when it ends
  run->Resume();
  return run;
}

void Component::StopRoutine(RoutineRef routine) {
  if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
  while (RoutineRun* run = routines.Front()) run->Stop();
}

void Component::InvokeRepeating(std::string_view name, float delay, float interval) {
  // Checked now because `RunDue` ignores the result of `Call`, so a wrong name would later pass
  // silently.
  if (!Answers(name)) return Log::Error("{}: no operation named {}", gameObject.name, name);
  World::Current().delayedCalls.Add(*this, name, delay, interval);
}

void Component::CancelInvoke(std::string_view name) {
  World::Current().delayedCalls.Cancel(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
  return World::Current().delayedCalls.Has(*this, name);
}

bool Component::Answers(std::string_view name) const {
  return std::ranges::find(operations, name, &Operation::name) != operations.end();
}

bool Component::Call(std::string_view name, const CallArgument& argument) {
  const auto operation = std::ranges::find(operations, name, &Operation::name);
  if (operation == operations.end()) return false;
  Guarded(gameObject.name, [&] { operation->run(argument); });
  return true;
}

}  // namespace brumax
