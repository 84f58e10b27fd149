// A figure in the scenery. It does nothing by itself; a scene or its animation moves it.
#pragma once

#include "battle/enemies/ai_utility.h"
#include "battle/enemies/grunts/half_turn.h"
#include "engine/physics/rigid_body.h"

namespace brumax {

class Villager : public Component {
 public:
  // Never changed by the code: a scene's animation moves a villager.
  enum class State {
    Idle,    // stands
    walk,    // strolls to its target
    Run,     // runs to its target
    Attack,  // strikes where it stands
    Die      // falls
  };

  Villager() {
    Expose("LookAtTarget", &Villager::LookAtTarget);
    Expose("GoToTarget", &Villager::GoToTarget);
  }

  State state = State::Idle;
  float speed = 0;
  Ref<Transform> target;
  Ref<RigidBody> rb;

  void LookAtTarget() { TurnTowards(transform, *target); }
  // One fixed step's worth.
  void GoToTarget() { AIUtility::MoveToPosition(*rb, target->Position2D(), currentSpeed, false); }

  void OnFirstFrame() override { currentSpeed = speed; }

 private:
  float currentSpeed = 0;
};

}  // namespace brumax
