#include "toolkit/tween/coroutine_handle.h"

#include "engine/core/component.h"

namespace brumax::Tamsel::Zestor {

void CoroutineHandle::Begin(Component& owner, Routine coroutine) {
  record = std::make_shared<Record>();
  // The first step may give this handle another record, or destroy it.
  const CoroutineHandle begun = *this;
  begun.record->coroutine = owner.StartRoutine(Wrap(begun, std::move(coroutine)));
  begun.record->isBeginning = false;
  if (begun.record->isStopped) begun.Stop();
}

void CoroutineHandle::Stop() const {
  if (!record) return;
  record->isStopped = true;
  if (record->coroutine) record->coroutine->Stop();
}

Wait CoroutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.MoveNext(); });
}

Routine CoroutineHandle::Wrap(CoroutineHandle handle, Routine coroutine) {
  co_await coroutine;
  if (handle.record->isStopped) co_return;
  handle.record->isDone = true;
  // A routine that ended in its first step did so before its starter could listen.
  if (handle.record->isBeginning) co_await NextFrame();
  handle.record->onCompleted.Raise(handle);
}

}  // namespace brumax::Tamsel::Zestor
