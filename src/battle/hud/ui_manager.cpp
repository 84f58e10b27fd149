/*
 * Keeps the latest instance for static access, switches on the controls of the stored scheme at
 * creation and writes the monster's stats in its first frame. Scene loads and pausing both go
 * through the time scale.
 */
#include "battle/hud/ui_manager.h"

#include "battle/actors/player_controller.h"
#include "engine/core/number_text.h"
#include "engine/core/scenes.h"
#include "engine/ui/ui_text.h"
#include "profile/menus/menu_settings.h"

namespace brumax {

void UiManager::OnCreate() {
  instance = this;
  SetControls();
}

void UiManager::SetControls() {
  // The scheme is read once here; the controls of the other scheme are not touched.
  isjoystick = StickChosen();
  const auto shown =
      isjoystick ? std::vector{joystick, joystickCustom}
                 : std::vector{leftButton, rightButton, leftButtonCustom, rightButtonCustom};
  for (const Ref<GameObject>& control : shown) control->SetActive(true);
}

void UiManager::SetStatsDisplay() {
  const Ref<PlayerController> player = PlayerController::Instance();
  // A scene may bring its monster in later.
  if (!player) return;
  const CharacterCombatController& combat = player->GetCharacterCombatController();
  DamageDisplay->text = NumberText(combat.Damage());
  // The chance is a fraction: 0.25 is shown as 25 before the percent sign.
  CriticalChanceDisplay->text = NumberText(combat.criticalChance * 100) + "%";
  specialAttackChargeTimeDisplay->text = NumberText(combat.specialAttackIncPerAttack) + " Sec";
}

void UiManager::LoadScene(int scene) {
  // The battle may be left while paused at scale 0.
  Time::SetScale(1);
  Scenes::Load(scene);
}

void UiManager::RestartScene() { LoadScene(Scenes::ActiveIndex()); }

// 0 freezes game time and 1 runs it at normal speed.
void UiManager::PauseResumeGame(int time) { Time::SetScale(float(time)); }

}  // namespace brumax
