// For a boss's cutscene: while its object is active, the camera looks there and the monster waits.
#pragma once

#include "battle/actors/player_controller.h"
#include "battle/common/camera_shake.h"

namespace brumax {

class BossSpotlight : public Component {
 public:
  void OnEnable() override { Watch(gameObject); }

  void OnFrame() override {
    const auto player = PlayerController::Instance();
    // A jump is let finish, or it would hang in its pose.
    if (held || !player) return;
    if (player->GetCharacterMovementController().GetJumpState() != JumpState::None) return;
    held = player;
    held->ToggleMovement(false);
  }

  void OnDisable() override {
    if (held) std::exchange(held, nullptr)->ToggleMovement(true);
    if (const auto player = PlayerController::Instance()) Watch(player->gameObject);
  }

 private:
  static void Watch(GameObject& subject) {
    if (const auto camera = CameraShake::Instance()) camera->SwitchCharacter(subject);
  }

  Ref<PlayerController> held;
};

}  // namespace brumax
