// A platform that shuttles between two places. One that carries the monster lets go of all its
// children when it is disabled, so its picture and colliders belong on its own object.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class MovingPlatfrom : public Component {
 public:
  enum class MovementDirection { Elevator, Sideways };

  // Carries the monster while that is in the platform's trigger.
  bool movePlayer = false;
  float moveSpeed = 3;
  MovementDirection movementDirection = MovementDirection::Elevator;
  // Where it turns, in the world: right and left, or top and bottom.
  float Forwardposition = 0, Backwardposition = 0;
  float UpPosition = 0, DownPosition = 0;

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;
  float Advance(float place, float low, float high);
  bool Carries(const Collider& other) const;

  // Or upward.
  bool moveRight = true;
};

}  // namespace brumax
