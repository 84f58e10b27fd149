/*
 * Runs the Box2D world and answers queries about it. Step takes over changes, lets the bodies
 * prepare, simulates, lets them read the result and delivers the contacts; Interpolate then places
 * the transforms between the last two steps. Queries let Box2D find fixtures by bounding box and
 * leave the exact test to Convex. Contact callbacks can arrive while Box2D is locked, so they add
 * to `contacts` and call no hooks.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

// A ledge lower than this is the seam between two blocks of the same floor.
constexpr float kSeamHeight = 0.04f;
constexpr size_t kUsualHits = 64;

// The group index carries the layer. Box2D's default filter would give it another meaning, but
// ShouldCollide replaces that.
int LayerOf(const b2Fixture& fixture) { return fixture.GetFilterData().groupIndex; }

b2AABB BoundsOf(const b2Fixture& fixture) {
  b2AABB bounds;
  fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
  return bounds;
}

}  // namespace

class PhysicsWorld::Callbacks : public b2ContactFilter, public b2ContactListener {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return !a->IsSensor() && !b->IsSensor() && current->matrix[LayerOf(*a)].Has(LayerOf(*b));
  }
  void BeginContact(b2Contact* contact) override { Report(*contact, true); }
  void EndContact(b2Contact* contact) override { Report(*contact, false); }

  // A box sinks into its floor by a hair, and would stub its toe on the side of the next block.
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    if (std::abs(contact->GetManifold()->localNormal.x) < 0.5f) return;
    const b2AABB a = BoundsOf(*contact->GetFixtureA()), b = BoundsOf(*contact->GetFixtureB());
    b2WorldManifold touch;
    contact->GetWorldManifold(&touch);
    // The height the two have in common. A box with its feet at 0.99 shares 0.01 with a block
    // whose top is at 1, and slides over it; with the top at 1.2 it shares 0.21 and is stopped.
    const float shared = std::min(a.upperBound.y - b.lowerBound.y, b.upperBound.y - a.lowerBound.y);
    // Box2D enables the contact again for the next step, so this is decided anew each time.
    if (std::abs(touch.normal.x) > 0.99f && shared < kSeamHeight) contact->SetEnabled(false);
  }

 private:
  // Colliders of several pieces can have several contacts with each other at once. The first to
  // begin and the last to end are reported, and those in between are not.
  static bool TouchElsewhere(b2Contact& contact, const Collider& a, const Collider& b) {
    if (a.pieces.size() == 1 && b.pieces.size() == 1) return false;
    for (b2ContactEdge* edge = a.holder->GetContactList(); edge; edge = edge->next) {
      const Collider *one = &ColliderOf(*edge->contact->GetFixtureA()),
                     *two = &ColliderOf(*edge->contact->GetFixtureB());
      const bool samePair = (one == &a && two == &b) || (one == &b && two == &a);
      if (samePair && edge->contact != &contact && edge->contact->IsTouching()) return true;
    }
    return false;
  }

  static void Report(b2Contact& contact, bool begins) {
    Collider &a = ColliderOf(*contact.GetFixtureA()), &b = ColliderOf(*contact.GetFixtureB());
    if (TouchElsewhere(contact, a, b)) return;
    b2WorldManifold touch;
    // An ended contact has no touching points to take a normal from, so it reports zero.
    touch.normal.SetZero();
    if (begins) contact.GetWorldManifold(&touch);
    // The velocity of `b` as `a` sees it: if `a` runs at (3, 0) into a still `b`, it is (-3, 0).
    // Box2D's normal points from `a` to `b`, hence the minus below.
    const b2Vec2 closing = b.holder->GetLinearVelocity() - a.holder->GetLinearVelocity();
    current->contacts.AddCollision(begins, a, b, {closing.x, closing.y},
                                   {-touch.normal.x, -touch.normal.y});
  }
};

PhysicsWorld::PhysicsWorld()
    : callbacks(std::make_unique<Callbacks>()),
      simulation(std::make_unique<b2World>(b2Vec2(0, Physics::kGravity))) {
  current = this;
  matrix.fill(LayerMask::All());
  scratch.reserve(kUsualHits);
  touching.reserve(kUsualHits);
  // The world keeps bare pointers to the callbacks. They are declared before `simulation` and so
  // are destroyed after it.
  simulation->SetContactFilter(callbacks.get());
  simulation->SetContactListener(callbacks.get());
  // Few bodies ever idle, and one that slept would hang in the air when its floor is moved away.
  simulation->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() { current = nullptr; }

Collider& PhysicsWorld::ColliderOf(b2Fixture& fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the pointer as an integer
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

// Bodies and colliders leave their list before their own Sync, so the loop moves on and a change
// made meanwhile can queue them again.
void PhysicsWorld::Sync() {
  while (RigidBody* body = changedBodies.Front()) {
    body->inChanged.Leave();
    body->Sync();
  }
  while (Collider* collider = changedColliders.Front()) {
    collider->inChanged.Leave();
    collider->Sync();
  }
}

void PhysicsWorld::Step() {
  Sync();
  bodies.ForEach([](RigidBody& body) { body.BeforeStep(); });
  simulation->Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
  bodies.ForEach([](RigidBody& body) { body.AfterStep(); });
  // Comes last, so that hooks run with Box2D unlocked and find the bodies' own velocities
  // restored.
  contacts.Deliver();
}

void PhysicsWorld::Interpolate() {
  const float fraction = Time::FixedFraction();
  bodies.ForEach([&](RigidBody& body) {
    // Showing a parent moves a child body's transform as well, which puts the child on the list.
    // Its poses must take in that shift before they are shown.
    if (body.inChanged.IsLinked()) Sync();
    // Tells OnTransformChanged that this write is physics' own and not a change to take over.
    showing = &body;
    body.Show(fraction);
  });
  showing = nullptr;
}

void PhysicsWorld::SetLayersMeet(int layerA, int layerB, bool meet) {
  if (matrix.at(layerA).Has(layerB) == meet) return;
  // The bit is known to differ, so a flip sets it right. Both halves of the matrix are kept equal,
  // but for a layer with itself a second flip would undo the first.
  matrix.at(layerA).bits ^= 1u << layerB;
  if (layerA != layerB) matrix.at(layerB).bits ^= 1u << layerA;
  for (b2Body* body = simulation->GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      fixture->Refilter();
    }
  }
}

template <typename Visit>
void PhysicsWorld::ForEachPieceNear(const Rect& area, LayerMask mask, Visit visit) {
  struct Search : b2QueryCallback {
    Search(LayerMask mask, Visit& visit) : mask(mask), visit(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
      if (!mask.Has(LayerOf(*fixture))) return true;
      Collider& collider = ColliderOf(*fixture);
      // Relies on fixtures and pieces having the same order: the index of a fixture picks its
      // piece.
      const auto& fixtures = collider.fixtures;
      visit(collider,
            collider.PlacedPiece(std::ranges::find(fixtures, fixture) - fixtures.begin()));
      return true;
    }
    LayerMask mask;
    Visit& visit;
  } search(mask, visit);
  simulation->QueryAABB(&search, {{area.min.x, area.min.y}, {area.max.x, area.max.y}});
}

const std::vector<Collider*>& PhysicsWorld::Touching(const Convex& shape, LayerMask mask) {
  touching.clear();
  ForEachPieceNear(shape.Bounds(), mask, [&](Collider& collider, const Convex& piece) {
    if (shape.Touches(piece)) touching.push_back(&collider);
  });
  return touching;
}

std::optional<CastHit> PhysicsWorld::Sweep(const Convex& shape, Vec2 direction, float reach,
                                           LayerMask mask, bool wallsOnly) {
  const Rect start = shape.Bounds();
  const Vec2 travel = direction * reach;
  // Bounds from (0, 0) to (1, 1) and a travel of (3, -2) give a path from (0, -2) to (4, 1).
  const Rect path{start.min + glm::min(travel, 0.f), start.max + glm::max(travel, 0.f)};
  std::optional<CastHit> nearest;
  ForEachPieceNear(path, mask, [&](Collider& collider, const Convex& piece) {
    if (wallsOnly && (collider.isTrigger || collider.holder->GetType() == b2_dynamicBody)) return;
    if (const auto impact = shape.Sweep(direction, reach, piece)) {
      nearest = {&collider, impact->point, impact->normal, impact->distance};
      // Pieces still to come have to be met within this distance, so the nearest hit is what
      // remains.
      reach = impact->distance;
    }
  });
  return nearest;
}

}  // namespace brumax
