/*
 * Mirrors each collider as fixtures on a Box2D body, either that of its RigidBody or a static one
 * of its own. Changes merely queue the collider with the physics world; Sync then outlines it as
 * convex pieces in the body's frame and either refills the fixtures or rebuilds them through
 * Detach and Attach. While attached, `pieces` and `fixtures` run in parallel, and a null `holder`
 * means that the simulation doesn't have the collider. Subclasses supply only the outline.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

// Box2D has no capsule: each becomes a box and two circles.
void SplitCapsules(std::vector<Convex>& pieces) {
  // The count is taken beforehand, as the circles are appended behind the pieces still to be
  // visited.
  for (size_t i = 0, count = pieces.size(); i < count; ++i) {
    if (pieces[i].count != 2) continue;
    // Copied, because the piece is overwritten and the list may move as it grows. Ends at (0,
    // -0.25) and (0, 0.25) with radius 0.25 give a box of 0.5 by 0.5 and a circle on each end.
    const Vec2 from = pieces[i].points[0], to = pieces[i].points[1];
    const float radius = pieces[i].radius;
    const Vec2 axis = Normalized(to - from);
    pieces[i] = Convex::Box({axis, {-axis.y, axis.x}, (from + to) / 2.f},
                            {glm::distance(from, to), 2 * radius});
    for (Vec2 end : {from, to}) pieces.push_back({{end}, 1, radius});
  }
}

b2Shape::Type TypeOf(const Convex& piece) {
  return piece.count == 1 ? b2Shape::e_circle : b2Shape::e_polygon;
}

void Fill(b2Shape& shape, const Convex& piece) {
  shape.m_radius = piece.radius;
  if (piece.count == 1) {
    return static_cast<b2CircleShape&>(shape).m_p.Set(piece.points[0].x, piece.points[0].y);
  }
  // Written field by field, without the hull that b2PolygonShape::Set would compute. The corners
  // must therefore already be convex, counterclockwise and no more than b2_maxPolygonVertices. An
  // edge along (1, 0) then gets the normal (0, -1), which points outwards.
  auto& polygon = static_cast<b2PolygonShape&>(shape);
  polygon.m_count = piece.count;
  polygon.m_centroid.SetZero();
  for (int i = 0; i < piece.count; ++i) {
    const Vec2 edge = Normalized(piece.points[(i + 1) % piece.count] - piece.points[i]);
    polygon.m_vertices[i].Set(piece.points[i].x, piece.points[i].y);
    polygon.m_normals[i].Set(edge.y, -edge.x);
    polygon.m_centroid += 1.f / float(piece.count) * polygon.m_vertices[i];
  }
}

}  // namespace

void Collider::Reshape() {
  // A collider that is already queued isn't queued twice, and an inactive one is left for
  // OnEnable.
  if (IsActiveAndEnabled() && !inChanged.IsLinked()) {
    PhysicsWorld::Current().changedColliders.Append(inChanged, *this);
  }
}

void Collider::OnDisable() {
  // Leaving the queue keeps a pending change from attaching the collider again after it is
  // disabled.
  inChanged.Leave();
  Detach();
}

void Collider::OnTransformChanged() {
  // Pieces are kept in the body's frame, so a collider carried along by the body that the world is
  // showing needs no new shape.
  if (!owner || owner != PhysicsWorld::Current().showing) Reshape();
}

RigidBody* Collider::Body() const {
  for (const Transform* at = &transform; at; at = at->Parent()) {
    auto* body = at->gameObject.GetComponent<RigidBody>();
    // A RigidBody that has no simulated body yet is passed over, and the search goes on upwards.
    if (body && body->body) return body;
  }
  return nullptr;
}

void Collider::OutlineInWorld(std::vector<Convex>& outline) const {
  outline.clear();
  Outline(transform.ToWorld() * Affine{.origin = offset}, outline);
}

Rect Collider::Bounds() const {
  // The world's shared buffer spares an allocation, but its earlier contents are lost with each
  // call.
  std::vector<Convex>& outline = PhysicsWorld::Current().scratch;
  OutlineInWorld(outline);
  if (outline.empty()) return Rect::Around(transform.Position2D(), {});
  Rect all = outline[0].Bounds();
  for (const Convex& piece : outline) {
    const Rect one = piece.Bounds();
    all = {glm::min(all.min, one.min), glm::max(all.max, one.max)};
  }
  return all;
}

Convex Collider::PlacedPiece(size_t index) const {
  // Needs an attached collider. The rotation's cosine and sine form the two axes of the frame.
  const b2Transform& at = holder->GetTransform();
  return pieces[index].Moved({{at.q.c, at.q.s}, {-at.q.s, at.q.c}, {at.p.x, at.p.y}});
}

void Collider::Sync() {
  RigidBody* body = Body();
  // Scenery's frame is a position alone, so rotation and scale go into the pieces. At (3, 2) with
  // scale 2 and offset (1, 0), the shape is centred on (5, 2) in the world and on (2, 0) in the
  // frame.
  const Affine frame = body ? body->ShownFrame() : Affine{.origin = transform.Position2D()};
  pieces.clear();
  Outline(frame.Inverse() * transform.ToWorld() * Affine{.origin = offset}, pieces);
  SplitCapsules(pieces);

  // Changed in place where possible, so that turning round doesn't end and begin every contact.
  const auto fits = [this](const b2Fixture* fixture, const Convex& piece) {
    return fixture->GetType() == TypeOf(piece) && fixture->IsSensor() == isTrigger &&
           fixture->GetFilterData().groupIndex == gameObject.layer &&
           fixture->GetFriction() == friction && fixture->GetRestitution() == bounciness;
  };
  // Also false on the first Sync, when the collider moves to another body, and when the number of
  // pieces differs.
  if (holder && body == owner && std::ranges::equal(fixtures, pieces, fits)) {
    for (size_t i = 0; i < pieces.size(); ++i) Fill(*fixtures[i]->GetShape(), pieces[i]);
  } else {
    // Detach has to come before the new owner is stored, since it works on the old one and then
    // clears the field. Attach reads the new one.
    Detach();
    owner = body;
    Attach();
  }
  // This also tells the broad phase of the new shape.
  holder->SetTransform(owner ? holder->GetPosition() : b2Vec2(frame.origin.x, frame.origin.y),
                       holder->GetAngle());
  // Box2D doesn't work out the mass again when a shape is refilled in place.
  if (owner) owner->Weigh();
}

void Collider::Attach() {
  PhysicsWorld& world = PhysicsWorld::Current();
  b2BodyDef scenery;
  scenery.position.Set(transform.Position().x, transform.Position().y);
  holder = owner ? owner->body : world.simulation->CreateBody(&scenery);
  for (const Convex& piece : pieces) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape& shape = piece.count == 1 ? static_cast<b2Shape&>(circle) : polygon;
    // The shapes may live on the stack because CreateFixture clones them.
    Fill(shape, piece);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    // Leads from a fixture back to its collider.
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture.isSensor = isTrigger;
    // Without density a trigger adds nothing to its body's mass.
    fixture.density = isTrigger ? 0 : 1;
    fixture.friction = friction;
    fixture.restitution = bounciness;
    // The layer travels in the filter's group index, where Sync compares it, so a changed layer
    // rebuilds the fixtures.
    fixture.filter.groupIndex = int16(gameObject.layer);
    fixtures.push_back(holder->CreateFixture(&fixture));
  }
  if (isTrigger) world.contacts.Watch(*this);
}

void Collider::Detach() {
  // Makes it harmless to detach a collider that was never attached, or to do it twice.
  if (!holder) return;
  PhysicsWorld& world = PhysicsWorld::Current();
  world.contacts.StopWatching(*this);
  for (b2Fixture* fixture : fixtures) holder->DestroyFixture(fixture);
  fixtures.clear();
  // A body is shared with its other colliders, so it only loses these fixtures and is weighed
  // without them. A scenery body belongs to this collider alone and goes with it.
  if (owner) {
    owner->Weigh();
  } else {
    world.simulation->DestroyBody(holder);
  }
  holder = nullptr;
  owner = nullptr;
}

void BoxCollider::SetBox(const Rect& local) {
  offset = local.Center();
  size = local.Size();
  // Does nothing while the collider is inactive; the stored values are picked up once OnEnable
  // queues it.
  Reshape();
}

void BoxCollider::Outline(const Affine& place, std::vector<Convex>& pieces) const {
  pieces.push_back(Convex::Box(place, size));
}

void CircleCollider::Outline(const Affine& place, std::vector<Convex>& pieces) const {
  pieces.push_back(Convex::Circle(place, radius));
}

void CapsuleCollider::Outline(const Affine& place, std::vector<Convex>& pieces) const {
  pieces.push_back(Convex::Capsule(place, size, direction));
}

void PolygonCollider::Outline(const Affine& place, std::vector<Convex>& pieces) const {
  // May add several pieces, each of which gets a fixture of its own.
  Convex::Triangulate(place, points, pieces);
}

}  // namespace brumax
