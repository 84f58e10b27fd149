// Helpers for 2D actors. A positive x scale faces left.
#pragma once

#include <limits>

#include "engine/core/layer_mask.h"
#include "engine/core/template.h"

namespace brumax {

class RigidBody;

class AIUtility {
 public:
  using Callback = std::function<void()>;

  // Both flatten the z scale to 0. The second leaves a standing body as it is.
  static void FaceVelocityDirection(RigidBody& body);
  static void FaceVelocityDirection(Transform& transform, const RigidBody& body, float scale);
  // `scale` if the target is more than half a unit to the left, otherwise -`scale`.
  static void LookAt2D(Transform& self, Vec2 target, float scale);
  static int ScaleToDirection(float scale) { return scale > 0 ? 1 : -1; }

  // `showDebug` adds the probe to the `DebugLines`.
  static bool ObstacleDetectedRaycast(const Transform& startTransfrom, Vec2 normalisedDirection,
                                      float distanceCheck, LayerMask detectLayer,
                                      bool showDebug = false);
  static bool ObstacleDetectedBoxcast(const Collider& collider2D, float normalisedDirection,
                                      float distanceCheck, LayerMask detectLayer,
                                      bool showDebug = false);
  static bool GroundDetected(const Transform& transform, Vec2 groundOffset, float groundRange,
                             LayerMask groundLayer, bool showDebug = false);
  static bool TargetInRange(const Transform& self, const Transform& target, float distance);
  static bool TargetInRangOnX(const Transform& self, const Transform& target, float distance);
  // Layer 31 never matches.
  static bool HasLayer(const Component& component, LayerMask layerMask);

  static float GetDistanceFromTarget(const Transform& self, Vec2 target);
  // 1 if the target is to the right, otherwise -1.
  static float GetNormalisedDirection(Vec2 start, Vec2 target);
  static Vec2 GetMidPos(const Transform& self, Vec2 point);

  // One fixed step's worth, however often it is called before that step. A negative speed backs
  // away.
  static void MoveToPosition(RigidBody& body, Vec2 targetPostion, float moveSpeed, bool flying);
  static void MoveToDirection(RigidBody& body, float direction, float moveSpeed);
  static void Jump(RigidBody& body, float jumpForce);

  // An impulse away from `obj` in every frame, of `knockDownPower` at 60 frames a second and in
  // proportion to the frame's length otherwise.
  static Routine KnockBack(Ref<RigidBody> body, float knockDownDuration, float knockDownPower,
                           Ref<Transform> obj);
  // One impulse, and later a full stop.
  static Routine KnockBack(Ref<RigidBody> body, Vec2 direction, float force, float duration,
                           Callback OnBegin = {}, Callback OnEnd = {});
  // An impulse in every frame, sized as the first form's.
  static Routine AddVelocity(Ref<RigidBody> body, Vec2 direction, float force, float duration,
                             Callback OnBegin = {}, Callback OnEnd = {});

  // Ties go to the earlier entry. Null if there is none; the furthest is never at distance 0.
  static Transform* GetClosestPlayer(const Transform& owner, const std::vector<Transform*>& others);
  static Transform* GetFurthestPlayer(const Transform& owner,
                                      const std::vector<Transform*>& others);
  // `others` are pointers or references to components with an `IsAlive()`.
  template <typename Players>
  static auto GetClosestAlivePlayer(const Transform& owner, const Players& others) {
    typename Players::value_type closest{};
    float best = std::numeric_limits<float>::infinity();
    for (const auto& player : others) {
      const float distance = Distance(owner, player->transform);
      if (!player->IsAlive() || distance >= best) continue;
      best = distance;
      closest = player;
    }
    return closest;
  }

  // A red number, made from a template that has a `WorldText` and removes itself.
  static void ShowDamagePop(const Transform& spawner, const Template& objectToSpawn, Vec3 offset,
                            Vec3 randomIntensity, float amount);

  // Outlines among the `DebugLines`. `direction` is 1 for a cast to the right, and -1 to the left.
  static void DrawBoxcast2D(Vec2 position, Vec2 size, float direction, float distance, Color color);
  static void DebugDrawBox(Vec2 center, Vec2 size, Color color);

 private:
  static float Distance(const Transform& a, const Transform& b) {
    return glm::distance(a.Position(), b.Position());
  }
};

}  // namespace brumax
