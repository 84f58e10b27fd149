/*
 * Queues what began and ceased to touch, then tells the components about it. Collisions come in
 * through AddCollision, while a trigger's overlaps are worked out in Deliver, by comparing what
 * touches it now with its `inside` list from last time. Both end up in `notices`, and Tell hands
 * them to the components on the collider's object and on its body's.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

template <typename List>
bool Holds(const List& list, const Collider* collider) {
  return std::ranges::any_of(list, [collider](const Collider* one) { return one == collider; });
}

bool IsInPlay(const Collider& collider) {
  return collider.IsActiveAndEnabled() && !collider.gameObject.IsBeingDestroyed();
}

}  // namespace

void Contacts::AddCollision(bool begins, Collider& a, Collider& b, Vec2 relativeVelocity,
                            Vec2 normal) {
  // Both sides are told, so the second notice swaps the colliders and turns the two vectors round.
  notices.push_back({a, b, false, begins, relativeVelocity, normal});
  notices.push_back({b, a, false, begins, -relativeVelocity, -normal});
}

void Contacts::AddOverlap(bool begins, Collider& trigger, Collider& other) {
  notices.push_back({trigger, other, true, begins});
  // Another trigger finds out by itself.
  if (!other.isTrigger) notices.push_back({other, trigger, true, begins});
}

void Contacts::StopWatching(Collider& trigger) {
  for (Collider* other : trigger.inside) {
    if (other) AddOverlap(false, trigger, *other);
  }
  trigger.inside.clear();
  trigger.inTriggers.Leave();
}

void Contacts::LookRound(Collider& trigger) {
  const LayerMask met = Physics::LayersThatMeet(trigger.gameObject.layer);
  seen.clear();
  for (size_t i = 0; i < trigger.pieces.size(); ++i) {
    for (Collider* other : PhysicsWorld::Current().Touching(trigger.PlacedPiece(i), met)) {
      if (other->holder != trigger.holder) seen.push_back(other);
    }
  }
  // `seen` holds no null, so an entry that has become null is dropped here without a notice.
  std::erase_if(trigger.inside, [&](Collider* other) {
    if (Holds(seen, other)) return false;
    if (other) AddOverlap(false, trigger, *other);
    return true;
  });
  for (Collider* other : seen) {
    // A collider of several pieces can be in `seen` twice; the first adds it to `inside`, so the
    // second is skipped.
    if (Holds(trigger.inside, other)) continue;
    trigger.inside.emplace_back(other);
    AddOverlap(true, trigger, *other);
  }
}

// Hooks can make `notices` grow while it is being read, hence the index, the size read afresh and
// the copy: a reference would dangle once the vector moves.
void Contacts::Deliver() {
  triggers.ForEach([this](Collider& trigger) { LookRound(trigger); });
  // A hook that disables a collider adds notices.
  for (size_t i = 0; i < notices.size(); ++i) Tell(Notice(notices[i]));
  notices.clear();
}

void Contacts::Tell(const Notice& notice) {
  if (!notice.to || !notice.other) return;
  Collider &own = *notice.to, &other = *notice.other;
  // A shot that an earlier hook has spent hits nothing else.
  if (notice.begins && !(IsInPlay(own) && IsInPlay(other))) return;

  const Collision collision{other, notice.relativeVelocity, notice.normal};
  const auto tell = [&](Component& component) {
    if (!component.IsActiveAndEnabled()) return;
    if (notice.isTrigger) {
      notice.begins ? component.OnTriggerEnter(other) : component.OnTriggerExit(other);
    } else {
      notice.begins ? component.OnCollisionEnter(collision) : component.OnCollisionExit(collision);
    }
  };
  // A body on a parent object hears of it too. On the collider's own object it has been told
  // already.
  const RigidBody* body = own.Body();
  own.gameObject.ForEachComponent(tell);
  if (body && &body->gameObject != &own.gameObject) body->gameObject.ForEachComponent(tell);
}

}  // namespace brumax
