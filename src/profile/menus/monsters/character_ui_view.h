// One monster's figure in the carousel.
#pragma once

#include "engine/core/component.h"
#include "toolkit/tween/zestor.h"

namespace brumax {

class Animator;

class CharacterUIView : public Component {
 public:
  // It has the states "Idle" and "Walk", and the trigger "Level Up".
  Animator& GetAnimator();
  // Of its world x.
  const TweenOf<float>& MoveEffect();
  void ToggleVisibility(bool visible);

 private:
  Ref<Animator> currentAnimator;
  TweenOf<float> moveEffect;
};

}  // namespace brumax
