// Makes its object move by physics. The transform shows the body between its last two fixed steps;
// writing the transform's position teleports the body. Deactivation forgets all motion.
#pragma once

#include <optional>

#include "engine/core/game_object.h"

class b2Body;

namespace brumax {

enum class BodyType { Static, Kinematic, Dynamic };

class RigidBody : public Component {
 public:
  // These may be changed at any time, and count from the next fixed step.
  BodyType bodyType = BodyType::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  bool freezeRotation = false;

  // As of the last fixed step or teleport.
  Vec2 Position();
  // Exactly 0 along an axis on which the body rests.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees a second, counter-clockwise.
  void SetAngularVelocity(float degreesPerSecond);

  // Goes there, however far, in the next fixed step, and keeps its velocity. Walls stop a dynamic
  // body, and a move along x alone lets it go on falling. A later move or teleport cancels it.
  void MovePosition(Vec2 target);
  // Forces and torques act during the next fixed step; an impulse acts at once.
  void AddForce(Vec2 force);
  void AddTorque(float torque);
  void AddImpulse(Vec2 impulse);

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

 private:
  friend class Collider;
  friend class PhysicsWorld;

  struct Pose {
    Vec2 position;
    float radians = 0;
  };

  Affine ShownFrame() const { return Affine::Of(shown.position, shown.radians * kRadToDeg); }
  Pose Simulated() const;
  // False while it is disabled.
  bool CatchUp();
  void Sync();
  void Weigh();
  void BeforeStep();
  void BeginMove(Vec2 travel);
  Vec2 ClipToWalls(Vec2 travel) const;
  void AfterStep();
  void Show(float fraction);

  b2Body* body = nullptr;
  Pose previous, current, shown;
  Vec3 shownLocally;
  float depth = 0, weighedMass = 0;
  std::optional<Vec2> moveTarget;
  // The velocity, on the axes that a position move has borrowed for this step.
  std::optional<float> ownSpeed[2];
  // Set while it was disabled.
  Vec2 launchVelocity;
  LiveList<RigidBody>::Link inBodies, inChanged;
};

}  // namespace brumax
