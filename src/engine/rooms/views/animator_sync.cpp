/*
 * Numbers the states that the owner's animator enters and sends the latest with its number; on
 * other copies, a number that differs from the last one played starts a fade.
 */
#include "engine/rooms/views/animator_sync.h"

#include "engine/anim/animator.h"
#include "engine/rooms/wire/byte_stream.h"

namespace brumax {
namespace {

constexpr int kSerials = 128;

}  // namespace

void AnimatorSync::OnCreate() {
  animator->takesTransitions = gameObject.GetComponent<NetworkView>()->IsMine();
  if (!animator->takesTransitions) return;
  animator->onStateEntered.Add(this, [this] { serial = (serial + 1) % kSerials; });
}

void AnimatorSync::WriteState(ByteWriter& out) {
  out.Count(animator->StateIndex());
  out.Count(serial);
}

void AnimatorSync::ReadState(ByteReader& in, double time) {
  Entry entry;
  // OnFrame uses this as an index without a check, so the limit belongs here.
  in.Count(entry.state, static_cast<int>(animator->graph.states.size()) - 1);
  in.Count(entry.serial, kSerials - 1);
  if (!in.Failed()) playout.Add(time, entry);
}

void AnimatorSync::OnFrame() {
  if (playout.IsEmpty()) return;
  const Entry entry = playout.Advance(Time::UnscaledDelta()).to;
  // Entering state 2 again sends 2 with serial 6 after 5, so it fades once more.
  if (std::exchange(serial, entry.serial) == entry.serial) return;
  const Graph::State& state = animator->graph.states[entry.state];
  const Clip* clip = animator->FindClip(state.clip);
  // The fade as a share of the clip: 0.08 s at speed 1 over a 0.4 s clip gives 0.2.
  animator->CrossFade(state.name, clip ? fadeSeconds * state.speed / clip->length : 0);
}

}  // namespace brumax
