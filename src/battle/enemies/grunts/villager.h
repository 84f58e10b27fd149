// A figure in the scenery. It does nothing by itself; a scene or its animation moves it.
#pragma once

#include "battle/enemies/grunts/half_turn.h"
#include "battle/enemies/stride.h"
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
  // A frame's worth.
  void GoToTarget() { stride.Toward(target->Position2D(), currentSpeed); }

  void OnFirstFrame() override { currentSpeed = speed; }
  void OnFixedStep() override { stride.Take(*rb); }

 private:
  float currentSpeed = 0;
  Stride stride;
};

}  // namespace brumax
