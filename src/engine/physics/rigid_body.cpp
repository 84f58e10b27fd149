/*
 * Ties a component to a Box2D body and keeps its transform in step with it. `previous` and
 * `current` are the poses of the last two steps, and `shown` is the blend of them that was last
 * written to the transform. Sync compares the transform with `shown` to find what others wrote,
 * BeforeStep and AfterStep wrap the simulation, and Show writes the next blend. Without a body, as
 * before OnEnable, a velocity waits in `launchVelocity`, while forces and moves are dropped.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace brumax {
namespace {

// The solver leaves resting bodies with speeds of around 1e-7.
constexpr float kRestSpeed = 1e-4f;
// Box2D moves a body at most 2 units a step, so longer moves than this are swept and teleported.
constexpr float kLongestSimulatedMove = 1;
// A swept body is this much smaller all round, so that the floor it stands on doesn't stop it.
constexpr float kSweepMargin = 0.05f;
constexpr float kSamePlace = 1e-4f;
// Box2D would take a mass of 0 for 1.
constexpr float kLightest = 1e-4f;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

// The casts to b2BodyType rely on both enums having the same numbers.
static_assert(int(BodyType::Static) == b2_staticBody && int(BodyType::Dynamic) == b2_dynamicBody);

void ReshapeCollidersBelow(const Transform& top) {
  top.gameObject.ForEachComponent<Collider>([](Collider& collider) { collider.Reshape(); });
  for (const Transform* child : top.Children()) ReshapeCollidersBelow(*child);
}

}  // namespace

void RigidBody::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Current();
  // A body with frozen rotation has angle 0 in the simulation. The transform still keeps its own
  // rotation, as Show writes an angle only when it has changed.
  shown = {transform.Position2D(), freezeRotation ? 0 : transform.EulerAngles().z * kDegToRad};
  previous = current = shown;
  shownLocally = transform.LocalPosition();
  depth = transform.Position().z;

  b2BodyDef definition;
  definition.type = b2BodyType(bodyType);
  definition.position = ToBox2D(shown.position);
  definition.angle = shown.radians;
  definition.fixedRotation = freezeRotation;
  // Used up here, so a later enable starts from rest unless a new velocity is set.
  definition.linearVelocity = ToBox2D(std::exchange(launchVelocity, {}));
  body = world.simulation->CreateBody(&definition);
  Weigh();
  world.bodies.Append(inBodies, *this);
  ReshapeCollidersBelow(transform);
}

void RigidBody::OnDisable() {
  // DestroyBody frees the fixtures that are still on the body, so the colliders have to let go of
  // them first. The loop relies on Detach taking them off.
  while (b2Fixture* fixture = body->GetFixtureList()) {
    Collider& collider = PhysicsWorld::ColliderOf(*fixture);
    collider.Detach();
    collider.Reshape();
  }
  PhysicsWorld::Current().simulation->DestroyBody(std::exchange(body, nullptr));
  moveTarget.reset();
  inBodies.Leave();
  inChanged.Leave();
}

void RigidBody::OnTransformChanged() {
  PhysicsWorld& world = PhysicsWorld::Current();
  if (world.showing != this && !inChanged.IsLinked()) world.changedBodies.Append(inChanged, *this);
}

void RigidBody::Sync() {
  const Vec3 written = transform.Position();
  const Vec2 shift = Vec2(written) - shown.position;
  // The same local position means that a parent moved. If the body is drawn at 1.5, between 1 and
  // 2, a shift of 3 turns those into 4 and 5, and the blend goes on unbroken.
  if (transform.LocalPosition() == shownLocally) {
    // Carried along by its parent.
    previous.position += shift;
    current.position += shift;
    if (moveTarget) *moveTarget += shift;
  } else if (glm::length(shift) > kSamePlace) {
    // Someone wrote a new position: both poses jump there, so that nothing is blended across the
    // gap, and a pending move is dropped.
    previous.position = current.position = written;
    moveTarget.reset();
  }
  if (!freezeRotation) {
    const float radians = transform.EulerAngles().z * kDegToRad;
    // Whole turns don't count: 359 and -1 degrees are the same.
    if (std::abs(std::remainder(radians - shown.radians, 2 * kPi)) > kSamePlace) {
      previous.radians = current.radians = shown.radians = radians;
    }
  }
  shown.position = written;
  shownLocally = transform.LocalPosition();
  depth = written.z;
  body->SetTransform(ToBox2D(current.position), current.radians);
}

// Takes in written transforms first. Sync drops the pending move when it finds a new position, so
// a MovePosition that follows such a write would otherwise be lost.
bool RigidBody::CatchUp() {
  if (body) PhysicsWorld::Current().Sync();
  return body;
}

// The colliders say how the mass is spread, and `mass` how much of it there is.
void RigidBody::Weigh() {
  body->ResetMassData();
  b2MassData spread;
  body->GetMassData(&spread);
  const float total = std::max(mass, kLightest);
  // If the colliders weigh 2 with an inertia of 0.5 and `mass` is 4, the inertia becomes 1. With
  // no weight to scale from, it is 0.
  spread.I *= spread.mass > 0 ? total / spread.mass : 0;
  spread.mass = total;
  body->SetMassData(&spread);
  weighedMass = mass;
}

RigidBody::Pose RigidBody::Simulated() const {
  return {FromBox2D(body->GetPosition()), body->GetAngle()};
}

// The simulated place and not the drawn one, which trails behind it by up to a step.
Vec2 RigidBody::Position() { return CatchUp() ? current.position : transform.Position2D(); }

Vec2 RigidBody::Velocity() const {
  return body ? FromBox2D(body->GetLinearVelocity()) : launchVelocity;
}

void RigidBody::SetVelocity(Vec2 velocity) {
  if (body) return body->SetLinearVelocity(ToBox2D(velocity));
  launchVelocity = velocity;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  if (body) body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void RigidBody::MovePosition(Vec2 target) {
  if (CatchUp()) moveTarget = target;
}

void RigidBody::AddForce(Vec2 force) {
  if (CatchUp()) body->ApplyForceToCenter(ToBox2D(force), true);
}

void RigidBody::AddTorque(float torque) {
  if (CatchUp()) body->ApplyTorque(torque, true);
}

void RigidBody::AddImpulse(Vec2 impulse) {
  if (CatchUp()) body->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

void RigidBody::BeforeStep() {
  // SetType and SetFixedRotation make Box2D work out the mass from the fixtures again, so Weigh
  // has to come last.
  if (body->GetType() != b2BodyType(bodyType) || body->IsFixedRotation() != freezeRotation ||
      weighedMass != mass) {
    body->SetType(b2BodyType(bodyType));
    body->SetFixedRotation(freezeRotation);
    Weigh();
  }
  body->SetGravityScale(gravityScale);
  body->SetLinearDamping(linearDamping);
  body->SetAngularDamping(angularDamping);
  previous = current;
  if (moveTarget) BeginMove(*std::exchange(moveTarget, std::nullopt) - current.position);
}

// Gives the body, for one step, the speed that covers `travel` in exactly that step. A static body
// or a long move is put at its end at once instead.
void RigidBody::BeginMove(Vec2 travel) {
  const bool dynamic = bodyType == BodyType::Dynamic;
  Vec2 velocity = travel / Time::kFixedDelta;
  if (bodyType == BodyType::Static || glm::length(travel) > kLongestSimulatedMove) {
    const Vec2 end = current.position + (dynamic ? ClipToWalls(travel) : travel);
    body->SetTransform(ToBox2D(end), current.radians);
    velocity = {};
  }
  if (dynamic) {
    // Makes up beforehand for what the step will add and take away.
    velocity *= 1 + linearDamping * Time::kFixedDelta;
    // Box2D adds gravity and then damps, as v = (v + g * t) / (1 + d * t). To undo that, the
    // damping factor goes on first and gravity comes off after it.
    velocity.y -= Physics::kGravity * gravityScale * Time::kFixedDelta;
  }
  // The speeds from before the move wait in `ownSpeed` until AfterStep puts them back.
  Vec2 borrowed = Velocity();
  for (int axis : {0, 1}) {
    // A level move borrows x alone, so a falling body goes on falling.
    if (axis == 1 && travel.y == 0) break;
    ownSpeed[axis] = std::exchange(borrowed[axis], velocity[axis]);
  }
  SetVelocity(borrowed);
}

Vec2 RigidBody::ClipToWalls(Vec2 travel) const {
  const Vec2 direction = Normalized(travel);
  float reach = glm::length(travel);
  for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2AABB bounds;
    fixture->GetShape()->ComputeAABB(&bounds, body->GetTransform(), 0);
    const Convex box = Convex::Box({.origin = FromBox2D(bounds.GetCenter())},
                                   2.f * (FromBox2D(bounds.GetExtents()) - kSweepMargin));
    const LayerMask met = Physics::LayersThatMeet(fixture->GetFilterData().groupIndex);
    const auto hit = PhysicsWorld::Current().Sweep(box, direction, reach + kSweepMargin, met, true);
    // The box starts kSweepMargin behind the real side: a wall 2 away is hit at 2.05, which gives
    // back 2. The next fixture can shorten this further but not lengthen it.
    if (hit) reach = std::max(hit->distance - kSweepMargin, 0.f);
  }
  return direction * reach;
}

void RigidBody::AfterStep() {
  current = Simulated();
  Vec2 velocity = Velocity();
  for (int axis : {0, 1}) {
    // Gives back the speed that a move borrowed. An axis that lent none keeps what the solver made
    // of it.
    velocity[axis] = std::exchange(ownSpeed[axis], std::nullopt).value_or(velocity[axis]);
    if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
  }
  SetVelocity(velocity);
}

void RigidBody::Show(float fraction) {
  // A fraction of 0 shows the step before the last, and 1 the last one.
  const Pose pose{Lerp(previous.position, current.position, fraction),
                  Lerp(previous.radians, current.radians, fraction)};
  if (pose.position != shown.position) transform.SetPosition(Vec3(pose.position, depth));
  if (pose.radians != shown.radians) transform.SetRotation(AboutZ(pose.radians * kRadToDeg));
  shown = pose;
  // Read after the write, as Sync uses it to tell a parent's move from a direct one.
  shownLocally = transform.LocalPosition();
}

}  // namespace brumax
