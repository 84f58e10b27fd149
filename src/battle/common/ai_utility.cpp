/*
 * Stateless helpers that turn, probe for, move and push 2D actors, and pick targets among them.
 * The turning and moving helpers act at once on the transform or body they are given. The pushes
 * are routines: they have to be started and then work over several frames, with impulses scaled by
 * `FramesWorth` where they repeat. The probes only answer a question and, on request, draw what
 * they tested.
 */
#include "battle/common/ai_utility.h"

#include "battle/common/facing.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/debug_lines.h"
#include "engine/render/text/world_text.h"

namespace brumax {
namespace {

constexpr Color kProbeColor{1, 0.92f, 0.02f, 1}, kAlertColor{1, 0, 0, 1};
// Pushes were tuned as one impulse a frame at this rate.
constexpr float kTunedFrameSeconds = 1.f / 60;

// The share of a tuned impulse that this frame gives, for as much of it as the push has left. A
// pause gives nothing.
float FramesWorth(float elapsed, float duration) {
  // A frame of 1/30 s is worth 2 tuned impulses. If only 0.01 s of the push is left it is worth
  // 0.6, and after the end 0.
  return std::clamp(duration - elapsed, 0.f, Time::Delta()) / kTunedFrameSeconds;
}

}  // namespace

void AIUtility::FaceVelocityDirection(RigidBody& body) {
  // A body with no horizontal speed gets -1 here, unlike in the overload below.
  body.transform.SetLocalScale({ScaleToDirection(body.Velocity().x), 1, 0});
}

void AIUtility::FaceVelocityDirection(Transform& transform, const RigidBody& body, float scale) {
  const float speed = body.Velocity().x;
  // The y scale takes the absolute value, so a negative `scale` swaps left and right without
  // turning the picture upside down.
  if (speed != 0) transform.SetLocalScale({speed > 0 ? scale : -scale, std::abs(scale), 0});
}

void AIUtility::LookAt2D(Transform& self, Vec2 target, float scale) {
  Vec3 facing = self.LocalScale();
  // With self at x 3, a target at 2 gives `scale`, while one at 2.6 is within the half unit and
  // gives -`scale`.
  facing.x = self.Position().x - target.x > 0.5f ? scale : -scale;
  self.SetLocalScale(facing);
}

bool AIUtility::ObstacleDetectedRaycast(const Transform& startTransfrom, Vec2 normalisedDirection,
                                        float distanceCheck, LayerMask detectLayer,
                                        bool showDebug) {
  const Vec2 start = startTransfrom.Position2D();
  const auto hit = Physics::Raycast(start, normalisedDirection, distanceCheck, detectLayer);
  if (showDebug) {
    DebugLines::Line(start, start + normalisedDirection * distanceCheck, kProbeColor);
    // Drawn over the probe's line, as far as the point that was hit.
    if (hit) DebugLines::Line(start, hit->point, kAlertColor);
  }
  return hit.has_value();
}

bool AIUtility::ObstacleDetectedBoxcast(const Collider& collider2D, float normalisedDirection,
                                        float distanceCheck, LayerMask detectLayer,
                                        bool showDebug) {
  const Rect box = collider2D.Bounds();
  const Vec2 way(normalisedDirection, 0);
  const auto hit = Physics::BoxCast(box.Center(), box.Size(), 0, way, distanceCheck, detectLayer);
  if (showDebug) {
    DrawBoxcast2D(box.Center(), box.Size(), normalisedDirection, distanceCheck,
                  hit ? kAlertColor : kProbeColor);
  }
  return hit.has_value();
}

bool AIUtility::GroundDetected(const Transform& transform, Vec2 groundOffset, float groundRange,
                               LayerMask groundLayer, bool showDebug) {
  // The x offset is multiplied by the facing, so one offset serves an actor turned either way.
  const Vec2 probe =
      transform.Position2D() + Vec2(Facing(transform) * groundOffset.x, groundOffset.y);
  const bool found = Physics::OverlapCircle(probe, groundRange, groundLayer);
  // The colours are the other way round from the obstacle probes: red marks missing ground. The
  // line shows only the circle's downward radius.
  if (showDebug)
    DebugLines::Line(probe, probe - Vec2(0, groundRange), found ? kProbeColor : kAlertColor);
  return found;
}

bool AIUtility::TargetInRange(const Transform& self, const Transform& target, float distance) {
  return distance >= GetDistanceFromTarget(self, target.Position2D());
}

bool AIUtility::TargetInRangOnX(const Transform& self, const Transform& target, float distance) {
  return distance >= std::abs(target.Position().x - self.Position().x);
}

bool AIUtility::HasLayer(const Component& component, LayerMask layerMask) {
  // Layer 3 gives 8, which passes if the mask has that bit. Bit 31 becomes the sign of the
  // `int32_t`, so the result is negative and fails the test.
  return int32_t(layerMask.bits & 1u << component.gameObject.layer) > 0;
}

float AIUtility::GetDistanceFromTarget(const Transform& self, Vec2 target) {
  return glm::distance(self.Position2D(), target);
}

float AIUtility::GetNormalisedDirection(Vec2 start, Vec2 target) {
  // The difference runs from target to start: start 2 and target 5 give a negative x, hence 1.
  // Equal x gives -1.
  return Normalized(start - target).x < 0 ? 1 : -1;
}

Vec2 AIUtility::GetMidPos(const Transform& self, Vec2 point) {
  // Half the collider's width to the left of `point`: a width of 2 and an x of 5 give 4. `self`
  // must have a collider.
  return {point.x - Ref(self.gameObject.GetComponent<Collider>())->Bounds().Size().x / 2, point.y};
}

void AIUtility::MoveToPosition(RigidBody& body, Vec2 targetPostion, float moveSpeed, bool flying) {
  const Vec2 position = body.Position();
  // A walker keeps its own height and closes in on x alone.
  if (!flying) targetPostion.y = position.y;
  body.MovePosition(MoveTowards(position, targetPostion, moveSpeed * Time::kFixedDelta));
}

void AIUtility::MoveToDirection(RigidBody& body, float direction, float moveSpeed) {
  // Keeps the vertical speed, so a fall or jump goes on while the body moves sideways.
  body.SetVelocity({direction * moveSpeed, body.Velocity().y});
}

void AIUtility::Jump(RigidBody& body, float jumpForce) {
  body.SetVelocity({body.Velocity().x, jumpForce});
}

Routine AIUtility::KnockBack(Ref<RigidBody> body, float knockDownDuration, float knockDownPower,
                             Ref<Transform> obj) {
  float elapsed = 0;
  do {
    // `obj` may disappear during the push. The time then runs on without further impulses.
    if (obj) {
      // Worked out anew each frame, so the push follows both as they move. It is normalised before
      // z is dropped, so a difference in z weakens the push in the plane.
      const Vec3 away = Normalized(body->transform.Position() - obj->Position());
      body->AddImpulse(Vec2(away) * knockDownPower * FramesWorth(elapsed, knockDownDuration));
    }
    elapsed += Time::Delta();
    co_await NextFrame();
  } while (!Time::HasReached(elapsed, knockDownDuration));
}

Routine AIUtility::KnockBack(Ref<RigidBody> body, Vec2 direction, float force, float duration,
                             Callback OnBegin, Callback OnEnd) {
  if (OnBegin) OnBegin();
  body->AddImpulse(direction * force);
  co_await Seconds(duration);
  // Clears the vertical speed as well, so a body still in the air starts its fall afresh.
  body->SetVelocity({});
  if (OnEnd) OnEnd();
}

Routine AIUtility::AddVelocity(Ref<RigidBody> body, Vec2 direction, float force, float duration,
                               Callback OnBegin, Callback OnEnd) {
  if (OnBegin) OnBegin();
  for (float elapsed = 0; !Time::HasReached(elapsed, duration);) {
    // The shares add up to about the same total at any frame rate: 0.1 s gives some 6 tuned
    // impulses, in few frames or many.
    body->AddImpulse(direction * force * FramesWorth(elapsed, duration));
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  if (OnEnd) OnEnd();
}

Transform* AIUtility::GetClosestPlayer(const Transform& owner,
                                       const std::vector<Transform*>& others) {
  const auto away = [&](const Transform* other) { return Distance(owner, *other); };
  // `std::ranges::min` needs at least one element, hence the check for an empty list.
  return others.empty() ? nullptr : std::ranges::min(others, {}, away);
}

Transform* AIUtility::GetFurthestPlayer(const Transform& owner,
                                        const std::vector<Transform*>& others) {
  const auto away = [&](const Transform* other) { return Distance(owner, *other); };
  const auto furthest = std::ranges::max_element(others, {}, away);
  // The distance test turns down the owner itself, so a list holding nobody else gives null.
  return furthest != others.end() && away(*furthest) > 0 ? *furthest : nullptr;
}

void AIUtility::ShowDamagePop(const Transform& spawner, const Template& objectToSpawn, Vec3 offset,
                              Vec3 randomIntensity, float amount) {
  Vec3 position = spawner.Position() + offset;
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis is drawn separately, so an intensity of 0 keeps that axis at the offset.
    position[axis] += Random::Range(-randomIntensity[axis], randomIntensity[axis]);
  }
  const GameObject& number = objectToSpawn.Instantiate(position, spawner.Rotation());
  WorldText& label = *Ref(number.GetComponentInChildren<WorldText>());
  label.text = "-" + NumberText(amount);
  label.color = {1, 0, 0, 1};
}

void AIUtility::DrawBoxcast2D(Vec2 position, Vec2 size, float direction, float distance,
                              Color color) {
  // The sweep starts at the leading side: a box 2 wide at x 0, cast right over 3 units, is drawn
  // from x 1 to 4.
  const Vec2 edge = position + Vec2(direction * size.x / 2, 0), sweep(direction * distance, 0);
  const Vec2 up(0, size.y / 2);
  for (const Vec2& start : {edge, edge + up, edge - up}) {
    DebugLines::Line(start, start + sweep, color);
  }
  // Closes the outline with the box's leading side at the end of the cast.
  DebugLines::Line(edge + sweep + up, edge + sweep - up, color);
}

void AIUtility::DebugDrawBox(Vec2 center, Vec2 size, Color color) {
  DebugLines::Box(Rect::Around(center, size), color);
}

}  // namespace brumax
