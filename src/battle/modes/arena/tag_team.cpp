#include "battle/modes/arena/tag_team.h"

#include "battle/actors/player_controller.h"
#include "battle/enemies/grunts/attacker_monster_ai.h"
#include "battle/hud/ui_manager.h"
#include "battle/modes/spawning/character_switcher.h"
#include "engine/render/particle_system.h"

namespace brumax {
namespace {

// One that is put away in the middle of a blow or a jump would come back stuck in it.
bool IsIdle(const PlayerController& monster) {
  return !monster.GetCharacterAnimationController().IsPerformingAction() &&
         monster.GetCharacterMovementController().GetJumpState() == JumpState::None;
}

}  // namespace

void TagTeam::OnFirstFrame() {
  // The stored selection may name no monster at all.
  if (!PlayerController::Instance()) CharacterSwitcher::Instance()->SwitchCharacter();
}

void TagTeam::Swap() {
  if (!pending) pending = StartRoutine(SwapWhenIdle());
}

Routine TagTeam::SwapWhenIdle() {
  while (PlayerController::IsInPlay() && !IsIdle(*PlayerController::Instance()))
    co_await NextFrame();
  if (!PlayerController::IsInPlay()) co_return;
  PlayerController& old = *PlayerController::Instance();
  CharacterSwitcher::Instance()->SwitchCharacter();
  PlayerController& newcomer = *PlayerController::Instance();
  // The switcher overlooks a starting monster that is not among the unlocked ones.
  old.gameObject.SetActive(&old == &newcomer);
  newcomer.transform.SetPosition(old.transform.Position());
  newcomer.transform.SetLocalScale(old.transform.LocalScale());  // it faces the same way
  newcomer.healingEffect->Play();
  for (BaseEnemyAI* mind : GameObject::FindAll<BaseEnemyAI>()) {
    mind->SetTarget(newcomer.GetTargetPoint());
    mind->SetPlayerRange();
  }
  // A monster learns its damage in its first frame, too late for the switcher to show it.
  co_await NextFrame();
  UiManager::Instance()->SetStatsDisplay();
}

}  // namespace brumax
