// Asks physics what lies in a shape at an offset from its object, and tells its listeners. The
// offset turns with the object but ignores its scale: on an actor that turns round by mirroring,
// put the checker on a child and offset the child.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/physics.h"

namespace brumax {

class OverlapChecker : public Component {
 public:
  enum class Direction { Left, Right };

  // The number of hits and the whole result array, which the next query overwrites.
  Event<int, std::span<Collider* const>> OnDetect;
  // Of its outline among the `DebugLines`.
  Color color;
  Vec2 localOffset;
  // Read once, at creation. Further hits are lost.
  int maxHit = 10;
  LayerMask layerMask;

  bool DetectOverlap();
  // Queries without telling the listeners.
  bool TargetInRange();

  virtual void SetDirection(Direction direction);
  virtual float GetSizeX() const { return 0; }
  void SetColor(Color value) { color = value; }
  void SetLayerMask(LayerMask value) { layerMask = value; }
  Vec2 Offset() const { return localOffset; }
  // Of the last query.
  Vec2 Pos() const { return pos; }

  void OnCreate() override;

 protected:
  // Fills `colliders` and `hitCount` with what the shape covers at `pos`.
  virtual bool HasDetected() = 0;
  // Outlines the shape at `Center`.
  virtual void DrawDebugShape() const = 0;
  // Where a query would be made now.
  Vec2 Center() const;

  std::vector<Collider*> colliders;
  int hitCount = 0;
  Vec2 pos;

 private:
  static Vec2 GetFacingVector(Direction direction);

  Vec2 facingVector{1, 1};
};

class BoxOverlap : public OverlapChecker {
 public:
  Vec2 size;

  float GetSizeX() const override { return size.x; }

 private:
  bool HasDetected() override;
  void DrawDebugShape() const override;
};

class CircleOverlap : public OverlapChecker {
 public:
  // The radius.
  float size = 0;

  float GetSizeX() const override { return size; }

 private:
  bool HasDetected() override;
  void DrawDebugShape() const override;
};

class CapsuleOverlap : public OverlapChecker {
 public:
  Vec2 size;
  CapsuleDirection direction = CapsuleDirection::Vertical;
  // In degrees; the object's own rotation doesn't turn the capsule.
  float angle = 0;

  float GetSizeX() const override { return size.x; }

 private:
  bool HasDetected() override;
  void DrawDebugShape() const override;
};

}  // namespace brumax
