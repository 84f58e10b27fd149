/*
 * Supplies the host that routines run on, a pool of sequencers and the one-shot waits. The waits
 * meet in WaitForCustomYieldInstruction, which starts a routine on the host that awaits the
 * instruction and then calls back. The host is made on first need, while the pool is a static
 * list, tied to no scene.
 */
#include "toolkit/tween/zestor.h"

namespace brumax::Tamsel::Zestor {
namespace {

std::list<std::shared_ptr<ZestorSequencer>> zestorSequencers;

}  // namespace

ZestorHost& Zestor::Init() {
  // The Ref reads as null once the host has died with its scene, so the next call makes another.
  if (!ZestorController) {
    ZestorController = GameObject::Create("ZestorController").AddComponent<ZestorHost>();
  }
  return *ZestorController;
}

std::shared_ptr<ZestorSequencer> Zestor::GetZestorSequencer() {
  if (zestorSequencers.empty()) return std::make_shared<ZestorSequencer>();
  auto sequencer = std::move(zestorSequencers.front());
  zestorSequencers.pop_front();
  // Reset on reuse, not on release, so a pooled sequencer keeps its state until then.
  sequencer->Reset();
  return sequencer;
}

void Zestor::ReleaseZestorSequencer(std::shared_ptr<ZestorSequencer> zestorSequencer) {
  zestorSequencers.push_back(std::move(zestorSequencer));
}

CoroutineHandle Zestor::StartCoroutine(Routine enumerator) {
  return RunCoroutine(Init(), std::move(enumerator));
}

CoroutineHandle Zestor::RunCoroutine(Component& owner, Routine coroutine) {
  return CoroutineHandle(owner, std::move(coroutine));
}

void Zestor::StopCoroutine(const CoroutineHandle& coroutineHandle) {
  Init();
  coroutineHandle.Stop();
}

RoutineRef Zestor::WaitForSeconds(float duration, ZestorCallBack OnComplete) {
  return WaitForCustomYieldInstruction(Seconds(duration), std::move(OnComplete));
}

RoutineRef Zestor::WaitForEndOfFrame(ZestorCallBack OnComplete) {
  return WaitForCustomYieldInstruction(EndOfFrame(), std::move(OnComplete));
}

RoutineRef Zestor::WaitForFixedUpdate(ZestorCallBack OnComplete) {
  return WaitForCustomYieldInstruction(FixedStep(), std::move(OnComplete));
}

RoutineRef Zestor::WaitForCustomYieldInstruction(Wait instruction, ZestorCallBack OnComplete) {
  return Init().StartRoutine(
      RunActionAfterInstruction(std::move(instruction), std::move(OnComplete)));
}

// Both parameters are taken by value, so they live in the coroutine's frame through the wait.
Routine Zestor::RunActionAfterInstruction(Wait instruction, ZestorCallBack action) {
  co_await instruction;
  action.Invoke();
}

}  // namespace brumax::Tamsel::Zestor
