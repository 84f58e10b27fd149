/*
 * Holds pending calls in a flat list; a call that is cancelled or finished loses its target, and
 * `RunDue` sweeps such entries out at its end.
 */
#include "engine/core/delayed_calls.h"

#include "engine/core/component.h"

namespace brumax {

void DelayedCalls::Add(Component& target, std::string_view name, float delay, float interval) {
  calls.push_back({target, std::string(name), Time::Now() + delay, interval});
}

void DelayedCalls::Cancel(const Component& target, std::string_view name) {
  for (Call& call : calls) {
    // Not erased here, because an operation may cancel calls while `RunDue` is walking the list by
    // index.
    if (call.Matches(target, name)) call.target = nullptr;
  }
}

bool DelayedCalls::Has(const Component& target, std::string_view name) const {
  return std::ranges::any_of(calls, [&](const Call& call) { return call.Matches(target, name); });
}

void DelayedCalls::RunDue() {
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    if (!calls[i].target || !Time::HasReached(Time::Now(), calls[i].due)) continue;
    const Call call = calls[i];  // the operation may add calls, and so move this one
    // A call due at 1 with interval 0.5, run at 3, is next due at 3, not 1.5, so missed repeats
    // don't pile up.
    calls[i].due = std::max(call.due + call.interval, Time::Now());
    if (call.interval <= 0) calls[i].target = nullptr;
    call.target->Call(call.name);
  }
  std::erase_if(calls, [](const Call& call) { return !call.target; });
}

}  // namespace brumax
