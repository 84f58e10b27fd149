/*
 * Sends the position in whole steps with the sign of the x scale, and on other copies blends
 * between two received poses.
 */
#include "engine/rooms/views/transform_sync.h"

#include "engine/rooms/network_rules.h"
#include "engine/rooms/wire/byte_stream.h"

namespace brumax {
namespace {

constexpr float kStepsPerUnit = 128;

}  // namespace

void TransformSync::WriteState(ByteWriter& out) {
  const Vec2 steps = glm::clamp(transform.Position2D(), -kMaxCoordinate, kMaxCoordinate);
  // A step is 1/128 unit: 1.5 goes out as 192 and reads back exactly.
  out.Signed(static_cast<int>(std::lround(steps.x * kStepsPerUnit)));
  out.Signed(static_cast<int>(std::lround(steps.y * kStepsPerUnit)));
  out.Flag(transform.LocalScale().x < 0);
}

void TransformSync::ReadState(ByteReader& in, double time) {
  int x = 0, y = 0;
  Pose pose;
  in.Signed(x);
  in.Signed(y);
  in.Flag(pose.mirrored);
  pose.position = Vec2(x, y) / kStepsPerUnit;
  if (!in.Failed() && IsPlace(pose.position)) playout.Add(time, pose);
}

void TransformSync::OnLateFrame() {
  if (playout.IsEmpty()) return;
  const auto [from, to, share] = playout.Advance(Time::UnscaledDelta());
  const bool jumps = glm::distance(from.position, to.position) > teleportDistance;
  // On a jump the copy stands at the later pose at once, never at a point between.
  transform.SetPosition(jumps ? to.position : Lerp(from.position, to.position, share));
  Vec3 scale = transform.LocalScale();
  // Only the sign changes; the size of the scale is kept.
  scale.x = std::copysign(scale.x, to.mirrored ? -1.f : 1.f);
  transform.SetLocalScale(scale);
}

}  // namespace brumax
