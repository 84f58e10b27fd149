// The record of one routine: it can stop it, tell whether it ran to its end, and be awaited. Copies
// share the record; a default-made handle has none. A stopped routine never becomes done.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace brumax::Tamsel::Zestor {

class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  // Starts the routine on `owner`, and runs it up to its first wait. One that ends there is done
  // at once, but raises `OnCompleted` on the next frame, so that its starter can listen.
  CoroutineHandle(Component& owner, Routine coroutine) { Begin(owner, std::move(coroutine)); }
  // The same, as a new record in this handle. Unlike assigning a new handle, this lets the
  // routine's very first step see and stop itself through it.
  void Begin(Component& owner, Routine coroutine);
  void Stop() const;

  explicit operator bool() const { return record != nullptr; }
  bool IsDone() const { return record && record->isDone; }
  bool IsStopped() const { return record && record->isStopped; }
  // These need a record.
  RoutineRef& Coroutine() { return record->coroutine; }
  Event<CoroutineHandle>& OnCompleted() { return record->onCompleted; }

  // The handle as a sequence of waits that lasts until it is done.
  bool MoveNext() const { return record && !record->isDone; }
  Object* Current() const { return nullptr; }
  void Reset() {}
  Wait operator co_await() const;

 private:
  struct Record {
    Event<CoroutineHandle> onCompleted;
    bool isDone = false, isStopped = false, isBeginning = true;
    RoutineRef coroutine;
  };

  static Routine Wrap(CoroutineHandle handle, Routine coroutine);

  std::shared_ptr<Record> record;
};

}  // namespace brumax::Tamsel::Zestor

namespace brumax {
using namespace Tamsel::Zestor;
}
