/*
 * Slides a hand image between two marks in an endless back-and-forth tween, showing it one way and
 * hiding it the other.
 */
#include "profile/menus/monsters/tutorial_hand.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace brumax {

constexpr float kSlideSeconds = 2;

void TutorialHand::StartSlideEffect() {
  _isSliding = true;
  Transform& hand = _handImage->transform;
  hand.SetPosition(_handStart->transform.Position());
  // It is hidden on the way back.
  _moveEffect =
      Zestor::ZestyMoveX(hand, _handEnd->transform.Position().x, kSlideSeconds)
          ->SetLoop(-1, LoopType::Yoyo)
          ->SetOnStepComplete([image = _handImage] { image->SetEnabled(!image->IsEnabled()); })
          ->Start();
}

void TutorialHand::TryStopSlideEffect() {
  // Clears the flag as it reads it, so later swipes do nothing here.
  if (!std::exchange(_isSliding, false)) return;
  _moveEffect->Stop();
  // Hidden after the stop, or a finished step could switch the image on again.
  _handImage->SetEnabled(false);
}

}  // namespace brumax
