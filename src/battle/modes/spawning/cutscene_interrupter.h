// Ends the cutscene on its object as soon as the player's monster does something else, so that the
// opening roar never takes the controls away.
#pragma once

#include "battle/actors/player_controller.h"
#include "engine/anim/timeline.h"

namespace brumax {

class CutsceneInterrupter : public Component {
  void OnLateFrame() override {
    Timeline& cutscene = *gameObject.GetComponent<Timeline>();
    const Ref<PlayerController> monster = PlayerController::Instance();
    if (!cutscene.IsPlaying() || !monster) return;
    const auto& movement = monster->GetCharacterMovementController();
    if (movement.MoveInput() != 0 || movement.GetJumpState() == JumpState::Start ||
        monster->GetCharacterAnimationController().IsPerformingAction()) {
      cutscene.Stop();
    }
  }
};

}  // namespace brumax
