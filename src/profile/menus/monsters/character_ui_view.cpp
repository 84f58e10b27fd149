/*
 * Looks up the animator and builds the move tween on first use and keeps both, so a figure reuses
 * one tween for its slides.
 */
#include "profile/menus/monsters/character_ui_view.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace brumax {

constexpr float kSlideSeconds = 0.5f;

Animator& CharacterUIView::GetAnimator() {
  if (!currentAnimator) currentAnimator = gameObject.GetComponentInChildren<Animator>();
  return *currentAnimator;
}

const TweenOf<float>& CharacterUIView::MoveEffect() {
  // The 0 is only a placeholder: the carousel names the destination each time it starts a slide.
  if (!moveEffect) moveEffect = Zestor::ZestyMoveX(transform, 0, kSlideSeconds);
  return moveEffect;
}

void CharacterUIView::ToggleVisibility(bool visible) { gameObject.SetActive(visible); }

}  // namespace brumax
