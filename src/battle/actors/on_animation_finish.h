// On an action's state: lets the monster go when the state has played through once.
#pragma once

#include "battle/actors/character_animation_controller.h"
#include "engine/anim/animator.h"

namespace brumax {

class OnAnimationFinish : public StateBehaviour {
 public:
  // A note on the graph; the animation controller decides what follows.
  std::string nextAnimation;

  void OnStateEnter(Animator&) override { finished = false; }
  void OnStateUpdate(Animator& animator) override {
    if (finished || animator.NormalizedTime() < 1) return;
    finished = true;
    Ref(animator.gameObject.GetComponentInParent<CharacterAnimationController>())->FinishedAction();
  }

 private:
  bool finished = false;
};

}  // namespace brumax
