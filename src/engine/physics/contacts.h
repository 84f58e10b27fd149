// Collects what began and ceased to touch, and tells the components once the step is over.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace brumax {

class Contacts {
 public:
  // `relativeVelocity` and `normal` are as `a` sees them.
  void AddCollision(bool begins, Collider& a, Collider& b, Vec2 relativeVelocity, Vec2 normal);

  // Box2D's sensors miss every pair without a dynamic body, so triggers look round for themselves.
  void Watch(Collider& trigger) { triggers.Append(trigger.inTriggers, trigger); }
  void StopWatching(Collider& trigger);

  void Deliver();

 private:
  struct Notice {
    Ref<Collider> to, other;
    bool isTrigger, begins;
    Vec2 relativeVelocity, normal;
  };

  void LookRound(Collider& trigger);
  void AddOverlap(bool begins, Collider& trigger, Collider& other);
  static void Tell(const Notice& notice);

  LiveList<Collider> triggers;
  std::vector<Notice> notices;
  std::vector<Collider*> seen;
};

}  // namespace brumax
